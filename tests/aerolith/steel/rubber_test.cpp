// The rubber band of "steel" while a further point is taken: an angle run started at (0, 0) at
// FL 2500 shows the arrow at its start, pointing back at the start across the direction to the
// cursor, and the support from the start to the cursor with its flange (position 1: downwards);
// after the first support to (3000, 0), a cursor further along its line shows that support
// lengthened from its start, and a cursor off the line a new support from its end.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/drawing_view.h"
#include "../../support/route_session.h"
#include "ACD/AcmdSteel.h"
#include "figstore.h"

namespace {

namespace tv = hs::test;

class SteelRubber : public RouteSessionTest {
 protected:
  void run(const std::string& text) {
    std::ostringstream err;
    ASSERT_TRUE(session->runText("run", text, err)) << err.str();
  }
  static bool at(const tagRPT3& p, double x, double y, double z) {
    return std::fabs(p.x - x) < 1e-6 && std::fabs(p.y - y) < 1e-6 && std::fabs(p.z - z) < 1e-6;
  }
  // The forms of the band after the cursor moved to (x, y).
  std::vector<std::vector<tagRPT3>> bandAt(double x, double y) {
    tv::clearPreviewForms();
    run("move " + std::to_string(x) + " " + std::to_string(y) + "\n");
    return tv::previewForms();
  }
};

TEST_F(SteelRubber, ArrowAndTheNextSupport) {
  run("load aerolith\nnew\nrun steel\npanel 3679 2500\npoint 0 0\n");
  std::vector<std::vector<tagRPT3>> f = bandAt(3000, 0);
  ASSERT_EQ(f.size(), 3u);
  // The arrow: tip at the start, its base at l along +x, l / 2 to either side.
  ASSERT_EQ(f[0].size(), 4u);
  EXPECT_TRUE(at(f[0][0], 0, 0, 2500));
  EXPECT_TRUE(at(f[0][3], 0, 0, 2500));
  const double l = f[0][1].x;
  EXPECT_GT(l, 0);
  EXPECT_NEAR(f[0][2].x, l, 1e-6);
  EXPECT_NEAR(f[0][1].y, l / 2, 1e-6);
  EXPECT_NEAR(f[0][2].y, -l / 2, 1e-6);
  // The support along the cursor, its flange down from its start.
  ASSERT_EQ(f[1].size(), 2u);
  EXPECT_TRUE(at(f[1][0], 0, 0, 2500));
  EXPECT_TRUE(at(f[1][1], 3000, 0, 2500));
  ASSERT_EQ(f[2].size(), 2u);
  EXPECT_TRUE(at(f[2][0], 0, 0, 2500));
  EXPECT_NEAR(f[2][1].x, 0, 1e-6);
  EXPECT_NEAR(f[2][1].y, 0, 1e-6);
  EXPECT_LT(f[2][1].z, 2500);
  run("key escape\nkey escape\n");
}

TEST_F(SteelRubber, LengthenedOrNew) {
  run("load aerolith\nnew\nrun steel\npanel 3679 2500\npoint 0 0\npoint 3000 0\n");
  struct Case {
    double x, y;
    tagRPT3 s, e;
  } cases[] = {{4500, 0, {0, 0, 2500}, {4500, 0, 2500}},          // on along its line: lengthened
               {3000, 2000, {3000, 0, 2500}, {3000, 2000, 2500}}};  // off it: a new support from its end
  for (const Case& k : cases) {
    std::vector<std::vector<tagRPT3>> f = bandAt(k.x, k.y);
    ASSERT_EQ(f.size(), 3u) << k.x << " " << k.y;
    EXPECT_TRUE(at(f[0][0], 3000, 0, 2500));   // the arrow's tip at the run's next start
    EXPECT_TRUE(at(f[1][0], k.s.x, k.s.y, k.s.z)) << k.x << " " << k.y;
    EXPECT_TRUE(at(f[1][1], k.e.x, k.e.y, k.e.z)) << k.x << " " << k.y;
  }
  run("key escape\nkey escape\n");
}

}  // namespace

namespace {

// The support of a run asked for its points only: none is made, and the set holds the axis from
// the first point to the second (position 1: from the first point) and the direction point one
// unit from the start toward the flange, below it; a cleared set holds zeros.
TEST_F(SteelRubber, ThePointsOfASupportWithoutMakingIt) {
  run("load aerolith\nnew\n");
  BGB_CZum* zum = tv::drawing();
  ASSERT_TRUE(zum && zum->firstSheet);
  int32_t size[50] = {50, 50, 6};
  const size_t before = tv::figures(zum).size();
  tagACD_SteelPt3Set pts;
  EXPECT_EQ(acmdSteelMake(zum->firstSheet, "DSNTKOZIL0", {0, 0, 2500}, {3000, 0, 2500}, size, 1, 2, nullptr, &pts), nullptr);
  EXPECT_EQ(tv::figures(zum).size(), before);
  EXPECT_TRUE(at(pts.start, 0, 0, 2500));
  EXPECT_TRUE(at(pts.end, 3000, 0, 2500));
  EXPECT_TRUE(at(pts.dir, 0, 0, 2499));
  acmdPt3SetInit(&pts);
  for (const tagRPT3& p : {pts.start, pts.end, pts.dir}) EXPECT_TRUE(at(p, 0, 0, 0));
}

}  // namespace
