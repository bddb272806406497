// The member pick at a free end: the host's pick-out under the route's own selection
// conditions, vertical straights by the current height, fittings by the end picked.
#include <gtest/gtest.h>

#include "Acmdrolb.h"
#include "framekit.h"
#include "member_msgs.h"
#include "pick_fixture.h"
#include "stepkit.h"
#include "drawing_view.h"
#include "figure_maker.h"
#include "part_view.h"
#include "win32/win32_internal.h"

namespace {

class PickMember : public PickDrawing {
 protected:
  B_FigNode* pick(double x, double y) { return acmdRoutePickMember(sheet, tagRPT{x, y}); }
};

int refuseAll(B_FigNode*, void*) { return 0; }

TEST_F(PickMember, AVerticalStraightSpanningTheHeightIsTakenEvenWithBothEndsJoined) {
  B_FigNode* below = pipe({0, 0, -1000}, {0, 0, 0});
  B_FigNode* mid = pipe({0, 0, 0}, {0, 0, 2000});
  B_FigNode* above = pipe({0, 0, 2000}, {0, 0, 3000});
  ASSERT_TRUE(below && mid && above);
  ASSERT_NE(zfigBziGetSetuNo(mid, 0), -1);
  ASSERT_NE(zfigBziGetSetuNo(mid, 1), -1);
  EXPECT_EQ(pick(0, 0), mid);
  // Level pieces are no answer however close.
  B_FigNode* level = pipe({5000, 0, 1000}, {7000, 0, 1000});
  ASSERT_TRUE(level);
  EXPECT_EQ(pick(6000, 0), nullptr);
}

TEST_F(PickMember, TheHeightAtAnEndTakesThatEndOnlyWhenItIsFree) {
  struct Case {
    const char* what;
    double level;
    bool joinBelow, joinAbove;
    bool taken;
  } cases[] = {
      {"at the start, free", 0, false, false, true},
      {"at the start, joined", 0, true, false, false},
      {"at the end, free", 2000, false, false, true},
      {"at the end, joined", 2000, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hs::resetAll();
    zum = hs::test::drawing();
    sheet = zum->firstSheet;
    AGB_sCSys.SetAllLevels(c.level);
    B_FigNode* riser = pipe({0, 0, 0}, {0, 0, 2000});
    // An end is joined by a further riser piece at the same plan point.
    if (c.joinBelow) {
      ASSERT_TRUE(pipe({0, 0, -500}, {0, 0, 0}));
    }
    if (c.joinAbove) {
      ASSERT_TRUE(pipe({0, 0, 2000}, {0, 0, 2500}));
    }
    B_FigNode* got = pick(0, 0);
    if (c.taken) {
      EXPECT_EQ(got, riser);
    } else {
      EXPECT_NE(got, riser);
    }
  }
}

TEST_F(PickMember, ARiserWhollyAboveIsMeasuredFromItsOneFreeEnd) {
  // Both ends free: ignored.
  pipe({0, 0, 1500}, {0, 0, 3000});
  EXPECT_EQ(pick(0, 0), nullptr);
  // Lower end free, upper end joined: a candidate.
  B_FigNode* a = pipe({3000, 0, 1500}, {3000, 0, 3000});
  pipe({3000, 0, 3000}, {3000, 0, 4000});
  EXPECT_EQ(pick(3000, 0), a);
}

TEST_F(PickMember, OfTwoCandidatesAtOneDistanceTheFirstMetWins) {
  // Both stand at one plan point: one 500 above the height, one 500 below, each with its near
  // end free and its far end joined.
  B_FigNode* upper = pipe({0, 0, 1500}, {0, 0, 2500});
  pipe({0, 0, 2500}, {0, 0, 3500});
  B_FigNode* lower = pipe({0, 0, -200}, {0, 0, 500});
  pipe({0, 0, -1200}, {0, 0, -200});
  ASSERT_TRUE(upper && lower);
  // The far pieces have free ends 2500 and 2200 away: the near ones win.
  EXPECT_EQ(pick(0, 0), upper);
}

TEST_F(PickMember, AFittingCountsByTheFreeEndPicked) {
  // A round-duct elbow at the height: one run joined to a straight, the other end free.
  B_FigNode* elbow = fitting("DSPID91S00", {0, 0, 1000}, {-1000, 0, 1000}, {0, 1000, 1000}, 200, 3);
  ASSERT_TRUE(elbow);
  ASSERT_GE(hs::test::partOf(elbow).ports.size(), 2u);
  const tagRPT3 free = hs::test::partOf(elbow).ports[1].pt;
  const tagRPT3 joined = hs::test::partOf(elbow).ports[0].pt;
  B_FigNode* run = at("DSPID01STT", {-3000, 0, 1000}, joined, 200, 0, 3);
  ASSERT_TRUE(run);
  ASSERT_NE(zfigBziGetSetuNo(elbow, hs::test::partOf(elbow).ports[0].ctr), -1);
  EXPECT_EQ(pick(free.x, free.y), elbow);
  // At the joined end only the straight's side lies there: nothing to continue from.
  EXPECT_EQ(pick(joined.x + 0.5, joined.y), nullptr);
}

TEST_F(PickMember, NoHitOrOtherKindsGiveNullAndTheUsersConditionsComeBack) {
  // The user's conditions take only text figures, refuse every pick and report no elements.
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(0x70, 1);
  BGB_sCSel.SetSelCheckFunc(3, refuseAll, 1);
  BGB_sCSel.SetPickMode(2);
  BGB_sCSel.cnd[0].elementPick = 7;
  B_FigNode* riser = pipe({0, 0, 0}, {0, 0, 2000});
  hs::test::makeFigure(sheet, 0x70);   // a figure of another kind, with no points
  auto same = [] {
    EXPECT_EQ(BGB_sCSel.kinds, std::vector<uint32_t>{0x70});
    EXPECT_EQ(BGB_sCSel.checkFunc, &refuseAll);
    EXPECT_EQ(BGB_sCSel.checkMode, 3);
    EXPECT_EQ(BGB_sCSel.checkOn, 1);
    EXPECT_EQ(BGB_sCSel.pickMode, 2);
    EXPECT_EQ(BGB_sCSel.cnd[0].elementPick, 7);
  };
  EXPECT_EQ(pick(0, 0), riser);   // the user's conditions do not hide it
  same();
  EXPECT_EQ(pick(9000, 9000), nullptr);
  same();
}

TEST(PickOut, HitsComeNearestFirstAndThenRoundAgain) {
  hs::resetAll();
  BGB_CZum* zum = hs::test::drawing();
  BGB_CSheet* sheet = zum->firstSheet;
  B_FigNode* far = hs::test::makeFigure(sheet, FIG_KIND_MEMBER);
  hs::test::setPoints(far, {{5, -10, 0}, {5, 10, 0}});
  B_FigNode* near = hs::test::makeFigure(sheet, FIG_KIND_MEMBER);
  hs::test::setPoints(near, {{1, -10, 0}, {1, 10, 0}});
  B_FigNode* out = hs::test::makeFigure(sheet, FIG_KIND_MEMBER);
  hs::test::setPoints(out, {{50, -10, 0}, {50, 10, 0}});
  BGB_sCSel.InitSelCnd();
  BCLB_CPickOut2 p(2);
  ASSERT_EQ(p.Set(zum->pickWindow, zum->pickAperture, tagRPT{0, 0}), 1);
  tagBCLB_PickFig h;
  ASSERT_EQ(p.Get(&h, 0), 1);
  EXPECT_EQ(h.fig, near);
  EXPECT_EQ(h.element, nullptr);   // elements were not asked for
  ASSERT_EQ(p.Get(&h, 0), 1);
  EXPECT_EQ(h.fig, far);
  ASSERT_EQ(p.Get(&h, 0), 1);
  EXPECT_EQ(h.fig, near);          // round again
  // Selection conditions filter the hits; a drawing that is gone gives none.
  BGB_sCSel.AddSelFigCnd(0x70, 1);
  ASSERT_EQ(p.Set(zum->pickWindow, zum->pickAperture, tagRPT{0, 0}), 1);
  EXPECT_EQ(p.Get(&h, 0), 0);
  EXPECT_EQ(p.Set(999, 10, tagRPT{0, 0}), 0);
  EXPECT_EQ(p.Get(&h, 0), 0);
  hs::resetAll();
}

}  // namespace
