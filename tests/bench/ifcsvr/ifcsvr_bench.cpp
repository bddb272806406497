// Speed of the IFC toolkit on IFC files: opening and indexing a file, and walking every
// attribute of every product. Both report the file's bytes per second. The counters
// "model_x_file" give the memory the model holds (after the walk and an inverse lookup, so its
// caches are in) as a multiple of the file's size.
//
// Run the release build: build/default/bin/ifcsvr_bench [benchmark options] FILE.ifc...; without
// files it measures the largest shared IFC files when they are at hand. compare_peer.sh beside
// this file measures the peer reader on the same files in the same run.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ifcsvr.h"

namespace {

// The files measured when none is named.
const char* const kSharedFiles[] = {"AC90R1-niedriha-V2-2x3.ifc", "06-03-01_windows_in_curved_wall_vw.ifc",
                                    "export1.ifc"};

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

void BM_OpenAndIndex(benchmark::State& state, const std::string& p) {
  auto server = ifcsvr::createServer(ifcsvr::kProgId);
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
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
  state.counters["instances"] = static_cast<double>(instances);
}

void BM_WalkProductAttributes(benchmark::State& state, const std::string& p) {
  auto server = ifcsvr::createServer(ifcsvr::kProgId);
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
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
  state.counters["attributes"] = static_cast<double>(attributes);
  state.counters["model_x_file"] = static_cast<double>(heapInUse() - before) / static_cast<double>(size);
}

// Every attribute of every instance: the decoder's throughput over the whole file.
void BM_WalkAllAttributes(benchmark::State& state, const std::string& p) {
  auto server = ifcsvr::createServer(ifcsvr::kProgId);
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
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fileSize(p)));
  state.counters["attributes"] = static_cast<double>(attributes);
}

}  // namespace

// The arguments that remain after the benchmark's own options are the files; each benchmark
// runs once per file, named "BM_Name/file name".
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::vector<std::string> files(argv + 1, argv + argc);
  if (files.empty())
    for (const char* f : kSharedFiles)
      if (std::filesystem::exists(std::string(HS_IFC_DATA_DIR) + "/" + f)) files.push_back(std::string(HS_IFC_DATA_DIR) + "/" + f);
  if (files.empty()) {
    std::fprintf(stderr, "usage: ifcsvr_bench [benchmark options] FILE.ifc...\n");
    return 2;
  }
  for (const std::string& f : files) {
    const std::string name = std::filesystem::path(f).filename().string();
    benchmark::RegisterBenchmark(("BM_OpenAndIndex/" + name).c_str(), BM_OpenAndIndex, f)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_WalkProductAttributes/" + name).c_str(), BM_WalkProductAttributes, f)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_WalkAllAttributes/" + name).c_str(), BM_WalkAllAttributes, f)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
