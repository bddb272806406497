// The isometric projection: where model points land for the standard and other angles, with the
// scales and the view's rotation, and which angles are refused.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geomkit.h"
#include "zlm_aisome.h"

namespace {

TEST(Aisome, ProjectionOfTheAxesAndHeight) {
  const double s30 = 0.5, c30 = std::sqrt(3.0) / 2;
  struct Case {
    const char* name;
    tagRPT3 p;
    double right, left, sx, sy, sz;
    double x, y;
  } const cases[] = {
      {"x axis at 30", {1000, 0, 0}, 30, 30, 1, 1, 1, 1000 * c30, 1000 * s30},
      {"y axis at 30 to the left", {0, 1000, 0}, 30, 30, 1, 1, 1, -1000 * c30, 1000 * s30},
      {"height straight up", {0, 0, 700}, 30, 30, 1, 1, 1, 0, 700},
      {"right angle 0: x axis level", {1000, 0, 0}, 0, 45, 1, 1, 1, 1000, 0},
      {"left angle 90: y axis upright", {0, 1000, 0}, 0, 90, 1, 1, 1, 0, 1000},
      {"scales per axis", {1000, 1000, 1000}, 30, 30, 2, 0.5, 3, 2000 * c30 - 500 * c30, 2000 * s30 + 500 * s30 + 3000},
  };
  const tagRPT3 base{0, 0, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tagRPT3 out{};
    ASSERT_EQ(zlmAisomeChgBuzaiVct(&c.p, &base, &out, c.sx, c.sy, c.sz, c.right, c.left), 1);
    EXPECT_NEAR(out.x, c.x, 1e-9);
    EXPECT_NEAR(out.y, c.y, 1e-9);
    EXPECT_EQ(out.z, 0);
  }
}

TEST(Aisome, BaseStaysAndBadAnglesAreRefused) {
  const tagRPT3 base{500, -200, 3000};
  tagRPT3 out{};
  ASSERT_EQ(zlmAisomeChgBuzaiVct(&base, &base, &out, 1, 1, 1, 30, 30), 1);
  EXPECT_NEAR(out.x, 500, 1e-9);
  EXPECT_NEAR(out.y, -200, 1e-9);
  for (double bad : {-1.0, 90.5}) {
    EXPECT_EQ(zlmAisomeChgBuzaiVct(&base, &base, &out, 1, 1, 1, bad, 30), 0);
    EXPECT_EQ(zlmAisomeChgBuzaiVct(&base, &base, &out, 1, 1, 1, 30, bad), 0);
  }
}

TEST(Aisome, ViewRotationTurnsAboutTheBaseExceptAt45) {
  const tagRPT3 base{100, 100, 0};
  const tagRPT3 p{1100, 100, 50};
  const tagRPT3 same = zlmAisomeTurnView(p, base, 45);
  EXPECT_EQ(same.x, p.x);
  EXPECT_EQ(same.y, p.y);
  const tagRPT3 t = zlmAisomeTurnView(p, base, 135);   // a quarter turn
  EXPECT_NEAR(t.x, 100, 1e-9);
  EXPECT_NEAR(t.y, 1100, 1e-9);
  EXPECT_EQ(t.z, 50);
}

// The joint-vector display of a fitting: a tee's legs path (end, centre, end, centre, end) with
// legs of 100, 100 and 200 drawn at the magnification, a kept leg as it is, a leg never shorter
// than the mark size on paper (1 mm at 1/50 is 50), and paths that are no legs' path refused.
TEST(Aisome, FittingLegsAreDrawnAtTheMagnification) {
  struct Case {
    const char* name;
    double magnification, size;
    uint32_t keep;
    double legs[3];   // the drawn length of each leg
  } const cases[] = {
      {"0.8", 0.8, 1, 0, {80, 80, 160}},
      {"1.0 keeps the fitting", 1.0, 1, 0, {100, 100, 200}},
      {"second leg kept", 0.5, 1, 2, {50, 100, 100}},
      {"mark size at least", 0.1, 1, 0, {50, 50, 50}},
      {"mark size no longer than the leg", 0.1, 3, 0, {100, 100, 150}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<tagRPT3> path = {{-100, 0, 0}, {0, 0, 0}, {100, 0, 0}, {0, 0, 0}, {0, 200, 0}};
    ASSERT_EQ(zlmAisomeVctFixDisp(&path, c.magnification, tagFRACT{1, 50}, c.size, c.keep), 1);
    EXPECT_NEAR(path[0].x, -c.legs[0], 1e-9);
    EXPECT_NEAR(path[2].x, c.legs[1], 1e-9);
    EXPECT_NEAR(path[4].y, c.legs[2], 1e-9);
    EXPECT_EQ(path[1].x, 0);
    EXPECT_EQ(path[3].y, 0);
  }
  std::vector<tagRPT3> two = {{0, 0, 0}, {1, 0, 0}}, four = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  EXPECT_EQ(zlmAisomeVctFixDisp(&two, 0.8, tagFRACT{1, 50}, 1, 0), 0);
  EXPECT_EQ(zlmAisomeVctFixDisp(&four, 0.8, tagFRACT{1, 50}, 1, 0), 0);
  std::vector<tagRPT3> elbow = {{-100, 0, 0}, {0, 0, 0}, {0, 100, 0}};
  EXPECT_EQ(zlmAisomeVctFixDisp(&elbow, 0, tagFRACT{1, 50}, 1, 0), 0);
}

}  // namespace

namespace {

// The projection as a matrix of the 3-D stack draws every point where the point-by-point
// projection does, keeps the height as z, and its inverse takes the drawn point back.
TEST(Aisome, TheMatrixDrawsAsThePointByPointProjectionAndInverts) {
  const tagRPT3 base{1500, 1000, 2650};
  const tagRPT3 pts[] = {{0, 0, 2650}, {3000, 0, 2650}, {3000, 2000, 3000}, {1500, 1000, 2650}};
  struct Angles {
    double right, left;
  } const views[] = {{30, 30}, {45, 15}, {10, 60}};
  for (const Angles& v : views) {
    const double right = v.right, left = v.left;
    lmtrans3dPush();
    ASSERT_EQ(zlmSetAisomeMatrix(right, left, &base), 1);
    tagRMATX3 inv;
    ASSERT_EQ(zlmGetAisomeMatxInverse(right, left, &inv), 1);
    for (const tagRPT3& p : pts) {
      tagRPT3 byMatrix, byPoint;
      lmtrans3dPt(&p, &byMatrix);
      ASSERT_EQ(zlmAisomeChgBuzaiVct(&p, &base, &byPoint, 1, 1, 1, right, left), 1);
      EXPECT_NEAR(byMatrix.x, byPoint.x, 1e-9);
      EXPECT_NEAR(byMatrix.y, byPoint.y, 1e-9);
      EXPECT_NEAR(byMatrix.z, p.z, 1e-9);
      // the inverse is about the origin: the drawn offset from the base goes back to the model's
      const tagRPT3 d{byMatrix.x - base.x, byMatrix.y - base.y, byMatrix.z - base.z};
      const double* m = inv.m;
      EXPECT_NEAR(m[0] * d.x + m[1] * d.y + m[2] * d.z + m[3], p.x - base.x, 1e-9);
      EXPECT_NEAR(m[4] * d.x + m[5] * d.y + m[6] * d.z + m[7], p.y - base.y, 1e-9);
      EXPECT_NEAR(m[8] * d.x + m[9] * d.y + m[10] * d.z + m[11], p.z - base.z, 1e-9);
    }
    lmtrans3dPop();
  }
  tagRMATX3 inv;
  EXPECT_EQ(zlmGetAisomeMatxInverse(0, 0, &inv), 0);   // both 0: no inverse
  EXPECT_EQ(zlmSetAisomeMatrix(91, 0, &base), 0);
}

// Ope applies the projection after what is on the stack: a scale set first is projected too.
TEST(Aisome, OpeProjectsAfterTheCurrentMatrix) {
  const tagRPT3 base{0, 0, 0};
  lmtrans3dPush();
  lmtrans3dSetXYZScale(&base, 1, 1, 2);
  ASSERT_EQ(zlmOpeAisomeMatrix(30, 30, &base), 1);
  const tagRPT3 p{0, 0, 100};
  tagRPT3 q;
  lmtrans3dPt(&p, &q);
  lmtrans3dPop();
  EXPECT_NEAR(q.x, 0, 1e-9);
  EXPECT_NEAR(q.y, 200, 1e-9);
}

}  // namespace
