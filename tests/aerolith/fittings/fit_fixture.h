// A drawing, its settings and a route context for the fitting creators, with readers of what
// the creators made.
#pragma once
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>
#include "ACD_ROT1.h"
#include "AcmdRolb2.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRootStraight.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "partengine.h"
#include "syskit.h"
#include "framekit.h"
#include "ventui.h"
#include "../route/route_drawing.h"
#include "drawing_view.h"
#include "../../support/route_reset.h"

class Fittings : public ::testing::Test, protected RouteDrawing {
 protected:
  void SetUp() override {
    open();
    AGB_sCSys.block.kind = 0;
    AGB_sCSys.SetYoto(0, 0);
    routeResetState();
    acmdRootData.buildFromStart = 1;
    work = tagACD_RootRun{};
    acmdRootDataInit(&state);
    state.buildFromStart = 1;   // the straights handed this context lay from the run's start
    ctx = {&work, &state, nullptr};
  }
  tagACD_RootData& vars() { return acmdRouteFitState(ctx); }
  ZGB_CPipeYoto& row(int i = 0) { return shoki->pipeYoto[i]; }
  void setFamily(int i, const char* fam) {
    std::memset(row(i).jointFamily, 0, 5);
    std::memcpy(row(i).jointFamily, fam, std::min<size_t>(4, std::strlen(fam)));
  }
  void setPipeCode(int i, const char* pc) {
    std::memset(row(i).pipeFamily, 0, 5);
    std::memcpy(row(i).pipeFamily, pc, std::min<size_t>(4, std::strlen(pc)));
  }
  static tagACD_RouteSize size(int16_t a, int16_t b = 0, double ra = 0, double rb = 0) {
    tagACD_RouteSize s;
    s.size1 = a;
    s.size2 = b;
    s.sizeA = ra;
    s.sizeB = rb;
    return s;
  }
  std::string lastCode() {
    return work.lastCreated ? hs::test::codeOf(work.lastCreated) : std::string();
  }
  static double dist(const tagRPT3& a, const tagRPT3& b) { return a.Sub(b).Length(); }
  static double dot(const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Every outline point of two form lists, in order.
  static std::vector<tagRPT3> points(const B_CListForm& l) {
    std::vector<tagRPT3> r;
    for (auto* n = l.GetFirstNode(); n; n = l.GetNextNode(n))
      for (const tagRPT3& p : n->form->Points()) r.push_back(p);
    return r;
  }
  static void expectSameLine(const tagRVCT3& a, const tagRVCT3& b) {
    EXPECT_LT(dist(a.s, b.s), 1e-6);
    EXPECT_LT(dist(a.e, b.e), 1e-6);
  }
  // Each port of the fitting is joined to a member whose port lies on it, facing the other way.
  void expectPortsMeet(B_FigNode* fitting, size_t joins) {
    size_t n = 0;
    for (const hs::test::PortView& p : hs::test::portsOf(fitting)) {
      if (!p.partner) continue;
      ++n;
      B_FigNode* other = bfigNode(zum, p.partner);
      ASSERT_NE(other, nullptr);
      const hs::test::PortView& q = hs::test::port(other, p.partnerPort);
      EXPECT_LT(dist(p.pos, q.pos), 0.01);
      EXPECT_LT(dot(p.dir, q.dir), -0.9999);
      EXPECT_EQ(q.partner, fitting->id);
    }
    EXPECT_EQ(n, joins);
  }
  // A straight run of the run kind along a stretch (real pieces).
  B_FigNode* straight(tagRVCT3 stretch, uint8_t runKind, const tagACD_RouteSize& s) {
    tagRPT3 up{0, 0, 1};
    tagACD_RouteSize rs;
    rs.size1 = s.size1;
    rs.size2 = s.size2;
    rs.sizeA = s.sizeA;
    rs.sizeB = s.sizeB;
    return acmdRouteMakeStraightPiece(acmdRootContext, sheet, &stretch, &up, &rs, nullptr, 0, runKind, 0, 0, -1, -1,
                                      FIG_KIND_MEMBER);
  }

  tagACD_RootRun work;
  tagACD_RootData state{};
  tagACD_RootContext ctx;
};
