// The two-tap members of the level change: the rise joint "route 504" lays between two runs at
// two levels is made again as the straight between its ends, at the height of the end asked for;
// members of no two-tap kind, and a cap of the two-tap kinds with one end, are left alone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "ACD/acmdslch_twotap.h"
#include "drawing_view.h"
#include "figstore.h"
#include "level_session.h"
#include "partengine.h"

namespace {

// Runs A (to (3000, 0) at 1000) and B (from (8000, 0) back to (5000, 0) at 1150) joined by
// "route 504": the straight 5, the rise joint 7 from (3750, 0) at 1000 to (4250, 0) at 1150, the
// straight 9 (axes at y 200).
constexpr const char* kRise =
    "load aerolith\nnew\nset divideStraight 0\nrun route\npanel 1039 \"#0\"\npanel 1049 \"#0\"\npanel 1031 400\n"
    "panel 1032 300\npanel 1014 1000\npoint 0 0\nmove 3000 0\npoint 3000 0\nkey escape\npanel 1014 1150\n"
    "point 8000 0\nmove 5000 0\npoint 5000 0\nkey escape\nkey escape\nrun route 504\npick 2900 200\n"
    "pick 5100 200\nmove 4000 500\nkey enter\nexpect status 0x2000022\nkey escape\nexpect idle\n";

std::string codeOf(B_FigNode* n) {
  char c[13] = {};
  zfigBziGetBziCode(n, c);
  return c;
}

class TwoTap : public LevelSession {};

TEST_F(TwoTap, TheRiseJointBecomesTheStraightAtTheHeightOfTheEndAskedFor) {
  struct Case {
    int keepSecond;
    double z;
  } cases[] = {{0, 1000}, {1, 1150}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keepSecond);
    ASSERT_TRUE(run(kRise));
    BGB_CZum* zum = hs::test::drawing();
    B_FigNode* joint = bfigNode(zum, 7);
    ASSERT_TRUE(joint);
    ASSERT_EQ(codeOf(joint), "DDCTD01SCV");
    ASSERT_EQ(acmdSlchIsTwoTapMember(joint), 1);
    ASSERT_EQ(acmdSlchRebuildStraightTap(joint, c.keepSecond), 1);
    EXPECT_EQ(codeOf(joint), "DDCTD01STT");
    const std::vector<hs::test::PortView> p = hs::test::portsOf(joint);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_NEAR(p[0].pos.x, 3750, 1e-6);
    EXPECT_NEAR(p[1].pos.x, 4250, 1e-6);
    EXPECT_NEAR(p[0].pos.z, c.z, 1e-6);
    EXPECT_NEAR(p[1].pos.z, c.z, 1e-6);
    EXPECT_NEAR(p[0].size[0], 400, 1e-9);
    EXPECT_NEAR(p[0].size[1], 300, 1e-9);
    hs::resetAll();
    session = std::make_unique<hs::app::Session>();
  }
}

TEST_F(TwoTap, OtherMembersAreLeftAlone) {
  ASSERT_TRUE(run(kRise));
  BGB_CZum* zum = hs::test::drawing();
  B_FigNode* straight = bfigNode(zum, 5);
  ASSERT_TRUE(straight);
  EXPECT_EQ(acmdSlchIsTwoTapMember(straight), 0);
  EXPECT_EQ(acmdSlchRebuildStraightTap(straight, 0), 0);
  EXPECT_EQ(codeOf(straight), "DDCTD01STT");
  EXPECT_EQ(acmdSlchRebuildStraightTap(nullptr, 0), 0);
  EXPECT_EQ(acmdSlch2RebuildTapMember(nullptr, 0), 0);
  EXPECT_EQ(acmdSlchRebuildTapMember(nullptr, 0), 0);
}

}  // namespace
