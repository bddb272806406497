// The moves and turns that bring an inserted part's outline onto a member, checked on small hand
// made outlines: a base point, an axis point 100 along +x and a side point 50 up +z.
#include <gtest/gtest.h>

#include <cmath>

#include "ACD/AcmdBEdit01_Form.h"
#include "zlm_trans3d.h"

namespace {

B_CFormVctPt outline(std::initializer_list<tagRPT3> pts) {
  B_CFormVctPt f;
  for (const tagRPT3& p : pts) f.Add(p);
  return f;
}

void expectPt(const tagRPT3& got, const tagRPT3& want) {
  EXPECT_NEAR(got.x, want.x, 1e-6);
  EXPECT_NEAR(got.y, want.y, 1e-6);
  EXPECT_NEAR(got.z, want.z, 1e-6);
}

TEST(BeditOutlineMoves, MoveToPutsTheChosenPointOnTheTarget) {
  B_CFormVctPt f = outline({{0, 0, 0}, {100, 0, 0}, {0, 0, 50}});
  acmdFormMoveTo({1000, 200, 2650}, 1, &f);
  expectPt(f.GetPt(1), {1000, 200, 2650});
  expectPt(f.GetPt(0), {900, 200, 2650});
  expectPt(f.GetPt(2), {900, 200, 2700});
  // Already there: nothing moves; an index outside the form moves nothing either.
  const B_CFormVctPt before = f;
  acmdFormMoveTo({900, 200, 2650}, 0, &f);
  acmdFormMoveTo({0, 0, 0}, 7, &f);
  for (uint32_t k = 0; k < 3; ++k) expectPt(f.GetPt(k), before.GetPt(k));
  EXPECT_EQ(f.GetNum(), 3u);
}

TEST(BeditOutlineMoves, AlignLaysTheOutlineAxisAlongTheMember) {
  const struct {
    const char* name;
    tagRPT3 p1;        // the member's direction point from the base at the origin
    tagRPT3 axisEnd;   // where the outline's axis point (100 along +x) must come
  } cases[] = {
      {"already along: no turn", {500, 0, 0}, {100, 0, 0}},
      {"a quarter in plan", {0, 300, 0}, {0, 100, 0}},
      {"sloped upward", {300, 0, 300}, {100 / std::sqrt(2.0), 0, 100 / std::sqrt(2.0)}},
      {"straight down", {0, 0, -10}, {0, 0, -100}},
      {"exactly opposite: half a turn", {-20, 0, 0}, {-100, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    B_CFormVctPt f = outline({{0, 0, 0}, {100, 0, 0}, {0, 0, 50}});
    EXPECT_EQ(acmdFormAlign({0, 0, 0}, c.p1, f.GetPt(1), nullptr, &f), 1);
    expectPt(f.GetPt(0), {0, 0, 0});
    expectPt(f.GetPt(1), c.axisEnd);
    // A turn keeps the outline's shape: the side point stays 50 from the base, square to the axis.
    const tagRPT3 s = f.GetPt(2), a = f.GetPt(1);
    EXPECT_NEAR(std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z), 50, 1e-6);
    EXPECT_NEAR(s.x * a.x + s.y * a.y + s.z * a.z, 0, 1e-6);
  }
  // Opposite with an axis end given: half a turn about the line to it (here the z axis), so the
  // side point keeps its height.
  B_CFormVctPt f = outline({{0, 0, 0}, {100, 0, 0}, {0, 0, 50}});
  const tagRPT3 r{0, 0, 10};
  EXPECT_EQ(acmdFormAlign({0, 0, 0}, {-5, 0, 0}, f.GetPt(1), &r, &f), 1);
  expectPt(f.GetPt(1), {-100, 0, 0});
  expectPt(f.GetPt(2), {0, 0, 50});
}

TEST(BeditOutlineMoves, RollUpTurnsTheSidePointAboveOrBelowTheAxis) {
  // The outline lies along +x with its side point toward +y; rolled about the x axis.
  const tagRPT3 a{0, 0, 0}, b{1000, 0, 0};
  B_CFormVctPt up = outline({{0, 0, 0}, {100, 0, 0}, {0, 50, 0}});
  EXPECT_EQ(acmdFormRollUp(1, a, b, up.GetPt(2), &up), 1);
  expectPt(up.GetPt(2), {0, 0, 50});
  expectPt(up.GetPt(1), {100, 0, 0});
  B_CFormVctPt down = outline({{0, 0, 0}, {100, 0, 0}, {0, 50, 0}});
  EXPECT_EQ(acmdFormRollUp(0, a, b, down.GetPt(2), &down), 1);
  expectPt(down.GetPt(2), {0, 0, -50});
  // Along the axis the other way round, the side still comes up.
  B_CFormVctPt back = outline({{0, 0, 0}, {-100, 0, 0}, {0, -50, 0}});
  EXPECT_EQ(acmdFormRollUp(1, a, {-1000, 0, 0}, back.GetPt(2), &back), 1);
  expectPt(back.GetPt(2), {0, 0, 50});
  // Already below, rolled down: no change.
  B_CFormVctPt kept = outline({{0, 0, 0}, {100, 0, 0}, {0, 0, -50}});
  EXPECT_EQ(acmdFormRollUp(0, a, b, kept.GetPt(2), &kept), 1);
  expectPt(kept.GetPt(2), {0, 0, -50});
}

TEST(BeditOutlineMoves, RollUpAboutAnUprightAxisTurnsTowardPlusX) {
  for (int up = 0; up <= 1; ++up) {
    for (const tagRPT3 side : {tagRPT3{0, 50, 0}, tagRPT3{0, -50, 0}, tagRPT3{-50, 0, 0}, tagRPT3{35.355339, 35.355339, 0}}) {
      for (const tagRPT3 top : {tagRPT3{0, 0, 1000}, tagRPT3{0, 0, -1000}}) {
        B_CFormVctPt f = outline({{0, 0, 0}, {0, 0, 100}, side});
        EXPECT_EQ(acmdFormRollUp(up, {0, 0, 0}, top, f.GetPt(2), &f), 1);
        expectPt(f.GetPt(2), {50, 0, 0});
        expectPt(f.GetPt(1), {0, 0, 100});
      }
    }
  }
}

TEST(BeditOutlineMoves, RollTowardTurnsTheSidePointToTheGivenDirection) {
  const tagRPT3 a{0, 0, 0}, b{1000, 0, 0};
  const struct {
    const char* name;
    tagRVCT3 v;
    tagRPT3 side;
  } cases[] = {
      {"straight up", {{0, 0, 0}, {0, 0, 100}}, {0, 0, 50}},
      {"toward -y", {{5, 5, 5}, {5, -95, 5}}, {0, -50, 0}},
      {"already there", {{0, 0, 0}, {0, 10, 0}}, {0, 50, 0}},
      {"opposite", {{0, 0, 0}, {0, -10, 0}}, {0, -50, 0}},
      {"a direction with a part along the axis counts square to it", {{0, 0, 0}, {100, 0, 100}}, {0, 0, 50}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    B_CFormVctPt f = outline({{0, 0, 0}, {100, 0, 0}, {0, 50, 0}});
    EXPECT_EQ(acmdFormRollToward(c.v, a, b, f.GetPt(2), &f), 1);
    expectPt(f.GetPt(2), c.side);
    expectPt(f.GetPt(1), {100, 0, 0});
  }
}

TEST(BeditOutlineMoves, OffsetAddsToEveryCoordinate) {
  tagRVCT3 out;
  acdRvct3Offset({{1, 2, 3}, {4, 5, 6}}, &out, 10);
  expectPt(out.s, {11, 12, 13});
  expectPt(out.e, {14, 15, 16});
}

TEST(BeditOutlineMoves, AHostTurnByAnAngleAndBackRestoresAPoint) {
  const tagRPT3 a{10, 20, 30}, b{110, 70, 0}, p{300, -40, 12};
  ZLM_Trans3d t;
  ASSERT_EQ(t.SetTurn(37.5, &a, &b), 0);
  tagRPT3 q, r;
  t.TransPt(&p, &q);
  ASSERT_EQ(t.SetTurn(-37.5, &a, &b), 0);
  t.TransPt(&q, &r);
  expectPt(r, p);
  // Right-handed: a quarter about +z carries +x to +y.
  const tagRPT3 o{0, 0, 0}, z{0, 0, 1}, x{1, 0, 0};
  ASSERT_EQ(t.SetTurn(90, &o, &z), 0);
  t.TransPt(&x, &q);
  expectPt(q, {0, 1, 0});
  EXPECT_EQ(t.SetTurn(90, &o, &o), -1);
}

}  // namespace
