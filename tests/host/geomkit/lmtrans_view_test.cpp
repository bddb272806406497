// The view turns: a direction brought to face the viewer (+Z), the side turn about Y, and a
// polygon through the planar matrix.
#include <gtest/gtest.h>

#include "geomkit.h"
#include "lmtrans_view.h"

namespace {

tagRPT3 through(const tagRPT3& p) {
  tagRPT3 out;
  lmtrans3dPt(&p, &out);
  return out;
}

void expectPt(const tagRPT3& p, const tagRPT3& e, const char* what) {
  EXPECT_NEAR(p.x, e.x, 1e-9) << what;
  EXPECT_NEAR(p.y, e.y, 1e-9) << what;
  EXPECT_NEAR(p.z, e.z, 1e-9) << what;
}

// The part's axes after the turns its six views are seen with: the face toward +Z is the view's.
TEST(LmtransView, TurnZBringsTheDirectionUp) {
  struct Case {
    const char* name;
    tagRPT3 v;
    tagRPT3 x, y, z;   // where the unit axes go
  } const cases[] = {
      {"up stays", {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {"front: -y up", {0, -1, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
      {"back: +y up", {0, 1, 0}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
      {"left: -x up", {-1, 0, 0}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
      {"down has no shortest turn", {0, 0, -1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {"length does not count", {0, -250, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lmtrans3dSetTurnZ(&c.v), 1) << c.name;
    expectPt(through({1, 0, 0}), c.x, c.name);
    expectPt(through({0, 1, 0}), c.y, c.name);
    expectPt(through({0, 0, 1}), c.z, c.name);
  }
  // A slanted direction comes onto +Z with its length.
  const tagRPT3 slant{3, 4, 12};
  lmtrans3dSetTurnZ(&slant);
  expectPt(through(slant), {0, 0, 13}, "slant");
}

TEST(LmtransView, TurnYTurnsAboutTheVertical) {
  const tagRPT3 right{1, 0, 0};
  EXPECT_EQ(lmtrans3dSetTurnY(&right), 1);
  expectPt(through({1, 0, 0}), {0, 0, 1}, "x up");
  expectPt(through({0, 1, 0}), {0, 1, 0}, "y stays");
  expectPt(through({0, 0, 1}), {-1, 0, 0}, "z to -x");
  // Y values are kept: only the XZ part is brought up.
  const tagRPT3 mixed{0, 5, -2};
  lmtrans3dSetTurnY(&mixed);
  expectPt(through({0, 5, -2}), {0, 5, 2}, "half turn about y");
}

TEST(LmtransView, ZeroOrMissingDirectionsSetTheIdentity) {
  const tagRPT3 zero{0, 0, 0}, alongY{0, 7, 0}, right{1, 0, 0};
  lmtrans3dSetTurnY(&right);
  EXPECT_EQ(lmtrans3dSetTurnZ(&zero), 0);
  expectPt(through({1, 2, 3}), {1, 2, 3}, "zero");
  lmtrans3dSetTurnY(&right);
  EXPECT_EQ(lmtrans3dSetTurnZ(nullptr), 0);
  expectPt(through({1, 2, 3}), {1, 2, 3}, "null");
  EXPECT_EQ(lmtrans3dSetTurnY(&alongY), 0);
  expectPt(through({1, 2, 3}), {1, 2, 3}, "along y");
}

TEST(LmtransView, PolyTakesEveryPointThroughThePlanarMatrix) {
  LFG_CMtrans scope;
  const tagRPT c{10, 0};
  lmtransSetTurn(90, &c);
  tagRPT pts[3] = {{10, 0}, {20, 0}, {10, 5}};
  lmtransPoly(pts, pts, 3);
  const tagRPT expect[3] = {{10, 0}, {10, 10}, {5, 0}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(pts[i].x, expect[i].x, 1e-9) << i;
    EXPECT_NEAR(pts[i].y, expect[i].y, 1e-9) << i;
  }
  lmtransPoly(nullptr, pts, 3);   // nothing to take
}

}  // namespace
