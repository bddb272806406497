// The turn handlers of rectangular runs on a drawing: the handler the dispatcher hands a turn
// to on both sides of every window edge, the elbow it makes at the corner, and the run laid on from the elbow's
// far port towards the pick; the preview makes nothing and leaves the segment alone.
#include <cmath>
#include <set>
#include "../fittings/fit_fixture.h"
#include "AcmdRootDrv.h"
#include "AcmdRouteDispatch.h"
#include "AcmdRouteSegEnd.h"
#include "Acmdrolb.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "../../support/route_reset.h"
#include "drawing_view.h"

namespace {

class Turns : public Fittings {
 protected:
  void SetUp() override {
    Fittings::SetUp();
    routeResetRecords();
    acmdRouteBindContext();
  }
  void TearDown() override {
    routeResetRecords();
    routeContextAtLoad();
    hs::resetAll();
  }
  // A run from (0,0,0) to the corner (2000,0,0) with nothing at its end, turned by deg towards
  // a pick 3000 from the corner. The handler the turn goes to runs; its result is its choice.
  int turn(double deg, int32_t mode, bool freshRecords = true) {
    open();
    if (freshRecords) {
      routeResetRecords();
      acmdRouteBindContext();
    }
    AGB_sCSys.block.kind = 2;
    shoki->general.divideStraight = 0;   // one piece for each straight
    acmdRouteEndInit(&end);
    end.size = size(400, 300);
    end.runSize = end.size;
    runSize = size(400, 300);
    seg = {{0, 0, 0}, {2000, 0, 0}};
    const double a = deg * M_PI / 180;
    pick = {2000 + 3000 * std::cos(a), 3000 * std::sin(a)};
    n = {0, 0, 1};
    forms.DelAll();
    before.clear();
    for (B_FigNode* f : hs::test::figures(zum)) before.insert(f->id);
    const tagACD_RouteHandlerPick choice = acmdRouteDispatchPickHandler(ACD_RUN_RECT, deg);
    const int h = choice.handler;
    const int32_t type = choice.type;
    turnType = type;
    switch (h) {
      case ACD_HANDLER_STRAIGHT:
        acmdRouteSegStraight(acmdRootContext, sheet, &seg, &n, &pick, 0, 0, &forms, mode, &end, &runSize, 0, 0, 0);
        break;
      case ACD_HANDLER_TURN90:
        acmdRouteSegTurn90(acmdRootContext, sheet, &seg, &n, &pick, 0, 0, &forms, type, mode, &end, &runSize, 0, 0, 0);
        break;
      case ACD_HANDLER_TURN45:
        acmdRouteSegTurn45(acmdRootContext, sheet, &seg, &n, &pick, 0, 0, &forms, type, mode, &end, &runSize, 0, 0, 0);
        break;
      case ACD_HANDLER_TURNANY:
        acmdRouteSegTurnAny(acmdRootContext, sheet, &seg, &n, &pick, 0, 0, &forms, type, mode, &end, &runSize, 0, 0, 0);
        break;
      default: break;
    }
    return h;
  }
  std::vector<B_FigNode*> made() {
    std::vector<B_FigNode*> r;
    for (B_FigNode* f : hs::test::figures(zum))
      if (!before.count(f->id)) r.push_back(f);
    return r;
  }
  tagACD_RootMember end;
  tagACD_RouteSize runSize;
  tagRVCT3 seg;
  tagRPT pick;
  tagRPT3 n;
  B_CListForm forms;
  std::set<uint32_t> before;
  int turnType = -1;
};

TEST_F(Turns, EveryWindowEdgeFromBothSides) {
  struct Row {
    double deg;
    int handler;
    const char* elbow;   // the corner's part code, empty when none
  } rows[] = {
      {1.9, ACD_HANDLER_STRAIGHT, ""},    {2, ACD_HANDLER_TURNANY, "DDCTDX1L00"},   {30, ACD_HANDLER_TURNANY, "DDCTDX1L00"},
      {43.9, ACD_HANDLER_TURNANY, "DDCTDX1L00"}, {44, ACD_HANDLER_TURN45, "DDCTD41L00"}, {45.9, ACD_HANDLER_TURN45, "DDCTD41L00"},
      {46, ACD_HANDLER_TURNANY, "DDCTDX1L00"}, {88.9, ACD_HANDLER_TURNANY, "DDCTDX1L00"}, {89, ACD_HANDLER_TURN90, "DDCTD91L00"},
      {135, ACD_HANDLER_TURN90, "DDCTD91L00"}, {135.1, ACD_HANDLER_NONE, ""},       {136, ACD_HANDLER_NONE, ""},
      {179, ACD_HANDLER_NONE, ""},        {180, ACD_HANDLER_UTURN, ""},      {181, ACD_HANDLER_NONE, ""},
      {224.9, ACD_HANDLER_NONE, ""},      {225, ACD_HANDLER_TURN90, "DDCTD91L00"},  {271, ACD_HANDLER_TURN90, "DDCTD91L00"},
      {271.1, ACD_HANDLER_TURNANY, "DDCTDX1L00"}, {314, ACD_HANDLER_TURNANY, "DDCTDX1L00"}, {314.1, ACD_HANDLER_TURN45, "DDCTD41L00"},
      {316, ACD_HANDLER_TURN45, "DDCTD41L00"}, {316.1, ACD_HANDLER_TURNANY, "DDCTDX1L00"}, {358, ACD_HANDLER_TURNANY, "DDCTDX1L00"},
      {358.1, ACD_HANDLER_STRAIGHT, ""},  {-44, ACD_HANDLER_TURN45, "DDCTD41L00"},  {-46, ACD_HANDLER_TURNANY, "DDCTDX1L00"},
      {-89, ACD_HANDLER_TURN90, "DDCTD91L00"}, {-88.9, ACD_HANDLER_TURNANY, "DDCTDX1L00"}, {-135, ACD_HANDLER_TURN90, "DDCTD91L00"},
      {-135.1, ACD_HANDLER_NONE, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.deg);
    EXPECT_EQ(turn(r.deg, ACD_BUILD_COMMIT), r.handler);
    if (r.handler == ACD_HANDLER_NONE || r.handler == ACD_HANDLER_UTURN) {
      EXPECT_TRUE(made().empty());
      continue;
    }
    B_FigNode* elbow = nullptr;
    B_FigNode* piece = nullptr;
    for (B_FigNode* f : made()) {
      const std::string c = hs::test::codeOf(f);
      if (c == "DDCTD01STT")
        piece = f;
      else if (!elbow)
        elbow = f;
    }
    if (!*r.elbow) {
      EXPECT_EQ(elbow, nullptr);
    } else {
      ASSERT_NE(elbow, nullptr);
      EXPECT_EQ(hs::test::codeOf(elbow), r.elbow);
    }
    // The run goes on from the corner towards the pick: the segment handed back lies on the line
    // out of the elbow's far port in the pick's direction and reaches the point level with the
    // pick; a straight piece laid on it is joined to the elbow there.
    // The fixed corners turn by their own angle, the free one by the turn itself.
    double out = r.deg;
    if (r.handler == ACD_HANDLER_TURN45) out = turnType == 1 ? 45 : -45;
    if (r.handler == ACD_HANDLER_TURN90) out = turnType == 0 ? 90 : -90;
    const double a = out * M_PI / 180;
    const tagRPT3 u = seg.Length() > 0 ? tagRPT3{seg.Vector().x / seg.Length(), seg.Vector().y / seg.Length(), 0}
                                       : tagRPT3{};
    (void)u;
    if (r.handler == ACD_HANDLER_STRAIGHT) {
      EXPECT_NEAR(u.x, 1, 1e-9);
      EXPECT_NEAR(seg.e.x, pick.x, 1e-6);
      EXPECT_NEAR(seg.e.y, 0, 1e-9);
      ASSERT_NE(piece, nullptr);
      EXPECT_NEAR(dist(hs::test::port(piece, 0).pos, hs::test::port(piece, 1).pos), pick.x - 2000, 1e-6);
    } else {
      const std::vector<hs::test::PortView> farPorts = hs::test::portsOf(elbow);
      const hs::test::PortView* far = nullptr;
      for (const hs::test::PortView& p : farPorts)
        if (std::fabs(p.dir.x * std::cos(a) + p.dir.y * std::sin(a) - 1) < 1e-6) far = &p;
      ASSERT_NE(far, nullptr);
      // The segment handed back lies on the line out of the far port and reaches the point level
      // with the pick; a straight laid on it runs there along that line.
      for (const tagRPT3& q : {seg.s, seg.e}) {
        const tagRPT3 off = q.Sub(far->pos);
        if (q.Sub(seg.e).Length() < 1e-9 && seg.Length() == 1.0) break;   // a nudged end
        EXPECT_NEAR(off.x * std::sin(a) - off.y * std::cos(a), 0, 1e-6);
      }
      const double level = pick.x * std::cos(a) + pick.y * std::sin(a);
      if (piece) {
        const auto& pp = hs::test::portsOf(piece);
        const double e0 = pp[0].pos.x * std::cos(a) + pp[0].pos.y * std::sin(a);
        const double e1 = pp[1].pos.x * std::cos(a) + pp[1].pos.y * std::sin(a);
        EXPECT_NEAR(std::max(e0, e1), level, 1e-6);
        EXPECT_NEAR(seg.e.x * std::cos(a) + seg.e.y * std::sin(a), level, 1e-6);
      } else {
        EXPECT_NEAR(seg.s.x * std::cos(a) + seg.s.y * std::sin(a), level, 1e-6);
      }
    }
    EXPECT_EQ(acmdRootRun.cornerElbow, r.handler == ACD_HANDLER_TURN90 ? 1 : 0);
  }
}

// A free-angle corner leaves the corner-elbow flag as the corner before it left it.
TEST_F(Turns, FreeAngleCornerKeepsTheCornerElbowFlag) {
  turn(90, ACD_BUILD_COMMIT);
  EXPECT_EQ(acmdRootRun.cornerElbow, 1);
  turn(30, ACD_BUILD_COMMIT, false);
  EXPECT_EQ(acmdRootRun.cornerElbow, 1);
  turn(45, ACD_BUILD_COMMIT, false);
  EXPECT_EQ(acmdRootRun.cornerElbow, 0);
}

TEST_F(Turns, PreviewMakesNothingAndLeavesTheSegment) {
  for (double deg : {30.0, 45.0, 90.0, 0.5}) {
    SCOPED_TRACE(deg);
    routeResetRun();
    acmdRootRun.lastCornerLeg = {{7, 7, 7}, {8, 8, 8}};
    const int h = turn(deg, ACD_BUILD_PREVIEW, false);
    ASSERT_NE(h, ACD_HANDLER_NONE);
    EXPECT_TRUE(made().empty());
    expectSameLine(seg, {{0, 0, 0}, {2000, 0, 0}});
    EXPECT_FALSE(points(forms).empty());
    expectSameLine(acmdRootRun.lastCornerLeg, {{7, 7, 7}, {8, 8, 8}});
  }
}

}  // namespace

namespace {

// The straight handler keeps the new run's top (alignment 1) or bottom (alignment 2) flush with
// the member's: a run 200 taller moves the level value by half of that; the duct socket of class
// 3 then offsets the run by the level value.
TEST_F(Turns, StraightHandlerKeepsTopOrBottomFlush) {
  struct Row {
    uint8_t alignment;
    double offset;
  } rows[] = {{0, 400}, {1, 300}, {2, 500}};
  for (const Row& r : rows) {
    SCOPED_TRACE(int(r.alignment));
    open();
    routeResetRecords();
    acmdRouteBindContext();
    shoki->general.divideStraight = 0;
    shoki->general.sizeFlagRect = 1;
    AGB_sCSys.levelRef = r.alignment;
    const double ratio = acmdSheetScaleRatio(sheet);
    acmdRouteEndInit(&end);
    end.size = size(400, 300);
    runSize = size(400, 500);
    seg = {{0, 0, 0}, {2000, 0, 0}};
    pick = {5000, 0};
    n = {0, 0, 1};
    acmdRouteSegStraight(acmdRootContext, sheet, &seg, &n, &pick, 400, 3, &forms, ACD_BUILD_COMMIT, &end, &runSize, 0,
                         0, 0);
    EXPECT_NEAR(seg.s.z, r.alignment == 0 ? 400 : 400 + (r.offset - 400) * ratio, 1e-6);
    EXPECT_NEAR(seg.e.z, seg.s.z, 1e-9);
  }
}

}  // namespace
