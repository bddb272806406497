// The height change at a member's end: turn classes, the thresholds of the bend forms tried just
// below, at and just above them, the member threshold with the forced forms, and the re-laying of
// a member around a corner with its connections and annotations.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ACMDROOT_Level.h"
#include "bziattr.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "AcmdRootSide.h"
#include "Acmdrolb.h"
#include "codekit.h"
#include "framekit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "route_drawing.h"
#include "ventui.h"
#include "../../support/route_reset.h"
#include "drawing_view.h"
#include "figure_maker.h"

namespace {

class LevelChange : public ::testing::Test, protected RouteDrawing {
 protected:
  void SetUp() override {
    open();
    routeResetRecords();
    routeContextBound();
    acmdRootData.upAxis = {{-2000, 0, 0}, {0, 0, 0}};   // the reference: the run so far goes along x
  }
  void TearDown() override { hs::resetAll(); }
  // The end record of a member met at its open end (state 1) or on its side (state 2).
  tagACD_RootMember endOn(B_FigNode* m, uint8_t kind, uint8_t state, tagACD_RouteSize s) {
    tagACD_RootMember e;
    acmdRouteEndInit(&e);
    e.node = m;
    e.sheet = sheet;
    e.runKind = kind;
    e.endState = state;
    e.size = s;
    e.runSize = s;
    const hs::test::FigureView dView = hs::test::view(m);
    const hs::test::FigureView* d = &dView;
    e.figAxis = {d->points[0], d->points[1]};
    e.seg = e.seg2 = {{0, 0, 0}, {0, 1000, 0}};
    return e;
  }
  struct Out {
    uint8_t cls = 255;
    int32_t room = -1;
    double change = 0;
  };
  Out classify(tagACD_RootMember* e, uint8_t runKind, tagACD_RouteSize size, double change, tagRVCT3 seg) {
    Out o;
    o.change = change;
    tagRPT3 up{0, 0, 1};
    B_CListForm form, form2;
    acmdRouteEndLevelChange(acmdRootContext, sheet, &seg, &up, &o.change, &form, 1, runKind, 0, &o.cls, &o.room, e,
                            &size, 0, &form2, 0);
    return o;
  }
  static tagACD_RouteSize sz(int16_t a, int16_t b) {
    tagACD_RouteSize s;
    s.size1 = a;
    s.size2 = b;
    return s;
  }
  double leg(tagACD_RouteSize s, uint8_t kind, bool f45) {
    return acmdRouteSideLength(acmdRootContext, sheet, &s, kind, f45 ? 1 : 0, 0, 0, 1, f45 ? 1 : 2, 1, 255,
                               f45 ? 0 : 1);
  }
};

TEST_F(LevelChange, TurnsOtherThanARightAngleAreOnlyNamed) {
  B_FigNode* d = rectDuct({-2000, 0, 0}, {0, 0, 0});
  tagACD_RootMember e = endOn(d, ACD_RUN_RECT, ACD_END_OPEN, sz(400, 300));
  struct Case {
    double deg;
    uint8_t cls;
  } cases[] = {{45.0001, 12}, {135, 12}, {0, 11}, {180, 11}, {60, 13}, {90.0003, 13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deg);
    const double r = c.deg * M_PI / 180;
    Out o = classify(&e, ACD_RUN_RECT, sz(400, 300), 5000, {{0, 0, 0}, {1000 * std::cos(r), 1000 * std::sin(r), 0}});
    EXPECT_EQ(o.cls, c.cls);
    EXPECT_EQ(o.room, 1);
    EXPECT_DOUBLE_EQ(o.change, 5000);
  }
}

TEST_F(LevelChange, RectangularRunClassesAtEachThreshold) {
  B_FigNode* d = rectDuct({-2000, 0, 0}, {0, 0, 0});
  tagACD_RootMember e = endOn(d, ACD_RUN_RECT, ACD_END_OPEN, sz(400, 300));
  acmdRootData.curSize[0] = 300;
  acmdRootData.curSize[1] = 400;
  // Two 90-degree bends need the previous run's leg and the new one; two 45-degree bends twice
  // the 45-degree leg over the square root of two.
  const double L1 = leg(sz(300, 400), ACD_RUN_RECT, false), L2 = leg(sz(300, 400), ACD_RUN_RECT, true);
  ASSERT_LT(L1, 1e300);
  const double T1 = 2 * L1, T2 = 2 * L2 / std::sqrt(2.0);
  ASSERT_LT(T2, T1);
  struct Case {
    double change;
    uint8_t cls;
  } cases[] = {{0.5, 0},        {-0.99, 0},     {T2 - 0.01, 3}, {T2, 4},      {T2 + 0.01, 4},
               {T1 - 0.01, 4}, {T1, 1},        {T1 + 0.01, 1}, {-(T1 + 1), 1}, {-(T2 - 1), 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    acmdRootData.formLock = 0;
    Out o = classify(&e, ACD_RUN_RECT, sz(400, 300), c.change, {{0, 0, 0}, {0, 1000, 0}});
    EXPECT_EQ(o.cls, c.cls);
  }
  // The form found is kept: two 45-degree bends are locked form 1; a locked form holds.
  classify(&e, ACD_RUN_RECT, sz(400, 300), T2, {{0, 0, 0}, {0, 1000, 0}});
  EXPECT_EQ(acmdRootData.lockedForm, 1);
  acmdRootData.formLock = 1;
  EXPECT_EQ(classify(&e, ACD_RUN_RECT, sz(400, 300), T1 + 10, {{0, 0, 0}, {0, 1000, 0}}).cls, 4);
  EXPECT_EQ(acmdRootData.elbowRetry, 0);
  EXPECT_EQ(classify(&e, ACD_RUN_RECT, sz(400, 300), T2 - 0.01, {{0, 0, 0}, {0, 1000, 0}}).cls, 4);
  EXPECT_EQ(acmdRootData.elbowRetry, 1);   // changed from a short offset: the upper elbow is tried again
  EXPECT_EQ(classify(&e, ACD_RUN_RECT, sz(400, 300), 0, {{0, 0, 0}, {0, 1000, 0}}).cls, 0);
  EXPECT_EQ(acmdRootData.formLock, 0);
}

TEST_F(LevelChange, OnARectangularMembersSideTheMemberThresholdTakesTheForcedForm) {
  B_FigNode* d = rectDuct({-2000, 0, 0}, {2000, 0, 0});
  ZGB_CShoki* s = ZGB_sCSys.GetShoki(zum);
  reinterpret_cast<uint8_t*>(s)[ZGB_OFS_RECT_TAKEOFF] = 1;   // method 1, equal sizes: no setback
  tagACD_RootMember e = endOn(d, ACD_RUN_RECT, ACD_END_SIDE, sz(400, 300));
  const double L1 = leg(sz(300, 400), ACD_RUN_RECT, false);
  const double Tm = 300 / 2.0 + L1;
  struct Case {
    uint8_t forced;
    int design;
    double change;
    uint8_t cls;
  } cases[] = {{1, 0, Tm, 1}, {2, 0, Tm, 4}, {3, 0, Tm, 3}, {2, 1, Tm, 10}, {1, 0, Tm + 0.01, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "forced " << int(c.forced) << " design " << c.design << " change " << c.change);
    acmdRootData.forcedForm = c.forced;
    acmdRootData.formLock = 0;
    AGB_sCSys.SetSekkeiMode(c.design);
    Out o = classify(&e, ACD_RUN_RECT, sz(400, 300), c.change, {{0, 0, 0}, {0, 1000, 0}});
    EXPECT_EQ(o.cls, c.cls);
  }
  AGB_sCSys.SetSekkeiMode(0);
  // Automatic form: the run cannot meet the side at the new height, so it comes down to the
  // member's height by the member threshold (class 10).
  acmdRootData.forcedForm = 0;
  tagRVCT3 seg{{0, 0, 0}, {0, 1000, 0}};
  tagRPT3 up{0, 0, 1};
  B_CListForm form;
  double change = Tm + 100;
  uint8_t cls = 0;
  int32_t room = 0;
  tagACD_RouteSize size = sz(400, 300);
  acmdRouteEndLevelChange(acmdRootContext, sheet, &seg, &up, &change, &form, 1, ACD_RUN_RECT, 0, &cls, &room, &e, &size,
                          0, nullptr, 0);
  EXPECT_EQ(cls, 10);
  EXPECT_DOUBLE_EQ(change, Tm);
  EXPECT_DOUBLE_EQ(seg.s.z, 0);   // the member's height
  // Just below the threshold the bend forms decide.
  acmdRootData.forcedForm = 1;
  EXPECT_NE(classify(&e, ACD_RUN_RECT, sz(400, 300), Tm - 0.01, {{0, 0, 0}, {0, 1000, 0}}).cls, 10);
}

TEST_F(LevelChange, RoundRunOffAMembersEndByLegLengthsAndTheBendRoom) {
  B_FigNode* r = straightOf("DSPID01STT", {-2000, 0, 0}, {0, 0, 0}, 200, 3, false);
  ASSERT_TRUE(r);
  tagACD_RootMember e = endOn(r, ACD_RUN_ROUND, ACD_END_OPEN, sz(200, 0));
  const double L1 = leg(sz(200, 0), ACD_RUN_ROUND, false), L2 = leg(sz(200, 0), ACD_RUN_ROUND, true);
  const double T1 = 2 * L1, T2 = std::sqrt(2.0) * L2, T3 = (L1 + L2) / std::sqrt(2.0);
  ASSERT_LT(T2, T3);
  ASSERT_LT(T3, T1);
  struct Case {
    double change;
    uint8_t cls;
    int32_t room;
  } cases[] = {{T2 - 0.01, 0, 1}, {T2, 4, 0},      {T2 + 0.01, 4, 0}, {T3 - 0.01, 4, 0}, {T3, 4, 1},
               {T3 + 0.01, 4, 1}, {T1 - 0.01, 4, 1}, {T1, 1, 1},       {T1 + 0.01, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    acmdRootData.formLock = 0;
    Out o = classify(&e, ACD_RUN_ROUND, sz(200, 0), c.change, {{0, 0, 0}, {0, 1000, 0}});
    EXPECT_EQ(o.cls, c.cls);
    EXPECT_EQ(o.room, c.room);
  }
}

// Re-laying a member around a corner: new straights on both sides, the old member gone, the
// members that were joined to it joined to the new pieces, and its annotations renewed.
class Relay : public LevelChange {
 protected:
  B_FigNode* pipe(tagRPT3 s, tagRPT3 e) { return straightOf("PIPEPSGP", s, e, 50, 0, true); }
  // The figure ids a member is joined to, read back from its connection group.
  std::vector<uint32_t> joinedTo(B_FigNode* m) {
    std::vector<uint32_t> out;
    for (const ZBA_ConnEntry& c : acmdQueryAttrList<ZBA_ConnEntry>(m, BZA_CONNECT)) out.push_back(uint32_t(c.id));
    return out;
  }
  static tagRVCT3 axisOf(B_FigNode* n) {
    const hs::test::FigureView dView = hs::test::view(n);
    const hs::test::FigureView* d = &dView;
    return {d->points[0], d->points[1]};
  }
  tagACD_RootMember endOn(B_FigNode* m) {
    tagACD_RootMember e = LevelChange::endOn(m, ACD_RUN_PIPE, ACD_END_SIDE, sz(50, 0));
    e.seg = e.seg2 = {{1100, 0, 0}, {1100, 1000, 0}};
    return e;
  }
};

TEST_F(Relay, BothSidesBecomeNewPiecesJoinedToTheOldNeighbours) {
  B_FigNode* before = pipe({-1000, 0, 0}, {0, 0, 0});
  B_FigNode* m = pipe({0, 0, 0}, {3000, 0, 0});
  B_FigNode* after = pipe({3000, 0, 0}, {4000, 0, 0});
  ASSERT_EQ(joinedTo(m).size(), 2u);
  tagACD_RootMember e = endOn(m);
  tagACD_RouteSize size = e.size;
  B_CListForm form;
  // The corner took 1000 to 1200 of the member's axis.
  acmdRouteRelayMemberAroundCorner(acmdRootContext, &e, {{1000, 0, 0}, {1200, 0, 0}}, &size, &form,
                                   ACD_RUN_PIPE, 0);
  B_FigNode* p0 = acmdRootRun.relaidPiece[0];
  B_FigNode* p1 = acmdRootRun.relaidPiece[1];
  ASSERT_TRUE(p0 && p1);
  EXPECT_FALSE(bfigIsAlive(m));
  const tagRVCT3 a0 = axisOf(p0), a1 = axisOf(p1);
  EXPECT_DOUBLE_EQ(a0.s.x, 0);
  EXPECT_DOUBLE_EQ(a0.e.x, 1000);
  EXPECT_DOUBLE_EQ(a1.s.x, 1200);
  EXPECT_DOUBLE_EQ(a1.e.x, 3000);
  EXPECT_EQ(joinedTo(before), std::vector<uint32_t>{p0->id});
  EXPECT_EQ(joinedTo(after), std::vector<uint32_t>{p1->id});
}

TEST_F(Relay, ACornerAtTheMembersEndLaysOnePiece) {
  B_FigNode* m = pipe({0, 0, 0}, {3000, 0, 0});
  B_FigNode* after = pipe({3000, 0, 0}, {4000, 0, 0});
  tagACD_RootMember e = endOn(m);
  tagACD_RouteSize size = e.size;
  B_CListForm form;
  acmdRouteRelayMemberAroundCorner(acmdRootContext, &e, {{0, 0, 0}, {200, 0, 0}}, &size, &form, ACD_RUN_PIPE,
                                   0);
  EXPECT_EQ(acmdRootRun.relaidPiece[0], nullptr);
  ASSERT_NE(acmdRootRun.relaidPiece[1], nullptr);
  EXPECT_EQ(joinedTo(after), std::vector<uint32_t>{acmdRootRun.relaidPiece[1]->id});
}

TEST_F(Relay, AnnotationsTheHostPlacedGoAndThosePlacedByHandStay) {
  zum->scaleDen = 50;
  uint8_t* sh = reinterpret_cast<uint8_t*>(ZGB_sCSys.GetShoki(zum));
  sh[ZGB_OFS_BOKI_ON] = 1;
  sh[ZGB_OFS_BOKI_KINDS] = 1;   // size annotations can be made again
  sh[33840] = 0;
  for (uint8_t manual : {0, 1}) {
    SCOPED_TRACE(int(manual));
    const double y = 3000.0 * manual;
    B_FigNode* m = pipe({0, y, 0}, {5000, y, 0});
    ZBA_Route route{};
    bzaRead(hs::test::attrGroup(m, BZA_ROUTE), &route);
    route.lineForm = 1;   // drawn single-line: it carries a size annotation
    hs::test::setAttrGroup(m, BZA_ROUTE, bzaBlock(route));
    tagRVCT3 line = axisOf(m);
    acmdUpdateMemberBoki(m, &line, 0, 1);
    ASSERT_EQ(Z_CBokiBziCone(m).GetCnt(), 1);
    B_FigNode* old = Z_CBokiBziCone(m).GetCone(0);
    ZBO_BokiRec rec{};
    bzaRead(hs::test::attrGroup(old, ZBO_BOKI_GROUP), &rec);
    rec.group = 1;   // not a kept cone
    rec.manual = manual;
    hs::test::setAttrGroup(old, ZBO_BOKI_GROUP, bzaBlock(rec));
    ASSERT_EQ(bobjSend(old, ZBO_MSG_IS_MANUAL, nullptr), manual);
    tagACD_RootMember e = endOn(m);
    tagACD_RouteSize size = e.size;
    B_CListForm form;
    acmdRouteRelayMemberAroundCorner(acmdRootContext, &e, {{2000, y, 0}, {2200, y, 0}}, &size, &form,
                                     ACD_RUN_PIPE, 0);
    ASSERT_TRUE(acmdRootRun.relaidPiece[0] && acmdRootRun.relaidPiece[1]);
    EXPECT_FALSE(bfigIsAlive(m));
    EXPECT_EQ(bfigIsAlive(old) != 0, manual == 1);
  }
}

}  // namespace
