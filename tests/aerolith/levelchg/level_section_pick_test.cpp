// Step 501 takes a rectangular duct as its first member only when its section lies level: the
// top of the section at the end nearest the pick stands upright or lies flat (a duct on edge). A
// duct turned about its way by another angle, or one laid on a slope, is refused at the pick. On
// a straight of 400 x 300 drawn by "route" along x at 2650, laid anew on its points with its
// orientation point (and end) moved as each case says.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "ACD/acmdslch.h"
#include "drawing_view.h"
#include "figstore.h"
#include "level_session.h"
#include "part_view.h"

namespace {

class LevelSectionPick : public LevelSession {};

TEST_F(LevelSectionPick, TheFirstMemberMustLieLevelAcrossItsSection) {
  const double s30 = 0.5, c30 = std::sqrt(3.0) / 2;
  struct Case {
    const char* what;
    tagRPT3 end;      // the straight's end (its start stays at (0, 200, 2650))
    tagRPT3 orient;   // the orientation point less the start
    bool taken;
  } cases[] = {
      {"upright", {3000, 200, 2650}, {0, 0, 100}, true},
      {"on edge", {3000, 200, 2650}, {0, 100, 0}, true},
      {"turned 30 degrees about its way", {3000, 200, 2650}, {0, 100 * s30, 100 * c30}, false},
      {"sloped", {3000, 200, 2950}, {-10, 0, 100}, false},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    ASSERT_TRUE(run("load aerolith\nnew\nset divideStraight 0\nrun route\npanel 1039 \"#0\"\npanel 1031 400\n"
                    "panel 1032 300\npoint 0 0\nmove 3000 0\npoint 3000 0\nkey escape\nkey escape\nexpect idle\n"));
    B_FigNode* d = hs::test::figureById(1);
    ASSERT_TRUE(d);
    const tagRPT3 s{0, 200, 2650};
    ASSERT_TRUE(hs::test::reshapePart(d, {s, c.end, {s.x + c.orient.x, s.y + c.orient.y, s.z + c.orient.z}})) << c.what;
    // The section's own test, then the pick of step 501 (a pick refused for any reason of the
    // step counts as refused: a duct turned or sloped also has no level connection here).
    EXPECT_EQ(acmdSlchLevelSection(d, tagRPT{1500, 200}) == 1, c.taken) << c.what;
    std::ostringstream err;
    session->runText("pick", "run slchang 501\npick 1 1500 200\n", err);
    const bool taken = err.str().find("refused") == std::string::npos;
    EXPECT_EQ(taken, c.taken) << c.what << ": " << err.str();
  }
}

}  // namespace
