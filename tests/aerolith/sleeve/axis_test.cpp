// The sleeve's axis as the placement makes it: a casing from entry to exit; a sleeve standing in
// the run towards the member's end the run leaves by; a bent member's segment continued past its
// vertex when the entry stands on it; at an end crossing of a riser, one member length above its
// upper end when the run rises, its lower end when it falls. The axis end at the sleeve's length.
#include <gtest/gtest.h>

#include <cmath>

#include "ACD/ACMDSLEB.h"
#include "forms.h"
#include "part_drawing.h"

namespace {

class SlebAxis : public PartDrawing {
 protected:
  static tagACD_SlebSpec kindOf(uint8_t category) {
    tagACD_SlebSpec s{};
    s.kindCode = 0x5000;
    s.category = category;
    return s;
  }
  static void expectAt(const tagRPT3& p, const tagRPT3& q, const char* what) {
    EXPECT_NEAR(p.x, q.x, 1e-9) << what;
    EXPECT_NEAR(p.y, q.y, 1e-9) << what;
    EXPECT_NEAR(p.z, q.z, 1e-9) << what;
  }
};

TEST_F(SlebAxis, StraightMember) {
  B_FigNode* d = duct({0, 0, 1500}, {6000, 0, 1500});
  ASSERT_TRUE(d);
  struct Case {
    uint8_t category, reversed;
    tagRPT3 end;
    const char* what;
  } cases[] = {{1, 0, {3100, 0, 1500}, "casing: to the exit"},
               {1, 1, {3100, 0, 1500}, "casing against the member: to the exit"},
               {0, 0, {6000, 0, 1500}, "in the run: towards point 1"},
               {0, 1, {0, 0, 1500}, "in the run against it: towards point 0"}};
  for (const Case& k : cases) {
    tagACD_SlebCross c;
    acmdSlebCrossInit(&c);
    c.run = d;
    c.runKind = ACD_SLEB_RECT;
    c.entry = {2900, 0, 1500};
    c.exit = {3100, 0, 1500};
    c.reversed = k.reversed;
    tagRPT3 axis[2];
    acmdSlebAxis(c, kindOf(k.category), axis);
    expectAt(axis[0], c.entry, k.what);
    expectAt(axis[1], k.end, k.what);
  }
}

TEST_F(SlebAxis, BentMemberSegment) {
  const tagRPT3 a0{0, 0, 1000}, a1{2000, 0, 1000};
  struct Case {
    uint8_t reversed;
    tagRPT3 entry, end;
  } cases[] = {{0, {900, 0, 1000}, a1},                 // towards the segment's end
               {0, a1, {4000, 0, 1000}},                // on its end vertex: one segment beyond it
               {1, a1, a0},                             // against it from the end vertex: its start
               {1, {900, 0, 1000}, {-2000, 0, 1000}}};  // against it: one segment before its start
  for (const Case& k : cases) {
    tagACD_SlebCross c;
    acmdSlebCrossInit(&c);
    c.runKind = ACD_SLEB_TWIN;
    c.polyPts[0] = a0;
    c.polyPts[1] = a1;
    c.entry = k.entry;
    c.exit = {k.entry.x + 200, 0, 1000};
    c.reversed = k.reversed;
    tagRPT3 axis[2];
    acmdSlebAxis(c, kindOf(0), axis);
    expectAt(axis[1], k.end, "bent");
  }
}

// A riser from 1000 to 4000 crossed at its end: rising, the axis points one member length above its
// upper end (7000) even from that end; falling, to its lower end.
TEST_F(SlebAxis, RiserEndCrossing) {
  B_FigNode* r = part("PIPEPSGP", {1000, 1000, 1000}, {1000, 1000, 4000}, 100, 0, 0);
  ASSERT_TRUE(r);
  for (uint8_t reversed : {0, 1}) {
    tagACD_SlebCross c;
    acmdSlebCrossInit(&c);
    c.run = r;
    c.runKind = ACD_SLEB_PIPE;
    c.entry = c.exit = {1000, 1000, 4000};
    c.endCrossing = 1;
    c.reversed = reversed;
    tagRPT3 axis[2];
    acmdSlebAxis(c, kindOf(1), axis);
    expectAt(axis[1], reversed ? tagRPT3{1000, 1000, 1000} : tagRPT3{1000, 1000, 7000}, reversed ? "falling" : "rising");
  }
}

TEST(SlebOutlineLength, EndAtTheSleevesLength) {
  const tagACD_SlebCross c;
  struct Case {
    tagRPT3 p1;
    double length;
    tagRPT3 end;
  } cases[] = {{{1000, 0, 0}, 250, {250, 0, 0}},
               {{0, 600, 800}, 500, {0, 300, 400}},
               {{1000, 0, 0}, 0, {1, 0, 0}},               // no length: one unit
               {{200, 0, 0}, 200, {200, 0, 0}}};           // already there
  for (const Case& k : cases) {
    B_CFormVctPt outline;
    outline.Add({0, 0, 0});
    outline.Add(k.p1);
    acmdSlebOutlineLength(c, &outline, k.length);
    EXPECT_NEAR(outline.GetPt(1).x, k.end.x, 1e-9) << k.length;
    EXPECT_NEAR(outline.GetPt(1).y, k.end.y, 1e-9) << k.length;
    EXPECT_NEAR(outline.GetPt(1).z, k.end.z, 1e-9) << k.length;
  }
}

}  // namespace
