// Point queries on drawings of growing size, and save and open of a large drawing.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include "figstore.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"

namespace {

constexpr double kSpacing = 3000;   // members on a square lattice: the density stays the same

// A drawing of n straight members, each with its axis, two ports and an attribute group.
void buildDrawing(int n) {
  hs::resetAll();
  BGB_CZum* zum = hs::fig::currentDrawing();
  int side = int(std::ceil(std::sqrt(double(n))));
  for (int i = 0; i < n; ++i) {
    double x = (i % side) * kSpacing, y = (i / side) * kSpacing;
    B_FigNode* node = hs::fig::createFigure(zum->firstSheet, FIG_KIND_MEMBER);
    FigData& d = *hs::fig::data(node);
    d.code = "DDCTD01STT";
    d.points = {{x, y, 2800}, {x + 2000, y, 2800}};
    d.ports.resize(2);
    d.ports[0].pos = d.points[0];
    d.ports[1].pos = d.points[1];
    d.attrs[1280] = std::vector<uint8_t>(32, 1);
    hs::fig::touch(node);
  }
}

// Deterministic points over the lattice, half of them on a member.
struct Points {
  uint64_t state = 88172645463325252ull;
  double next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return double(state % 1000000) / 1000000.0;
  }
};

void BM_PointQuery(benchmark::State& state) {
  int n = int(state.range(0));
  buildDrawing(n);
  BGB_CZum* zum = hs::fig::currentDrawing();
  double extent = std::ceil(std::sqrt(double(n))) * kSpacing;
  Points pts;
  size_t hits = 0;
  for (auto _ : state) {
    tagRPT3 p{pts.next() * extent, std::floor(pts.next() * extent / kSpacing) * kSpacing, 2800};
    auto found = hs::fig::queryPoint(zum, p, 50);
    hits += found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["hits/query"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_PointQuery)->Arg(1000)->Arg(100000)->Unit(benchmark::kNanosecond);

std::string benchFile() {
  return (std::filesystem::temp_directory_path() / ("figstore-bench-" + std::to_string(getpid()) + ".drw")).string();
}

void BM_Save100k(benchmark::State& state) {
  buildDrawing(100000);
  std::string file = benchFile(), err;
  for (auto _ : state)
    if (!hs::fig::saveDrawing(file, &err)) state.SkipWithError(err.c_str());
  std::remove(file.c_str());
}
BENCHMARK(BM_Save100k)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Open100k(benchmark::State& state) {
  buildDrawing(100000);
  std::string file = benchFile(), err;
  if (!hs::fig::saveDrawing(file, &err)) state.SkipWithError(err.c_str());
  for (auto _ : state)
    if (!hs::fig::openDrawing(file, &err)) state.SkipWithError(err.c_str());
  std::remove(file.c_str());
  if (hs::fig::figures(hs::fig::currentDrawing()).size() != 100000) state.SkipWithError("figures lost");
}
BENCHMARK(BM_Open100k)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
