// A fresh drawing, the route records and a creator context for the re-layout's tests, with
// readers of the members in the drawing; the host is fresh again after every test.
#pragma once
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "Acmdrolb_Relayout.h"
#include "codekit.h"
#include "figstore.h"
#include "ventui.h"
#include "../route/route_drawing.h"
#include "../../support/host_test.h"
#include "drawing_view.h"
#include "../../support/route_reset.h"

class RelayoutTest : public HostTest, protected RouteDrawing {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    open();
    AGB_sCSys.block.kind = 0;
    AGB_sCSys.SetYoto(0, 0);
    routeResetRecords();
    acmdRootData.buildFromStart = 1;
    routeContextBound();
  }
  void TearDown() override {
    routeResetRecords();
    routeContextAtLoad();
    HostTest::TearDown();
  }
  static double dist(const tagRPT3& a, const tagRPT3& b) { return a.Sub(b).Length(); }
  static tagACD_RouteSize size(int16_t a, int16_t b = 0) {
    tagACD_RouteSize s;
    s.size1 = a;
    s.size2 = b;
    return s;
  }
  // The end record of a straight member at its end `at`, its line coming from `from`.
  tagACD_RootMember straightEnd(B_FigNode* n, tagRPT3 from, tagRPT3 at, uint8_t kind, tagACD_RouteSize s,
                                tagRPT3 orient, uint8_t meeting = ACD_END_OPEN) const {
    tagACD_RootMember e;
    acmdRouteEndInit(&e);
    e.node = n;
    e.sheet = sheet;
    e.seg = {from, at};
    e.seg2 = {at, from};
    e.figAxis = {from, at};
    e.axisVectors.axisUp = orient;
    e.runKind = kind;
    e.endState = meeting;
    e.size = e.runSize = s;
    e.bendPt = at;
    return e;
  }
  // The end record of a free point.
  tagACD_RootMember freeEnd(tagRPT3 p) const {
    tagACD_RootMember e;
    acmdRouteEndInit(&e);
    e.sheet = sheet;
    e.seg = {p, p};
    return e;
  }
  // The live members of the drawing with a part code, in creation order.
  std::vector<B_FigNode*> members() const {
    std::vector<B_FigNode*> r;
    for (B_FigNode* n : hs::test::figures(zum))
      if (!hs::test::codeOf(n).empty()) r.push_back(n);
    return r;
  }
  static std::string codeOf(B_FigNode* n) { return hs::test::codeOf(n); }
  static std::vector<hs::test::PortView> ports(B_FigNode* n) { return hs::test::portsOf(n); }
  // True when a port of a is joined to a port of b that lies on it.
  bool joined(B_FigNode* a, B_FigNode* b) const {
    for (const hs::test::PortView& p : ports(a)) {
      if (p.partner != b->id) continue;
      const hs::test::PortView q = ports(b).at(static_cast<size_t>(p.partnerPort));
      if (dist(p.pos, q.pos) < 0.01 && q.partner == a->id) return true;
    }
    return false;
  }
};
