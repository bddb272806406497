// Laying a straight run of 100 standard-length pieces into an empty drawing and into one that
// already holds 1,000,000 members: the joins look up their neighbours through the spatial index,
// so the full drawing should cost about what the empty one does. Run each size in a process of
// its own (--benchmark_filter=/0$, /1000000$) so that one does not reuse the other's memory.
// Laying and undoing the run again and again keeps the memory flat: what an undone creation
// made is freed.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include "../plain_writer.h"
#include "AcmdRootStraight.h"
#include "bzicreate.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "../../aerolith/route/route_drawing.h"
#include "figstore_internal.h"
#include "hostapp.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "../../support/route_reset.h"

namespace {

RouteDrawing g_drawing;
BGB_CSheet* g_sheet = nullptr;
long g_filled = -1;

// A drawing holding `n` short rectangular ducts in a grid around the run's line.
void prepare(long n) {
  if (g_filled == n) return;
  g_drawing.open();
  g_sheet = g_drawing.sheet;
  g_drawing.shoki->general.divideStraight = 1;
  ZGB_sCSys.GetShokiEqup(5)->general.stdLenRect = 1000;
  ZGB_sCSys.GetShokiEqup(5)->general.divideStraight = 1;
  routeResetRecords();
  acmdRootData.buildFromStart = 1;
  const long side = 317;
  for (long i = 0; i < n; ++i) {
    double x = double(i % side) * 500.0, y = double(i / side) * 500.0 - 79000.0;
    g_drawing.rectDuct({x, y, 0}, {x + 200, y, 0}, 200, 200);
  }
  g_filled = n;
}

void BM_LayStraightRun(benchmark::State& state) {
  prepare(state.range(0));
  for (auto _ : state) {
    tagRVCT3 stretch{{0, 250, 0}, {100000, 250, 0}};
    tagRPT3 up{0, 0, 1};
    tagACD_RouteSize size{};
    size.size1 = 400;
    size.size2 = 300;
    B_FigNode* last = acmdRouteMakeStraightPiece(acmdRootContext, g_sheet, &stretch, &up, &size, nullptr, 2,
                                                 ACD_RUN_RECT, 0, 0, -1,
                                                 -1, FIG_KIND_MEMBER);
    benchmark::DoNotOptimize(last);
    state.PauseTiming();
    // Remove the run again so every round lays into the same drawing.
    auto figs = hs::fig::queryBox(g_sheet->zum, {-1, 249, -1}, {100001, 251, 1});
    long made = 0;
    for (B_FigNode* f : figs)
      if (hs::fig::data(f)->points.size() >= 2 && hs::fig::data(f)->points[0].y == 250) {
        hs::fig::deleteFigure(f);
        ++made;
      }
    state.counters["pieces"] = double(made);
    burPartition();   // the removal closes its unit, as a command does
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LayStraightRun)->Arg(0)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Lays the run and undoes it, a thousand times over.
void BM_LayAndUndo(benchmark::State& state) {
  prepare(state.range(0));
  for (auto _ : state) {
    BFGUR_CMark mark;
    mark.Now(0);
    tagRVCT3 stretch{{0, 250, 0}, {100000, 250, 0}};
    tagRPT3 up{0, 0, 1};
    tagACD_RouteSize size{};
    size.size1 = 400;
    size.size2 = 300;
    B_FigNode* last = acmdRouteMakeStraightPiece(acmdRootContext, g_sheet, &stretch, &up, &size, nullptr, 2,
                                                 ACD_RUN_RECT, 0, 0, -1,
                                                 -1, FIG_KIND_MEMBER);
    benchmark::DoNotOptimize(last);
    if (!mark.Wind()) state.SkipWithError("the run was not undone");
  }
}
BENCHMARK(BM_LayAndUndo)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1000);

// Heap in use, in bytes (blocks of the process's allocator, large ones included), less the
// memory of freed figures the database keeps for new ones.
double heapBytes() {
  struct mallinfo2 m = mallinfo2();
  return double(m.uordblks) + double(m.hblkhd) - double(hs::fig::figureMemoryHeldFree());
}

// Memory a laid duct takes: the growth of the heap while drawings of 10,000, 100,000 and
// 1,000,000 ducts are laid (each duct a member with its path child, its groups and the part
// engine's state), and while the drawing saved is opened into an empty host (the part engine's
// state is built when a duct is first asked about). Run each size in a process of its own.
void BM_MemoryPerDuct(benchmark::State& state) {
  const long n = state.range(0);
  const std::string file =
      (std::filesystem::temp_directory_path() / ("route-bench-" + std::to_string(getpid()) + ".drw")).string();
  double perDuct = 0, opened = 0;
  for (auto _ : state) {
    g_filled = -1;
    g_drawing.open();
    double before = heapBytes();
    prepare(n);
    perDuct = (heapBytes() - before) / double(n);
    std::string err;
    if (!hs::fig::saveDrawing(file, &err)) state.SkipWithError(err.c_str());
    g_filled = -1;
    g_drawing.open();
    before = heapBytes();
    if (!hs::fig::openDrawing(file, &err)) state.SkipWithError(err.c_str());
    opened = (heapBytes() - before) / double(n);
  }
  std::remove(file.c_str());
  state.counters["bytes/duct"] = perDuct;
  state.counters["opened_bytes/duct"] = opened;
  g_filled = -1;
  g_drawing.open();
}
BENCHMARK(BM_MemoryPerDuct)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The picture and the JSON of a drawing of 100,000 laid ducts: each duct's outline (its band
// and centre line) is drawn from the part engine's state.
void BM_SvgOfDucts(benchmark::State& state) {
  prepare(state.range(0));
  size_t bytes = 0;
  for (auto _ : state) {
    std::string svg = hs::app::drawingSvg();
    bytes = svg.size();
    benchmark::DoNotOptimize(svg.data());
  }
  state.counters["MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_SvgOfDucts)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_JsonOfDucts(benchmark::State& state) {
  prepare(state.range(0));
  size_t bytes = 0;
  for (auto _ : state) {
    std::string json = hs::fig::drawingJson();
    bytes = json.size();
    benchmark::DoNotOptimize(json.data());
  }
  state.counters["MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_JsonOfDucts)->Arg(100000)->Unit(benchmark::kMillisecond);

// The floors of the two above: a plain writer of the same bytes.
void BM_SvgPlainWriterOfDucts(benchmark::State& state) {
  prepare(state.range(0));
  bench::runPlainWriter(state, hs::app::drawingSvg(), true);
}
BENCHMARK(BM_SvgPlainWriterOfDucts)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_JsonPlainWriterOfDucts(benchmark::State& state) {
  prepare(state.range(0));
  bench::runPlainWriter(state, hs::fig::drawingJson(), false);
}
BENCHMARK(BM_JsonPlainWriterOfDucts)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
