// The vertex of a flexible duct's polyline at a picked spot, found or made: a table of polylines
// and spots against the vertex the split takes and the points the polyline has afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ACD/acmdslch_flex.h"

namespace {

TEST(LevelFlexVertex, TheSplitVertexIsFoundOrMadeWhereTheDuctRunsLevel) {
  // Level from (0, 0) to (1000, 0) at 0, sloping up to (2000, 0) at 500, sloping on to (3000, 0)
  // at 1000, level again to (4000, 0).
  const std::vector<tagRPT3> bent = {{0, 0, 0}, {1000, 0, 0}, {2000, 0, 500}, {3000, 0, 1000}, {4000, 0, 1000}};
  const struct {
    const char* what;
    tagRPT spot;
    int result;
    int32_t index;
    std::vector<tagRPT3> after;
  } cases[] = {
      {"the first vertex before a level segment", {0, 5}, 1, -1, bent},
      {"the last vertex", {4000, 0}, 1, 4, bent},
      {"an inner vertex beside a level segment: doubled", {1000, 0}, 1, 1,
       {{0, 0, 0}, {1000, 0, 0}, {1000, 0, 0}, {2000, 0, 500}, {3000, 0, 1000}, {4000, 0, 1000}}},
      {"an inner vertex between two sloped segments", {2000, 0}, 0, -1, bent},
      {"inside a level segment: the foot twice", {600, 40}, 1, 1,
       {{0, 0, 0}, {600, 0, 0}, {600, 0, 0}, {1000, 0, 0}, {2000, 0, 500}, {3000, 0, 1000}, {4000, 0, 1000}}},
      {"inside a sloped segment", {2500, 0}, 0, -1, bent},
      {"at the tolerance of a vertex (10)", {1010, 0}, 1, 1,
       {{0, 0, 0}, {1000, 0, 0}, {1000, 0, 0}, {2000, 0, 500}, {3000, 0, 1000}, {4000, 0, 1000}}},
      {"inside the last segment, level", {3510, 0}, 1, 4,
       {{0, 0, 0}, {1000, 0, 0}, {2000, 0, 500}, {3000, 0, 1000}, {3510, 0, 1000}, {3510, 0, 1000}, {4000, 0, 1000}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<tagRPT3> pts = bent;
    tagRPT foot{0, 0};
    int32_t index = 99;
    EXPECT_EQ(acmdSlchFlexVertexAt(&pts, c.spot, &foot, 10, &index), c.result);
    if (c.result == 0) continue;
    EXPECT_EQ(index, c.index);
    ASSERT_EQ(pts.size(), c.after.size());
    for (size_t k = 0; k < pts.size(); ++k) {
      EXPECT_NEAR(pts[k].x, c.after[k].x, 1e-9) << k;
      EXPECT_NEAR(pts[k].z, c.after[k].z, 1e-9) << k;
    }
  }
  // A vertex followed by a copy of itself (a split made before) is taken as it stands.
  std::vector<tagRPT3> split = {{0, 0, 0}, {600, 0, 0}, {600, 0, 300}, {1000, 0, 300}};
  int32_t index = 99;
  EXPECT_EQ(acmdSlchFlexVertexAt(&split, {603, 0}, nullptr, 10, &index), 1);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(split.size(), 4u);
}

}  // namespace
