// The route command's driver, its shared helpers and its static records.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <string>
#include "ACMDSRCH.h"
#include "AcmdRootDrv.h"
#include "bzicreate.h"
#include "partengine.h"
#include "stepkit.h"
#include "codekit.h"
#include "corekit.h"
#include "figstore.h"
#include "framekit.h"
#include "ventui.h"
#include "route_drawing.h"
#include "drawing_view.h"
#include "figure_maker.h"
#include "drawing_maker.h"
#include "win32/win32_internal.h"
#include "host_test.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRouteWork.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "AcmdRootPick.h"
#include "../../support/route_reset.h"

namespace {

TEST(RouteTeeCode, StyleAndBranchAngleChooseTheKind) {
  hs::resetAll();
  ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(hs::test::drawing());
  struct Case {
    uint8_t style;
    int kind;
    const char* code;   // null: none
  };
  const Case cases[] = {
      {0, 0, "JTMRT92S00"}, {1, 0, "JTMRT92S01"}, {2, 0, "JTMRT92S04"}, {3, 1, "JTMRT92S03"},
      {4, 0, "JTMRT92S02"}, {5, 0, nullptr},      {1, 2, "JTMRT42S00"}, {1, 0x102, "JTMRT42S00"},
      {0, 2, nullptr},      {4, 2, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.style) << " " << c.kind);
    shoki->general.machineRoomTee = c.style;
    char out[16] = "unchanged";
    EXPECT_EQ(acmdRouteTeeCode(out, c.kind, shoki), c.code ? 1 : 0);
    EXPECT_STREQ(out, c.code ? c.code : "unchanged");
  }
}

TEST(RouteDriver, ResumeSwitchesTheStepBeforeTheAnalysisAndReportsWithTheSourceBase) {
  hs::resetAll();
  acmdSteps_route.stepNo = 501;
  tagBCD_IF_Item item{};
  item.counter = BCD_PHASE_RESUME;
  item.reqStep = 503;
  // Step 503 stays empty: the event fails as a failed step does.
  EXPECT_EQ(acmdRouteDriver(&item), 0);
  EXPECT_EQ(acmdSteps_route.stepNo, 503);
  EXPECT_EQ(item.counter, BCD_PHASE_RESUME + 1);
  const uint32_t base = LDE_CSourceInfo(".\\ACD\\ACMDROOT").base();
  bool reported = std::any_of(hs::events().begin(), hs::events().end(), [&](const hs::Event& e) {
    return e.kind == "diag" && static_cast<uint32_t>(e.code) == (base | 0xA8);
  });
  EXPECT_TRUE(reported);
}

class BendPattern : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    routeResetRun();
  }
  uint8_t pattern(double level, uint8_t cls, uint8_t step) {
    acmdRootRun.bendClass = cls;
    acmdRootRun.altStep = step;
    uint8_t code = 99;
    tagRVCT3 seg{{0, 0, 1000}, {1000, 0, 1000}};
    tagRPT3 up{0, 0, 1};
    tagRVCT3 out{};
    acmdRouteBendPattern(&seg, &up, level, &out, &code);
    return code;
  }
};

TEST_F(BendPattern, CodesByClassDirectionAndStep) {
  struct Case {
    double level;
    uint8_t cls, step, code;
  };
  const Case cases[] = {
      {2000, 0, 0, 1}, {2000, 0, 1, 4}, {0, 0, 0, 1},   {0, 0, 1, 4},   {2000, 1, 0, 4}, {2000, 1, 1, 0},
      {2000, 1, 2, 1}, {0, 1, 0, 1},    {2000, 2, 0, 1}, {0, 2, 0, 4},  {2000, 5, 0, 0}, {2000, 5, 1, 4},
      {0, 5, 1, 0},    {2000, 6, 1, 0}, {0, 6, 1, 4},    {2000, 3, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " class " << int(c.cls) << " step " << int(c.step));
    acmdRootRun.levelDir = c.level > 1000 ? 0 : 1;   // no change of direction here
    EXPECT_EQ(pattern(c.level, c.cls, c.step), c.code);
  }
  // A cell that is never reached leaves the caller's code as it was.
  acmdRootRun.levelDir = 0;
  EXPECT_EQ(pattern(2000, 0, 2), 99);
}

TEST_F(BendPattern, NearTheLevelNothingAndATurnOfDirectionResetsTheStep) {
  acmdRootRun.levelDir = 0;
  EXPECT_EQ(pattern(1000.5, 0, 1), 0);
  EXPECT_EQ(acmdRootRun.levelDir, 2);
  EXPECT_EQ(acmdRootRun.altStep, 0);
  acmdRootRun.levelDir = 0;
  EXPECT_EQ(pattern(0, 0, 1), 1);   // falling now: step 1 went back to 0, a 90-degree pair
  EXPECT_EQ(acmdRootRun.levelDir, 1);
  EXPECT_EQ(acmdRootRun.altStep, 0);
}

TEST(RouteHelpers, AssistModesDrawingStateAndSegmentShift) {
  hs::resetAll();
  BGB_sCSys.assistMode = 3;
  EXPECT_FALSE(acmdSysSetAssistMode(7));
  EXPECT_EQ(BGB_sCSys.assistMode, 3);
  EXPECT_TRUE(acmdSysSetAssistMode(0x100));   // the low byte counts
  EXPECT_EQ(BGB_sCSys.assistMode, 0);
  acmdSysSetAssistMode2(0x205);
  EXPECT_EQ(BGB_sCSys.assistMode2, 5);
  for (uint8_t mode : {0, 8}) {
    acmdRootData.routeMode = mode;
    EXPECT_FALSE(acmdRouteIsDrawing());
  }
  acmdRootData.routeMode = 3;
  EXPECT_TRUE(acmdRouteIsDrawing());
  acmdRootData.routeMode = 0;
  tagRVCT3 a{{1, 2, 3}, {10, 20, 30}}, b{{5, 5, 5}, {6, 7, 8}};
  tagRVCT3 r = acmdRouteSegShiftEnd(a, b);
  EXPECT_DOUBLE_EQ(r.s.x, 1);
  EXPECT_DOUBLE_EQ(r.e.x, 9);
  EXPECT_DOUBLE_EQ(r.e.y, 18);
  EXPECT_DOUBLE_EQ(r.e.z, 27);
  acmdRouteBindContext();
  EXPECT_EQ(acmdRootContext.run, &acmdRootRun);
  EXPECT_EQ(acmdRootContext.data, &acmdRootData);
}

TEST(RouteRecords, InitialStateAfterLoad) {
  tagACD_RootData d;
  acmdRootDataInit(&d);
  EXPECT_EQ(d.usedSlope.slopeCount, -1);
  EXPECT_EQ(d.panelSlope.slopeCount, -1);
  EXPECT_EQ(d.sectionSlope.slopeCount, -1);
  EXPECT_EQ(d.pendingTee, -1);
  EXPECT_EQ(d.kindVariant[0], 2);
  EXPECT_EQ(d.kindVariant[1], 2);
  EXPECT_EQ(d.kindVariant[2], 0);
  EXPECT_EQ(d.buildFromStart, 0);
  // The creators' shared values: lines in order, no joint switching, every screwed size made.
  EXPECT_EQ(d.runForward, 1);
  EXPECT_EQ(d.jointSize, -1);
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(d.screwedMaxSize[k], 32767) << k;
    EXPECT_EQ(d.screwedMinSize[k], 0) << k;
  }
  tagACD_RootRun r;
  acmdKikiWizWorkInit(&r);
  EXPECT_EQ(r.runKindKept, -1);
  EXPECT_EQ(r.supportBytes[5], 1);
  for (const tagACD_RootMember& m : r.member) {
    EXPECT_EQ(m.node, nullptr);
    EXPECT_EQ(m.permit[7], 1);
    EXPECT_DOUBLE_EQ(m.axisVectors.axisUp.z, 1);
  }
  tagACD_RouteWork w;
  acmdRouteWorkInit(&w);
  EXPECT_EQ(w.panelRunKind, -1);
  EXPECT_EQ(w.member2.permit[0], 1);
}

TEST(RouteRecords, RoundOrPipeKinds) {
  const std::pair<int, bool> cases[] = {{0, false}, {1, true}, {2, true}, {3, true}, {4, false}, {0x101, true}, {255, false}};
  for (auto [kind, expected] : cases) EXPECT_EQ(acmdRouteKindIsDuctOrPipe(kind), expected) << kind;
}

TEST(RouteRecords, SwapNearEndsTurnsTheRecordsToTheirFacingEnds) {
  auto member = [](double x0, double x1) {
    tagACD_RootMember m;
    acmdRouteEndInit(&m);
    m.seg = {{x0, 0, 0}, {x1, 0, 0}};
    m.seg2 = {{x1, 0, 0}, {x0, 0, 0}};
    return m;
  };
  struct Case {
    double a0, a1, b0, b1;
    double aEnd, bEnd;   // the first segments' ends afterwards
  };
  const Case cases[] = {
      {0, 1000, 2000, 3000, 1000, 2000},   // a's first end meets b's second end: only b is turned
      {1000, 0, 2000, 3000, 1000, 2000},   // both turned
      {0, 1000, 3000, 1500, 1000, 1500},   // nothing turned
  };
  for (const Case& c : cases) {
    // seg.e of a member is its end met first: a = (a0 -> a1), b = (b0 -> b1).
    tagACD_RootMember a = member(c.a0, c.a1), b = member(c.b0, c.b1);
    acmdRouteSwapNearEnds(&a, &b);
    EXPECT_DOUBLE_EQ(a.seg.e.x, c.aEnd);
    EXPECT_DOUBLE_EQ(b.seg.e.x, c.bEnd);
  }
}

}  // namespace

namespace {

TEST(RouteRecords, SizeSlotsKeepTheHostsCurrentSizes) {
  hs::resetAll();
  acmdRouteWorkInit(&acmdRouteWork);
  AGB_sCSys.block.wh[0][0] = 500;
  acmdRouteSaveSizes();
  AGB_sCSys.block.wh[0][0] = 600;
  AGB_sCSys.block.pipe[1] = 65;
  AGB_sCSys.block.liquidOnly = 6.35;
  acmdRouteSaveSizes();   // the second save replaces the first
  AGB_sCSys.block.wh[0][0] = 700;
  AGB_sCSys.block.pipe[1] = 80;
  acmdRouteRestoreSizes();
  EXPECT_EQ(AGB_sCSys.block.wh[0][0], 600);
  EXPECT_EQ(AGB_sCSys.block.pipe[1], 65);
  EXPECT_DOUBLE_EQ(AGB_sCSys.block.liquidOnly, 6.35);
  // Slot 2 was never saved: restoring it writes zeros.
  acmdRouteRestoreSizes2();
  EXPECT_EQ(AGB_sCSys.block.wh[0][0], 0);
  EXPECT_EQ(AGB_sCSys.block.diameter[1], 0);
  EXPECT_DOUBLE_EQ(AGB_sCSys.block.gas[0], 0);
}

}  // namespace

namespace {

// The support runs of the dispatcher's support case, with the support parts the host makes.
class SupportRuns : public ::testing::Test, protected RouteDrawing {
 protected:
  void SetUp() override {
    open();
    routeResetRun();
    pass.kind = 0;   // rectangular duct supports: the size record's width and height
    tagACD_RouteSize size{};
    size.size1 = 400;
    size.size2 = 300;
    std::memcpy(pass.attr, &size, sizeof size);
  }
  B_FigNode* duct(tagRPT3 s, tagRPT3 e) { return rectDuct(s, e); }
  std::vector<B_FigNode*> supports() {
    std::vector<B_FigNode*> out;
    for (B_FigNode* n : hs::test::figures(zum))
      if (hs::test::codeOf(n) == "DSNTD01SED") out.push_back(n);
    return out;
  }
  tagACD_SupportPass pass;
};

TEST_F(SupportRuns, FromTheFirstFlangeThatFacesASegment) {
  tagACD_SupportRunBlock block{};
  const tagRVCT3 segs[] = {
      {{2000, 0, 0}, {2000, 3000, 0}},      // crosswise: no flange faces it
      {{1500, 0, 1000}, {-1000, 0, 1000}},  // faces the end flange, whose foot lies before its start
  };
  // No rebuilt-joint piece: nothing.
  EXPECT_EQ(acmdRouteFlangeTeeRun(sheet, &block, 2, segs, pass), 0);
  acmdRootRun.rebuiltJoint = duct({0, 0, 0}, {2000, 0, 0});
  EXPECT_EQ(acmdRouteFlangeTeeRun(sheet, &block, 1, segs, pass), 0);
  EXPECT_TRUE(supports().empty());
  ASSERT_EQ(acmdRouteFlangeTeeRun(sheet, &block, 2, segs, pass), 1);
  auto made = supports();
  ASSERT_EQ(made.size(), 1u);
  // One support set at the flange point and at the segment's end, each one unit up or down.
  const auto& pts = hs::test::axisOf(made[0]);
  ASSERT_GE(pts.size(), 4u);
  EXPECT_NEAR(pts[0].x, 2000, 1e-9);
  EXPECT_NEAR(pts[0].z, 1, 1e-9);
  EXPECT_NEAR(pts[1].x, 2000, 1e-9);
  EXPECT_NEAR(pts[1].z, 0, 1e-9);
  EXPECT_NEAR(pts[2].x, -1000, 1e-9);
  EXPECT_NEAR(pts[2].z, 999, 1e-9);
  EXPECT_NEAR(pts[3].x, -1000, 1e-9);
  EXPECT_NEAR(pts[3].z, 1000, 1e-9);
  // A dead piece has no flanges.
  bobjDelete(acmdRootRun.rebuiltJoint, 0);
  EXPECT_EQ(acmdRouteFlangeTeeRun(sheet, &block, 2, segs, pass), 0);
}

TEST_F(SupportRuns, MirroredAboutTheFootOnlyBeyondAnEnd) {
  struct Case {
    tagRPT3 point;
    int made;
    double footX, mirroredX;
  };
  const Case cases[] = {
      {{-500, 800, 0}, 1, -500, -2000},   // before the start: foot at -500, the end 1000 mirrored
      {{1500, 800, 0}, 1, 1500, 2000},    // beyond the end
      {{400, 800, 0}, 0, 0, 0},           // on the segment
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point.x);
    hs::test::newDrawing();
    zum = hs::test::drawing();
    sheet = zum->firstSheet;
    BGB_sCSys.curZid = zum->zid;
    tagACD_SupportRunBlock block{c.point, {{0, 0, 200}, {1000, 0, 200}}};
    EXPECT_EQ(acmdRouteMirrorTeeRun(sheet, &block, pass), c.made);
    auto made = supports();
    ASSERT_EQ(made.size(), static_cast<size_t>(c.made));
    if (!c.made) continue;
    const auto& pts = hs::test::axisOf(made[0]);
    ASSERT_GE(pts.size(), 4u);
    EXPECT_NEAR(pts[1].x, c.footX, 1e-6);
    EXPECT_NEAR(pts[1].y, 0, 1e-6);
    EXPECT_NEAR(pts[3].x, c.mirroredX, 1e-6);
  }
  tagACD_SupportRunBlock flat{{5, 5, 0}, {{1, 1, 1}, {1, 1, 1}}};   // no foot on a point
  EXPECT_EQ(acmdRouteMirrorTeeRun(sheet, &flat, pass), 0);
}

}  // namespace

namespace {

TEST(RouteRecords, APickIsLinkedToTheSheetThatOwnsItsFigure) {
  RouteDrawing d;
  d.open();
  BGB_CZum* zum = d.zum;
  BGB_CSheet* sheet = d.sheet;
  B_FigNode* duct = d.rectDuct({0, 0, 0}, {1000, 0, 0});
  ASSERT_NE(duct, nullptr);
  tagBCD_PickRec pick{};
  pick.node = duct;
  int reason = 77;
  EXPECT_EQ(acmdRouteIsSheetLinked(&ZGB_sCSys, sheet, &pick, &reason), 1);
  EXPECT_EQ(reason, 0);
  // A figure that lies under another (no tagged link of its own) answers through its founder.
  pick.node = hs::test::makeFigure(sheet, 0x70, duct);
  ASSERT_NE(pick.node, nullptr);
  ASSERT_EQ(pick.node->link & 1, 0u);
  EXPECT_EQ(acmdRouteIsSheetLinked(&ZGB_sCSys, sheet, &pick, &reason), 1);
  // Other sheets: by the host's inter-sheet connection mode and drawing.
  BGB_CSheet* second = hs::test::addSheet(zum, "2F");
  BGB_CSheet* elsewhere = hs::test::addDrawing()->firstSheet;
  struct Case {
    BGB_CSheet* sheet;
    int32_t mode;
    int linked, reason;
  };
  for (const Case& c : {Case{second, 2, 1, 0}, Case{second, 0, 0, ZGB_SHEET_LINK_OFF},
                        Case{elsewhere, 2, 0, ZGB_SHEET_LINK_NOT_JOINABLE}}) {
    SCOPED_TRACE(c.mode);
    ZGB_sCSys.sheetConnectMode = c.mode;
    pick.node = duct;
    reason = 77;
    EXPECT_EQ(acmdRouteIsSheetLinked(&ZGB_sCSys, c.sheet, &pick, &reason), c.linked);
    EXPECT_EQ(reason & 3, c.reason);
  }
  pick.node = nullptr;
  EXPECT_EQ(acmdRouteIsSheetLinked(&ZGB_sCSys, sheet, &pick, &reason), 0);
}

}  // namespace
