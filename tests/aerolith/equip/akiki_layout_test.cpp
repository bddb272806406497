// The grid rules of "akiki": the capacity of a grid in each arrangement, the counts fitted to a
// required number in the proportions of the area, and the area of a rectangle on an unscaled
// sheet.
#include <gtest/gtest.h>

#include "ACD/AcmdKiki.h"

namespace {

TEST(AkikiLayout, CapacityOfEachArrangement) {
  struct Case {
    uint32_t across, down;
    int arrangement;
    uint32_t want;
  };
  const Case cases[] = {
      {1, 1, ACD_AKIKI_GRID, 1},     {3, 2, ACD_AKIKI_GRID, 6},     {1, 1, ACD_AKIKI_STAGGER1, 0},
      {1, 1, ACD_AKIKI_STAGGER2, 1}, {3, 3, ACD_AKIKI_STAGGER1, 4}, {3, 3, ACD_AKIKI_STAGGER2, 5},
      {2, 5, ACD_AKIKI_STAGGER1, 5}, {2, 5, ACD_AKIKI_STAGGER2, 5}, {1, 2, ACD_AKIKI_STAGGER1, 1},
      {4, 4, 3, 1},                  {0, 7, ACD_AKIKI_GRID, 0},
  };
  for (const Case& c : cases) {
    const uint32_t counts[2] = {c.across, c.down};
    EXPECT_EQ(acmdAkikiCapacity(counts, c.arrangement), c.want) << c.across << "x" << c.down << " #" << c.arrangement;
  }
}

TEST(AkikiLayout, CountsFittedInTheAreasProportions) {
  struct Case {
    uint32_t required;
    double width, height;
    int arrangement;
    uint32_t across, down, capacity;
  };
  const Case cases[] = {
      {1, 1000, 1000, ACD_AKIKI_GRID, 1, 1, 1},
      {1, 1000, 1000, ACD_AKIKI_STAGGER2, 1, 1, 1},
      // 千鳥１ with one cell holds none: across grows first in a square (down / across = ratio)
      {1, 1000, 1000, ACD_AKIKI_STAGGER1, 2, 1, 1},
      {1, 1000, 3000, ACD_AKIKI_STAGGER1, 1, 2, 1},
      {5, 1000, 1000, ACD_AKIKI_GRID, 3, 2, 6},
      {4, 10000, 10000, ACD_AKIKI_GRID, 2, 2, 4},
      // a flat area: across grows until down / across falls below the ratio, then down
      {6, 4000, 1000, ACD_AKIKI_GRID, 5, 2, 10},
      {7, 1000, 1000, ACD_AKIKI_STAGGER2, 4, 4, 8},
  };
  for (const Case& c : cases) {
    uint32_t counts[2] = {9, 9};
    EXPECT_EQ(acmdAkikiFitCounts(c.required, c.width, c.height, counts, c.arrangement), c.capacity) << c.required;
    EXPECT_EQ(counts[0], c.across) << c.required << " #" << c.arrangement;
    EXPECT_EQ(counts[1], c.down) << c.required << " #" << c.arrangement;
  }
}

TEST(AkikiLayout, AreaOfARectangle) {
  double d[2] = {0, 0};
  EXPECT_DOUBLE_EQ(acmdAkikiAreaOf(1000, 2000, 5000, 7000, d), 20000000.0);
  EXPECT_DOUBLE_EQ(d[0], 4000);
  EXPECT_DOUBLE_EQ(d[1], 5000);
  EXPECT_DOUBLE_EQ(acmdAkikiAreaOf(0, 0, 1000, 1000), 1000000.0);
}

}  // namespace
