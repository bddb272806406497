// The vertex of a flexible duct's polyline at a picked spot, found or made: a table of polylines
// and spots against the vertex the split takes and the points the polyline has afterwards; the
// vertices that change level with the stretch, and the rise laid upright or at 45 degrees.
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


void expectPoints(const std::vector<tagRPT3>& got, const std::vector<tagRPT3>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t k = 0; k < got.size(); ++k) {
    EXPECT_NEAR(got[k].x, want[k].x, 1e-9) << k;
    EXPECT_NEAR(got[k].y, want[k].y, 1e-9) << k;
    EXPECT_NEAR(got[k].z, want[k].z, 1e-9) << k;
  }
}

TEST(LevelFlexVertex, AnEndMemberMovesOnTheStretchSideOfTheSpot) {
  const std::vector<tagRPT3> duct = {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}};
  const struct {
    const char* what;
    tagRPT spot;
    int towardEnd;
    int32_t first, last;
    size_t count;
  } cases[] = {
      {"inside the first leg, the stretch at the last end", {400, 0}, 1, 2, 4, 5},
      {"inside the first leg, the stretch at the first end", {400, 0}, 0, 0, 1, 5},
      {"at the first vertex, the stretch at the last end: all of it", {0, 0}, 1, 0, 2, 3},
      {"at the first vertex, the stretch at the first end: none", {0, 0}, 0, 0, -1, 3},
      {"at the last vertex, the stretch at the last end: none", {1000, 1000}, 1, 3, 2, 3},
      {"at the corner, doubled", {1000, 0}, 1, 2, 3, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<tagRPT3> pts = duct;
    int32_t first = 99, last = 99;
    ASSERT_EQ(acmdSlchFlexRange(&pts, c.spot, c.towardEnd, 10, &first, &last), 1);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(last, c.last);
    EXPECT_EQ(pts.size(), c.count);
  }
  // A spot on a sloped leg cannot split the duct.
  std::vector<tagRPT3> sloped = {{0, 0, 0}, {1000, 0, 500}};
  int32_t first = 0, last = 0;
  EXPECT_EQ(acmdSlchFlexRange(&sloped, {500, 0}, 1, 10, &first, &last), 0);
}

TEST(LevelFlexVertex, TheRiseStandsUprightFromTwoBendLengthsElseAt45Degrees) {
  // Split at 1000 and 3000 on a level duct from 0 to 4000 (bend length 200): vertices 2 and 3 rise.
  const std::vector<tagRPT3> split = {{0, 0, 0}, {1000, 0, 0}, {1000, 0, 0}, {3000, 0, 0}, {3000, 0, 0}, {4000, 0, 0}};
  const struct {
    const char* what;
    double dz;
    int pattern;
    int flexDuct;
    double lowFirst, lowLast;   // x of the vertices left at the old level beside the rises
  } cases[] = {
      {"400 with 90: two bend lengths, upright", 400, 0, 1, 1000, 3000},
      {"399 with 90: short, at 45 degrees", 399, 0, 1, 601, 3399},
      {"down 300 with 90: at 45 degrees", -300, 0, 1, 700, 3300},
      {"400 with 45", 400, 1, 1, 600, 3400},
      {"300 with 90 on a flexible pipe: upright", 300, 0, 0, 1000, 3000},
      {"300 with 45 on a flexible pipe", 300, 1, 0, 700, 3300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<tagRPT3> pts = split;
    acmdSlchFlexShift(&pts, 2, 3, c.dz, c.pattern, 200, c.flexDuct);
    expectPoints(pts, {{0, 0, 0}, {c.lowFirst, 0, 0}, {1000, 0, c.dz}, {3000, 0, c.dz}, {c.lowLast, 0, 0}, {4000, 0, 0}});
  }
  // The vertex beside a rise at the duct's end has no vertex before it to go toward: it stays.
  std::vector<tagRPT3> atEnd = {{0, 0, 0}, {0, 0, 0}, {1000, 0, 0}};
  acmdSlchFlexShift(&atEnd, 1, 2, 300, 1, 200, 1);
  expectPoints(atEnd, {{0, 0, 0}, {0, 0, 300}, {1000, 0, 300}});
}

TEST(LevelFlexVertex, ARiseWithoutRoomFor45DegreesStandsUpright) {
  // The duct split at `room` from its start and raised by 300 with "４５返し": the 45-degree rise
  // needs more than 300 of duct before the spot; with less, or just that (the rise would start on
  // the duct's end), it stands upright rather than run back past the end.
  const struct {
    const char* what;
    double room;   // from the duct's start to the first spot
    double low;    // x of the vertex left at the old level
  } cases[] = {
      {"room 100", 100, 100},
      {"room 300, the rise's own length", 300, 300},
      {"room 301", 301, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<tagRPT3> pts = {{0, 0, 0}, {c.room, 0, 0}, {c.room, 0, 0}, {3000, 0, 0}};
    acmdSlchFlexShift(&pts, 2, 3, 300, 1, 200, 1);
    expectPoints(pts, {{0, 0, 0}, {c.low, 0, 0}, {c.room, 0, 300}, {3000, 0, 300}});
  }
}

TEST(LevelFlexVertex, AnEndSegmentTurnedByTheMoveKeepsItsDirection) {
  // Only the second vertex rises: the first segment would turn, so the first vertex goes back onto
  // its old direction, one bend length (200) from the second.
  std::vector<tagRPT3> pts = {{0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}};
  acmdSlchFlexShift(&pts, 1, 2, 300, 0, 200, 0);
  expectPoints(pts, {{800, 0, 300}, {1000, 0, 300}, {2000, 0, 300}});
}

}  // namespace
