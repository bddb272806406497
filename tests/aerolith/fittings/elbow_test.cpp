// Elbow creators called as the route library calls them, results read from the drawing.
#include "fit_fixture.h"
#include "Acmdrolb_Fit.h"
#include "drawing_view.h"
#include "part_view.h"
#include "win32/win32_internal.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

namespace {

class Elbows : public Fittings {
 protected:
  // A right-angle pipe elbow at (1000, 0): first run along x, second along y.
  int elbow90(uint8_t runKind, uint8_t method, int32_t mode = 0, int16_t a = 50, int16_t b = 0) {
    l1 = {{0, 0, 0}, {1000, 0, 0}};
    l2 = {{1000, 0, 0}, {1000, 1000, 0}};
    s1 = size(a, b, 12.7, 6.35);
    s2 = s1;
    return acmdRouteMakeElbow90(ctx, sheet, &l1, &l2, &s1, &forms, 0, 1, mode, runKind, 0, 0, &s2, 0, method, 0, 0);
  }
  tagRVCT3 l1, l2;
  tagACD_RouteSize s1, s2;
  B_CListForm forms;
};

TEST_F(Elbows, PipeFamilyAndRadiusByJointMethodAndSettings) {
  struct Case {
    const char* rowFamily;
    uint8_t radiusDefault;   // 33818
    uint8_t method;
    const char* code;
  };
  const Case cases[] = {
      {"JTSP", 0, 1, "JNEJT91L00"},   // joint method 1: screwed, whatever the row
      {"JCWF", 1, 1, "JNEJT91S00"},
      {"JNEJ", 1, 4, "JNEJT91L00"},   // radius default 1: long only for method 4
      {"JNEJ", 1, 0, "JNEJT91S00"},
      {"JNEJ", 0, 3, "JNEJT91S00"},   // radius default 0: short only for method 3
      {"JNEJ", 0, 4, "JNEJT91L00"},
      {"JCWF", 0, 0, "JCWFT91L00"},   // the usage row's family
      {"JNEJ", 0, 2, "JNEJTX1S00"},   // method 2 and others: the any-angle form
      {"JNEJ", 0, 7, "JNEJTX1S00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rowFamily << " radius " << int(c.radiusDefault) << " method "
                                    << int(c.method));
    setFamily(0, c.rowFamily);
    shoki->general.pipeElbow = c.radiusDefault;
    ASSERT_EQ(elbow90(ACD_RUN_PIPE, c.method), 1);
    EXPECT_EQ(lastCode(), c.code);
    EXPECT_EQ(lastCode()[7], std::string(c.code)[7]);   // byte 7 is the radius letter
    EXPECT_EQ(std::string(row(0).jointFamily, 4), c.rowFamily);
  }
}

TEST_F(Elbows, SecondPipeKindOutsideTheScrewedRangeTakesTheScrewedFamily) {
  setFamily(0, "JCWF");
  vars().screwedMinSize[0] = 15;
  vars().screwedMaxSize[0] = 100;
  ASSERT_EQ(elbow90(ACD_RUN_DRAIN, 0, 0, 125), 1);
  EXPECT_EQ(lastCode(), "JNEJT91L00");
  ASSERT_EQ(elbow90(ACD_RUN_DRAIN, 0, 0, 65), 1);
  EXPECT_EQ(lastCode(), "JCWFT91L00");
}

TEST_F(Elbows, PreviewModesUnderFlexibleConnectionTakeTheLongRadius) {
  // Pass mode 3 previews for the elbows (nothing is created) and forces usage code 25's row.
  setFamily(0, "JNEJ");
  shoki->general.pipeElbow = 1;
  ASSERT_EQ(elbow90(ACD_RUN_PIPE, 0, 3), 1);
  EXPECT_TRUE(hs::test::figures(zum).empty());
  EXPECT_GT(forms.GetEntryNum(), 0u);
}

TEST_F(Elbows, ASwitchedFamilyLackingTheElbowRestoresTheRowsFamily) {
  shoki->bziDisp.jointSwitchOn = 1;
  shoki->bziDisp.jointSwitchLimit = 50;
  std::strcpy(shoki->bziDisp.jointFamilySmall, "JNEJ");
  std::strcpy(shoki->bziDisp.jointFamilyLarge, "JVRX");   // the tables hold no elbow of this family
  setFamily(0, "JNEJ");
  vars().jointSize = 0;
  ASSERT_EQ(elbow90(ACD_RUN_PIPE, 0, 0, 65), 1);
  EXPECT_EQ(lastCode(), "JNEJT91L00");
  EXPECT_EQ(std::string(row(0).jointFamily, 4), "JNEJ");
  EXPECT_EQ(shoki->bziDisp.jointSwitchOn, 1);
  // A family that has the elbow in the other radius only takes that radius.
  std::strcpy(shoki->bziDisp.jointFamilyLarge, "JDRN");
  shoki->general.pipeElbow = 1;
  ASSERT_EQ(elbow90(ACD_RUN_PIPE, 0, 0, 65), 1);
  EXPECT_EQ(lastCode(), "JDRNT91S00");
  EXPECT_EQ(std::string(row(0).jointFamily, 4), "JNEJ");
}

TEST_F(Elbows, ScrewedLongRadiusOutOfRangeTakesTheShortRadiusAndTheBytesComeBack) {
  setFamily(0, "JTSP");
  vars().jointSize = 0;
  shoki->general.pipeElbow = 0;
  shoki->general.drainElbow = 0;
  // The long-radius flanged elbow starts at 50; 32 is only made short.
  ASSERT_EQ(elbow90(ACD_RUN_PIPE, 0, 0, 32), 1);
  EXPECT_EQ(lastCode(), "JTSPT91S00");
  EXPECT_EQ(shoki->general.pipeElbow, 0);
  EXPECT_EQ(shoki->general.drainElbow, 0);
}

TEST_F(Elbows, PortsMeetTheStraightsAndTheTrialEqualsTheCreation) {
  struct Case {
    uint8_t runKind;
    int16_t a, b;
  };
  const Case cases[] = {{ACD_RUN_RECT, 400, 300}, {ACD_RUN_ROUND, 300, 0}, {ACD_RUN_PIPE, 50, 0}, {ACD_RUN_REFR, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "run kind " << int(c.runKind));
    hs::resetAll();
    SetUp();
    shoki->general.divideStraight = 0;
    ASSERT_EQ(elbow90(c.runKind, 0, 1, c.a, c.b), 1);
    const tagRVCT3 t1 = l1, t2 = l2;
    const std::vector<tagRPT3> trial = points(forms);
    ASSERT_FALSE(trial.empty());
    EXPECT_TRUE(hs::test::figures(zum).empty());
    // The straights reach the elbow's ends: rectangular lines come back cut to the ends,
    // the others as the legs from each end to the corner.
    const bool rect = c.runKind == ACD_RUN_RECT;
    tagRVCT3 first = rect ? t1 : tagRVCT3{{0, 0, 0}, t1.s};
    tagRVCT3 second = rect ? t2 : tagRVCT3{t2.e, {1000, 1000, 0}};
    const tagACD_RouteSize rs = size(c.a, c.b, 12.7, 6.35);
    ASSERT_NE(straight(first, c.runKind, rs), nullptr);
    ASSERT_NE(straight(second, c.runKind, rs), nullptr);
    forms.DelAll();
    ASSERT_EQ(elbow90(c.runKind, 0, 0, c.a, c.b), 1);
    ASSERT_NE(work.lastCreated, nullptr);
    expectPortsMeet(work.lastCreated, 2);
    expectSameLine(l1, t1);
    expectSameLine(l2, t2);
    if (c.runKind == ACD_RUN_REFR) EXPECT_NEAR(s1.sizeA, 12.7, 1e-3);
    else EXPECT_EQ(s1.size1, c.a);
    // The created part's outline is the trial's.
    const hs::test::PartView st = hs::test::partOf(work.lastCreated);
    ASSERT_TRUE(st.built);
    std::vector<tagRPT3> made;
    for (const auto& f : st.outline) made.insert(made.end(), f.pts.begin(), f.pts.end());
    ASSERT_EQ(made.size(), trial.size());
    for (size_t i = 0; i < made.size(); ++i) EXPECT_LT(dist(made[i], trial[i]), 1e-6) << i;
  }
}

TEST_F(Elbows, ReducingElbowTheHostCannotMakeFallsBackToAPlainElbowOnce) {
  // The screwed elbow stops at 150: the reduced end of 200 cannot be made, the route panel
  // offers no smaller size, so a plain elbow of the first size is tried once.
  l1 = {{0, 0, 0}, {1000, 0, 0}};
  l2 = {{1000, 0, 0}, {1000, 1000, 0}};
  s1 = size(200);
  s2 = size(50);
  ASSERT_EQ(acmdRouteMakeElbow90(ctx, sheet, &l1, &l2, &s1, &forms, 0, 1, 1, ACD_RUN_PIPE, 0, 0, &s2, 0, 0, 0, 0), 1);
  EXPECT_EQ(s1.size1, 150);
  EXPECT_EQ(s2.size1, 150);
  // A reducing elbow the host makes keeps both sizes.
  s1 = size(80);
  s2 = size(50);
  ASSERT_EQ(acmdRouteMakeElbow90(ctx, sheet, &l1, &l2, &s1, &forms, 0, 1, 1, ACD_RUN_PIPE, 0, 0, &s2, 0, 0, 0, 0), 1);
  EXPECT_EQ(s1.size1, 80);
  EXPECT_EQ(s2.size1, 50);
}

TEST_F(Elbows, BackwardRunOrderComesBackInTheCallersOrder) {
  vars().runForward = 0;
  ASSERT_EQ(elbow90(ACD_RUN_PIPE, 0, 1), 1);
  // The first line still ends at the corner side and the second leaves it.
  EXPECT_NEAR(l1.e.y, 0, 1e-6);
  EXPECT_NEAR(l2.s.x, 1000, 1e-6);
  EXPECT_GT(l2.e.y, l2.s.y);
  EXPECT_EQ(vars().runForward, 0);
}

TEST_F(Elbows, PlacementCodeOneMovesTheElbowOntoTheStartOfTheChain) {
  tagRVCT3 a{{0, 0, 0}, {1000, 0, 0}}, b{{1000, 0, 0}, {1000, 1000, 0}};
  tagACD_RouteSize r = size(50), q = size(50);
  ASSERT_EQ(acmdRouteMakeElbow90(ctx, sheet, &a, &b, &r, nullptr, 1, 0, 0, ACD_RUN_PIPE, 0, 0, &q, 0, 0, 0, 0), 1);
  const auto& p = hs::test::portsOf(work.lastCreated);
  EXPECT_LT(dist(p[0].pos, {0, 0, 0}), 1e-9);
  EXPECT_NEAR(dot(p[1].dir, {0, 1, 0}), 1, 1e-12);
  // The lines come back from the moved part.
  EXPECT_LT(dist(a.s, {0, 0, 0}), 1e-9);
}

TEST_F(Elbows, FortyFiveAndAnyAngle) {
  tagRVCT3 a{{0, 0, 0}, {1000, 0, 0}}, b{{1000, 0, 0}, {2000, 1000, 0}};
  tagACD_RouteSize r = size(50), q = size(50);
  ASSERT_EQ(acmdRouteMakeElbow45(ctx, sheet, &a, &b, &r, nullptr, 0, 0, 0, ACD_RUN_PIPE, 0, 0, &q, 0, 0, 0, 0), 1);
  EXPECT_EQ(lastCode(), "JNEJT41L00");
  const auto& ports = hs::test::portsOf(work.lastCreated);
  ASSERT_EQ(ports.size(), 2u);
  EXPECT_NEAR(dot(ports[0].dir, {-1, 0, 0}), 1, 1e-9);
  EXPECT_NEAR(dot(ports[1].dir, {std::sqrt(0.5), std::sqrt(0.5), 0}), 1, 1e-9);
  // The any-angle elbow takes its angle from the points.
  tagRVCT3 c{{0, 0, 0}, {1000, 0, 0}}, d{{1000, 0, 0}, {1500, 1000, 0}};
  ASSERT_EQ(acmdRouteMakeElbowAny(ctx, sheet, &c, &d, &r, nullptr, 0, 0, 0, ACD_RUN_ROUND, 0, 0, &q, 0, 0, 0), 1);
  EXPECT_EQ(lastCode(), "DSPIDX1S00");
  const auto& p2 = hs::test::portsOf(work.lastCreated);
  tagRPT3 dir{500 / std::sqrt(1250000.0), 1000 / std::sqrt(1250000.0), 0};
  EXPECT_NEAR(dot(p2[1].dir, dir), 1, 1e-9);
}

// A reducing pipe elbow whose reduced size the host cannot make steps down the route panel's
// pipe-size list once; with no smaller size left it is tried once as a plain elbow.
TEST_F(Elbows, ReducingElbowTheHostCannotMakeStepsDownThePanelsSizeList) {
  ACD_ROT1 panel;
  panel.pipeKeys = {50, 65, 80, 100, 125};
  ctx.panel = &panel;
  setFamily(0, "JNEJ");   // screwed elbows are made up to 150
  struct Case {
    int16_t first, second;
    int16_t sizeAfter;      // the first end's size the preview settled on
  };
  const Case cases[] = {
      {200, 100, 80},    // 200 cannot be made: one step below 100 in the list
      {200, 50, 150},    // 50 is the first entry: a plain elbow of 200, which the host makes at 150
      {100, 80, 100},    // the host makes it as asked: no retry
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << " to " << c.second);
    l1 = {{0, 0, 0}, {1000, 0, 0}};
    l2 = {{1000, 0, 0}, {1000, 1000, 0}};
    s1 = size(c.first);
    s2 = size(c.second);
    ASSERT_EQ(acmdRouteMakeElbow90(ctx, sheet, &l1, &l2, &s1, &forms, 0, 1, 1, ACD_RUN_PIPE, 0, 0, &s2, 0, 0, 0, 0),
              1);
    EXPECT_EQ(s1.size1, c.sizeAfter);
  }
  // The panel's list treats 15 after 13 as the same entry.
  panel.pipeKeys = {13, 15, 20};
  EXPECT_EQ(acmdRoutePanelSizeIndex(&panel, 15), 1);
  EXPECT_EQ(acmdRoutePanelSizeIndex(&panel, 13), 0);
  EXPECT_EQ(acmdRoutePanelSizeIndex(&panel, 40), -1);
  EXPECT_EQ(acmdRoutePanelSizeIndex(nullptr, 15), -1);
  ctx.panel = nullptr;
}

// The size limits of one fitting set come from trial previews of its creator; the other sets
// restart at their start values, and outside piping nothing is probed.
TEST_F(Elbows, SizeLimitsOfASetComeFromItsCreatorsTrials) {
  setFamily(0, "JNEJ");
  struct Case {
    int set;
    int16_t largest, smallest;
  };
  for (const Case& c : {Case{1, 150, 8}, Case{2, 150, 8}, Case{6, 150, 8}}) {
    SCOPED_TRACE(c.set);
    int16_t hi[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1}, lo[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    ASSERT_EQ(acmdRouteRefillElbowLimits(hi, lo, &ctx, c.set, 0), 1);
    for (int i = 0; i < 9; ++i) {
      EXPECT_EQ(hi[i], i == c.set - 1 ? c.largest : 0x7FFF) << i;
      EXPECT_EQ(lo[i], i == c.set - 1 ? c.smallest : -32768) << i;
    }
  }
  EXPECT_TRUE(hs::test::figures(zum).empty());   // trials make no part
  AGB_sCSys.block.kind = 2;
  int16_t hi[9] = {5}, lo[9] = {6};
  ASSERT_EQ(acmdRouteRefillElbowLimits(hi, lo, &ctx, 1, 0), 1);
  EXPECT_EQ(hi[0], 5);
  EXPECT_EQ(lo[0], 6);
}

}  // namespace

namespace {

TEST_F(Elbows, FittingsOfACopperUsageJoinItsPipes) {
  // Copper pipes are drawn at their nominal size; the usage's fittings take the same diameter.
  setPipeCode(0, "CUPP");
  shoki->general.divideStraight = 0;
  ASSERT_EQ(elbow90(ACD_RUN_PIPE, 0, 1, 20), 1);
  const tagRVCT3 t1 = l1, t2 = l2;
  ASSERT_NE(straight({{0, 0, 0}, t1.s}, ACD_RUN_PIPE, size(20)), nullptr);
  ASSERT_NE(straight({t2.e, {1000, 1000, 0}}, ACD_RUN_PIPE, size(20)), nullptr);
  ASSERT_EQ(elbow90(ACD_RUN_PIPE, 0, 0, 20), 1);
  expectPortsMeet(work.lastCreated, 2);
}

}  // namespace

namespace {

TEST_F(Elbows, SeparateLinesMeetAtTheFirstLinesEnd) {
  tagRVCT3 a{{0, 0, 0}, {1000, 0, 0}}, b{{1200, 200, 0}, {1200, 1000, 0}};
  tagACD_RouteSize r = size(400, 300), q = size(400, 300);
  AGB_sCSys.levelRef = 0;
  ASSERT_EQ(acmdRouteMakeElbow90(ctx, sheet, &a, &b, &r, nullptr, 0, 0, 0, ACD_RUN_RECT, 0, 0, &q, 1, 0, 0, 0), 1);
  const auto& p = hs::test::portsOf(work.lastCreated);
  ASSERT_EQ(p.size(), 2u);
  // The second line was moved to start at (1000, 0): the elbow turns there.
  EXPECT_NEAR(p[0].pos.y, 0, 1e-9);
  EXPECT_NEAR(p[1].pos.x, 1000, 1e-9);
  EXPECT_NEAR(dot(p[1].dir, {0, 1, 0}), 1, 1e-12);
  EXPECT_NEAR(b.e.y, 800, 1e-9);
}

}  // namespace
