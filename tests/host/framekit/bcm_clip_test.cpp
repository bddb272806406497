// The clipper of planar regions and the touch test of regions: areas by convex borders, chains
// by areas, and the meeting points of chains.
#include <gtest/gtest.h>

#include <vector>

#include "bcm_clip.h"
#include "bform.h"

namespace {

// Corners are listed once each, in order, without repeating the first: a square is four points.
B_CEntRegion area(std::vector<tagRPT> pts) {
  B_CEntRegion r;
  for (const tagRPT& p : pts) r.Add(p.x, p.y);
  r.SetType(BENT_REGION_POLYGON);
  return r;
}

// Goes through area() and then overrides the type, so the type alone tells a chain from a polygon
// of the same points.
B_CEntRegion chain(std::vector<tagRPT> pts) {
  B_CEntRegion r = area(pts);
  r.SetType(BENT_REGION_CHAIN);
  return r;
}

// The box starts inverted, so the first point sets all four bounds; an empty list would return it
// still inverted, x1 at 1e50 and x2 at -1e50.
tagRAREA boxOf(const std::vector<tagRPT>& pts) {
  tagRAREA a{1e50, 1e50, -1e50, -1e50};
  for (const tagRPT& p : pts) {
    a.x1 = std::min(a.x1, p.x), a.y1 = std::min(a.y1, p.y);
    a.x2 = std::max(a.x2, p.x), a.y2 = std::max(a.y2, p.y);
  }
  return a;
}

TEST(RegionClip, PiecesWithinTheBorder) {
  const B_CEntRegion square = area({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  const struct {
    const char* what;
    B_CEntRegion border, region;
    int pieces;
    // Left empty where no piece is expected, since the loop skips the comparison then.
    tagRAREA box;   // of the first piece
  } cases[] = {
      {"an overlapping square", square, area({{5, 5}, {15, 5}, {15, 15}, {5, 15}}), 1, {5, 5, 10, 10}},
      {"a square inside", square, area({{2, 2}, {4, 2}, {4, 4}, {2, 4}}), 1, {2, 2, 4, 4}},
      {"a square apart", square, area({{20, 0}, {30, 0}, {30, 10}, {20, 10}}), 0, {}},
      {"a line across", square, chain({{-5, 5}, {15, 5}}), 1, {0, 5, 10, 5}},
      {"a line past", square, chain({{-5, 20}, {15, 20}}), 0, {}},
      {"crossing lines meet at a point", chain({{0, -5}, {0, 5}}), chain({{-5, 0}, {5, 0}}), 1, {0, 0, 0, 0}},
      {"parallel lines do not meet", chain({{0, 0}, {10, 0}}), chain({{0, 1}, {10, 1}}), 0, {}},
      {"a point on a line", chain({{0, 0}, {10, 0}}), chain({{4, 0}}), 1, {4, 0, 4, 0}},
  };
  for (const auto& c : cases) {
    // A new clipper for each case, so no border carries over from the one before.
    BCM_CClip clip;
    clip.SetBorder(c.border);
    std::vector<std::vector<tagRPT>> got;
    // A wrong count ends the whole test here, because got[0] is read below.
    ASSERT_EQ(clip.Clip(c.region, &got), c.pieces) << c.what;
    if (c.pieces == 0) continue;
    // Comparing extents leaves the order and starting corner of the piece free: the square from 5
    // to 15 cut at 10 must span 5 to 10 both ways.
    const tagRAREA b = boxOf(got[0]);
    EXPECT_NEAR(b.x1, c.box.x1, 1e-9) << c.what;
    EXPECT_NEAR(b.y1, c.box.y1, 1e-9) << c.what;
    EXPECT_NEAR(b.x2, c.box.x2, 1e-9) << c.what;
    EXPECT_NEAR(b.y2, c.box.y2, 1e-9) << c.what;
  }
  BCM_CClip none;
  EXPECT_EQ(none.Clip(square, nullptr), 0) << "no border set";
}

TEST(RegionTouch, OutlinesThatMeet) {
  const B_CEntRegion square = area({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  const struct {
    const char* what;
    B_CEntRegion other;
    int touch;
  } cases[] = {
      {"overlapping", area({{5, 5}, {15, 5}, {15, 15}, {5, 15}}), 1},
      {"inside", area({{2, 2}, {4, 2}, {4, 4}, {2, 4}}), 1},
      {"sharing a side", area({{10, 0}, {20, 0}, {20, 10}, {10, 10}}), 1},
      {"apart", area({{11, 0}, {20, 0}, {20, 10}, {11, 10}}), 0},
      {"a line inside", chain({{2, 2}, {3, 3}}), 1},
      {"a line outside", chain({{20, 2}, {30, 3}}), 0},
      {"empty", B_CEntRegion(), 0},
  };
  for (const auto& c : cases) {
    // One direction reporting a touch is enough for an expected 1, while an expected 0 needs both
    // directions to deny it.
    EXPECT_EQ(square.IsTouch(c.other) || c.other.IsTouch(square), c.touch != 0) << c.what;
  }
}

}  // namespace
