// The route command's point step in a drawing of 1,000 and of 100,000 members: one preview (the
// tracking callback of a cursor move) and one committed segment (a picked point). Both look up
// what lies near the run through the spatial index, so the full drawing should cost at most
// about twice what the small one does, and a preview should stay well under a millisecond.
#include <benchmark/benchmark.h>

#include "ACD_ROT1.h"
#include "ACMDSRCH.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRunKind.h"
#include "AcmdRootSub.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "wizard.h"
#include "../../aerolith/route/route_drawing.h"
#include "figstore_internal.h"
#include "../../support/route_reset.h"

namespace {

namespace wz = hs::wizard;

RouteDrawing g_drawing;
long g_filled = -1;
double g_x = 0;

// A drawing holding `n` short rectangular ducts in a grid below the run's line, with "route"
// running and the first point of a run taken.
void prepare(long n) {
  if (g_filled == n) return;
  wz::end();
  acmdRouteDestroyPanel();
  g_drawing.open();
  routeResetRecords();
  const long side = 317;
  for (long i = 0; i < n; ++i) {
    const double x = double(i % side) * 500.0, y = double(i / side) * 500.0 - 200000.0;
    g_drawing.rectDuct({x, y, 0}, {x + 200, y, 0}, 200, 200);
  }
  if (!wz::hasLookup()) wz::addLookup("aerolith", reinterpret_cast<BCD_SearchFunc>(&Aerolith_Search));
  wz::start("route");
  // A round duct run: its straights are laid by the dispatcher.
  acmdRoutePanel()->SelectChoice(IDC_ROT1_KIND, ACD_RUN_ROUND);
  wz::point({0, 1000, 0});
  g_x = 0;
  g_filled = n;
}

void BM_Preview(benchmark::State& state) {
  prepare(state.range(0));
  double y = 1000;
  for (auto _ : state) {
    y = y > 6000 ? 1000 : y + 10;
    wz::move({g_x + 5000, y, 0});
  }
}

void BM_CommitSegment(benchmark::State& state) {
  prepare(state.range(0));
  const size_t before = hs::fig::figures(g_drawing.zum).size();
  for (auto _ : state) {
    // A fresh run each time: back out, a first point, then the timed segment.
    state.PauseTiming();
    wz::key(wz::Key::Escape);
    g_x += 10000;
    wz::point({g_x, 1000, 0});
    wz::move({g_x + 5000, 1000, 0});
    state.ResumeTiming();
    wz::point({g_x + 5000, 1000, 0});
  }
  state.counters["made"] = double(hs::fig::figures(g_drawing.zum).size() - before) / double(state.iterations());
  g_filled = -1;   // the drawing grew: the next benchmark starts from a fresh one
}

BENCHMARK(BM_Preview)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CommitSegment)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace
