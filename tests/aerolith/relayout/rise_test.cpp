// The re-layout from an end whose run line rises or drops: the run turns at the level onto a
// level leg toward the other end, the riser is continued up to the turn, and a confirming pass
// that cannot be laid out leaves the drawing as it was.
#include "relayout_fixture.h"
#include "forms.h"
#include "AcmdRootData.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "../../support/route_reset.h"
#include "drawing_view.h"

namespace {

class Rise : public RelayoutTest {
 protected:
  void SetUp() override {
    RelayoutTest::SetUp();
    AGB_sCSys.block.kind = 3;
    AGB_sCSys.block.diameter[0] = 200;
    AGB_sCSys.levelRef = 0;
    acmdRootData.upAxis = {{0, 0, 0}, {0, 0, 1}};
  }
  // The end record of a straight member at its end `at`, its line coming from `from`.
  tagACD_RootMember memberEnd(B_FigNode* n, tagRPT3 from, tagRPT3 at, uint8_t kind, tagACD_RouteSize s) {
    return straightEnd(n, from, at, kind, s, {1, 0, 0});
  }
  uint8_t run(tagACD_RootMember* s, tagACD_RootMember* e, int32_t pass, uint8_t runKind = ACD_RUN_ROUND,
              int16_t d = 200) {
    tagACD_RouteSize sz = size(d, d);
    listA.DelAll();
    listB.DelAll();
    return acmdRouteRelayoutRun(acmdRootContext, zum, s, e, runKind, 0, &sz, &listA, 0, ACD_RELAY_NEW, pass, &listB);
  }
  // The members whose ports include a point near p.
  std::vector<B_FigNode*> at(const tagRPT3& p) const {
    std::vector<B_FigNode*> r;
    for (B_FigNode* m : members())
      for (const hs::test::PortView& q : ports(m))
        if (dist(q.pos, p) < 0.01) {
          r.push_back(m);
          break;
        }
    return r;
  }
  B_CListForm listA, listB;
};

TEST_F(Rise, ARiserTurnsAtTheFarPointsLevelAndRunsLevelToIt) {
  struct Case {
    const char* code;
    uint8_t runKind;
    int16_t size;
  };
  for (const Case& c : {Case{"DSPID01STT", ACD_RUN_ROUND, 200}, Case{"PIPEPSGP", ACD_RUN_PIPE, 50}}) {
    SCOPED_TRACE(c.code);
    open();
    AGB_sCSys.block.kind = c.runKind == ACD_RUN_ROUND ? 3 : 0;
    AGB_sCSys.block.diameter[0] = c.size;
    routeResetState();
    acmdRootData.upAxis = {{0, 0, 0}, {0, 0, 1}};
    // A riser from 0 to 1000 high continues a riser below it; the user's point lies 3000 away
    // at the height 2000.
    B_FigNode* below = straightOf(c.code, {0, 0, -1000}, {0, 0, 0}, c.size, 3, false);
    B_FigNode* riser = straightOf(c.code, {0, 0, 0}, {0, 0, 1000}, c.size, 3, false);
    ASSERT_TRUE(below && riser);
    zfigSetBziSetugoInfo(riser, 0, 0, nullptr, nullptr);
    ASSERT_TRUE(joined(below, riser));
    const tagRPT3 target{3000, 0, 2000};
    auto ends = [&](tagACD_RootMember* s, tagACD_RootMember* e) {
      *s = memberEnd(riser, {0, 0, 0}, {0, 0, 1000}, c.runKind, size(c.size, c.size));
      *e = freeEnd(target);
    };
    tagACD_RootMember s, e;
    ends(&s, &e);
    acmdRootData.lastPassOk = 1;
    ASSERT_EQ(run(&s, &e, ACD_BUILD_PREVIEW, c.runKind, c.size), ACD_RELAY_OK);
    EXPECT_GT(listA.GetEntryNum(), 0u);
    EXPECT_EQ(members().size(), 2u);  // a preview makes nothing
    ends(&s, &e);
    ASSERT_EQ(run(&s, &e, ACD_BUILD_COMMIT, c.runKind, c.size), ACD_RELAY_OK);
    // The riser gives way to one riser from its foot up to the turn; the turn sits at the
    // point's height right above the riser, and a level run reaches the point.
    EXPECT_FALSE(bfigIsAlive(riser));
    B_FigNode *up = nullptr, *turn = nullptr, *level = nullptr;
    for (B_FigNode* m : members()) {
      if (m == below) continue;
      const std::vector<hs::test::PortView>& q = ports(m);
      ASSERT_EQ(q.size(), 2u);
      const bool vertical = std::fabs(q[0].pos.x - q[1].pos.x) < 0.01 && std::fabs(q[0].pos.y - q[1].pos.y) < 0.01;
      const bool flat = std::fabs(q[0].pos.z - q[1].pos.z) < 0.01;
      if (vertical)
        up = m;
      else if (flat)
        level = m;
      else
        turn = m;
    }
    ASSERT_TRUE(up && turn && level);
    EXPECT_EQ(members().size(), 4u);
    EXPECT_FALSE(at({0, 0, 0}).empty());
    bool fromFoot = false, toPoint = false;
    for (const hs::test::PortView& p : ports(up)) fromFoot |= dist(p.pos, {0, 0, 0}) < 0.01;
    for (const hs::test::PortView& p : ports(level)) toPoint |= dist(p.pos, target) < 0.01;
    EXPECT_TRUE(fromFoot);
    EXPECT_TRUE(toPoint);
    for (const hs::test::PortView& p : ports(turn)) {
      EXPECT_LE(p.pos.z, 2000 + 0.01);
      EXPECT_NEAR(p.pos.y, 0, 0.01);
    }
    EXPECT_TRUE(joined(below, up));
    EXPECT_TRUE(joined(up, turn));
    EXPECT_TRUE(joined(turn, level));
  }
}

TEST_F(Rise, TwoRisersAreJoinedByOneLevelLegOnTheirTops) {
  B_FigNode* r1 = straightOf("DSPID01STT", {0, 0, 0}, {0, 0, 1000}, 200, 3, false);
  B_FigNode* r2 = straightOf("DSPID01STT", {2000, 0, 0}, {2000, 0, 1000}, 200, 3, false);
  ASSERT_TRUE(r1 && r2);
  tagACD_RootMember s = memberEnd(r1, {0, 0, 0}, {0, 0, 1000}, ACD_RUN_ROUND, size(200, 200));
  tagACD_RootMember e = memberEnd(r2, {2000, 0, 0}, {2000, 0, 1000}, ACD_RUN_ROUND, size(200, 200));
  acmdRootData.lastPassOk = 1;
  ASSERT_EQ(run(&s, &e, ACD_BUILD_COMMIT), ACD_RELAY_OK);
  // Each riser top carries a turn, and one level run at a single height joins the two turns.
  std::vector<B_FigNode*> top1 = at({0, 0, 1000}), top2 = at({2000, 0, 1000});
  B_FigNode *t1 = nullptr, *t2 = nullptr, *level = nullptr;
  for (B_FigNode* m : top1)
    if (codeOf(m) != "DSPID01STT") t1 = m;
  for (B_FigNode* m : top2)
    if (codeOf(m) != "DSPID01STT") t2 = m;
  ASSERT_TRUE(t1 && t2);
  for (B_FigNode* m : members()) {
    const std::vector<hs::test::PortView>& q = ports(m);
    if (codeOf(m) == "DSPID01STT" && std::fabs(q[0].pos.z - q[1].pos.z) < 0.01 && q[0].pos.z > 1000) level = m;
  }
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(joined(t1, level));
  EXPECT_TRUE(joined(level, t2));
  for (B_FigNode* t : {t1, t2})
    for (const hs::test::PortView& p : ports(t))
      EXPECT_TRUE(std::fabs(p.pos.z - 1000) < 0.01 || std::fabs(p.pos.z - ports(level)[0].pos.z) < 0.01);
}

TEST_F(Rise, AConfirmingPassThatCannotBeLaidOutLeavesTheDrawingAsItWas) {
  // A level duct ending at x = 1000 and a point only 100 further on, 1000 to the side: the turn
  // does not fit between them.
  AGB_sCSys.block.kind = 2;
  AGB_sCSys.block.wh[0][0] = 400;
  AGB_sCSys.block.wh[0][1] = 300;
  B_FigNode* A = rectDuct({0, 0, 0}, {1000, 0, 0}, 400, 300, 2, false);
  ASSERT_NE(A, nullptr);
  const size_t before = hs::test::figures(zum).size();
  tagACD_RootMember s = memberEnd(A, {0, 0, 0}, {1000, 0, 0}, ACD_RUN_RECT, size(400, 300));
  s.axisVectors.axisUp = {0, 0, 1};
  tagACD_RootMember e = freeEnd({1100, 1000, 0});
  acmdRootData.lastPassOk = 1;
  tagACD_RouteSize sz = size(400, 300);
  EXPECT_NE(acmdRouteRelayoutRun(acmdRootContext, zum, &s, &e, ACD_RUN_RECT, 0, &sz, &listA, 0, ACD_RELAY_NEW,
                                 ACD_BUILD_COMMIT, &listB),
            ACD_RELAY_OK);
  EXPECT_EQ(hs::test::figures(zum).size(), before);
  EXPECT_TRUE(bfigIsAlive(A));
}

TEST_F(Rise, ARunFromADuctsSideLeavesItThroughATee) {
  struct Case {
    const char* code;
    uint8_t runKind;
    int16_t size;
  };
  for (const Case& c : {Case{"DSPID01STT", ACD_RUN_ROUND, 200}, Case{"PIPEPSGP", ACD_RUN_PIPE, 50}}) {
    SCOPED_TRACE(c.code);
    open();
    AGB_sCSys.block.kind = c.runKind == ACD_RUN_ROUND ? 3 : 0;
    AGB_sCSys.block.diameter[0] = c.size;
    routeResetState();
    acmdRootData.upAxis = {{0, 0, 0}, {0, 0, 1}};
    // A duct or pipe along x from 0 to 2000, joined at its far end; the run
    // leaves its side at x = 1000 and meets the open end of a second one that
    // points back along x at (3000, 1000).
    B_FigNode* M = straightOf(c.code, {0, 0, 0}, {2000, 0, 0}, c.size, 3, false);
    B_FigNode* N = straightOf(c.code, {2000, 0, 0}, {2500, 0, 0}, c.size, 3, false);
    B_FigNode* F = straightOf(c.code, {4000, 1000, 0}, {3000, 1000, 0}, c.size, 3, false);
    ASSERT_TRUE(M && N && F);
    zfigSetBziSetugoInfo(N, 0, 0, nullptr, nullptr);
    ASSERT_TRUE(joined(M, N));
    tagACD_RootMember s = memberEnd(M, {1000, 0, 0}, {1000, 1, 0}, c.runKind, size(c.size, c.size));
    s.endState = ACD_END_SIDE;
    s.figAxis = {{0, 0, 0}, {2000, 0, 0}};
    s.axisVectors.axisUp = {0, 0, 1};
    tagACD_RootMember e = memberEnd(F, {4000, 1000, 0}, {3000, 1000, 0}, c.runKind, size(c.size, c.size));
    e.axisVectors.axisUp = {0, 0, 1};
    acmdRootData.lastPassOk = 1;
    ASSERT_EQ(run(&s, &e, ACD_BUILD_COMMIT, c.runKind, c.size), ACD_RELAY_OK);
    // A three-port tee sits on the duct's axis at x = 1000 with its branch
    // toward the run; the duct is re-laid on both sides of it, and its
    // neighbour is joined to the re-laid piece.
    B_FigNode* tee = nullptr;
    for (B_FigNode* m : members())
      if (ports(m).size() == 3) tee = m;
    ASSERT_NE(tee, nullptr);
    const std::vector<hs::test::PortView> branchPorts = ports(tee);
    const hs::test::PortView* branch = nullptr;
    int onAxis = 0;
    for (const hs::test::PortView& p : branchPorts) {
      if (std::fabs(p.pos.y) < 0.01)
        ++onAxis;
      else
        branch = &p;
    }
    EXPECT_EQ(onAxis, 2);
    ASSERT_NE(branch, nullptr);
    EXPECT_NEAR(branch->pos.x, 1000, 0.01);
    EXPECT_GT(branch->pos.y, 0);
    EXPECT_FALSE(bfigIsAlive(M));
    B_FigNode *left = nullptr, *right = nullptr, *up = nullptr;
    for (B_FigNode* m : members()) {
      if (m == tee || m == N) continue;
      for (const hs::test::PortView& p : ports(m)) {
        if (dist(p.pos, {0, 0, 0}) < 0.01) left = m;
        if (dist(p.pos, {2000, 0, 0}) < 0.01) right = m;
        if (dist(p.pos, branch->pos) < 0.01) up = m;
      }
    }
    ASSERT_TRUE(left && right && up);
    EXPECT_TRUE(joined(left, tee));
    EXPECT_TRUE(joined(tee, right));
    EXPECT_TRUE(joined(right, N));
    EXPECT_TRUE(joined(tee, up));
    // The run turns once at (1000, 1000) and reaches the second duct's far end.
    bool reachesFar = false;
    for (B_FigNode* m : members())
      for (const hs::test::PortView& p : ports(m)) reachesFar |= dist(p.pos, {4000, 1000, 0}) < 0.01;
    EXPECT_TRUE(reachesFar);
  }
}

TEST_F(Rise, EndsFacingOnOneLineAreJoinedByOneStraight) {
  B_FigNode* M = straightOf("DSPID01STT", {0, 0, 0}, {2000, 0, 0}, 200, 3, false);
  B_FigNode* R1 = straightOf("DSPID01STT", {0, 3000, 0}, {1000, 3000, 0}, 200, 3, false);
  B_FigNode* R2 = straightOf("DSPID01STT", {4000, 3000, 0}, {3000, 3000, 0}, 200, 3, false);
  ASSERT_TRUE(M && R1 && R2);
  acmdRootData.lastPassOk = 1;
  // From the side of M at x = 1000 to the point (1000, 2000) straight ahead: the tee, then one
  // straight from its branch port to the point.
  tagACD_RootMember s = memberEnd(M, {1000, 0, 0}, {1000, 1, 0}, ACD_RUN_ROUND, size(200, 200));
  s.endState = ACD_END_SIDE;
  s.figAxis = {{0, 0, 0}, {2000, 0, 0}};
  s.axisVectors.axisUp = {0, 0, 1};
  tagACD_RootMember e = freeEnd({1000, 2000, 0});
  ASSERT_EQ(run(&s, &e, ACD_BUILD_COMMIT), ACD_RELAY_OK);
  B_FigNode* tee = nullptr;
  for (B_FigNode* m : members())
    if (ports(m).size() == 3) tee = m;
  ASSERT_NE(tee, nullptr);
  std::vector<B_FigNode*> atPoint = at({1000, 2000, 0});
  ASSERT_EQ(atPoint.size(), 1u);
  EXPECT_TRUE(joined(tee, atPoint[0]));
  // Two round ends facing each other on y = 3000: the first gives way to one run from its far
  // end to the second, which is joined to it.
  s = memberEnd(R1, {0, 3000, 0}, {1000, 3000, 0}, ACD_RUN_ROUND, size(200, 200));
  e = memberEnd(R2, {4000, 3000, 0}, {3000, 3000, 0}, ACD_RUN_ROUND, size(200, 200));
  ASSERT_EQ(run(&s, &e, ACD_BUILD_COMMIT), ACD_RELAY_OK);
  EXPECT_FALSE(bfigIsAlive(R1));
  std::vector<B_FigNode*> atStart = at({0, 3000, 0});
  ASSERT_EQ(atStart.size(), 1u);
  B_FigNode* through = atStart[0];
  bool reaches = false;
  for (const hs::test::PortView& p : ports(through)) reaches |= dist(p.pos, {3000, 3000, 0}) < 0.01;
  EXPECT_TRUE(reaches);
  EXPECT_TRUE(joined(through, R2));
}

TEST_F(Rise, AFarMemberEndAtAnotherHeightIsReachedByARiseBesideIt) {
  // A round duct ends at (1000, 0) at the height 1000; the far duct's open end points back along
  // y at (3000, 1000), 1000 higher, or only 10 higher (then see the next test).
  struct Case {
    double farZ;
    uint8_t result;
  };
  for (const Case& c : {Case{2000, ACD_RELAY_OK}}) {
    SCOPED_TRACE(c.farZ);
    open();
    AGB_sCSys.block.kind = 3;
    AGB_sCSys.block.diameter[0] = 200;
    routeResetState();
    acmdRootData.upAxis = {{0, 0, 0}, {0, 0, 1}};
    B_FigNode* A = straightOf("DSPID01STT", {0, 0, 1000}, {1000, 0, 1000}, 200, 3, false);
    B_FigNode* B = straightOf("DSPID01STT", {3000, 3000, c.farZ}, {3000, 1000, c.farZ}, 200, 3, false);
    ASSERT_TRUE(A && B);
    const tagRPT3 F{3000, 1000, c.farZ};
    auto ends = [&](tagACD_RootMember* s, tagACD_RootMember* e) {
      *s = memberEnd(A, {0, 0, 1000}, {1000, 0, 1000}, ACD_RUN_ROUND, size(200, 200));
      s->axisVectors.axisUp = {0, 0, 1};
      *e = memberEnd(B, {3000, 3000, c.farZ}, F, ACD_RUN_ROUND, size(200, 200));
      e->axisVectors.axisUp = {0, 0, 1};
    };
    tagACD_RootMember s, e;
    ends(&s, &e);
    ASSERT_EQ(run(&s, &e, ACD_BUILD_PREVIEW), c.result);
    if (c.result != ACD_RELAY_OK) {
      EXPECT_EQ(members().size(), 2u);
      continue;
    }
    ends(&s, &e);
    ASSERT_EQ(run(&s, &e, ACD_BUILD_COMMIT), ACD_RELAY_OK);
    // The far duct stays and meets a turn at its open end; the run climbs right beside it and
    // turns twice more on the way to A, which it continues; everything is one joined run.
    ASSERT_TRUE(bfigIsAlive(B));
    std::vector<B_FigNode*> atF = at(F);
    ASSERT_EQ(atF.size(), 2u);
    B_FigNode* top = atF[0] == B ? atF[1] : atF[0];
    EXPECT_TRUE(joined(top, B));
    int turns = 0;
    B_FigNode* climb = nullptr;
    for (B_FigNode* m : members()) {
      if (codeOf(m) != "DSPID01STT") ++turns;
      const std::vector<hs::test::PortView>& q = ports(m);
      if (codeOf(m) == "DSPID01STT" && std::fabs(q[0].pos.x - q[1].pos.x) < 0.01 &&
          std::fabs(q[0].pos.y - q[1].pos.y) < 0.01)
        climb = m;
    }
    EXPECT_EQ(turns, 3);
    ASSERT_NE(climb, nullptr);
    EXPECT_TRUE(joined(top, climb));
    for (const hs::test::PortView& p : ports(climb)) EXPECT_NEAR(p.pos.x, 3000, 0.01);
    std::vector<B_FigNode*> atStart = at({0, 0, 1000});
    ASSERT_EQ(atStart.size(), 1u);
    EXPECT_FALSE(bfigIsAlive(A));
  }
}

// Only 10 higher, too little for two right-angled elbows beside the far end: the run turns at
// the corner at its own level, and on the leg to the far end an S-bend of two elbows of one angle
// takes it up to that end's level; the far duct is continued and everything is one joined run.
TEST_F(Rise, AFarMemberEndJustAboveTheRunIsReachedByAnSBendAfterTheCorner) {
  open();
  AGB_sCSys.block.kind = 3;
  AGB_sCSys.block.diameter[0] = 200;
  routeResetState();
  acmdRootData.upAxis = {{0, 0, 0}, {0, 0, 1}};
  B_FigNode* A = straightOf("DSPID01STT", {0, 0, 1000}, {1000, 0, 1000}, 200, 3, false);
  B_FigNode* B = straightOf("DSPID01STT", {3000, 3000, 1010}, {3000, 1000, 1010}, 200, 3, false);
  ASSERT_TRUE(A && B);
  auto ends = [&](tagACD_RootMember* s, tagACD_RootMember* e) {
    *s = memberEnd(A, {0, 0, 1000}, {1000, 0, 1000}, ACD_RUN_ROUND, size(200, 200));
    s->axisVectors.axisUp = {0, 0, 1};
    *e = memberEnd(B, {3000, 3000, 1010}, {3000, 1000, 1010}, ACD_RUN_ROUND, size(200, 200));
    e->axisVectors.axisUp = {0, 0, 1};
  };
  tagACD_RootMember s, e;
  ends(&s, &e);
  ASSERT_EQ(run(&s, &e, ACD_BUILD_PREVIEW), ACD_RELAY_OK);
  EXPECT_EQ(members().size(), 2u);   // the preview changes nothing
  ends(&s, &e);
  ASSERT_EQ(run(&s, &e, ACD_BUILD_COMMIT), ACD_RELAY_OK);
  int right = 0, bends = 0;
  for (B_FigNode* m : members()) {
    if (codeOf(m) == "DSPID91S00") ++right;
    if (codeOf(m) == "DSPIDX1S00") {
      ++bends;
      // Each bend climbs: its ports lie at different heights within the 10 between the levels.
      const std::vector<hs::test::PortView>& q = ports(m);
      EXPECT_GT(std::fabs(q[0].pos.z - q[1].pos.z), 1.0);
      for (const hs::test::PortView& p : q) EXPECT_TRUE(p.pos.z >= 1000 - 0.01 && p.pos.z <= 1010 + 0.01);
    }
  }
  EXPECT_EQ(right, 1);
  EXPECT_EQ(bends, 2);
  // The run's two ends are the far ends of the two ducts, at their own heights; every other port
  // is joined to its neighbour.
  EXPECT_EQ(at({0, 0, 1000}).size(), 1u);
  EXPECT_EQ(at({3000, 3000, 1010}).size(), 1u);
  int open = 0;
  for (B_FigNode* m : members())
    for (const hs::test::PortView& p : ports(m)) open += p.partner == 0 ? 1 : 0;
  EXPECT_EQ(open, 2);
}

}  // namespace
