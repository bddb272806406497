// The whole matrix of the 3-D stack, the turn of one direction onto another and forms taken
// through the matrix; the coefficients and heights of a 3-D line.
#include <gtest/gtest.h>

#include <cmath>

#include "forms.h"
#include "geomkit.h"
#include "lfig3d_coeff.h"
#include "lmtrans3d_form.h"

namespace {

void expectPt(const tagRPT3& p, double x, double y, double z) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
  EXPECT_NEAR(p.z, z, 1e-9);
}

TEST(Trans3dForm, TurnCarriesOneDirectionOntoAnother) {
  struct Case {
    const char* name;
    tagRPT3 from, to, point, expect;
  } const cases[] = {
      {"x onto y", {1, 0, 0}, {0, 2, 0}, {10, 0, 0}, {0, 10, 0}},
      {"x onto z", {3, 0, 0}, {0, 0, 1}, {10, 0, 5}, {-5, 0, 10}},
      {"same direction turns nothing", {1, 1, 0}, {2, 2, 0}, {4, -3, 7}, {4, -3, 7}},
      {"opposite in plan: half turn about the vertical", {1, 0, 0}, {-1, 0, 0}, {10, 2, 3}, {-10, -2, 3}},
      {"opposite upright: half turn about x", {0, 0, 1}, {0, 0, -1}, {1, 2, 3}, {1, -2, -3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lmtrans3dPush();
    const tagRPT3 zero{0, 0, 0};
    lmtrans3dSetMove(&zero, 1);
    const tagRVCT3 a{{0, 0, 0}, c.from}, b{{5, 5, 5}, {5 + c.to.x, 5 + c.to.y, 5 + c.to.z}};
    ASSERT_EQ(lmtrans3dOpeTurn(&a, &b), 1);
    tagRPT3 out;
    lmtrans3dPt(&c.point, &out);
    expectPt(out, c.expect.x, c.expect.y, c.expect.z);
    lmtrans3dPop();
  }
  // A segment without length leaves the matrix as it is.
  lmtrans3dPush();
  const tagRPT3 v{1, 2, 3};
  lmtrans3dSetMove(&v, 1);
  const tagRVCT3 none{{1, 1, 1}, {1, 1, 1}}, x{{0, 0, 0}, {1, 0, 0}};
  EXPECT_EQ(lmtrans3dOpeTurn(&none, &x), 0);
  const tagRPT3 o{0, 0, 0};
  tagRPT3 out;
  lmtrans3dPt(&o, &out);
  expectPt(out, 1, 2, 3);
  lmtrans3dPop();
}

TEST(Trans3dForm, MatrixStoredAndLoadedMovesFormsAlike) {
  // A turn of x onto y about the point (100, 0, 0), then a move by (0, 0, 50), kept as a matrix.
  double m[16];
  lmtrans3dPush();
  const tagRPT3 back{-100, 0, 0}, out{100, 0, 50};
  lmtrans3dSetMove(&back, 1);
  const tagRVCT3 a{{0, 0, 0}, {1, 0, 0}}, b{{0, 0, 0}, {0, 1, 0}};
  lmtrans3dOpeTurn(&a, &b);
  lmtrans3dOpeMove(&out, 1);
  ASSERT_EQ(lmtrans3dGetCurMatx(m), 1);
  lmtrans3dPop();
  EXPECT_NEAR(m[3], 100, 1e-9);     // the pivot stays where it is, raised by 50
  EXPECT_NEAR(m[7], -100, 1e-9);
  EXPECT_NEAR(m[11], 50, 1e-9);

  B_CFormVctPt form;
  form.Add({200, 0, 0});
  form.Add({100, 0, 0});
  form.Add({100, 0, 10});
  lmtrans3dPush();
  lmtrans3dSetMatx(m);
  B_CFormVctPt moved;
  ASSERT_EQ(lmtrans3dPoly(&form, &moved), 1);
  lmtrans3dPoly(&form, &form);   // in place gives the same
  lmtrans3dPop();
  ASSERT_EQ(moved.GetNum(), 3u);
  expectPt(moved.GetPt(0), 100, 100, 50);
  expectPt(moved.GetPt(1), 100, 0, 50);
  expectPt(moved.GetPt(2), 100, 0, 60);
  for (uint32_t i = 0; i < 3; ++i) expectPt(form.GetPt(i), moved.GetPt(i).x, moved.GetPt(i).y, moved.GetPt(i).z);
  EXPECT_EQ(lmtrans3dPoly(nullptr, &form), 0);
}

TEST(CoeffLine, BitsAndHeightsByTheLinesExtent) {
  struct Case {
    const char* name;
    tagRVCT3 line;
    uint32_t bits;
    tagRPT at;
    double height;
  } const cases[] = {
      {"upright in plan: the start's height", {{5, 5, 100}, {5, 5, 900}}, 0xC000, {5, 5}, 100},
      {"along x: height from x", {{0, 0, 0}, {1000, 0, 100}}, LFIG_COEF_NO_DY | LFIG_COEF_DX, {250, 0}, 25},
      {"along y: height from y", {{0, 0, 0}, {0, 2000, -200}}, LFIG_COEF_NO_DX | LFIG_COEF_DY, {0, 500}, -50},
      {"sloped both ways: height from y", {{0, 0, 10}, {1000, 1000, 110}}, LFIG_COEF_DX | LFIG_COEF_DY, {600, 600}, 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double k[3];
    EXPECT_EQ(lfig3dCoeffLine(&c.line, k), c.bits);
    EXPECT_DOUBLE_EQ(k[0], c.line.s.z);
    EXPECT_NEAR(lfig3dCoeffHeight(&c.line, &c.at), c.height, 1e-9);
  }
}

// SetIdentity drops the current matrix (a turn and a move) and leaves the saved one alone.
TEST(Trans3dForm, SetIdentityClearsOnlyTheCurrentMatrix) {
  lmtrans3dSetIdentity();
  const tagRPT3 v{10, 20, 30};
  lmtrans3dSetMove(&v, 1);
  lmtrans3dPush();
  lmtrans3dOpeTurnZ(90);
  lmtrans3dSetIdentity();
  const tagRPT3 p{1, 2, 3};
  tagRPT3 q;
  lmtrans3dPt(&p, &q);
  EXPECT_DOUBLE_EQ(q.x, 1);
  EXPECT_DOUBLE_EQ(q.y, 2);
  EXPECT_DOUBLE_EQ(q.z, 3);
  lmtrans3dPop();
  lmtrans3dPt(&p, &q);
  EXPECT_DOUBLE_EQ(q.x, 11);
  EXPECT_DOUBLE_EQ(q.z, 33);
  lmtrans3dSetIdentity();
}

}  // namespace

namespace {

// A line taken through the matrix: a move by (10, -5, 2) carries both of its points, also when
// the result is written over the line itself.
TEST(Trans3dForm, ALineIsTakenThroughTheMatrixAtBothItsPoints) {
  lmtrans3dPush();
  const tagRPT3 by{10, -5, 2};
  lmtrans3dSetMove(&by, 1);
  tagRVCT3 line{{0, 0, 0}, {1, 2, 3}}, out;
  lmtrans3dLine(&line, &out);
  expectPt(out.s, 10, -5, 2);
  expectPt(out.e, 11, -3, 5);
  lmtrans3dLine(&line, &line);
  expectPt(line.e, 11, -3, 5);
  lmtrans3dPop();
}

}  // namespace
