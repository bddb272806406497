// The point builder of the member placement: the position points laid after the point of the
// current input (the second point by the part's connection shape and direction, the third of a
// bend turned by the bend's angle, the layouts of drawing patterns and codes at the first and a
// later input), the reference length, and the three-point parts placed by their centre or their
// end point.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <vector>

#include "ACC_Bsubset1.h"
#include "drawing_view.h"
#include "bgbsys.h"
#include "part_drawing.h"
#include "stepkit.h"
#include "ventui.h"

namespace {

struct LayCase {
  const char* name;
  int shape, figureKind, pattern, direction;
  bool centre, rect;
  const char* code;
  int input;
  double L;
  std::vector<tagRPT3> given;   // the points held, the last the input's own
  std::vector<tagRPT3> want;
};

const double kR = 0.70710678118654752;

TEST(PointBuilder, LaysThePointsAfterTheInputsPoint) {
  const LayCase cases[] = {
      // A rectangular 45-degree bend seen from above by its end point: the second point one
      // width (400) along +y, the third turned about the second by 135 degrees from the first, so
      // that the second leg leaves at 45 degrees to the first.
      {"Bend45", 22, 2400, 0, 1, false, true, "DDCTD41L00", 1, 400, {{1000, 1000, 2650}},
       {{1000, 1000, 2650}, {1000, 1400, 2650}, {1000 + 400 * kR, 1400 + 400 * kR, 2650}}},
      // A 90-degree bend the same way: its third point one width to the left of the second leg
      // seen from the second point back to the first.
      {"Bend90", 23, 2900, 0, 1, false, true, "DDCTD91L00", 1, 400, {{0, 0, 0}},
       {{0, 0, 0}, {0, 400, 0}, {400, 400, 0}}},
      // Drawing pattern 10 turned down (direction 4) at its first input: the second point on the
      // first, the third one reference length to the right.
      {"Pattern10Down", 0, 0, 10, 4, false, false, "X", 1, 100, {{500, 500, 100}},
       {{500, 500, 100}, {500, 500, 100}, {600, 500, 100}}},
      // The riser joint "DDCTD01SCV" seen from the right doubles its reference length at the
      // first input: P1 = P0 + (2L, -2L), P2 = P0 - (2L, 0).
      {"RiserRight", 21, 1010, 0, 3, false, true, "DDCTD01SCV", 1, 400, {{0, 0, 0}},
       {{0, 0, 0}, {800, -800, 0}, {-800, 0, 0}}},
      // At the third input of a pattern-37 part only its fourth point is laid: the points of
      // inputs 1 and 2 stay where they were picked.
      {"Pattern37Third", 0, 0, 37, 1, false, false, "X", 3, 100, {{0, 0, 0}, {0, 100, 0}, {0, 300, 0}},
       {{0, 0, 0}, {0, 100, 0}, {0, 300, 0}, {150, 300, 0}}},
  };
  for (const LayCase& c : cases) {
    SCOPED_TRACE(c.name);
    tagACC_PointBuildIn in;
    in.connectShape = c.shape;
    in.figureKind = c.figureKind;
    in.drawPattern = c.pattern;
    in.direction = c.direction;
    in.centre = c.centre;
    in.rect = c.rect;
    in.code = c.code;
    in.input = c.input;
    in.length = c.L;
    std::vector<tagRPT3> pts = c.given;
    ASSERT_EQ(acmdBsubsetLayPoints(in, &pts, nullptr, nullptr, nullptr), 1);
    ASSERT_EQ(pts.size(), c.want.size());
    for (size_t k = 0; k < pts.size(); ++k) {
      EXPECT_NEAR(pts[k].x, c.want[k].x, 1e-6) << "P" << k;
      EXPECT_NEAR(pts[k].y, c.want[k].y, 1e-6) << "P" << k;
      EXPECT_NEAR(pts[k].z, c.want[k].z, 1e-6) << "P" << k;
    }
  }
}

// A straight seen from above whose second point lies on its first in plan makes no part; the
// riser joint reports the doubled length it laid with.
TEST(PointBuilder, RefusesAStraightOfNoLengthAndReportsTheLengthUsed) {
  tagACC_PointBuildIn in;
  in.connectShape = 20;
  in.figureKind = 1000;
  in.direction = 1;
  in.input = 2;
  std::vector<tagRPT3> pts = {{0, 0, 0}, {0, 0, 500}};
  EXPECT_EQ(acmdBsubsetLayPoints(in, &pts, nullptr, nullptr, nullptr), 0);
  in.connectShape = 21;
  in.figureKind = 1010;
  in.direction = 4;
  in.input = 1;
  in.code = "DDCTD01SCV";
  in.length = 300;
  pts = {{0, 0, 0}};
  double used = 0;
  ASSERT_EQ(acmdBsubsetLayPoints(in, &pts, &used, nullptr, nullptr), 1);
  EXPECT_EQ(used, 600);
  EXPECT_NEAR(pts[1].x, -600, 1e-9);
}

TEST(PointBuilder, ReferenceLengthBySizeKindAndLegs) {
  const int16_t wh[4][2] = {{400, 300}, {600, 300}, {500, 200}, {900, 100}};
  const int16_t dia[4] = {200, 250, 300, 350};
  const int16_t pipe[8] = {50, 65, 40, 0, 0, 0, 0, 0};
  const int16_t noWh[4][2] = {};
  const int16_t noDia[4] = {};
  const int16_t noPipe[8] = {};
  struct Case {
    int shape;
    bool rect, round, pipe;
    const int16_t (*wh)[2];
    const int16_t* dia;
    const int16_t* pipeSize;
    double want;
  } cases[] = {
      {20, false, false, false, wh, dia, pipe, 100},    // no sizes
      {20, true, false, false, noWh, noDia, noPipe, 100},   // W of 0
      {20, true, false, false, wh, dia, pipe, 400},     // one leg: the first W
      {30, true, false, false, wh, dia, pipe, 600},     // two legs: the larger of two
      {40, false, true, false, wh, dia, pipe, 300},     // three legs: the largest of three
      {40, false, true, true, wh, dia, pipe, 65},       // a pipe size stands before a round one
      {10, false, false, true, wh, dia, pipe, 50},      // an end part: the first size
  };
  for (const Case& c : cases)
    EXPECT_EQ(acmdBsubsetReferenceLength(c.shape, c.rect, c.round, c.pipe, c.wh, c.dia, c.pipeSize), c.want)
        << c.shape << " " << c.rect << c.round << c.pipe;
}

class ThreePointPart : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    BGB_sCSys.curZid = zum->zid;
    ASSERT_EQ(o.SetLibraryPart("ZPMPT01ANC"), 1);
    o.BeginRun(&wizd);
  }
  void TearDown() override {
    AGB_sCSys.block.basePoint = 1;
    AGB_sCSys.block.placeDir = 0;
    PartDrawing::TearDown();
  }
  static void expectAt(const tagRPT3& p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-6);
    EXPECT_NEAR(p.y, y, 1e-6);
  }
  tagBCD_WIZD_Save wizd{};
  ACC_CBsubset1 o;
};

// Placed by its centre: 100 to either side of the pick along x at the first input, the two points
// turned toward the second pick about the centre; the third input keeps them.
TEST_F(ThreePointPart, PlacedByItsCentreTurnsAboutThePick) {
  AGB_sCSys.block.basePoint = 1;
  o.SetPickCount(1);
  ASSERT_EQ(o.PlaceThreePointPart({1000, 500, 2500}), 1);
  ASSERT_EQ(o.Points().size(), 3u);
  expectAt(o.Points()[0], 1000, 500);
  expectAt(o.Points()[1], 900, 500);
  expectAt(o.Points()[2], 1100, 500);
  EXPECT_EQ(o.Points()[1].z, 2500);
  o.SetPickCount(2);
  ASSERT_EQ(o.PlaceThreePointPart({1000, 2000, 0}), 1);
  expectAt(o.Points()[0], 1000, 500);
  expectAt(o.Points()[1], 1000, 600);
  expectAt(o.Points()[2], 1000, 400);
  o.SetPickCount(3);
  ASSERT_EQ(o.PlaceThreePointPart({5000, 5000, 0}), 1);
  expectAt(o.Points()[1], 1000, 600);
}

// Placed by its end point: the part engine's own layout puts the part's far end onto the pick
// at the first input, and keeps it there while the second input turns the part; the part made
// has its centre half its length behind the pick.
TEST_F(ThreePointPart, PlacedByItsEndPointEndsOnThePick) {
  AGB_sCSys.block.basePoint = 2;
  o.SetPickCount(1);
  ASSERT_EQ(o.PlaceThreePointPart({1000, 500, 2500}), 1);
  o.SetPickCount(2);
  B_CListForm list;
  ASSERT_EQ(o.PrepareAt({1000, 3000}, nullptr), 0);
  EXPECT_EQ(o.GetPartFigure(&list, 0), 1);
  ASSERT_EQ(o.PlaceThreePointPart({1000, 3000, 2500}), 1);
  ASSERT_NE(acsbCommit(&o), nullptr);
  const nlohmann::json figs = nlohmann::json::parse(hs::test::drawingJson())["figures"];
  ASSERT_EQ(figs.size(), 1u);
  const nlohmann::json& axis = figs[0]["axis"];
  EXPECT_NEAR(axis[2][0].get<double>(), 1000, 1e-6);
  EXPECT_NEAR(axis[2][1].get<double>(), 500, 1e-6);
  EXPECT_NEAR(axis[0][1].get<double>(), 400, 1e-6);
  EXPECT_NEAR(axis[1][1].get<double>(), 300, 1e-6);
  EXPECT_TRUE(figs[0]["ports"].empty());
}

// A part whose record carries drawing pattern 10 (the pipe guide) is laid by the point builder
// from its first input on: placed by its centre seen from above, its second point one reference
// length (100) back along x and its third the second mirrored at the first; at the second input
// the cursor is its second point and the third follows it round.
TEST_F(ThreePointPart, APatternPartIsLaidByTheBuilderFromItsFirstInput) {
  ASSERT_EQ(o.SetLibraryPart("ZPMPT01GID"), 1);
  EXPECT_TRUE(o.LaysOwnPoints());
  AGB_sCSys.block.basePoint = 1;
  AGB_sCSys.block.placeDir = 1;
  o.SetPickCount(1);
  ASSERT_EQ(o.PrepareAt({1000, 500}, nullptr), 0);
  ASSERT_EQ(o.Points().size(), 3u);
  expectAt(o.Points()[0], 1000, 500);
  expectAt(o.Points()[1], 900, 500);
  expectAt(o.Points()[2], 1100, 500);
  o.SetPickCount(2);
  ASSERT_EQ(o.PrepareAt({1000, 800}, nullptr), 0);
  ASSERT_EQ(o.Points().size(), 3u);
  expectAt(o.Points()[0], 1000, 500);
  expectAt(o.Points()[1], 1000, 800);
  expectAt(o.Points()[2], 1000, 200);
}

// A part of no three-point kind is left to the other rules.
TEST_F(ThreePointPart, OtherPartsAreNotTaken) {
  ASSERT_EQ(o.SetLibraryPart("DDCTD01STT"), 1);
  o.SetPickCount(1);
  EXPECT_EQ(o.PlaceThreePointPart({0, 0, 0}), -1);
  EXPECT_TRUE(o.Points().empty());
}

}  // namespace
