// "slchang" step 501's figures beyond the cuts: the straight linked in line beyond a cut's outer
// piece, on the side of the pick, and the warning once when such a figure lost or gained a joint.
#include <gtest/gtest.h>

#include <vector>

#include "ACD/acmdslch_joints.h"
#include "drawing_view.h"
#include "figstore.h"
#include "level_session.h"
#include "win32/win32_internal.h"

namespace {

// A rectangular duct drawn along (0, 0) to (5000, 0), cut at the standard length: straights 1
// (0 to 1820), 3 (1820 to 3640) and 5 (3640 to 5000) along y = 200, each joined to the next.
constexpr const char* kRun =
    "load aerolith\nnew\nset divideStraight 1\nrun route\npanel 1039 \"#0\"\npanel 1031 400\npanel 1032 300\n"
    "point 0 0\nmove 5000 0\npoint 5000 0\nkey escape\nkey escape\nexpect figures 3\n";

class LevelTips : public LevelSession {
 protected:
  B_FigNode* fig(uint32_t id) { return bfigNode(hs::test::drawing(), id); }
  static size_t keyed(uint32_t code) {
    size_t n = 0;
    for (const hs::Event& e : hs::events())
      if (e.kind == "keyed" && static_cast<uint32_t>(e.code) == code) ++n;
    return n;
  }
};

TEST_F(LevelTips, TheTipIsTheStraightBeyondTheOuterPieceOnThePicksSide) {
  ASSERT_TRUE(run(kRun));
  B_FigNode* first = fig(1);
  B_FigNode* middle = fig(3);
  B_FigNode* last = fig(5);
  ASSERT_TRUE(first && middle && last);
  struct Case {
    B_FigNode* outer;
    tagRPT pick;
    B_FigNode* tip;
  };
  const Case cases[] = {
      {middle, {1900, 200}, first},   // the pick by the middle straight's joint with 1
      {middle, {3600, 200}, last},    // by its joint with 5
      {first, {1700, 200}, middle},
      {first, {100, 200}, nullptr},   // the run's open end: nothing beyond
      {last, {4900, 200}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pick " << c.pick.x);
    EXPECT_EQ(acmdSlchLinkedTip(c.outer, c.pick), c.tip);
  }
}

TEST_F(LevelTips, AJointLostBeyondACutIsToldOnce) {
  ASSERT_TRUE(run(kRun));
  B_FigNode* first = fig(1);
  B_FigNode* last = fig(5);
  ASSERT_TRUE(first && last);
  const int32_t firstCount = acmdSlchConnectCount(first), lastCount = acmdSlchConnectCount(last);
  EXPECT_EQ(firstCount, 1);
  EXPECT_EQ(lastCount, 1);
  const std::vector<tagACD_SLChngTipList> none;
  EXPECT_EQ(acmdSlchTipCheck(none, first, firstCount, last, lastCount), 0);
  EXPECT_EQ(keyed(0x50040077), 0u);
  // The middle straight goes: both tips lose their joint, and the warning comes once.
  ASSERT_EQ(bobjDelete(fig(3), 0), 0);
  EXPECT_EQ(acmdSlchConnectCount(first), 0);
  EXPECT_EQ(acmdSlchTipCheck(none, first, firstCount, last, lastCount), 1);
  EXPECT_EQ(keyed(0x50040077), 1u);
  // Without tips beyond the cuts the listed figures are counted as before.
  const std::vector<tagACD_SLChngTipList> listed = {{last, lastCount}};
  EXPECT_EQ(acmdSlchTipCheck(listed), 1);
  EXPECT_EQ(keyed(0x50040077), 2u);
}

}  // namespace
