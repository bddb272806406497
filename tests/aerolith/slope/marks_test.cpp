// The marks "bkobai" step 503 shows while the direction of the route is chosen, on a 50 pipe
// drawn by "route" from (0, 0) to (3000, 0) and on to (3000, 3000): picked on the first straight
// at x = 1000, the FL mark stands at the foot of the pick with the arrow of the direction toward
// the elbow (+x), sized by the port (g = 50: the seven points (0, 25), (0, -25), (50, -25),
// (50, -50), (100, 0), (50, 50), (50, 25) from the foot) and a line across the straight
// (from -2g to 2g).
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/drawing_view.h"
#include "../../support/route_session.h"

namespace {

namespace tv = hs::test;

class KobaiMarks : public RouteSessionTest {
 protected:
  void run(const std::string& text) {
    std::ostringstream err;
    ASSERT_TRUE(session->runText("run", text, err)) << err.str();
  }
  static bool near(const tagRPT3& p, double x, double y) { return std::hypot(p.x - x, p.y - y) < 1e-6; }
};

TEST_F(KobaiMarks, FloorMarkShowsTheArrowOfTheChosenDirection) {
  run(R"(new
set divideStraight 0
run route
panel 1039 "#2"
panel 1669 50
point 0 0
move 3000 0
point 3000 0
move 3000 3000
point 3000 3000
key escape
key escape
expect idle
run bkobai 503
pick 1000 0
)");
  tv::clearPreviewForms();
  run("move 1500 200\n");
  const std::vector<std::vector<tagRPT3>>& forms = tv::previewForms();
  ASSERT_EQ(forms.size(), 2u);
  const std::vector<tagRPT3>& arrow = forms[0];
  const double expected[7][2] = {{0, 25}, {0, -25}, {50, -25}, {50, -50}, {100, 0}, {50, 50}, {50, 25}};
  ASSERT_EQ(arrow.size(), 7u);
  for (int i = 0; i < 7; ++i)
    EXPECT_TRUE(near(arrow[size_t(i)], 1000 + expected[i][0], expected[i][1]))
        << i << ": " << arrow[size_t(i)].x << " " << arrow[size_t(i)].y;
  ASSERT_EQ(forms[1].size(), 2u);
  EXPECT_TRUE(near(forms[1][0], 1000, -100));
  EXPECT_TRUE(near(forms[1][1], 1000, 100));
  // The choice key goes through the directions that lead on to a member only: the straight's
  // free end at x = 0 is none, so the arrow stays toward the elbow.
  run("key choice\n");
  tv::clearPreviewForms();
  run("move 1500 200\n");
  ASSERT_FALSE(tv::previewForms().empty());
  EXPECT_TRUE(near(tv::previewForms()[0][4], 1100, 0)) << tv::previewForms()[0][4].x;
}

}  // namespace
