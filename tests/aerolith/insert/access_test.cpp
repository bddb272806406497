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

#include "codekit.h"
#include "zgb_insert.h"
#include "../../support/part_drawing.h"

namespace {

// The ハゴイタ "DDCTHAG001" of a rectangular duct 400 wide, made by the part engine from (1000,
// 0) to (1500, 0): kind 1, hung by the drawing's "ハゴイタ" settings from its first end, the
// pair across it "③離れ" beyond its sides, and the third on its axis "③離れ" past its far end.
class InsertHagoita : public PartDrawing {};

TEST_F(InsertHagoita, OneTwoOrThreePointsByTheSettings) {
  B_FigNode* hag = part("DDCTHAG001", {1000, 0, 0}, {1500, 0, 0}, 400, 300);
  ASSERT_NE(hag, nullptr);
  ASSERT_EQ(acdInsertBziKind(hag), 1);
  ZGB_CInsertHang& hang = zgbInsertBlock(ZGB_sCSys.GetShoki(zum))->hanging[ZGB_HANG_HAGOITA];
  hang.hanare = 60;
  const struct {
    int16_t count;
    std::vector<std::pair<double, double>> want;
  } cases[] = {
      {1, {{1000, 0}}},
      {2, {{1000, 260}, {1000, -260}}},
      {3, {{1000, 260}, {1000, -260}, {1560, 0}}},
      {5, {{1000, 260}, {1000, -260}, {1560, 0}}},   // a count not offered: three points
  };
  for (const auto& c : cases) {
    hang.count = c.count;
    std::unique_ptr<Acd_InsertCmpAccess> access(acdInsertAccessCreate(hag, nullptr));
    ASSERT_NE(access, nullptr);
    EXPECT_TRUE(access->CanFinishWithoutPoint());
    Acd_InsertPosList got;
    ASSERT_TRUE(access->GetInsertPos({0, 0}, got)) << c.count;
    ASSERT_EQ(got.size(), c.want.size()) << c.count;
    // The pair's order follows the outline: compare as a set of points.
    for (const auto& w : c.want) {
      bool found = false;
      for (const tagACD_InsertPos& p : got) found = found || (std::abs(p.x - w.first) < 1e-6 && std::abs(p.y - w.second) < 1e-6);
      EXPECT_TRUE(found) << c.count << " (" << w.first << ", " << w.second << ")";
    }
    for (const tagACD_InsertPos& p : got) EXPECT_NEAR(p.angle, 0.0, 1e-9);
  }
}

}  // namespace

namespace {

// The length texts beside the inserts of a straight duct 3000 long for a point 1000 from its
// left end: the first text gives the length to the end the reading starts at, so a duct drawn
// from right to left reads the same; with the chain's reference point at x 500 the stretch is
// measured from there.
class InsertLengthTexts : public PartDrawing {};

TEST_F(InsertLengthTexts, FirstLengthFromTheEndTheReadingStartsAt) {
  const struct {
    tagRPT3 s, e;
    bool ref;
    const char* l1;
    const char* l2;
  } cases[] = {
      {{0, 0, 0}, {3000, 0, 0}, false, "(1000)", "(2000)"},
      {{3000, 0, 0}, {0, 0, 0}, false, "(1000)", "(2000)"},
      {{0, 0, 0}, {3000, 0, 0}, true, "(500)", "(2000)"},
  };
  const tagRPT3 ref{500, 0, 0};
  for (const auto& c : cases) {
    B_FigNode* duct = part("DDCTD01STT", c.s, c.e, 400, 300);
    ASSERT_NE(duct, nullptr);
    ASSERT_EQ(acdInsertBziKind(duct), 0);
    std::unique_ptr<Acd_InsertCmpAccess> access(acdInsertAccessCreate(duct, nullptr));
    if (c.ref) access->SetRefPoint(&ref);
    B_CListForm forms;
    access->AddLengthTexts({1000, 0}, forms);
    ASSERT_EQ(access->LengthTexts().size(), 2u);
    EXPECT_EQ(access->LengthTexts()[0].text, c.l1) << c.s.x << " " << c.ref;
    EXPECT_EQ(access->LengthTexts()[1].text, c.l2) << c.s.x << " " << c.ref;
    EXPECT_NEAR(access->LengthTexts()[0].str.angle, 0.0, 1e-9);
    bobjDelete(duct, 0);
  }
}

}  // namespace
