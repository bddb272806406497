// The re-layout's measures of its two ends: the size comparison code, the alignment offsets, the
// order of an end pair and the plan crossing side.
#include "relayout_fixture.h"
#include "bform.h"

namespace {

// Two end records are filled by hand, given to a measuring function and compared with a table of
// expected results, so a size or alignment rule can be checked without laying a run. The size-code
// and offset tables also write the take-off settings in shoki before each call, because the same
// sizes give other results under other settings. Only the offset test draws a duct, since the
// offsets need a member on the second end.
class Measures : public RelayoutTest {
 protected:
  tagACD_RootMember end(uint8_t kind, uint8_t state, int16_t s1, int16_t s2, int16_t n1 = 0, int16_t n2 = 0) {
    tagACD_RootMember e;
    // The record is a plain local, so it is initialised first and the fields under test are set on
    // top.
    acmdRouteEndInit(&e);
    e.sheet = sheet;
    e.runKind = kind;
    e.endState = state;
    e.size = size(s1, s2);
    // Left at 0 unless a row gives the end a separate run size.
    e.runSize = size(n1, n2);
    return e;
  }
  // The ends and the run size come in by value, so the call works on copies and a test can use the
  // same records again, as the section test does. Inside this fixture the name hides the codeOf
  // that takes a drawn member.
  uint8_t codeOf(tagACD_RootMember a, tagACD_RootMember b, uint8_t runKind, tagACD_RouteSize run, uint8_t type,
                 int plan = BGB_PLAN_VIEW) {
    return acmdRouteSizeAlignCode(&a, nullptr, &b, nullptr, runKind, &run, type, plan);
  }
};

TEST_F(Measures, SizeComparisonCodes) {
  struct Case {
    // As the row labels show, kind 0 is rectangular, 1 round and 2 pipe, and state 2 is an end on
    // a member's side. The g and o columns go to the two take-off settings, and newA becomes the
    // first run size of end A.
    const char* what;
    uint8_t runKind, kindA, stateA, kindB, stateB, type, g, o;
    int16_t run1, run2, a1, a2, b1, b2, newA;
    uint8_t expect;
  };
  // Under type 3 with open rectangular ends a match at A counts 2 and one at B counts 1: run 400
  // against 400 and 500 gives 2. Type 2 gives 0 for those same sizes, and 3 when neither end
  // matches. For a side end A the setting g matters: run 600 with newA 400 gives 0 under g 0 but 1
  // under g 1.
  const Case cases[] = {
      {"rect sides both, any size", 0, 0, 2, 0, 2, 3, 0, 0, 100, 100, 400, 300, 400, 300, 0, 3},
      {"rect sides both, type 9 too", 0, 0, 2, 0, 2, 9, 0, 0, 400, 300, 400, 300, 400, 300, 0, 3},
      {"rect open ends, type 2, only A equal: AND", 0, 0, 1, 0, 1, 2, 0, 0, 400, 300, 400, 300, 500, 300, 0, 0},
      {"rect open ends, type 2, neither equal", 0, 0, 1, 0, 1, 2, 0, 0, 400, 300, 600, 300, 500, 300, 0, 3},
      {"rect open ends, type 3, only A equal", 0, 0, 1, 0, 1, 3, 0, 0, 400, 300, 400, 300, 500, 300, 0, 2},
      {"rect open ends, type 4: side A fixed", 0, 0, 1, 0, 3, 4, 0, 0, 400, 300, 400, 300, 400, 300, 0, 1},
      {"round run, rect open ends, type 4, all equal: TT", 1, 0, 1, 0, 1, 4, 0, 0, 400, 0, 400, 300, 400, 300, 0,
       1},
      {"rect side A, g 0, 600 = 400 + 200", 0, 0, 2, 0, 1, 2, 0, 0, 600, 300, 900, 300, 600, 300, 400, 0},
      {"rect side A, g 1, 600 against 400", 0, 0, 2, 0, 1, 2, 1, 0, 600, 300, 900, 300, 600, 300, 400, 1},
      {"rect side A, g 2", 0, 0, 2, 0, 1, 2, 2, 0, 600, 300, 600, 300, 600, 300, 600, 1},
      {"rect side A, other g: own size", 0, 0, 2, 0, 1, 2, 5, 0, 600, 300, 600, 300, 600, 300, 0, 0},
      {"rect side A, type 3: side A 1", 0, 0, 2, 0, 1, 3, 0, 0, 600, 300, 600, 300, 600, 300, 400, 1},
      {"rect run, round end B on its side: min(cB, K)", 0, 0, 1, 1, 2, 3, 0, 0, 400, 500, 400, 300, 400, 0, 0, 0},
      {"rect run, round end B on its side, smaller", 0, 0, 1, 1, 2, 3, 0, 0, 400, 500, 400, 300, 250, 0, 0, 2},
      {"rect run, round A on its side: min(dA, K)", 0, 1, 2, 0, 1, 2, 0, 0, 300, 500, 300, 0, 300, 300, 0, 0},
      {"rect run, round A on its side, K smaller", 0, 1, 2, 0, 1, 2, 0, 0, 300, 200, 300, 0, 300, 300, 0, 1},
      {"rect run, two round sides", 0, 1, 2, 1, 2, 4, 0, 0, 300, 200, 150, 0, 200, 0, 0, 3},
      {"round run, round A open, rect B side, o set", 1, 1, 1, 0, 2, 2, 0, 1, 200, 0, 200, 0, 300, 200, 0, 2},
      {"round run, round A open, rect B side, o 0: new size + 200", 1, 1, 3, 0, 2, 3, 0, 0, 200, 0, 200, 0, 300, 200,
       0, 0},
      {"round run, rect A side, round B: side B 0", 1, 0, 2, 1, 1, 2, 0, 0, 500, 0, 300, 200, 999, 0, 300, 0},
      {"round run, two round ends: 0", 1, 1, 1, 1, 1, 3, 0, 0, 500, 0, 300, 0, 300, 0, 0, 0},
      {"a pipe end gives 0", 0, 2, 1, 0, 1, 3, 0, 0, 400, 300, 500, 300, 500, 300, 0, 0},
      {"type 5 gives 0", 0, 0, 1, 0, 1, 5, 0, 0, 400, 300, 500, 300, 500, 300, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both settings are written for every row, so no row depends on the one before it.
    shoki->general.rectTakeOff = c.g;
    shoki->general.roundTakeOff = c.o;
    const tagACD_RootMember a = end(c.kindA, c.stateA, c.a1, c.a2, c.newA, 0);
    const tagACD_RootMember b = end(c.kindB, c.stateB, c.b1, c.b2);
    EXPECT_EQ(codeOf(a, b, c.runKind, size(c.run1, c.run2), c.type), c.expect);
  }
}

TEST_F(Measures, ASectionComparesHeights) {
  // In a section the rectangular run's size across is its height, and so is a rectangular end's.
  const tagACD_RootMember a = end(0, 1, 999, 300);
  const tagACD_RootMember b = end(0, 1, 400, 250);
  // Heights are compared here: A's 300 equals the run's 300 and B's 250 does not, so only A's 2 is
  // set.
  EXPECT_EQ(codeOf(a, b, 0, size(400, 300), 3, BGB_PLAN_SECTION), 2);
  // The same records in plan compare widths: A's 999 misses the run's 400 and B's 400 meets it,
  // which turns the code round to 1.
  EXPECT_EQ(codeOf(a, b, 0, size(400, 300), 3, BGB_PLAN_VIEW), 1);
}

TEST_F(Measures, AlignmentOffsets) {
  B_FigNode* member = rectDuct({0, 0, 0}, {1000, 0, 0});
  struct Case {
    const char* what;
    uint8_t runKind, kindA, stateA, kindB, stateB, o;
    int16_t run1, run2, a1, newA, b1;
    double expectA, expectB;
  };
  // In the first row the run is 400 wide, so A gets (600 - 400) / 2 = 100 and B gets (300 - 400) /
  // 2 = -50. A rectangular side end gives minus half the run, -200. The round side of 500 gives
  // (400 - 500) / 2 = -50, while the one of 250, below the run's height of 300, gives 0.
  const Case cases[] = {
      {"ends at their ends: half the size difference", 0, 0, 1, 0, 3, 0, 400, 300, 600, 0, 300, 100, -50},
      {"rect run, rect end on its side", 0, 0, 2, 0, 1, 0, 400, 300, 600, 0, 400, -200, 0},
      {"round run, rect side, allowance on", 1, 0, 2, 1, 1, 0, 200, 0, 600, 400, 200, 200, 0},
      {"round run, rect side, allowance off", 1, 0, 2, 1, 1, 1, 200, 0, 600, 400, 200, 0, 0},
      {"round run, round side", 1, 1, 2, 1, 1, 0, 200, 0, 500, 0, 300, 0, 0},
      {"rect run, round side wider than the run", 0, 1, 2, 0, 1, 0, 400, 300, 500, 0, 400, -50, 0},
      {"rect run, round side narrower than the height", 0, 1, 2, 0, 1, 0, 400, 300, 250, 0, 400, 0, 0},
      {"pipe run: none", 2, 0, 1, 0, 1, 0, 400, 300, 600, 0, 300, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shoki->general.roundTakeOff = c.o;
    tagACD_RootMember a = end(c.kindA, c.stateA, c.a1, 300, c.newA, 0);
    tagACD_RootMember b = end(c.kindB, c.stateB, c.b1, 300);
    // The offsets are written only when B has a member, as the check after the loop shows.
    b.node = member;
    // No row expects 77, so an expected 0 proves that the function wrote it, for the pipe run too.
    double oa = 77, ob = 77;
    const tagACD_RouteSize run = size(c.run1, c.run2);
    acmdRouteEndAlignOffsets(&a, &b, c.runKind, &run, &oa, &ob);
    EXPECT_DOUBLE_EQ(oa, c.expectA);
    EXPECT_DOUBLE_EQ(ob, c.expectB);
  }
  // B without a member: nothing is written.
  tagACD_RootMember a = end(0, 1, 600, 300), b = end(0, 1, 300, 300);
  double oa = 77, ob = 77;
  const tagACD_RouteSize run = size(400, 300);
  acmdRouteEndAlignOffsets(&a, &b, 0, &run, &oa, &ob);
  EXPECT_EQ(oa, 77);
  EXPECT_EQ(ob, 77);
}

TEST_F(Measures, EndPairOrder) {
  tagACD_RootMember a = end(0, 1, 400, 300), b = end(0, 1, 400, 300);
  a.seg = {{0, 0, 100}, {500, 0, 100}};
  b.seg = {{2000, 0, 700}, {1500, 0, 800}};
  b.seg2 = b.seg;
  // B's figure axis starts equal to its segment, so a lift applied to one and not the other would
  // show.
  b.figAxis = b.seg;
  const tagACD_RootMember keepA = a, keepB = b;
  struct Case {
    uint8_t order;
    double dz;
    bool firstIsB;
    double height, firstEndZ;
  };
  // An odd order puts B first. Orders 0 and 1 take the height from the first end, 2 and 3 from the
  // second, read at the segment's far point: B gives 800, not its start's 700. With dz 50, order 1
  // gives 800 + 50 = 850, while order 0 stays at 100.
  const Case cases[] = {{0, 0, false, 100, 100}, {1, 0, true, 800, 800}, {2, 0, false, 800, 100},
                        {3, 0, true, 100, 800},  {1, 50, true, 850, 850}, {0, 50, false, 100, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "order " << int(c.order) << " dz " << c.dz);
    tagACD_RootMember first, second;
    double h = 0;
    acmdRouteOrderEndPair(&a, &b, &first, &second, &h, c.order, c.dz);
    EXPECT_DOUBLE_EQ(h, c.height);
    EXPECT_DOUBLE_EQ(first.seg.e.z, c.firstEndZ);
    // The start x tells the records apart: 2000 is B's and 0 is A's.
    EXPECT_DOUBLE_EQ(first.seg.s.x, c.firstIsB ? 2000 : 0);
    // When B leads, dz lifts both copies: B's figure axis goes from 800 to 850 and A's end from
    // 100 to 150.
    if (c.dz != 0 && c.firstIsB) {
      EXPECT_DOUBLE_EQ(first.figAxis.e.z, 850);
      EXPECT_DOUBLE_EQ(second.seg.e.z, 150);
    }
    // A and B themselves are as they were.
    EXPECT_EQ(std::memcmp(&a.seg, &keepA.seg, sizeof(tagRVCT3) * 2), 0);
    EXPECT_EQ(std::memcmp(&b.figAxis, &keepB.figAxis, sizeof(tagRVCT3)), 0);
    // The lift must stay in the copies; if it reached B itself, the later rows would start from
    // 850.
    EXPECT_DOUBLE_EQ(b.seg.e.z, 800);
  }
}

TEST_F(Measures, PlanCrossingSide) {
  struct Case {
    const char* what;
    tagRVCT3 a, b;
    int expect;
  };
  // The result depends on where A's line meets B, seen from B's start: 1 for a crossing ahead, 2
  // for one at the start itself, 0 for none. In the second row B runs from x = 500 to 600 and A
  // lies at x = 0, behind it, hence 0.
  const Case cases[] = {
      {"ahead of B's start", {{0, -100, 0}, {0, 100, 0}}, {{-500, 0, 50}, {500, 0, 0}}, 1},
      {"B does not reach A", {{0, -100, 0}, {0, 100, 0}}, {{500, 0, 0}, {600, 0, 0}}, 0},
      {"at B's start", {{0, -100, 0}, {0, 100, 0}}, {{0, 0, 0}, {600, 0, 0}}, 2},
      {"crossing on the segment, B pointing away from it", {{0, -100, 0}, {0, 100, 0}}, {{300, 0, 0}, {-500, 0, 0}},
       1},
      {"parallel: none", {{0, 0, 0}, {100, 0, 0}}, {{0, 10, 0}, {100, 10, 0}}, 0},
      {"overlapping along a stretch: none", {{0, 0, 0}, {100, 0, 0}}, {{50, 0, 0}, {200, 0, 0}}, 0},
      {"heights are ignored", {{0, -100, 500}, {0, 100, 500}}, {{-500, 0, 0}, {500, 0, 0}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new array for each row keeps earlier crossing points out; only the returned side is
    // checked, not the points.
    B_CXptArr xs;
    EXPECT_EQ(acmdRoutePlanCrossingSide(c.a, c.b, &xs), c.expect);
  }
}

}  // namespace
