// A flexible duct takes as many points as one creation record holds: nineteen along its path
// (with the orientation point after them), its ports at the first and the last.
#include <gtest/gtest.h>

#include <vector>

#include "figstore.h"
#include "figstore_internal.h"
#include "part_drawing.h"

namespace {

class FlexPoints : public PartDrawing {};

TEST_F(FlexPoints, AFlexibleDuctFollowsNineteenPoints) {
  // A zigzag of 1000-long legs: (0, 0), (1000, 0), (1000, 1000), (2000, 1000), (2000, 0) ...
  std::vector<tagRPT3> path{{0, 0, 0}};
  for (int k = 1; k < 19; ++k) {
    const tagRPT3 last = path.back();
    path.push_back(k % 2 ? tagRPT3{last.x + 1000, last.y, 0} : tagRPT3{last.x, last.y == 0 ? 1000.0 : 0.0, 0});
  }
  ASSERT_EQ(path.size(), 19u);
  B_FigNode* flex = flexDuct(path);
  ASSERT_TRUE(flex);
  const FigData* d = hs::fig::data(flex);
  ASSERT_GE(d->points.size(), 19u);
  for (size_t k = 0; k < 19; ++k) {
    EXPECT_DOUBLE_EQ(d->points[k].x, path[k].x) << k;
    EXPECT_DOUBLE_EQ(d->points[k].y, path[k].y) << k;
  }
  ASSERT_EQ(d->ports.size(), 2u);
  EXPECT_DOUBLE_EQ(d->ports[0].pos.x, 0);
  EXPECT_DOUBLE_EQ(d->ports[1].pos.x, 9000);
  EXPECT_DOUBLE_EQ(d->ports[1].pos.y, 1000);
}

}  // namespace
