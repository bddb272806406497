// The plan geometry the access objects of "insert" build their rules from: the points of a
// rectangle by code, the pair of crossing points kept from an outline, the crossings square to a
// line at a distance (and the outline edge at its start), the level test of an axis, and the
// access class each component kind gets.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

#include "Acd_Insert.h"
#include "Acd_InsertCmpAccess.h"

namespace {

// The outline of a straight duct 1000 long and 400 wide, from (0, -200) to (1000, 200), with a
// slot 100 wide cut into it from its left end up to x 800: a line across it meets it four times.
Acd_InsertOutline notchedDuct() {
  Acd_InsertOutline poly;
  for (tagRPT3 p : {tagRPT3{0, -200, 0}, {1000, -200, 0}, {1000, 200, 0}, {0, 200, 0}, {0, 50, 0}, {800, 50, 0},
                    {800, -50, 0}, {0, -50, 0}})
    poly.Add(p);
  return poly;
}

TEST(InsertAccessGeometry, AreaPointByCode) {
  const tagRAREA r{10, 20, 110, 60};
  const struct {
    int code;
    double x, y;
  } cases[] = {{0, 60, 40}, {1, 10, 40}, {2, 60, 60}, {3, 110, 40}, {4, 60, 20},
               {5, 10, 20}, {6, 110, 20}, {7, 110, 60}, {8, 10, 60}, {9, 60, 40}};
  for (const auto& c : cases) {
    tagRPT p{};
    Acd_InsertCmpAccess::AreaPoint(p, r, c.code);
    EXPECT_DOUBLE_EQ(p.x, c.x) << c.code;
    EXPECT_DOUBLE_EQ(p.y, c.y) << c.code;
  }
}

TEST(InsertAccessGeometry, FarthestPairOfFourCrossings) {
  // The crossings of the notched side in the order an outline walk finds them: the inner pair
  // first; the two that lie farthest apart are kept.
  B_CXptArr x;
  for (tagRPT p : {tagRPT{500, 100}, {500, -200}, {500, 200}, {500, 150}}) x.Add(p);
  Acd_InsertCmpAccess::KeepFarthestPair(x);
  ASSERT_EQ(x.GetNum(), 4);
  EXPECT_DOUBLE_EQ(x[0].y, 200);
  EXPECT_DOUBLE_EQ(x[1].y, -200);
  // Two points: nothing changes.
  B_CXptArr two;
  two.Add({1, 1});
  two.Add({2, 2});
  Acd_InsertCmpAccess::KeepFarthestPair(two);
  EXPECT_DOUBLE_EQ(two[0].x, 1);
}

TEST(InsertAccessGeometry, CrossPairSquareToTheLine) {
  Acd_InsertCmpAccess access(nullptr, nullptr);
  const Acd_InsertOutline poly = notchedDuct();
  B_CXptArr x;
  // Across the slot: the duct's outer sides, not the slot's.
  ASSERT_TRUE(access.CrossPairAt(poly, {{0, 0}, {1000, 0}}, 500, x));
  EXPECT_NEAR(std::abs(x[0].y - x[1].y), 400, 1e-9);
  EXPECT_NEAR(x[0].x, 500, 1e-9);
  // At distance 0: the corners of the outline edge across the line's start, in the edge's order.
  ASSERT_TRUE(access.CrossPairAt(poly, {{1000, 0}, {0, 0}}, 0, x));
  ASSERT_EQ(x.GetNum(), 2);
  EXPECT_DOUBLE_EQ(x[0].y, -200);
  EXPECT_DOUBLE_EQ(x[1].y, 200);
  // Beyond the outline: no crossing.
  EXPECT_FALSE(access.CrossPairAt(poly, {{0, 0}, {1000, 0}}, 1200, x));
}

TEST(InsertAccessGeometry, LevelAxisAtATenthOfItsPlanLength) {
  const struct {
    double rise;
    bool level;
  } cases[] = {{0, true}, {99.9, true}, {100, true}, {100.1, false}, {1000, false}};
  for (const auto& c : cases)
    EXPECT_EQ(acdInsertIsLevelAxis({0, 0, 0}, {600, 800, c.rise}), c.level) << c.rise;   // plan length 1000
}

TEST(InsertAccessGeometry, PlumbSegmentsOnlyWhenTheyRise) {
  EXPECT_TRUE(acdInsertIsPlumbSeg({5, 5, 0}, {5, 5, 300}));
  EXPECT_FALSE(acdInsertIsPlumbSeg({5, 5, 0}, {5, 5, 0}));
  EXPECT_FALSE(acdInsertIsPlumbSeg({5, 5, 0}, {6, 5, 300}));
}

TEST(InsertAccessFamily, NoObjectForNoFigure) { EXPECT_EQ(acdInsertAccessCreate(nullptr, nullptr), nullptr); }

TEST(InsertAccessFamily, PromptsCyclesAndPointlessFinish) {
  // Per class: the guidance of the point input, whether it cycles and ends without a point.
  const struct {
    std::unique_ptr<Acd_InsertCmpAccess> a;
    int16_t prompt;
    bool cycle, noPoint, dimText;
  } cases[] = {
      {std::make_unique<Acd_InsertCmpAccessKakuDuct>(nullptr, nullptr), 17534, true, false, true},
      {std::make_unique<Acd_InsertCmpAccessKakuDuctErubo>(nullptr, nullptr), 17534, false, true, false},
      {std::make_unique<Acd_InsertCmpAccessKakuDuctSCV>(nullptr, nullptr), 17534, true, false, true},
      {std::make_unique<Acd_InsertCmpAccessKakuDuctHarimaki>(nullptr, nullptr), 17534, false, false, true},
      {std::make_unique<Acd_InsertCmpAccessMaruDuct_PipeChkn>(nullptr, nullptr), 17534, true, false, true},
      {std::make_unique<Acd_InsertCmpAccessKakuDuctHag>(nullptr, nullptr), 17534, false, true, true},
      {std::make_unique<Acd_InsertCmpAccessKakuDuctDump>(nullptr, nullptr), 17534, false, true, true},
      {std::make_unique<Acd_InsertCmpAccessMaruDuctVAV_CAV>(nullptr, nullptr), 17534, false, true, true},
      {std::make_unique<Acd_InsertCmpAccessChknFlex>(nullptr, nullptr), 17534, false, false, true},
      {std::make_unique<Acd_InsertCmpAccessChknReibai>(nullptr, nullptr), 17534, false, false, true},
      {std::make_unique<Acd_InsertCmpAccessKiki>(nullptr, nullptr), 17535, true, true, true},
      {std::make_unique<Acd_InsertCmpAccessTanemoBox>(nullptr, nullptr), 17535, true, true, true},
      {std::make_unique<Acd_InsertCmpAccessTanemoBoxLine>(nullptr, nullptr), 17534, true, true, true},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].a->GetPointPrompt(), cases[i].prompt) << i;
    EXPECT_EQ(cases[i].a->CanCycle(), cases[i].cycle) << i;
    EXPECT_EQ(cases[i].a->CanFinishWithoutPoint(), cases[i].noPoint) << i;
    EXPECT_EQ(cases[i].a->IsDimTextOn(), cases[i].dimText) << i;
  }
}

}  // namespace
