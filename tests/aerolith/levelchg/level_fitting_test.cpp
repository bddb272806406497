// The rise/drop elbow checks of "slchang" step 501 on runs drawn by "route": the code of a member's
// standard rise elbow, and whether that elbow fits a level difference. The legs expected are
// measured on the right-angle elbows route drew of the same section, never on what the checks
// work out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "acmdslch_rise.h"
#include "drawing_view.h"
#include "figstore.h"
#include "level_session.h"

namespace {

// Along x to (3000, 0), up y to (3000, 3000) (a right-angle turn), then on to (5000, 5000) (a
// 45-degree turn); `section` sets the route panel's section.
std::string run3(const std::string& section) {
  return "load aerolith\nnew\nset divideStraight 0\nrun route\n" + section +
         "point 0 0\nmove 3000 0\npoint 3000 0\nmove 3000 3000\npoint 3000 3000\nmove 5000 5000\n"
         "point 5000 5000\nkey escape\nkey escape\nexpect idle\n";
}

double dot(const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The two legs of a right-angle elbow together, from its ports: each port lies a leg from the
// corner along its outward direction.
double rightAngleLegs(B_FigNode* elbow) {
  const hs::test::PortView a = hs::test::port(elbow, 0), b = hs::test::port(elbow, 1);
  const tagRPT3 ab{a.pos.x - b.pos.x, a.pos.y - b.pos.y, a.pos.z - b.pos.z};
  EXPECT_NEAR(dot(a.dir, b.dir), 0, 1e-9);
  return dot(ab, a.dir) - dot(ab, b.dir);
}

class RiseElbow : public LevelSession {};

TEST_F(RiseElbow, FitsAtItsTwoLegsWhateverTheEndElbowsAngleAndTheSign) {
  struct Case {
    const char* section;
    const char* right;   // the right-angle elbow route draws: the standard rise elbow
    const char* half;    // the 45-degree elbow
  };
  const Case cases[] = {
      {"panel 1039 \"#0\"\npanel 1031 400\npanel 1032 300\n", "DDCTD91L00", "DDCTD41L00"},
      {"panel 1039 \"#1\"\npanel 1040 200\n", "DSPID91S00", "DSPID41S00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.right);
    ASSERT_TRUE(run(run3(c.section)));
    B_FigNode* right = hs::test::figureWithCode(c.right);
    B_FigNode* half = hs::test::figureWithCode(c.half);
    ASSERT_TRUE(right && half);
    const double legs = rightAngleLegs(right);
    ASSERT_GT(legs, 100);
    for (B_FigNode* end : {right, half}) {
      char code[13] = "x";
      EXPECT_EQ(acmdSlchGetFittingCode(end, code), 1);
      EXPECT_STREQ(code, c.right);
      // At the threshold the elbow fits; a millimetre less does not, rising or dropping.
      EXPECT_EQ(acmdSlchFittingFits(end, legs - 1), 0);
      EXPECT_EQ(acmdSlchFittingFits(end, legs), 1);
      EXPECT_EQ(acmdSlchFittingFits(end, -(legs - 1)), 0);
      EXPECT_EQ(acmdSlchFittingFits(end, -legs), 1);
      EXPECT_EQ(acmdSlchFittingFits(end, legs + 500), 1);
    }
    TearDown();
    SetUp();
  }
}

TEST_F(RiseElbow, AFigureThatIsNoLiveMemberHasNoCodeAndIsNotHeldUp) {
  ASSERT_TRUE(run(run3("panel 1039 \"#1\"\npanel 1040 200\n")));
  B_FigNode* right = hs::test::figureWithCode("DSPID91S00");
  ASSERT_TRUE(right);
  bobjDelete(right, 0);
  char code[13] = "x";
  EXPECT_EQ(acmdSlchGetFittingCode(right, code), 0);
  EXPECT_STREQ(code, "");
  EXPECT_EQ(acmdSlchFittingFits(right, 1), 1);
  EXPECT_EQ(acmdSlchGetFittingCode(nullptr, code), 0);
}

}  // namespace
