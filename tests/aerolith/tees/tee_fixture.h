// The tee creators' drawing: the fitting fixture with the route context bound as the route
// command binds it, the fitting size limits filled as at the start of a route, and a check that
// a made fitting's ports lie on the lines it was asked to join and meet the pieces laid there.
#pragma once
#include "../fittings/fit_fixture.h"
#include "Acmdrolb_Fit.h"
#include "AcmdRootTee.h"
#include "drawing_view.h"
#include "../../support/route_reset.h"

class TeeDrawing : public Fittings {
 protected:
  void SetUp() override {
    Fittings::SetUp();
    acmdRootContext = ctx;
    fillLimits();
  }
  void TearDown() override { routeContextAtLoad(); }
  // A fresh drawing for the next case of a table: piping, the route state and its limits as at
  // the start of a route (a case that changes the settings fills the limits again).
  void fresh() {
    Fittings::SetUp();
    acmdRootContext = ctx;
    fillLimits();
  }
  void fillLimits() { ASSERT_EQ(acmdRouteFillFittingLimits(state.screwedMaxSize, state.screwedMinSize, &ctx), 1); }
  size_t figureCount() { return hs::test::figures(zum).size(); }
  static double offLine(const tagRPT3& p, const tagRVCT3& l) {
    const tagRPT3 d = l.Vector();
    const double n = d.Length();
    const tagRPT3 w = p.Sub(l.s);
    const double t = dot(w, d) / (n * n);
    return dist(p, l.s.Add({d.x * t, d.y * t, d.z * t}));
  }
  // Each port of the fitting lies on one of the lines (as drawn, taken as whole lines) and faces
  // along it; a piece laid on that line from its far point up to the port joins it.
  void expectJoinsLines(B_FigNode* fitting, const std::vector<tagRVCT3>& lines, uint8_t runKind,
                        const tagACD_RouteSize& s) {
    ASSERT_NE(fitting, nullptr);
    const std::vector<hs::test::PortView> ports = hs::test::portsOf(fitting);
    ASSERT_EQ(ports.size(), lines.size());
    std::vector<bool> used(lines.size(), false);
    for (const hs::test::PortView& p : ports) {
      int found = -1;
      tagRPT3 far{};
      for (size_t i = 0; i < lines.size() && found < 0; ++i) {
        if (used[i] || offLine(p.pos, lines[i]) > 1e-6) continue;
        const tagRPT3 u = lines[i].Vector();
        if (std::fabs(std::fabs(dot(u, p.dir)) / u.Length() - 1) > 1e-9) continue;
        far = dot(lines[i].e.Sub(p.pos), p.dir) > dot(lines[i].s.Sub(p.pos), p.dir) ? lines[i].e : lines[i].s;
        if (dot(far.Sub(p.pos), p.dir) > 1.0) found = static_cast<int>(i);   // it faces the line's far point
      }
      ASSERT_GE(found, 0) << "port at " << p.pos.x << " " << p.pos.y << " " << p.pos.z << " on no line";
      used[static_cast<size_t>(found)] = true;
      ASSERT_NE(straight({far, p.pos}, runKind, s), nullptr);
    }
    expectPortsMeet(fitting, ports.size());
  }
};
