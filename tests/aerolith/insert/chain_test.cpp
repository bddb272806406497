// The point rules of the runs of "insert" on one member's line: where a wanted point settles
// (inside, off the member, on its ends, in a take-off's stretch), the jump past such a stretch,
// the end insert against the smallest spacing, the base point and directions of a fitting's
// level ports, and the order of the level pipes leaving a riser's stack.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Acd_Insert.h"
#include "Acd_InsertChain.h"

namespace {

Acd_InsertPitch pitch() {
  Acd_InsertPitch p;
  p.pitch = 300;
  p.jointGap = 50;
  p.bendGap = 30;
  p.endGap = 40;
  p.minPitch = 100;
  return p;
}

const tagRLINE kLine{{0, 0}, {1000, 0}};
const std::vector<tagRLINE> kZone{{{400, 0}, {600, 0}}};

TEST(InsertRunPoints, WantedPointsSettleByWhereTheyFall) {
  const struct {
    tagRPT wanted;
    int answer;
    double x;   // the settled point on the line
  } cases[] = {
      {{200, 30}, 1, 200},     // inside: its foot
      {{-10, 5}, 2, -10},      // before the start: off the member
      {{1200, 0}, 2, 1200},    // past the end
      {{0, 0}, 3, 0},          // on the start
      {{1000, 8}, 3, 1000},    // on the end
      {{500, 4}, 4, 350},      // in the take-off's stretch: the distance from a fitting before it
      {{400, 0}, 4, 350},      // on the stretch's near end
      {{600, 0}, 4, 350},      // on its far end
      {{601, 0}, 1, 601},      // just past it
  };
  for (const auto& c : cases) {
    tagRPT q{};
    EXPECT_EQ(acdInsertCheckPoint(c.wanted, kLine, kZone, q, pitch()), c.answer) << c.wanted.x;
    EXPECT_NEAR(q.x, c.x, 1e-9) << c.wanted.x;
    EXPECT_NEAR(q.y, 0, 1e-9);
  }
}

TEST(InsertRunPoints, TheZoneIsJumpedTheDistanceFromAFittingPastItsFarEnd) {
  Acd_InsertPlacer pl;
  tagRPT out{};
  ASSERT_TRUE(pl.PushPastZone({450, 0}, kLine, kZone, out, pitch()));
  EXPECT_NEAR(out.x, 650, 1e-9);
  // A zone given against the line's direction has the same far end.
  const std::vector<tagRLINE> back{{{600, 0}, {400, 0}}};
  ASSERT_TRUE(pl.PushPastZone({450, 0}, kLine, back, out, pitch()));
  EXPECT_NEAR(out.x, 650, 1e-9);
  EXPECT_FALSE(pl.PushPastZone({100, 0}, kLine, kZone, out, pitch()));
}

TEST(InsertRunPoints, SettlingCarriesAPointPastTheEndOnlyWhenAllowed) {
  Acd_InsertPlacer pl;
  tagRPT out{};
  EXPECT_TRUE(pl.SettlePoint({1250, 0}, kLine, {}, out, pitch(), true));
  EXPECT_NEAR(out.x, 1000, 1e-9);
  EXPECT_NEAR(pl.carried.x, 1250, 1e-9);
  EXPECT_EQ(pl.inMember, 0);
  // Without the carry, and at the line's start, the smallest spacing from the start stands.
  Acd_InsertPlacer other;
  EXPECT_FALSE(other.SettlePoint({1250, 0}, kLine, {}, out, pitch(), false));
  EXPECT_NEAR(out.x, 100, 1e-9);
  EXPECT_EQ(other.inMember, 1);
  EXPECT_FALSE(other.SettlePoint({0, 0}, kLine, {}, out, pitch(), true));
  EXPECT_NEAR(out.x, 100, 1e-9);
  // In a zone: moved before it when that point is clear.
  EXPECT_TRUE(other.SettlePoint({500, 0}, kLine, kZone, out, pitch(), false));
  EXPECT_NEAR(out.x, 350, 1e-9);
}

TEST(InsertRunPoints, AnEndInsertKeepsTheSmallestSpacing) {
  const struct {
    double last, end;
    std::vector<double> after;
  } cases[] = {
      {500, 600, {500}},         // exactly the smallest spacing ahead: dropped
      {500, 601, {500, 601}},    // one more: added
      {500, 450, {450}},         // behind the last: takes its place
  };
  for (const auto& c : cases) {
    Acd_InsertPlacer pl;
    Acd_InsertChainBzi e;
    e.points = {{200, 0}, {c.last, 0}};
    EXPECT_TRUE(pl.AppendEndInsert(e, kLine, {c.end, 0}, pitch())) << c.end;
    std::vector<double> xs;
    for (size_t i = 1; i < e.points.size(); ++i) xs.push_back(e.points[i].x);
    EXPECT_EQ(xs, c.after) << c.end;
  }
}

TEST(InsertBasePorts, LevelPortsPutTheBaseAtTheirCentreAndPointAtEachPort) {
  Acd_InsertBasePorts one;
  one.SetLevelPorts({{{10, 20}, {10, 70}, 0}});
  EXPECT_NEAR(one.base.x, 10, 1e-9);
  EXPECT_NEAR(one.base.y, 20, 1e-9);
  ASSERT_EQ(one.dirs.size(), 1u);
  EXPECT_NEAR(one.dirs[0].pt.y, 120, 1e-9);   // 100 from the base toward the port

  Acd_InsertBasePorts two;
  two.SetLevelPorts({{{0, 0}, {-50, 0}, 0}, {{200, 0}, {250, 0}, 1}});
  EXPECT_NEAR(two.base.x, 100, 1e-9);   // the midpoint
  ASSERT_EQ(two.dirs.size(), 2u);
  EXPECT_NEAR(two.dirs[0].pt.x, 0, 1e-9);
  EXPECT_NEAR(two.dirs[1].pt.x, 200, 1e-9);
  EXPECT_EQ(two.dirs[1].port, 1);

  // Three or more: the middle of their bounding box, not their mean.
  Acd_InsertBasePorts three;
  three.SetLevelPorts({{{0, 0}, {0, -10}, 0}, {{100, 0}, {110, 0}, 1}, {{0, 300}, {0, 310}, 2}});
  EXPECT_NEAR(three.base.x, 50, 1e-9);
  EXPECT_NEAR(three.base.y, 150, 1e-9);
}

TEST(InsertRiserCandidates, HigherJointsComeFirst) {
  const Acd_InsertRunCandidate low{nullptr, nullptr, 0, 2500}, high{nullptr, nullptr, 5, 4000};
  EXPECT_TRUE(acdInsertByHeightDesc(high, low));
  EXPECT_FALSE(acdInsertByHeightDesc(low, high));
  const Acd_InsertRunCandidate same{nullptr, nullptr, 3, 2500};
  EXPECT_FALSE(acdInsertByHeightDesc(low, same));
  EXPECT_FALSE(acdInsertByHeightDesc(same, low));
}

TEST(InsertChainState, AResetLeavesNoMembersAndTheOrientationOpen) {
  Acd_InsertBziChain chain;
  EXPECT_FALSE(chain.HasStartBzi());
  EXPECT_FALSE(chain.HasBaseBzi());
  EXPECT_TRUE(chain.IsOrientationPending());
  EXPECT_FALSE(chain.HasBaseOtherThan(nullptr));
  tagRPT p{};
  EXPECT_FALSE(chain.GetBasePortsPoint(p));
  EXPECT_FALSE(chain.HasVerticalBase());
  tagRLINE axis{};
  EXPECT_FALSE(chain.GetStartAxis(axis));
}

}  // namespace
