// The corner plan of the re-layout and its side-end alignment, the leg at an end on a member's
// side, and the open far end, on end records of members in a drawing.
#include "relayout_fixture.h"
#include "../../support/route_reset.h"

namespace {

// Tests here write their end records by hand. The figures in the drawing supply the node, while
// lines, kinds and sizes come from the record, so a record's line may lie elsewhere than its
// figure.
class Plan : public RelayoutTest {
 protected:
  // Makes seg2 the same line walked back from the end, and takes figAxis from seg too. That suits
  // an end in line with its member; for an end on a member's side the caller must replace figAxis
  // with the member's own axis, as the side-end tests do.
  tagACD_RootMember end(B_FigNode* n, tagRVCT3 seg, uint8_t kind, uint8_t state, tagACD_RouteSize s) {
    tagACD_RootMember e;
    acmdRouteEndInit(&e);
    e.node = n;
    e.sheet = sheet;
    e.seg = seg;
    e.seg2 = {seg.e, seg.s};
    e.figAxis = seg;
    e.axisVectors.axisUp = {0, 0, 1};
    e.runKind = kind;
    e.endState = state;
    e.size = s;
    e.runSize = s;
    e.bendPt = seg.e;
    return e;
  }
  // Both records come by value and their lines are copied again, so nothing the planner writes
  // through its pointers reaches the caller's records. The height handed over is that of the first
  // end: 10 for the sloped pipe cases, 0 for the others.
  uint8_t plan(tagACD_RootMember a, tagACD_RootMember b, uint8_t runKind, tagACD_RouteSize s) {
    tagRVCT3 la = a.seg, lb = b.seg;
    return acmdRouteCornerPlan(&a, &la, &b, &lb, runKind, &s, a.seg.e.z, &acmdRootContext);
  }
};

TEST_F(Plan, CornerPlanCodes) {
  B_FigNode* m1 = rectDuct({0, 0, 0}, {1000, 0, 0}, 400, 200);
  B_FigNode* m2 = rectDuct({0, 5000, 0}, {1000, 5000, 0}, 400, 200);
  B_FigNode* r1 = straightOf("DSPID01STT", {0, 0, 0}, {1000, 0, 0}, 200, 3, false);
  B_FigNode* r2 = straightOf("DSPID01STT", {3000, 5000, 0}, {2000, 5000, 0}, 200, 3, false);
  ASSERT_TRUE(m1 && m2 && r1 && r2);
  // The reference direction is vertical. It is stored again for each case because the state reset
  // runs first.
  const tagRVCT3 up{{0, 0, 0}, {0, 0, 1}};
  // One size1 serves both ends and the run. kindA alone chooses the figures for both ends, whereas
  // kindB goes no further than the second record.
  struct Case {
    const char* what;
    bool members;
    tagRVCT3 segA, segB;
    uint8_t kindA, kindB, runKind, hold;
    int16_t size1;
    uint8_t expect;
  };
  // Neighbouring cases mostly differ in one input, so the code can be put down to it. The first
  // two share their lines and differ in having members (4 against 1); with a width of 400, a
  // spacing of 600 gives 1 and 800 gives 4; the sloped pair, rising 10 over 1000, differs in the
  // hold flag alone (3 against 4).
  const Case cases[] = {
      {"no members", false, {{0, 0, 0}, {1000, 0, 0}}, {{0, 600, 0}, {1000, 600, 0}}, 0, 0, 0, 0, 400, 4},
      {"stacked rectangular ends 600 apart", true, {{0, 0, 0}, {1000, 0, 0}}, {{0, 600, 0}, {1000, 600, 0}}, 0,
       0, 0, 0, 400, 1},
      {"stacked rectangular ends 800 apart", true, {{0, 0, 0}, {1000, 0, 0}}, {{0, 800, 0}, {1000, 800, 0}}, 0,
       0, 0, 0, 400, 4},
      {"stacked, heights differ", true, {{0, 0, 0}, {1000, 0, 0}}, {{0, 600, 5}, {1000, 600, 5}}, 0, 0, 0, 0,
       400, 4},
      {"level right angle to each other and to the reference", true, {{0, 0, 0}, {1000, 0, 0}},
       {{2000, -1000, 0}, {2000, 0, 0}}, 0, 0, 0, 0, 400, 3},
      {"sloped pipe end flattened for the test", true, {{0, 0, 0}, {1000, 0, 10}}, {{2000, -1000, 10}, {2000, 0, 10}},
       2, 2, 2, 0, 50, 3},
      {"sloped pipe end kept by the hold flag", true, {{0, 0, 0}, {1000, 0, 10}},
       {{2000, -1000, 10}, {2000, 0, 10}}, 2, 2, 2, 1, 50, 4},
      {"round ends facing, 10 apart sideways: two 45-degree elbows too long", true, {{0, 0, 0}, {1000, 0, 0}},
       {{3000, 10, 0}, {2000, 10, 0}}, 1, 1, 1, 0, 200, 1},
      {"round ends facing far apart sideways", true, {{0, 0, 0}, {1000, 0, 0}}, {{3000, 5000, 0}, {2000, 5000, 0}},
       1, 1, 1, 0, 200, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    routeResetState();
    acmdRootData.upAxis = up;
    acmdRootData.relayoutHold = c.hold;
    // A mark that no case expects back: finding 0 afterwards shows that the planner clears the leg
    // case itself, also when it answers 4.
    acmdRootData.legCase = 9;
    // Pipe cases (kind 2) count as not round here, so they use the rectangular figures and a
    // second size of 200.
    const bool round = c.kindA == 1;
    tagACD_RootMember a = end(c.members ? (round ? r1 : m1) : nullptr, c.segA, c.kindA, 1,
                              round ? size(c.size1, c.size1) : size(c.size1, 200));
    tagACD_RootMember b = end(c.members ? (round ? r2 : m2) : nullptr, c.segB, c.kindB, 1,
                              round ? size(c.size1, c.size1) : size(c.size1, 200));
    EXPECT_EQ(plan(a, b, c.runKind, a.size), c.expect);
    EXPECT_EQ(acmdRootData.legCase, 0);
  }
}

TEST_F(Plan, AlignmentOfEndsAtRightAnglesToTheReferenceAnd60DegreesApart) {
  B_FigNode* m1 = rectDuct({0, 0, 0}, {1000, 0, 0});
  B_FigNode* m2 = rectDuct({3000, 3000, 0}, {2000, 1000, 0});
  acmdRootData.upAxis = {{0, 0, 0}, {0, 0, 1}};
  tagACD_RootMember a = end(m1, {{0, 0, 0}, {1000, 0, 0}}, 0, 2, size(400, 300));
  // The second line runs 500 along x and 866.03 along y, a length of 1000 at 60 degrees to the
  // first, which lies along x. Both are level and so square to the vertical reference.
  tagACD_RootMember b = end(m2, {{2000, 0, 0}, {2500, 866.0254037844386, 0}}, 0, 2, size(400, 300));
  // The call gets pointers to the records, so copies are needed to show that the code 3 comes with
  // lines and records left where they were.
  const tagACD_RootMember keepA = a, keepB = b;
  tagRVCT3 la = a.seg, lb = b.seg;
  tagACD_RouteSize s = size(400, 300);
  EXPECT_EQ(acmdRouteAlignSideEnds(&a, &la, &b, &lb, 0, &s, 0, 2, &acmdRootContext), 3);
  EXPECT_LT(dist(la.e, keepA.seg.e), 1e-9);
  EXPECT_LT(dist(lb.e, keepB.seg.e), 1e-9);
  EXPECT_LT(dist(a.seg.s, keepA.seg.s), 1e-9);
  EXPECT_LT(dist(b.figAxis.e, keepB.figAxis.e), 1e-9);
}

TEST_F(Plan, SideEndLegs) {
  B_FigNode* pipe = straightOf("PIPEPSGP", {0, 0, 0}, {4000, 0, 0}, 50, 0, false);
  ASSERT_NE(pipe, nullptr);
  acmdRootData.upAxis = {{0, 0, 0}, {0, 0, 1}};
  const tagRVCT3 q0{{2000, 0, 0}, {2000, 1000, 0}};
  const tagRPT3 target{2000, 3000, 0};
  tagACD_RouteSize s = size(50);

  // An end that is not on a member's side: nothing changes, no counter is touched.
  {
    tagACD_RootMember e = end(pipe, {{2000, 0, 0}, {2000, 100, 0}}, 2, 1, size(50));
    // The pipe's own axis has to replace the one end() copied from the 100-long stub, since the
    // end lies halfway along the pipe.
    e.figAxis = {{0, 0, 0}, {4000, 0, 0}};
    tagRVCT3 q = q0;
    // Values set beforehand to be recognised afterwards: 4 and 7 must both survive a call that has
    // nothing to do.
    acmdRootData.kindVariant[3] = 4;
    acmdRootData.legCase = 7;
    acmdRouteSideEndLeg(&e, 2, &s, 0, &q, 0, &target, &acmdRootContext);
    EXPECT_LT(dist(q.s, q0.s) + dist(q.e, q0.e), 1e-9);
    EXPECT_EQ(acmdRootData.legCase, 7);
    EXPECT_EQ(acmdRootData.kindVariant[3], 4);
  }
  // fam4 is loaded into kindVariant[3] before the call and expected there again after it; z is the
  // height passed for the leg.
  struct Case {
    const char* what;
    uint8_t nearFlag;
    uint8_t fam4;
    double z;
    uint8_t legCase;
    bool unchanged;
  };
  const Case cases[] = {
      {"far path inside the member's height, family-4 counter 0", 0, 0, 0, ACD_LEG_STRAIGHT, true},
      {"near path at the end's height", 1, 0, 0, ACD_LEG_45_STRAIGHT, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    routeResetState();
    acmdRootData.upAxis = {{0, 0, 0}, {0, 0, 1}};
    acmdRootData.kindVariant[3] = c.fam4;
    tagACD_RootMember e = end(pipe, {{2000, 0, 0}, {2000, 100, 0}}, 2, 2, size(50));
    e.figAxis = {{0, 0, 0}, {4000, 0, 0}};
    tagRVCT3 q = q0;
    acmdRouteSideEndLeg(&e, 2, &s, c.z, &q, c.nearFlag, &target, &acmdRootContext);
    EXPECT_EQ(acmdRootData.legCase, c.legCase);
    EXPECT_EQ(acmdRootData.kindVariant[3], c.fam4);   // the counters are put back
    if (c.unchanged) {
      EXPECT_LT(dist(q.s, q0.s) + dist(q.e, q0.e), 1e-9);
    } else {
      // The leg leaves the line it was given some way along it, pointing along the bisector of
      // the line and the way to the foot of the target on the member's axis.
      EXPECT_NEAR(q.s.x, 2000, 1e-9);
      // The line given was 1000 long and began at y 0. A start further along it and a length of 1
      // show that it was replaced by a unit direction.
      EXPECT_GT(q.s.y, 0);
      EXPECT_NEAR(q.Length(), 1, 1e-9);
    }
  }
}

// The expected stub is 100 long and ends at the open point, its start lying beyond that point as
// seen from the run. With a slope of 0.01 the start drops by 100 * 0.01 = 1, from 50 to 49, but
// not when the stub lies across the start's line or the open point is at the start's height.
TEST_F(Plan, OpenFarEnd) {
  B_FigNode* m = rectDuct({0, 0, 0}, {1000, 0, 0});
  B_FigNode* p = straightOf("PIPEPSGP", {0, 0, 0}, {1000, 0, 0}, 50, 0, false);
  struct Case {
    const char* what;
    bool pipe;
    tagRPT3 open;
    double slope;
    tagRVCT3 expect;
  };
  const Case cases[] = {
      {"on the extension of the start's line", false, {2000, 0, 0}, 0, {{2100, 0, 0}, {2000, 0, 0}}},
      {"beside it", false, {2000, 1000, 0}, 0, {{2000, 1100, 0}, {2000, 1000, 0}}},
      {"pipe with a slope, the stub agreeing with the start", true, {2000, 0, 50}, 0.01, {{2100, 0, 49}, {2000, 0, 50}}},
      {"pipe with a slope, the stub across the start", true, {2000, 1000, 50}, 0.01,
       {{2000, 1100, 50}, {2000, 1000, 50}}},
      {"a level arrival takes no slope", true, {2000, 0, 0}, 0.01, {{2100, 0, 0}, {2000, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The start keeps 400 x 300 even as a pipe, so finding 50 at the far end proves that the size
    // is taken from the run and not from the start.
    tagACD_RootMember a = end(c.pipe ? p : m, {{0, 0, 0}, {1000, 0, 0}}, c.pipe ? 2 : 0, 1, size(400, 300));
    tagACD_RootMember b;
    acmdRouteEndInit(&b);
    // The open point is all the caller provides; the call fills in the state, the size and the
    // stub.
    b.seg.e = c.open;
    const tagACD_RouteSize s = c.pipe ? size(50) : size(400, 300);
    acmdRouteOpenFarEnd(&a, &b, &s, c.pipe ? 2 : 0, c.slope);
    EXPECT_EQ(b.node, nullptr);
    EXPECT_EQ(b.endState, ACD_END_POINT);
    EXPECT_EQ(b.size.size1, s.size1);
    EXPECT_LT(dist(b.seg.s, c.expect.s), 1e-9);
    EXPECT_LT(dist(b.seg.e, c.expect.e), 1e-9);
    // Unlike in end(), seg2 is not the reversed line here: it begins at the same outer point as
    // seg.
    EXPECT_LT(dist(b.seg2.s, c.expect.s), 1e-9);
  }
  // A rectangular start on a riser's side: its segment becomes a level stub towards the open
  // point, as long as the duct's width for a 90-degree turn of its up vector; the far end's
  // segment stays as it came.
  B_FigNode* riser = rectDuct({0, 0, 0}, {0, 0, 3000}, 400, 300);
  tagACD_RootMember a = end(riser, {{0, 0, 0}, {0, 0, 3000}}, 0, 2, size(400, 300));
  // With the up vector along x, a quarter turn gives the y direction. The open point lies 900 that
  // way, so the stub is expected towards +y, at the point's height of 1200.
  a.axisVectors.axisUp = {1, 0, 0};
  tagACD_RootMember b;
  acmdRouteEndInit(&b);
  // The start at 7,7,7 is a mark. The cases above had this point overwritten, while a start on a
  // riser's side must leave it alone.
  b.seg = {{7, 7, 7}, {100, 900, 1200}};
  const tagACD_RouteSize s = size(400, 300);
  acmdRouteOpenFarEnd(&a, &b, &s, 0, 0);
  EXPECT_LT(dist(a.seg.s, {0, 0, 1200}), 1e-9);
  EXPECT_LT(dist(a.seg.e, {0, 400, 1200}), 1e-9);
  EXPECT_LT(dist(b.seg.s, {7, 7, 7}), 1e-9);
}

}  // namespace

namespace {

// Each case departs in one field from a pipe's side with counter 3 and plan code 1, so each shows
// one condition that is enough for an answer of 0. That combination itself is not among the cases.
TEST_F(Plan, SideMeetPointAnswersNothingWithoutABranchLine) {
  B_FigNode* duct = rectDuct({0, 0, 0}, {4000, 0, 0});
  B_FigNode* pipe = straightOf("PIPEPSGP", {0, 0, 0}, {4000, 0, 0}, 50, 0, false);
  // Continued, this line would cross the member's axis at (3000, 0, 0), well inside its 4000
  // length, so an answer of 0 does not come from lines that miss each other.
  const tagRVCT3 line{{3000, 2000, 0}, {3000, 1000, 0}};
  struct Case {
    const char* what;
    bool round;
    uint8_t state, counter, planCode;
  };
  const Case cases[] = {
      {"a rectangular member's side", false, 2, 3, 1},
      {"a pipe's open end", true, 1, 3, 1},
      {"a pipe's side with the straight tee counter", true, 2, 0, 1},
      {"any geometry with the plan code 2", true, 2, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    routeResetState();
    // Must follow the reset, which would otherwise run over the counter the case asks for.
    acmdRootData.kindVariant[3] = c.counter;
    tagACD_RootMember e = end(c.round ? pipe : duct, {{2000, 0, 0}, {2000, 100, 0}}, c.round ? 2 : 0, c.state, size(50));
    e.figAxis = {{0, 0, 0}, {4000, 0, 0}};
    // Marks unlike any point of this layout, so that a write to the outputs shows even when the
    // answer is 0.
    tagRPT3 out{7, 7, 7};
    tagRVCT3 outLine{{7, 7, 7}, {7, 7, 7}};
    const tagACD_RouteSize s = size(50);
    EXPECT_EQ(acmdRouteSideMeetPoint(line, e, &acmdRootData, &s, &out, &outLine, c.planCode), 0);
    EXPECT_LT(dist(out, {7, 7, 7}), 1e-12);   // the outputs are untouched
    EXPECT_LT(dist(outLine.e, {7, 7, 7}), 1e-12);
  }
}

}  // namespace
