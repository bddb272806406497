// The sleeve's outline: the part engine's outline of a box and a round sleeve at their length, a
// form moved onto a point, the turn that lays the outline's axis on the sleeve's axis and the roll
// about that axis onto a reference direction.
#include <gtest/gtest.h>

#include "ACD/ACMDSLEB.h"
#include "ACD/AcdFormMove.h"
#include "forms.h"
#include "part_drawing.h"

namespace {

B_CFormVctPt formOf(std::initializer_list<tagRPT3> pts) {
  B_CFormVctPt f;
  for (const tagRPT3& p : pts) f.Add(p);
  return f;
}

void expectAt(const tagRPT3& p, const tagRPT3& want, const std::string& what) {
  EXPECT_NEAR(p.x, want.x, 1e-6) << what;
  EXPECT_NEAR(p.y, want.y, 1e-6) << what;
  EXPECT_NEAR(p.z, want.z, 1e-6) << what;
}

TEST(SlebFormMove, PointKOntoTheGivenPoint) {
  B_CFormVctPt f = formOf({{0, 0, 0}, {100, 0, 0}, {0, 50, 10}});
  acdFormMovePointTo({2900, 200, 1650}, 1, &f);
  expectAt(f.GetPt(0), {2800, 200, 1650}, "point 0");
  expectAt(f.GetPt(1), {2900, 200, 1650}, "point 1 on the point");
  expectAt(f.GetPt(2), {2800, 250, 1660}, "point 2");
  acdFormMovePointTo({0, 0, 0}, 3, &f);   // no point 3: unchanged
  expectAt(f.GetPt(1), {2900, 200, 1650}, "no such point");
}

// An outline along +x from p0 (its point 1 at 100, a side point at +y) turned onto the direction
// from p0 to p1: its point 1 lies 100 along that direction, the side point stays square to it.
TEST(SlebTurnOutline, LaysTheOutlinesAxisOnTheSleevesAxis) {
  const tagRPT3 p0{1000, 0, 0};
  const tagRPT3 p3{1000, 0, 100};   // a vertical turn axis for the opposite direction
  struct Case {
    const char* what;
    tagRPT3 p1;
    const tagRPT3* p3;
    tagRPT3 end, side;
  } cases[] = {
      {"already along", {1500, 0, 0}, nullptr, {1100, 0, 0}, {1000, 50, 0}},
      {"square in plan", {1000, 700, 0}, nullptr, {1000, 100, 0}, {950, 0, 0}},
      {"rising", {1000, 0, 900}, nullptr, {1000, 0, 100}, {1000, 50, 0}},
      {"opposite about p3", {400, 0, 0}, &p3, {900, 0, 0}, {1000, -50, 0}},
  };
  for (const Case& k : cases) {
    B_CFormVctPt f = formOf({p0, {1100, 0, 0}, {1000, 50, 0}});
    EXPECT_EQ(acmdSlebTurnOutline(p0, k.p1, f.GetPt(1), k.p3, &f), 1) << k.what;
    expectAt(f.GetPt(0), p0, std::string(k.what) + ": p0 stays");
    expectAt(f.GetPt(1), k.end, std::string(k.what) + ": point 1");
    expectAt(f.GetPt(2), k.side, std::string(k.what) + ": side point");
  }
  // Opposite without p3: turned by 180 degrees about some line square to the axis; point 1 comes
  // onto the sleeve's axis all the same.
  B_CFormVctPt f = formOf({p0, {1100, 0, 0}});
  EXPECT_EQ(acmdSlebTurnOutline(p0, {400, 0, 0}, f.GetPt(1), nullptr, &f), 1);
  expectAt(f.GetPt(1), {900, 0, 0}, "opposite without p3");
}

// The outline along the x axis, its side point at +y, rolled about the axis onto a reference
// direction: the side point comes round to that direction, the axis points stay.
TEST(SlebRollOutline, TurnsTheSidePointOntoTheReference) {
  const tagRPT3 p0{0, 0, 1500}, p1{200, 0, 1500};
  struct Case {
    const char* what;
    tagRPT3 refB;   // the reference runs from the origin to here
    tagRPT3 side;
  } cases[] = {
      {"already there", {0, 10, 0}, {0, 50, 1500}},
      {"the vertical", {0, 0, 100}, {0, 0, 1550}},
      {"opposite", {0, -3, 0}, {0, -50, 1500}},
      {"a slanted reference seen along the axis", {500, 0, 100}, {0, 0, 1550}},
  };
  for (const Case& k : cases) {
    B_CFormVctPt f = formOf({p0, p1, {0, 50, 1500}});
    EXPECT_EQ(acmdSlebRollOutline({0, 0, 0}, k.refB, p0, p1, f.GetPt(2), &f), 1) << k.what;
    expectAt(f.GetPt(0), p0, std::string(k.what) + ": p0");
    expectAt(f.GetPt(1), p1, std::string(k.what) + ": p1");
    expectAt(f.GetPt(2), k.side, std::string(k.what) + ": side point");
  }
  B_CFormVctPt f = formOf({p0, p1, {0, 50, 1500}});
  EXPECT_EQ(acmdSlebRollOutline({0, 0, 0}, {0, 0, 1}, p0, p0, f.GetPt(2), &f), 0) << "an axis without length";
  expectAt(f.GetPt(2), {0, 50, 1500}, "untouched");
}

class SlebOutline : public PartDrawing {};

// The part engine's outline of a sleeve part: its axis from the origin at the sleeve's length; a
// code that is no sleeve has no outline.
TEST_F(SlebOutline, BoxAndRoundSleeveAtTheirLength) {
  B_FigNode* d = duct({0, 0, 1500}, {6000, 0, 1500});
  B_FigNode* r = part("DSPID01STT", {0, 2000, 1500}, {6000, 2000, 1500}, 300, 0, 3);
  ASSERT_TRUE(d && r);
  const uint16_t box[4] = {400, 300, 400, 300};
  B_CFormVctPt out;
  ASSERT_EQ(acmdSlebDuctOutline(d, "SLEBDCTB00", 1, box, 0, 1, &out, 200), 1);
  ASSERT_GE(out.GetNum(), 2u);
  expectAt(out.GetPt(0), {0, 0, 0}, "box origin");
  expectAt(out.GetPt(1), {200, 0, 0}, "box end at its length");
  const uint16_t round[8] = {300, 300, 300, 300, 300, 300, 300, 300};
  B_CFormVctPt pipe;
  ASSERT_EQ(acmdSlebPipeOutline(r, "SLEBSPIS00", 1, round, 0, &pipe, 0), 1);
  ASSERT_GE(pipe.GetNum(), 2u);
  expectAt(pipe.GetPt(1), {1, 0, 0}, "no length: one unit");
  B_CFormVctPt none;
  EXPECT_EQ(acmdSlebDuctOutline(d, "DDCTD01STT", 1, box, 0, 1, &none, 200), 0) << "a duct is no sleeve";
  EXPECT_EQ(none.GetNum(), 0u);
}

}  // namespace
