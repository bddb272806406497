// The ordinary mode of route step 504: two ducts or pipes joined by a run, refused picks with their
// messages, the keys of the third input, and the start, end and resume phases of the step.
#include "ACD_FlxSel.h"
#include "connect_fixture.h"
#include "AcmdRootData.h"
#include "AcmdRouteWork.h"
#include "AcmdRunKind.h"
#include "drawing_view.h"
#include "figure_maker.h"
#include "drawing_maker.h"

namespace {

class ConnectMembers : public ConnectStep {
 protected:
  // Two round ducts of diameter 250 at one level whose lines cross at (5000, 0): A from the
  // origin along x, B from (5000, 3000) along y away from the crossing.
  void crossingRounds(uint16_t dB = 250) {
    A = straightOf("DSPID01STT", {0, 0, 0}, {3000, 0, 0}, 250, 3, false);
    B = straightOf("DSPID01STT", {5000, 3000, 0}, {5000, 6000, 0}, dB, 3, false);
    ASSERT_TRUE(A && B);
  }
  B_FigNode* A = nullptr;
  B_FigNode* B = nullptr;
};

TEST_F(ConnectMembers, TwoRoundDuctsAreJoinedByAnElbowWhereTheirLinesCross) {
  crossingRounds();
  ASSERT_TRUE(start());
  EXPECT_EQ(status(), 0x2000021);
  ASSERT_TRUE(pick(2900, 0));
  EXPECT_EQ(status(), BCD_TAKE_NEXT);
  ASSERT_TRUE(pick(5000, 3100));
  EXPECT_EQ(status(), BCD_TAKE_NEXT);
  // The preview follows the cursor and changes nothing in the drawing.
  ASSERT_TRUE(hs::wizard::move({5200, 1000, 0}));
  EXPECT_EQ(members().size(), 2u);
  EXPECT_NE(acmdRouteWork.tempDisp1, 0);
  ASSERT_TRUE(hs::wizard::key(hs::wizard::Key::Enter));
  EXPECT_EQ(status(), 0x2000022);

  std::vector<B_FigNode*> elbows = membersOf("DSPID91S00");
  ASSERT_EQ(elbows.size(), 1u);
  // The elbow turns at the crossing of the two lines the user drew.
  const std::vector<tagRPT3> axis = hs::test::partOf(elbows[0]).axis;
  EXPECT_LT(dist(axis.front(), {5000, 0, 0}), 0.01);
  // Everything is one joined run from A's far end to B's far end, all of diameter 250.
  EXPECT_TRUE(allJoinedBut({{0, 0, 0}, {5000, 6000, 0}}));
  for (B_FigNode* m : members())
    for (const hs::test::PortView& p : ports(m)) EXPECT_EQ(p.size[0], 250) << hs::test::codeOf(m);
  EXPECT_EQ(keyed(ACD_MSG_CONN_REFUSED), 0);
  EXPECT_EQ(acmdRouteWork.tempDisp1, 0);   // the preview is gone
}

TEST_F(ConnectMembers, RefusedSecondPicksNameTheirReasonAndStayAtTheInput) {
  struct Case {
    const char* what;
    tagRPT3 second;
    uint32_t message;
  };
  const Case cases[] = {
      {"the same member", {1500, 0, 0}, ACD_MSG_CONN_REFUSED},
      {"a pipe", {5000, -5000, 0}, ACD_MSG_CONN_REFUSED},
      {"a rectangular duct beside a round one would need a transition: allowed", {-4000, 2000, 0}, 0},
  };
  A = straightOf("DSPID01STT", {0, 0, 0}, {3000, 0, 0}, 250, 3, false);
  ASSERT_TRUE(straightOf("PIPESGPW", {5000, -5000, 0}, {8000, -5000, 0}, 25, 0, false));
  ASSERT_TRUE(rectDuct({-4000, 2000, 0}, {-4000, 5000, 0}, 400, 300, 2, false));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(start());
    ASSERT_TRUE(pick(2900, 0));
    ASSERT_EQ(status(), BCD_TAKE_NEXT);
    const int before = keyed(ACD_MSG_CONN_REFUSED);
    ASSERT_TRUE(pick(c.second.x, c.second.y));
    if (c.message) {
      EXPECT_EQ(status(), BCD_ASK_AGAIN);
      EXPECT_EQ(input(), 1);
      EXPECT_EQ(keyed(c.message), before + 1);
    } else {
      EXPECT_EQ(keyed(ACD_MSG_CONN_REFUSED), before);
    }
    hs::wizard::end();
  }
  EXPECT_EQ(members().size(), 3u);
}

TEST_F(ConnectMembers, PipesOfThePlainAndTheScrewedKindAreOneClassAndReachTheLayout) {
  ASSERT_TRUE(straightOf("PIPESGPW", {0, 0, 0}, {3000, 0, 0}, 25, 0, false));
  ASSERT_TRUE(straightOf("PIPESGPW", {5000, 3000, 0}, {5000, 6000, 0}, 25, 0, false));
  for (uint8_t firstKind : {uint8_t(ACD_RUN_PIPE), uint8_t(ACD_RUN_DRAIN)}) {
    SCOPED_TRACE(int(firstKind));
    ASSERT_TRUE(start());
    ASSERT_TRUE(pick(2900, 0));
    ASSERT_EQ(status(), BCD_TAKE_NEXT);
    acmdRouteWork.member1.runKind = firstKind;
    ASSERT_TRUE(pick(5000, 3100));
    // The kinds pass; what follows is the layout's answer, never the refusal of the pair.
    EXPECT_EQ(keyed(ACD_MSG_CONN_REFUSED), 0);
    EXPECT_EQ(acmdRouteWork.member2.runKind, ACD_RUN_PIPE);
    hs::wizard::end();
  }
}

TEST_F(ConnectMembers, DifferentUsagesOfOneSystemKindAskAndNoRefusesSilently) {
  A = straightOf("DSPID01STT", {0, 0, 0}, {3000, 0, 0}, 250, 3, false);
  B = straightOf("DSPID01STT", {5000, 3000, 0}, {5000, 6000, 0}, 250, 3, false);
  ZBA_Route r{};
  ASSERT_TRUE(acmdQueryAttr(B, BZA_ROUTE, &r));
  r.usage = 5;
  hs::test::setAttrGroup(B, BZA_ROUTE, bzaBlock(r));
  BoxAnswer box;
  hs::setUiSession(&box);
  for (int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer);
    ASSERT_TRUE(start());
    ASSERT_TRUE(pick(2900, 0));
    box.reply = answer;
    const int asked = keyed(ACD_MSG_USAGE_DIFFERS);
    ASSERT_TRUE(pick(5000, 3100));
    EXPECT_EQ(keyed(ACD_MSG_USAGE_DIFFERS), asked + 1);
    if (answer == IDNO) {
      EXPECT_EQ(status(), BCD_ASK_AGAIN);
      EXPECT_EQ(keyed(ACD_MSG_CONN_REFUSED), 0);
    } else {
      EXPECT_EQ(status(), BCD_TAKE_NEXT);
    }
    hs::wizard::end();
  }
}

TEST_F(ConnectMembers, KeysOfTheThirdInputGoBackFinishOrAreRefused) {
  crossingRounds();
  ASSERT_TRUE(start());
  ASSERT_TRUE(pick(2900, 0));
  ASSERT_TRUE(pick(5000, 3100));
  ASSERT_EQ(input(), 2);
  // A plain pick steps nothing for a round run.
  ASSERT_TRUE(pick(5000, 3200));
  EXPECT_EQ(status(), BCD_ASK_AGAIN);
  // The choice key lays the next variant.
  ASSERT_TRUE(hs::wizard::key(hs::wizard::Key::Choice));
  EXPECT_EQ(status(), BCD_TAKE_STAY);
  EXPECT_EQ(acmdRootData.variantLow, 1);
  // Escape goes back to the second input: the preview goes, the second member is forgotten.
  ASSERT_TRUE(hs::wizard::key(hs::wizard::Key::Escape));
  EXPECT_EQ(status(), 0x10000001);
  EXPECT_EQ(input(), 1);
  EXPECT_EQ(acmdRouteWork.member2.node, nullptr);
  EXPECT_EQ(acmdRouteWork.tempDisp1, 0);
  // Escape at the second input drops the first pick too.
  ASSERT_TRUE(hs::wizard::key(hs::wizard::Key::Escape));
  EXPECT_EQ(status(), 0x2000001);
  EXPECT_EQ(input(), 0);
  EXPECT_EQ(members().size(), 2u);
}

TEST_F(ConnectMembers, RectangularEndsOfDifferentSizesTakeTheTransitionLengthOfTheirDifference) {
  shoki->marume.transByLength = 1;
  for (int i = 0; i < 7; ++i) shoki->marume.transLength[i] = static_cast<int16_t>(1000 + 100 * i);
  ASSERT_TRUE(rectDuct({0, 0, 0}, {3000, 0, 0}, 400, 300, 2, false));
  // 580 wide: the larger difference is 180, the second step (above 150, up to 200).
  ASSERT_TRUE(rectDuct({5000, 3000, 0}, {5000, 6000, 0}, 580, 300, 2, false));
  ASSERT_TRUE(start());
  ASSERT_TRUE(pick(2900, 0));
  ASSERT_TRUE(pick(5000, 3100));
  EXPECT_EQ(AGB_sCSys.transLength, 1100);
}

TEST_F(ConnectMembers, StartKeepsValidPatternChoicesAndEndGivesTheHostItsKindUsageAndSizesBack) {
  crossingRounds();
  const uint8_t left[4] = {3, 1, 1, 4};
  std::memcpy(acmdRootData.kindVariant, left, 4);
  AGB_sCSys.block.kind = 2;
  AGB_sCSys.block.yoto[2] = 7;
  AGB_sCSys.block.diameter[0] = 150;
  ASSERT_TRUE(start());
  const uint8_t want[4] = {0, 1, 1, 4};
  EXPECT_EQ(std::memcmp(acmdRootData.kindVariant, want, 4), 0);
  ASSERT_TRUE(pick(2900, 0));
  // The first member's kind, usage and size are the host's while the step runs.
  EXPECT_EQ(AGB_sCSys.block.kind, 3);
  EXPECT_EQ(AGB_sCSys.block.diameter[0], 250);
  hs::wizard::end();
  EXPECT_EQ(AGB_sCSys.block.kind, 2);
  EXPECT_EQ(AGB_sCSys.block.yoto[2], 7);
  EXPECT_EQ(AGB_sCSys.block.diameter[0], 150);
}

TEST_F(ConnectMembers, ResumeAfterAPickedMemberWasDeletedStartsAgain) {
  // Deleted after the first pick (the first member) or after the second (the second member).
  for (int picks : {1, 2}) {
    SCOPED_TRACE(picks);
    crossingRounds();
    ASSERT_TRUE(start());
    ASSERT_TRUE(pick(2900, 0));
    if (picks == 2) {
      ASSERT_TRUE(pick(5000, 3100));
    }
    ASSERT_TRUE(hs::wizard::suspend());
    EXPECT_EQ(status(), 0x2000024);
    bobjDelete(picks == 1 ? A : B, 0);
    ASSERT_TRUE(hs::wizard::resume());
    EXPECT_EQ(status(), 0x10000000);
    EXPECT_EQ(acmdRouteWork.tempDisp1, 0);
    EXPECT_EQ(acmdRouteWork.member1.node, nullptr);
    hs::wizard::end();
    for (B_FigNode* m : members()) bobjDelete(m, 0);
  }
}

TEST_F(ConnectMembers, ResumeWithoutADrawingOnlyExchangesTheSizes) {
  crossingRounds();
  ASSERT_TRUE(start());
  ASSERT_TRUE(pick(2900, 0));
  ASSERT_TRUE(hs::wizard::suspend());
  AGB_sCSys.block.diameter[0] = 100;   // the host's own size while the step is suspended
  const int16_t zid = BGB_sCSys.curZid;
  BGB_sCSys.curZid = 0;
  ASSERT_TRUE(hs::wizard::resume());
  EXPECT_EQ(status(), 0x2000025);
  EXPECT_EQ(AGB_sCSys.block.diameter[0], 250);   // the step's size is back
  EXPECT_EQ(acmdRouteWork.member1.node, A);
  BGB_sCSys.curZid = zid;
}

}  // namespace

namespace {

// A unit with a free round port at the origin facing +x and a round duct ahead of it, off its line.
class ConnectFlex : public ConnectStep {
 protected:
  void SetUp() override {
    ConnectStep::SetUp();
    U = hs::test::makeFigure(sheet, 0x50120);
    hs::test::PortView p;
    p.pos = {0, 0, 0};
    p.dir = {1, 0, 0};
    p.size[0] = 250;
    p.family = std::string("DSPI", 4);
    hs::test::setPorts(U, {p});
    hs::test::setPoints(U, {p.pos});
    hs::test::makeFigure(sheet, FIG_KIND_PORT, U);
    R = straightOf("DSPID01STT", {3000, 0, 0}, {6000, 0, 0}, 250, 3, false);
    ASSERT_TRUE(R);
  }
  B_FigNode* U = nullptr;
  B_FigNode* R = nullptr;
};

TEST_F(ConnectFlex, RoundEndsAtAUnitAskForAFlexibleDuct) {
  for (int reply : {IDNO, IDYES}) {
    SCOPED_TRACE(reply);
    BoxAnswer box;
    box.reply = reply;
    hs::setUiSession(&box);
    ASSERT_TRUE(start());
    ASSERT_TRUE(hs::wizard::pickId(U->id));
    ASSERT_EQ(status(), BCD_TAKE_NEXT);
    EXPECT_EQ(acmdRouteConnectState.refrigerant, 0);
    const int asked = keyed(ACD_MSG_CONN_FLEX);
    ASSERT_TRUE(pick(3100, 0));
    EXPECT_EQ(keyed(ACD_MSG_CONN_FLEX), asked + 1);
    EXPECT_EQ(acmdRootData.flexMode, reply == IDYES ? 1 : 0);
    hs::wizard::end();
    hs::setUiSession(nullptr);
  }
}

TEST_F(ConnectMembers, AFlexibleConnectionAsksForTheFlexibleDuctAtCreation) {
  crossingRounds();
  BoxAnswer box;
  hs::setUiSession(&box);
  box.dialog = ACD_FLXSEL_TEMPLATE;
  // Closed without OK: the step finishes and nothing is made.
  ASSERT_TRUE(start());
  ASSERT_TRUE(pick(2900, 0));
  ASSERT_TRUE(pick(5000, 3100));
  acmdRootData.flexMode = 1;   // as the answer yes to the flexible question at a unit sets it
  box.actions = {{hs::DialogAction::Cancel, 0, ""}};
  ASSERT_TRUE(hs::wizard::key(hs::wizard::Key::Enter));
  EXPECT_EQ(status(), 0x2000022);
  EXPECT_TRUE(box.actions.empty());
  EXPECT_EQ(members().size(), 2u);
  // With OK and the second item: that flexible duct runs from A's end to B's end.
  ASSERT_TRUE(pick(2900, 0));
  ASSERT_TRUE(pick(5000, 3100));
  acmdRootData.flexMode = 1;
  box.actions = {{hs::DialogAction::Set, IDC_FLXSEL_LIST, "#1"}, {hs::DialogAction::Ok, 0, ""}};
  ASSERT_TRUE(hs::wizard::key(hs::wizard::Key::Enter));
  EXPECT_EQ(status(), 0x2000022);
  EXPECT_TRUE(box.actions.empty());
  EXPECT_EQ(acmdRouteConnectState.flexChoice, 1);
  EXPECT_STREQ(acmdRootData.flexCode, "DFLXDFL002");
  ASSERT_EQ(membersOf("DFLXDFL002").size(), 1u);
  const std::vector<hs::test::PortView>& fp = ports(membersOf("DFLXDFL002")[0]);
  ASSERT_EQ(fp.size(), 2u);
  const bool ends = (dist(fp[0].pos, {3000, 0, 0}) < 0.01 && dist(fp[1].pos, {5000, 3000, 0}) < 0.01) ||
                    (dist(fp[1].pos, {3000, 0, 0}) < 0.01 && dist(fp[0].pos, {5000, 3000, 0}) < 0.01);
  EXPECT_TRUE(ends) << fp[0].pos.x << "," << fp[0].pos.y << " " << fp[1].pos.x << "," << fp[1].pos.y;
  EXPECT_TRUE(allJoinedBut({{0, 0, 0}, {5000, 6000, 0}}));
}

}  // namespace

namespace {

TEST_F(ConnectMembers, ADrawingClosedWhileTheStepWaitsFinishesTheStep) {
  BGB_CZum* work = hs::test::addDrawing();
  ASSERT_NE(work, nullptr);
  sheet = work->firstSheet;
  BGB_sCSys.curZid = work->zid;
  A = straightOf("DSPID01STT", {0, 0, 0}, {3000, 0, 0}, 250, 3, false);
  ASSERT_TRUE(A);
  ASSERT_TRUE(start());
  ASSERT_TRUE(pick(2900, 0));
  ASSERT_EQ(status(), BCD_TAKE_NEXT);
  BGB_sCSys.curZid = zum->zid;
  hs::test::closeDrawing(work);
  ASSERT_TRUE(hs::wizard::move({1000, 1000, 0}));
  EXPECT_EQ(status(), 0x2000022);
  EXPECT_EQ(acmdRouteWork.list1, nullptr);
  // The step stands at its first input again.
  EXPECT_EQ(input(), 0);
}

}  // namespace
