// The refrigerant branch fitting beyond the plain outlet choice: a tee whose branch is turned
// toward a point off the pipe's level, the port that meets the stretch a run-end fitting stands
// on, the outlets a run-end stretch offers before its first build, the plan mirror they are
// made with, and the bend a run's next level leg takes from the bar and the pattern key.
#include <gtest/gtest.h>

#include <cmath>

#include "ACC_ReibaiBunki.h"
#include "AcmdReib.h"
#include "drawing_view.h"
#include "ltrans_revseg.h"
#include "part_drawing.h"
#include "refrig_pipe.h"

namespace {

TEST(PlanMirror, APointGoesAsFarBeyondTheLineAsItLayBeforeIt) {
  const struct {
    tagRLINE line;
    tagRPT p, want;
    int answer;
  } cases[] = {
      {{{0, 0}, {10, 0}}, {3, 4}, {3, -4}, 1},        // about the x axis
      {{{0, 0}, {0, 10}}, {3, 4}, {-3, 4}, 1},        // about the y axis
      {{{0, 0}, {10, 10}}, {2, 0}, {0, 2}, 1},        // about the diagonal
      {{{5, 5}, {6, 5}}, {100, 5}, {100, 5}, 1},      // a point on the line stays
      {{{1, 1}, {1, 1}}, {3, 4}, {3, 4}, 0},          // a line without length
  };
  for (const auto& c : cases) {
    tagRPT out{};
    EXPECT_EQ(ltransRevSeg(&c.p, &c.line, &out), c.answer);
    EXPECT_NEAR(out.x, c.want.x, 1e-9);
    EXPECT_NEAR(out.y, c.want.y, 1e-9);
  }
}

class BranchTurn : public PartDrawing {
 protected:
  B_FigNode* pipe(tagRPT3 s, tagRPT3 e) { return refrigPipe(zum, sheet, s, e); }
  void SetUp() override {
    PartDrawing::SetUp();
    ZGB_sCSys.GetShoki(zum)->reibai.SetBunkiKbn(0);   // the long copper tee
  }
};

TEST_F(BranchTurn, ATeeTurnsItsBranchTowardThePointGivenAndIsMadeSo) {
  B_FigNode* p = pipe({0, 0, 2600}, {4000, 0, 2600});
  ACC_CReibaiBunki t;
  ASSERT_EQ(t.SetPipe(p, {2000, 0, 0}, 0), 0);
  tagRVCT3 o{};
  ASSERT_EQ(t.Track({2000, 900, 0}, &o, 0), 0);
  EXPECT_NEAR(o.e.z, 2600, 1e-6);   // a level branch to the side first
  EXPECT_GT(o.e.y, 0);
  t.SetTeeEnd({2000, 0, 3400});
  // Without force the kept branch stays; with it the branch heads straight up.
  ASSERT_EQ(t.Track({2000, 900, 0}, &o, 0), 0);
  EXPECT_NEAR(o.e.z, 2600, 1e-6);
  ASSERT_EQ(t.Track({2000, 900, 0}, &o, 1), 0);
  EXPECT_NEAR(o.s.x, 2000, 1e-6);
  EXPECT_NEAR(o.e.x, 2000, 1e-6);
  EXPECT_NEAR(o.e.y, 0, 1e-6);
  EXPECT_GT(o.e.z, 2600 + 1);
  ASSERT_EQ(t.Rebuild(), 0);
  ASSERT_NE(t.created, nullptr);
  // The tee made has its branch port where the preview's outlet ended, pointing up.
  const hs::test::PortView branch = hs::test::port(t.created, 2);
  EXPECT_NEAR(branch.pos.x, o.e.x, 1e-6);
  EXPECT_NEAR(branch.pos.y, o.e.y, 1e-6);
  EXPECT_NEAR(branch.pos.z, o.e.z, 1e-6);
  EXPECT_NEAR(branch.dir.z, 1, 1e-6);
}

TEST_F(BranchTurn, ARunEndStretchOffersOutletsOnBothSidesAndNamesThePortThatMeetsIt) {
  const tagRVCT3 seg{{0, 0, 2600}, {3000, 0, 2600}};
  for (int selector : {0, 1, 2, 3}) {
    SCOPED_TRACE(selector);
    ACC_CReibaiBunki t;
    t.spanPortSelector = selector;
    ASSERT_TRUE(t.SetSegment(seg, 15.88, 9.52, 18, sheet));
    EXPECT_EQ(t.spanGiven, 1);
    // The two outlets leave the stretch's end square to it, one on each side.
    EXPECT_NEAR(t.outlets[0].s.x, 3000, 1e-6);
    EXPECT_NEAR(t.outlets[0].e.x, 3000, 1e-6);
    EXPECT_NEAR(t.outlets[1].e.x, 3000, 1e-6);
    EXPECT_GT(t.outlets[0].e.y, 0);
    EXPECT_NEAR(t.outlets[1].e.y, -t.outlets[0].e.y, 1e-6);
    // An odd selector: the branch meets the stretch; an even one: the tee's run end that points
    // the way the stretch goes.
    const tagRVCT3 port = t.spanPort;
    if (selector % 2) {
      EXPECT_NEAR(port.e.x, 3000, 1e-6);
      EXPECT_GT(std::fabs(port.e.y), 1);
    } else {
      EXPECT_NEAR(port.s.x, 3000, 1e-6);
      EXPECT_GT(port.e.x, 3000 + 1);
      EXPECT_NEAR(port.e.y, 0, 1e-6);
    }
  }
}

TEST(BendKind, TheBarsChoiceAndThePatternKeysTurns) {
  const struct {
    int setting, turns;
    bool single;
    int want;
  } cases[] = {
      {0, 0, false, 0}, {0, 1, false, 1}, {0, 2, false, 0},   // straight, 45, back to straight
      {1, 0, false, 1}, {1, 1, false, 0},                     // 45, then straight
      {2, 0, false, 2}, {2, 1, false, 0}, {2, 2, false, 1}, {2, 3, false, 2},
      {1, 0, true, 0},  {2, 0, true, 2},                      // a run of its start alone
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting * 100 + c.turns * 10 + c.single);
    tagACD_ReibaiWork w;
    acmdReibBendKind(&w, c.setting, false);
    for (int k = 0; k < c.turns; ++k) acmdReibNextBend(&w);
    EXPECT_EQ(acmdReibBendKind(&w, c.setting, c.single), c.want);
  }
  // Another choice on the bar starts the turns again.
  tagACD_ReibaiWork w;
  acmdReibBendKind(&w, 0, false);
  acmdReibNextBend(&w);
  EXPECT_EQ(acmdReibBendKind(&w, 1, false), 1);
  EXPECT_EQ(w.bendCycle, 0);
}

}  // namespace
