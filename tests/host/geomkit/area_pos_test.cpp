// Plan areas against each other, the empty area and the union of two areas.
#include <gtest/gtest.h>

#include "geomkit.h"
#include "lchkarea.h"

namespace {

TEST(AreaPos, PositionOfTwoAreas) {
  const struct {
    const char* what;
    tagRAREA a, b;
    int code;
  } cases[] = {
      {"apart", {0, 0, 10, 10}, {20, 0, 30, 10}, 0},
      {"apart in y only", {0, 0, 10, 10}, {0, 11, 10, 20}, 0},
      {"overlapping", {0, 0, 10, 10}, {5, 5, 15, 15}, 1},
      {"touching at an edge", {0, 0, 10, 10}, {10, 0, 20, 10}, 1},
      {"b within a", {0, 0, 30, 30}, {5, 5, 15, 15}, 2},
      {"a within b", {5, 5, 15, 15}, {0, 0, 30, 30}, 3},
      {"a within b sharing an edge", {0, 5, 15, 15}, {0, 0, 30, 30}, 3},
      {"equal", {0, 0, 10, 10}, {0, 0, 10, 10}, 3},
  };
  for (const auto& c : cases) EXPECT_EQ(lchkposAreaArea(&c.a, &c.b), c.code) << c.what;
  EXPECT_EQ(lchkposAreaArea(nullptr, &cases[0].a), 0);
}

TEST(AreaPos, EmptyArea) {
  const tagRAREA flat{0, 5, 10, 5}, thin{3, 0, 3, 10}, full{0, 0, 10, 10};
  EXPECT_EQ(lfigAreaIsEmpty(&flat), 1);
  EXPECT_EQ(lfigAreaIsEmpty(&thin), 1);
  EXPECT_EQ(lfigAreaIsEmpty(&full), 0);
  EXPECT_EQ(lfigAreaIsEmpty(nullptr), 1);
}

// An area widened to enclose another moves out only the sides the other lies beyond.
TEST(AreaPos, UnionEnclosesBoth) {
  tagRAREA a{0, 0, 10, 10};
  a.Union({-5, 2, 8, 20});
  EXPECT_DOUBLE_EQ(a.x1, -5);
  EXPECT_DOUBLE_EQ(a.y1, 0);
  EXPECT_DOUBLE_EQ(a.x2, 10);
  EXPECT_DOUBLE_EQ(a.y2, 20);
  a.Union({1, 1, 2, 2});   // inside: unchanged
  EXPECT_DOUBLE_EQ(a.x1, -5);
  EXPECT_DOUBLE_EQ(a.y2, 20);
}

// Growing by d moves every side out by d; a negative d draws them in.
TEST(AreaPos, InflateMovesEverySide) {
  tagRAREA a{0, 10, 40, 30};
  a.Inflate(100);
  EXPECT_DOUBLE_EQ(a.x1, -100);
  EXPECT_DOUBLE_EQ(a.y1, -90);
  EXPECT_DOUBLE_EQ(a.x2, 140);
  EXPECT_DOUBLE_EQ(a.y2, 130);
  EXPECT_DOUBLE_EQ(a.Width(), 240);
  a.Inflate(-5);
  EXPECT_DOUBLE_EQ(a.x1, -95);
  EXPECT_DOUBLE_EQ(a.y2, 125);
}

}  // namespace
