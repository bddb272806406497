// The re-layout's legs measured by the segment dispatcher: from each kind of end the leg starts
// where the run leaves the end, runs toward the probe's far point at the level asked, and the
// measuring leaves the drawing, the end record and the route state as they were.
#include <cstring>
#include "relayout_fixture.h"
#include "ACD_ROT1.h"
#include "forms.h"
#include "AcmdRootData.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "../../support/route_reset.h"
#include "drawing_view.h"

namespace {

class Legs : public RelayoutTest {
 protected:
  void SetUp() override {
    RelayoutTest::SetUp();
    acmdRootData.upAxis = {{0, 0, 0}, {0, 0, 1}};
    acmdRootData.startMarker = 3;
    AGB_sCSys.levelRef = 0;
  }
  void TearDown() override {
    acmdRelayoutLegHook = acmdRouteRelayoutMeasureLeg;
    RelayoutTest::TearDown();
  }
  tagACD_RootMember memberEnd(B_FigNode* n, tagRPT3 from, tagRPT3 at, uint8_t kind, tagACD_RouteSize s) const {
    return straightEnd(n, from, at, kind, s, {0, 0, 1});
  }
  // Every part of the drawing with its code and its ports (place and partner), as text.
  std::string drawing() const {
    std::string r;
    char b[128];
    for (B_FigNode* n : hs::test::figures(zum)) {
      r += std::to_string(n->id) + " " + hs::test::codeOf(n);
      for (const hs::test::PortView& p : ports(n)) {
          std::snprintf(b, sizeof b, " (%.3f,%.3f,%.3f)->%u", p.pos.x, p.pos.y, p.pos.z, p.partner);
          r += b;
        }
      r += "\n";
    }
    return r;
  }
};

TEST_F(Legs, FromEveryKindOfEndTheLegLeavesWhereTheRunWould) {
  enum Shape { Open, Side, Riser };
  struct Case {
    const char* name;
    uint8_t runKind;
    const char* code;   // nullptr: a rectangular duct 400 x 300
    int16_t size;
    Shape shape;
    uint8_t align;
    // The member's line, the probe and the level the leg is asked at.
    tagRPT3 from, to;
    tagRVCT3 probe;
    double level;
    // The drawn geometry the leg must follow: where it starts (its plan point, for a side end
    // along the branch line from the axis), its direction and its height.
    tagRPT3 start;
    tagRPT3 dir;
  };
  const Case cases[] = {
      {"rectangular open end", ACD_RUN_RECT, nullptr, 400, Open, 0, {0, 0, 0}, {1000, 0, 0},
       {{1000, 0, 0}, {6000, 0, 0}}, 0, {1000, 0, 0}, {1, 0, 0}},
      // Under top or bottom alignment the leg still runs at the member's centre line.
      {"rectangular open end, tops aligned", ACD_RUN_RECT, nullptr, 400, Open, 1, {0, 0, 500}, {0, 1000, 500},
       {{0, 1000, 500}, {0, 6000, 500}}, 500, {0, 1000, 500}, {0, 1, 0}},
      {"rectangular open end, bottoms aligned", ACD_RUN_RECT, nullptr, 400, Open, 2, {0, 0, 500}, {0, 1000, 500},
       {{0, 1000, 500}, {0, 6000, 500}}, 500, {0, 1000, 500}, {0, 1, 0}},
      {"round open end", ACD_RUN_ROUND, "DSPID01STT", 200, Open, 0, {0, 1000, 0}, {-1000, 1000, 0},
       {{-1000, 1000, 0}, {-6000, 1000, 0}}, 0, {-1000, 1000, 0}, {-1, 0, 0}},
      {"pipe open end", ACD_RUN_PIPE, "PIPEPSGP", 50, Open, 0, {0, 2000, 300}, {1000, 2000, 300},
       {{1000, 2000, 300}, {6000, 2000, 300}}, 300, {1000, 2000, 300}, {1, 0, 0}},
      // A round duct along x; the run leaves its side at x = 1000 toward +y.
      {"side of a round duct", ACD_RUN_ROUND, "DSPID01STT", 200, Side, 0, {0, 4000, 0}, {2000, 4000, 0},
       {{1000, 4001, 0}, {1000, 9001, 0}}, 0, {1000, 4000, 0}, {0, 1, 0}},
      {"side of a pipe", ACD_RUN_PIPE, "PIPEPSGP", 50, Side, 0, {0, 4000, 0}, {2000, 4000, 0},
       {{1000, 3999, 0}, {1000, -1001, 0}}, 0, {1000, 4000, 0}, {0, -1, 0}},
      // A riser whose open top is at 1000: the leg 10 toward the turn, probe 100, at the run's
      // level 2000, leaves the riser's axis there.
      {"riser's open top", ACD_RUN_ROUND, "DSPID01STT", 200, Riser, 0, {0, 6000, 0}, {0, 6000, 1000},
       {{10, 6000, 1000}, {110, 6000, 1000}}, 2000, {0, 6000, 2000}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    routeResetState();
    acmdRootData.upAxis = {{0, 0, 0}, {0, 0, 1}};
    acmdRootData.startMarker = 3;
    acmdRootData.lastPassOk = 1;
    AGB_sCSys.levelRef = c.align;
    AGB_sCSys.block.kind = c.runKind == ACD_RUN_RECT ? 2 : c.runKind == ACD_RUN_ROUND ? 3 : 0;
    AGB_sCSys.block.wh[0][0] = 400;
    AGB_sCSys.block.wh[0][1] = 300;
    AGB_sCSys.block.diameter[0] = c.size;
    const tagACD_RouteSize s = c.code ? size(c.size, c.size) : size(400, 300);
    B_FigNode* m = c.code ? straightOf(c.code, c.from, c.to, c.size, 3, false) : rectDuct(c.from, c.to, 400, 300);
    ASSERT_NE(m, nullptr);
    tagACD_RootMember e = memberEnd(m, c.from, c.to, c.runKind, s);
    if (c.shape == Side) {
      e.endState = ACD_END_SIDE;
      e.seg = e.seg2 = {{1000, c.from.y, 0}, c.probe.s};
    }
    if (c.shape == Riser) e.axisVectors.axisUp = {1, 0, 0};
    const tagACD_RootMember before = e;
    const std::string drawn = drawing();
    const tagACD_RootData state = acmdRootData;

    tagACD_RouteSize work = s;
    tagRVCT3 leg{};
    ASSERT_EQ(acmdRouteRelayoutMeasureLeg(sheet, c.runKind, &work, &c.probe, c.level, &e, ACD_BUILD_RELAY_PREVIEW,
                                          &leg),
              1);
    // The leg runs toward the probe's far point, level, at the height asked.
    const tagRPT3 d = leg.Vector();
    ASSERT_GT(d.Length(), 0.001);
    EXPECT_NEAR(d.x / d.Length(), c.dir.x, 1e-6);
    EXPECT_NEAR(d.y / d.Length(), c.dir.y, 1e-6);
    EXPECT_NEAR(leg.s.z, c.level, 1e-6);
    EXPECT_NEAR(leg.e.z, c.level, 1e-6);
    if (c.shape == Side) {
      // On the branch line, past the member's surface (its radius), before the probe's end.
      const tagRPT3 off = leg.s.Sub(c.start);
      EXPECT_NEAR(off.x, 0, 1e-6);
      const double along = off.y * c.dir.y;
      EXPECT_GT(along, c.size / 2.0 - 0.001);
      EXPECT_LT(along, 1000);
    } else {
      EXPECT_LT(dist(leg.s, c.start), 1e-6) << leg.s.x << " " << leg.s.y << " " << leg.s.z;
    }
    // Nothing was built or moved, and the end record and route state are as they were.
    EXPECT_EQ(drawing(), drawn);
    EXPECT_EQ(std::memcmp(&e.seg, &before.seg, sizeof e.seg), 0);
    EXPECT_EQ(e.endState, before.endState);
    EXPECT_EQ(acmdRootData.lastPassOk, state.lastPassOk);
    EXPECT_EQ(acmdRootData.startMarker, state.startMarker);
    EXPECT_EQ(acmdRootData.routeDir, state.routeDir);
    EXPECT_EQ(std::memcmp(acmdRootData.kindVariant, state.kindVariant, sizeof state.kindVariant), 0);
    EXPECT_EQ(AGB_sCSys.levelRef, c.align);
  }
}

TEST_F(Legs, OnlyAPreviewIsMeasured) {
  B_FigNode* m = rectDuct({0, 0, 0}, {1000, 0, 0}, 400, 300);
  ASSERT_NE(m, nullptr);
  const tagACD_RootMember e = memberEnd(m, {0, 0, 0}, {1000, 0, 0}, ACD_RUN_RECT, size(400, 300));
  const tagRVCT3 probe{{1000, 0, 0}, {6000, 0, 0}};
  const std::string drawn = drawing();
  for (int32_t pass : {ACD_BUILD_COMMIT, ACD_BUILD_PREVIEW, ACD_BUILD_RELAY_COMMIT, ACD_BUILD_RELAY_PREVIEW}) {
    SCOPED_TRACE(pass);
    tagACD_RouteSize s = size(400, 300);
    tagRVCT3 leg{};
    // A commit pass is measured in its preview mode: nothing is built.
    EXPECT_EQ(acmdRouteRelayoutMeasureLeg(sheet, ACD_RUN_RECT, &s, &probe, 0, &e, pass, &leg), 1);
    EXPECT_LT(dist(leg.s, {1000, 0, 0}), 1e-6);
    EXPECT_EQ(drawing(), drawn);
  }
}

// With the route panel open, the dispatcher's panel bookkeeping (the level override it clears,
// the alignment it resets for a run's first piece) is put back after the measuring.
TEST_F(Legs, ThePanelIsAsItWasAfterTheMeasuring) {
  ACD_ROT1 panel;
  panel.startFlag = 1;
  panel.levelRef = 2;
  panel.levelOverride = 1;
  panel.overrideHeight = 300;
  panel.overrideLevel = 1200;
  acmdRootContext.panel = &panel;
  AGB_sCSys.levelRef = 2;
  AGB_sCSys.block.kind = 2;
  AGB_sCSys.block.wh[0][0] = 400;
  AGB_sCSys.block.wh[0][1] = 300;
  B_FigNode* m = rectDuct({0, 0, 0}, {1000, 0, 0}, 400, 300);
  ASSERT_NE(m, nullptr);
  const tagACD_RootMember e = memberEnd(m, {0, 0, 0}, {1000, 0, 0}, ACD_RUN_RECT, size(400, 300));
  const tagRVCT3 probe{{1000, 0, 0}, {6000, 0, 0}};
  tagACD_RouteSize s = size(400, 300);
  tagRVCT3 leg{};
  EXPECT_EQ(acmdRouteRelayoutMeasureLeg(sheet, ACD_RUN_RECT, &s, &probe, 0, &e, ACD_BUILD_RELAY_PREVIEW, &leg), 1);
  EXPECT_EQ(panel.startFlag, 1);
  EXPECT_EQ(panel.levelRef, 2);
  EXPECT_EQ(panel.levelOverride, 1);
  EXPECT_EQ(panel.overrideHeight, 300u);
  EXPECT_EQ(panel.overrideLevel, 1200);
  EXPECT_EQ(AGB_sCSys.levelRef, 2);
  acmdRootContext.panel = nullptr;
}

// A leg that the dispatcher lays along another line than the attempt's refuses the layout; the
// same layout with the dispatcher's own legs succeeds.
int turnedLeg(BGB_CSheet*, uint8_t, tagACD_RouteSize*, const tagRVCT3* probe, double, const tagACD_RootMember*,
              int32_t, tagRVCT3* leg) {
  const tagRPT3 v = probe->Vector();
  *leg = {probe->s, probe->s.Add({-v.y, v.x, 0})};
  return 1;
}

TEST_F(Legs, TheAttemptLaysTheLegsTheDispatcherMeasures) {
  AGB_sCSys.block.kind = 2;
  AGB_sCSys.block.wh[0][0] = 400;
  AGB_sCSys.block.wh[0][1] = 300;
  // A duct along x ending at (1000, 0) and another along y ending at (3000, 2000): one corner at
  // (3000, 0).
  B_FigNode* A = rectDuct({0, 0, 0}, {1000, 0, 0}, 400, 300);
  B_FigNode* B = rectDuct({3000, 4000, 0}, {3000, 2000, 0}, 400, 300);
  ASSERT_TRUE(A && B);
  for (bool turned : {true, false}) {
    SCOPED_TRACE(turned ? "legs turned away" : "the dispatcher's legs");
    acmdRelayoutLegHook = turned ? turnedLeg : acmdRouteRelayoutMeasureLeg;
    tagACD_RootMember s = memberEnd(A, {0, 0, 0}, {1000, 0, 0}, ACD_RUN_RECT, size(400, 300));
    tagACD_RootMember e = memberEnd(B, {3000, 4000, 0}, {3000, 2000, 0}, ACD_RUN_RECT, size(400, 300));
    tagACD_RouteSize sz = size(400, 300);
    B_CListForm la, lb;
    const uint8_t r = acmdRouteRelayoutRun(acmdRootContext, zum, &s, &e, ACD_RUN_RECT, 0, &sz, &la, 0, ACD_RELAY_NEW,
                                           ACD_BUILD_PREVIEW, &lb);
    if (turned) EXPECT_NE(r, ACD_RELAY_OK);
    else EXPECT_EQ(r, ACD_RELAY_OK);
    EXPECT_EQ(members().size(), 2u);
    la.DelAll();
    lb.DelAll();
  }
}

}  // namespace
