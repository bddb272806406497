// Speed of the IFC toolkit on the largest shared IFC files: opening and indexing a file, and
// walking every attribute of every product. Both report the file's bytes per second. The
// counters "model_x_file" give the memory the model holds (after the walk and an inverse
// lookup, so its caches are in) as a multiple of the file's size.
//
// Run the release build: build/default/bin/ifcsvr_bench, or compare_peer.sh beside this file
// to measure the peer reader in the same run.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ifcsvr.h"

namespace {

const char* const kFiles[] = {"AC90R1-niedriha-V2-2x3.ifc", "06-03-01_windows_in_curved_wall_vw.ifc", "export1.ifc"};

std::string path(int i) { return std::string(HS_IFC_DATA_DIR) + "/" + kFiles[i]; }

std::size_t fileSize(const std::string& p) {
  std::ifstream f(p, std::ios::binary | std::ios::ate);
  return f ? static_cast<std::size_t>(f.tellg()) : 0;
}

std::size_t heapInUse() { return mallinfo2().uordblks; }

void walkProducts(const ifcsvr::Model& m, long& attributes) {
  auto products = m.instances("IfcProduct");
  if (!products) return;
  ifcsvr::Attribute a;
  for (ifcsvr::Entity* e : products->items())
    for (long i = 0; i < e->attributeCount(); ++i) {
      e->attributeAt(i, a);
      ++attributes;
    }
}

void BM_OpenAndIndex(benchmark::State& state) {
  auto server = ifcsvr::createServer(ifcsvr::kProgId);
  const std::string p = path(static_cast<int>(state.range(0)));
  const std::size_t size = fileSize(p);
  long instances = 0;
  for (auto _ : state) {
    auto m = server->load(p);
    if (!m) {
      state.SkipWithError(server->lastError().c_str());
      return;
    }
    instances = m->instanceCount();
    benchmark::DoNotOptimize(m);
  }
  state.SetLabel(kFiles[state.range(0)]);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
  state.counters["instances"] = static_cast<double>(instances);
}

void BM_WalkProductAttributes(benchmark::State& state) {
  auto server = ifcsvr::createServer(ifcsvr::kProgId);
  const std::string p = path(static_cast<int>(state.range(0)));
  const std::size_t size = fileSize(p);
  const std::size_t before = heapInUse();
  auto m = server->load(p);
  if (!m) {
    state.SkipWithError(server->lastError().c_str());
    return;
  }
  long attributes = 0;
  for (auto _ : state) {
    attributes = 0;
    walkProducts(*m, attributes);
    benchmark::DoNotOptimize(attributes);
  }
  // The inverse index of the containment relations, then the memory the model holds.
  if (auto storeys = m->instances("IfcBuildingStorey"))
    for (ifcsvr::Entity* s : storeys->items())
      benchmark::DoNotOptimize(s->relations("IfcRelContainedInSpatialStructure", "RelatingStructure"));
  state.SetLabel(kFiles[state.range(0)]);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
  state.counters["attributes"] = static_cast<double>(attributes);
  state.counters["model_x_file"] = static_cast<double>(heapInUse() - before) / static_cast<double>(size);
}

// Every attribute of every instance: the decoder's throughput over the whole file.
void BM_WalkAllAttributes(benchmark::State& state) {
  auto server = ifcsvr::createServer(ifcsvr::kProgId);
  const std::string p = path(static_cast<int>(state.range(0)));
  auto m = server->load(p);
  if (!m) {
    state.SkipWithError(server->lastError().c_str());
    return;
  }
  long attributes = 0;
  ifcsvr::Attribute a;
  for (auto _ : state) {
    attributes = 0;
    for (long i = 0; i < m->instanceCount(); ++i) {
      ifcsvr::Entity* e = m->instanceAt(i);
      for (long k = 0; k < e->attributeCount(); ++k) {
        e->attributeAt(k, a);
        ++attributes;
      }
    }
    benchmark::DoNotOptimize(attributes);
  }
  state.SetLabel(kFiles[state.range(0)]);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fileSize(p)));
  state.counters["attributes"] = static_cast<double>(attributes);
}

BENCHMARK(BM_OpenAndIndex)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkProductAttributes)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkAllAttributes)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
