// Moving a figure in plan by its kind: the mover of a kind moves that kind's points by the plan
// vector and keeps their heights; any other form, or none, is left as it was.
#include <gtest/gtest.h>

#include "lform_move.h"

namespace {

B_CFormVctPt formOf(uint32_t kind) {
  B_CFormVctPt f;
  f.SetDefault(kind);
  f.Add({0, 0, 5});
  f.Add({100, 0, 7});
  f.Add({100, 50, 9});
  return f;
}

TEST(FormMove, EachMoverMovesItsKindInPlanOnly) {
  using Mover = int (*)(B_CFormVctPt*, const tagRPT*);
  struct Case {
    const char* name;
    Mover move;
    uint32_t kind;
  } const cases[] = {
      {"segment", ltransMoveSeg, 16},  {"polyline", ltransMovePoly, 56}, {"circle", ltransMoveCir, 64},
      {"arc", ltransMoveArc, 72},      {"ellipse", ltransMoveEll, 80},   {"elliptic arc", ltransMoveEar, 88},
  };
  const tagRPT v{30, -20};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    B_CFormVctPt f = formOf(c.kind);
    ASSERT_EQ(c.move(&f, &v), 1);
    const tagRPT3 want[] = {{30, -20, 5}, {130, -20, 7}, {130, 30, 9}};
    for (uint32_t i = 0; i < 3; ++i) {
      EXPECT_DOUBLE_EQ(f.GetPt(i).x, want[i].x);
      EXPECT_DOUBLE_EQ(f.GetPt(i).y, want[i].y);
      EXPECT_DOUBLE_EQ(f.GetPt(i).z, want[i].z);
    }
    // Every other kind is left alone by this mover, as is a missing form.
    for (const Case& other : cases) {
      if (other.kind == c.kind) continue;
      B_CFormVctPt g = formOf(other.kind);
      EXPECT_EQ(c.move(&g, &v), 0);
      EXPECT_DOUBLE_EQ(g.GetPt(1).x, 100);
    }
    EXPECT_EQ(c.move(nullptr, &v), 0);
  }
}

}  // namespace
