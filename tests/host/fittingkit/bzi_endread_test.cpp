// End reads of the part object: the vertical angle of an end's axis, the refrigerant sizes of an
// end, which level bases a rectangular duct's take-offs allow, and the face planes of a
// rectangular section at an end.
#include <gtest/gtest.h>

#include <vector>

#include "geomkit.h"
#include "part_drawing.h"
#include "zbzi.h"

namespace {

class BziEndRead : public PartDrawing {
 protected:
  // A rectangular branch piece on a main run along x from (0, 0, z) to (1000, 0, z), its take-off
  // at x = 500 leaving toward `to`.
  B_FigNode* branch(double z, tagRPT3 to) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    const tagRPT3 f{500, 0, z};
    partRecord(&rec, &attr, zum, sheet, "DDCTD92L00", f, {{0, 0, z}, f, {1000, 0, z}, f, to});
    sizes(&attr, 400, 300, 2, 0);
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
};

TEST_F(BziEndRead, TheVerticalAngleOfAnEndIsThatOfItsOutwardAxis) {
  Z_CBzi level(duct({0, 0, 1000}, {2000, 0, 1000}), 1);
  EXPECT_NEAR(level.GetVectAng(0), 0, 1e-9);
  EXPECT_NEAR(level.GetVectAng(1), 0, 1e-9);
  Z_CBzi riser(duct({0, 0, 0}, {0, 0, 1500}), 1);
  EXPECT_NEAR(riser.GetVectAng(0), -90, 1e-9);   // the foot's axis points down
  EXPECT_NEAR(riser.GetVectAng(1), 90, 1e-9);
  EXPECT_EQ(riser.GetVectAng(5), 0);             // no such end
}

TEST_F(BziEndRead, RefrigerantEndsGiveTheirGasAndLiquidSizes) {
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  partRecord(&rec, &attr, zum, sheet, "JREIR01STT", {0, 0, 2500}, {{1800, 0, 2500}, {0, 0, 2501}});
  sizes(&attr, 20, 20, 4, 0);
  for (int k = 0; k < 4; ++k) attr.refr1[k] = 15.88, attr.refr2[k] = 9.52;
  B_FigNode* reib = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  ASSERT_NE(reib, nullptr);
  Z_CBzi b(reib, 1);
  EXPECT_DOUBLE_EQ(b.GetReibSizeG_OfDbl(0, 0), 15.88);
  EXPECT_DOUBLE_EQ(b.GetReibSizeL_OfDbl(1, 0), 9.52);
  EXPECT_EQ(b.GetReibSizeG_OfDbl(4, 0), 0);
  // A duct has no refrigerant sizes.
  Z_CBzi d(duct({0, 500, 0}, {1000, 500, 0}), 1);
  EXPECT_EQ(d.GetReibSizeG_OfDbl(0, 0), 0);
  EXPECT_EQ(d.GetReibSizeL_OfDbl(0, 0), 0);
}

TEST_F(BziEndRead, TakeOffsOnTheTopOrBottomFaceHoldTheirBase) {
  Z_CBzi plain(duct({0, 0, 0}, {2000, 0, 0}), 1);
  EXPECT_EQ(plain.CheckTappLevel(0), 0);
  struct Case {
    const char* what;
    tagRPT3 to;
    int answer;
  } cases[] = {
      {"a take-off rising from the top", {500, 0, 3800}, 0x400},
      {"a take-off leaving the bottom", {500, 0, 2200}, 0x200},
      {"a level take-off at the side", {500, 900, 3000}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    B_FigNode* n = branch(3000, c.to);
    ASSERT_NE(n, nullptr);
    Z_CBzi b(n, 1);
    ASSERT_EQ(b.GetFlngCnt(), 3);
    EXPECT_EQ(b.CheckTappLevel(0), c.answer);
  }
  // Not a rectangular duct: no answer.
  Z_CBzi pipe(part("PIPEPSGP", {0, 0, 0}, {1000, 0, 0}, 50, 0, 0), 1);
  EXPECT_EQ(pipe.CheckTappLevel(0), 0);
}

TEST_F(BziEndRead, TheFacesOfARectangularSectionLieHalfItsSizesFromTheCentreLine) {
  // 400 wide and 300 high along x at 1000: the top at 1150, the bottom at 850, the sides at
  // y = +-200 (the axis at end 0 points to -x, so +v is +y).
  Z_CBzi b(duct({0, 0, 1000}, {2000, 0, 1000}, 400, 300), 1);
  struct Case {
    int face;
    tagRPT3 normal;
    double at;   // the plane's offset along its normal
  } cases[] = {{0, {0, 0, 1}, 1000}, {1, {0, 0, 1}, 1150}, {2, {0, 0, 1}, 850},
               {3, {0, 1, 0}, 0},    {4, {0, 1, 0}, -200}, {5, {0, 1, 0}, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face);
    tagRMEN3 m{};
    ASSERT_EQ(b.GetDdctFace(0, c.face, &m), 1);
    EXPECT_NEAR(m.a, c.normal.x, 1e-9);
    EXPECT_NEAR(m.b, c.normal.y, 1e-9);
    EXPECT_NEAR(m.c, c.normal.z, 1e-9);
    EXPECT_NEAR(-m.d, c.at, 1e-6);
  }
  tagRMEN3 m{};
  EXPECT_EQ(b.GetDdctFace(0, 6, &m), 0);
  EXPECT_EQ(b.GetDdctFace(7, 1, &m), 0);
  Z_CBzi round(part("DSPID01STT", {0, 0, 0}, {1000, 0, 0}, 200), 1);
  EXPECT_EQ(round.GetDdctFace(0, 1, &m), 0);
}

}  // namespace
