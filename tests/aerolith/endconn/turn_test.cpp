// The end-connection handlers on a drawing: the right-angle turn at the level and the two-elbow
// offset, read back member by member with their joins.
#include <optional>

#include "endconn_fixture.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "drawing_view.h"

namespace {

class Turn : public EndConnDrawing {
 protected:
  // The port of a member nearest to a point.
  // The port of the figure nearest the point (none when it has no ports).
  std::optional<hs::test::PortView> portNear(B_FigNode* n, const tagRPT3& p) {
    std::optional<hs::test::PortView> best;
    for (const hs::test::PortView& q : hs::test::portsOf(n))
      if (!best || dist(q.pos, p) < dist(best->pos, p)) best = q;
    return best;
  }
};

// A riser met at its top: the run rises to the level, turns there with a 90-degree elbow and
// goes on to the picked point.
TEST_F(Turn, RiserTurnsAtTheLevel) {
  B_FigNode* riser = straight({{1000, 0, -1000}, {1000, 0, 0}}, ACD_RUN_PIPE, size(50));
  ASSERT_NE(riser, nullptr);
  endAt(riser, ACD_RUN_PIPE, ACD_END_OPEN, size(50));
  state.upAxis = {{1000, 0, -1000}, {1000, 0, 0}};
  tagRVCT3 seg{{1000, 0, -1000}, {1000, 0, 0}};
  tagRPT3 normal{0, 0, 1};
  tagACD_RouteSize run = size(50);
  const tagRPT pick{3000, 0};
  B_CListForm f1, f2;
  mark();
  acmdRouteEndTurnAtLevel(acmdRootContext, sheet, &seg, &normal, &pick, 1000, 11, &f1, ACD_RUN_PIPE, 0, 0, &end, &run,
                          0, 0, &f2, 0);
  const std::vector<B_FigNode*> made = added();
  ASSERT_EQ(made.size(), 3u);
  B_FigNode *elbow = nullptr, *up = nullptr, *on = nullptr;
  for (B_FigNode* n : made) {
    if (codeOf(n).substr(4, 3) == "T91")
      elbow = n;
    else if (accFigPoints(n)[1].z > accFigPoints(n)[0].z + 1)
      up = n;
    else
      on = n;
  }
  ASSERT_TRUE(elbow && up && on);
  // The elbow's corner lies on the riser's line at the level.
  EXPECT_LT(dist(accFigPoints(elbow)[0], {1000, 0, 1000}), 1e-6);
  // The riser piece climbs from the member's top to the elbow, the run goes on at the level to
  // the picked point, all of the run's size.
  EXPECT_LT(dist(accFigPoints(up)[0], {1000, 0, 0}), 1e-6);
  EXPECT_LT(dist(accFigPoints(on)[1], {3000, 0, 1000}), 1e-6);
  for (B_FigNode* n : made) {
    EXPECT_EQ(codeOf(n).substr(0, 4), n == elbow ? "JNEJ" : "PIPE");
    for (const hs::test::PortView& p : hs::test::portsOf(n)) EXPECT_EQ(p.size[0], 50);
    expectJoinedPortsMeet(n);
  }
  EXPECT_EQ(joinedPorts(up), 2u);
  EXPECT_EQ(joinedPorts(elbow), 2u);
  EXPECT_EQ(joinedPorts(on), 1u);
  EXPECT_EQ(joinedPorts(riser), 1u);
  // The segment handed back is the last piece, the normal the vertical.
  EXPECT_LT(dist(seg.e, {3000, 0, 1000}), 1e-6);
  EXPECT_LT(dist(normal, {0, 0, 1}), 1e-12);
}

// A riser falling from a connection point of piping (no member there) gets a fire damper at its
// top, then the straight down to the elbow at the level.
TEST_F(Turn, FallingRiserFromAConnectionPointGetsAFireDamper) {
  acmdRouteEndInit(&end);
  end.runKind = ACD_RUN_PIPE;
  end.endState = ACD_END_POINT;
  end.size = size(50);
  end.sheet = sheet;
  state.upAxis = {{1000, 0, 1000}, {1000, 0, 0}};
  tagRVCT3 seg{{1000, 0, 1000}, {1000, 0, 0}};
  tagRPT3 normal{0, 0, 1};
  tagACD_RouteSize run = size(50);
  const tagRPT pick{3000, 0};
  B_CListForm f1, f2;
  mark();
  acmdRouteEndTurnAtLevel(acmdRootContext, sheet, &seg, &normal, &pick, -1000, 11, &f1, ACD_RUN_PIPE, 0, 0, &end, &run,
                          0, 0, &f2, 0);
  B_FigNode *damper = nullptr, *elbow = nullptr;
  for (B_FigNode* n : added()) {
    if (codeOf(n) == "ZFDRTCOA00") damper = n;
    if (codeOf(n).substr(4, 3) == "T91") elbow = n;
  }
  ASSERT_NE(damper, nullptr);
  ASSERT_NE(elbow, nullptr);
  EXPECT_EQ(added().size(), 4u);
  EXPECT_LT(dist(portNear(damper, {1000, 0, 0})->pos, {1000, 0, 0}), 1e-6);
  EXPECT_LT(dist(accFigPoints(elbow)[0], {1000, 0, -1000}), 1e-6);
  for (B_FigNode* n : added()) expectJoinedPortsMeet(n);
  EXPECT_EQ(joinedPorts(damper), 1u);
  EXPECT_EQ(joinedPorts(elbow), 2u);
}

// A segment at right angles to the reference segment: the two-elbow offset rises by the level
// and turns onto the direction of the picked point.
TEST_F(Turn, OffsetRisesWithTwoElbows) {
  B_FigNode* pipe = straight({{0, 0, 0}, {0, 1000, 0}}, ACD_RUN_PIPE, size(50));
  endAt(pipe, ACD_RUN_PIPE, ACD_END_POINT, size(50));
  state.upAxis = {{-1000, 0, 0}, {0, 0, 0}};
  tagRVCT3 seg{{0, 0, 0}, {0, 1000, 0}};
  tagRPT3 normal{0, 0, 1};
  tagACD_RouteSize run = size(50);
  const tagRPT pick{1000, 1000};
  B_CListForm f1, f2;
  mark();
  acmdRouteEndTurnAtLevel(acmdRootContext, sheet, &seg, &normal, &pick, 500, 1, &f1, ACD_RUN_PIPE, 0, 0, &end, &run, 0,
                          0, &f2, 0);
  const std::vector<B_FigNode*> made = added();
  ASSERT_EQ(made.size(), 4u);
  std::vector<B_FigNode*> elbows, pieces;
  for (B_FigNode* n : made) (codeOf(n).substr(4, 3) == "T91" ? elbows : pieces).push_back(n);
  ASSERT_EQ(elbows.size(), 2u);
  ASSERT_EQ(pieces.size(), 2u);
  // The first elbow sits on the member's end and turns up, the second 500 higher turns along x.
  const std::optional<hs::test::PortView> atMember = portNear(elbows[0], {0, 1000, 0});
  EXPECT_LT(dist(atMember->pos, {0, 1000, 0}), 1e-6);
  EXPECT_EQ(atMember->partner, pipe->id);
  EXPECT_NEAR(accFigPoints(elbows[1])[0].z - accFigPoints(elbows[0])[0].z, 500, 1e-6);
  for (B_FigNode* n : made) {
    for (const hs::test::PortView& p : hs::test::portsOf(n)) EXPECT_EQ(p.size[0], 50);
    expectJoinedPortsMeet(n);
  }
  EXPECT_EQ(joinedPorts(elbows[0]), 2u);
  EXPECT_EQ(joinedPorts(elbows[1]), 2u);
  // The leg is vertical; the run goes on at the raised level towards the picked point.
  B_FigNode* leg = std::fabs(accFigPoints(pieces[0])[0].z - accFigPoints(pieces[0])[1].z) > 1 ? pieces[0] : pieces[1];
  B_FigNode* on = leg == pieces[0] ? pieces[1] : pieces[0];
  EXPECT_NEAR(accFigPoints(leg)[0].x, accFigPoints(leg)[1].x, 1e-6);
  EXPECT_NEAR(accFigPoints(leg)[0].y, accFigPoints(leg)[1].y, 1e-6);
  EXPECT_NEAR(accFigPoints(on)[1].x, 1000, 0.5);
  EXPECT_NEAR(accFigPoints(on)[1].z, 500, 1e-6);
  EXPECT_NEAR(seg.e.z, 500, 1e-6);
}

// Re-laid with a move vector along the segment: the offset's elbows move on by it and a straight
// fills the gap from the member's end to the first elbow.
TEST_F(Turn, RelaidOffsetMovesOnAndFillsTheGap) {
  B_FigNode* pipe = straight({{0, 0, 0}, {0, 1000, 0}}, ACD_RUN_PIPE, size(50));
  endAt(pipe, ACD_RUN_PIPE, ACD_END_POINT, size(50));
  state.upAxis = {{-1000, 0, 0}, {0, 0, 0}};
  state.moveVec = {0, 200, 0};
  tagRVCT3 seg{{0, 0, 0}, {0, 1000, 0}};
  tagRPT3 normal{0, 0, 1};
  tagACD_RouteSize run = size(50);
  const tagRPT pick{1000, 1200};
  B_CListForm f1, f2;
  mark();
  acmdRouteEndTurnAtLevel(acmdRootContext, sheet, &seg, &normal, &pick, 500, 1, &f1, ACD_RUN_PIPE, 0, 0, &end, &run, 1,
                          0, &f2, 0);
  std::vector<B_FigNode*> elbows, pieces;
  for (B_FigNode* n : added()) (codeOf(n).substr(4, 3) == "T91" ? elbows : pieces).push_back(n);
  ASSERT_EQ(elbows.size(), 2u);
  const std::optional<hs::test::PortView> first = portNear(elbows[0], {0, 1200, 0});
  EXPECT_LT(dist(first->pos, {0, 1200, 0}), 1e-6);
  B_FigNode* gap = nullptr;
  for (B_FigNode* n : pieces)
    if (dist(accFigPoints(n)[0], {0, 1000, 0}) < 1e-6) gap = n;
  ASSERT_NE(gap, nullptr);
  EXPECT_LT(dist(accFigPoints(gap)[1], first->pos), 1e-6);
  for (B_FigNode* n : added()) expectJoinedPortsMeet(n);
  EXPECT_EQ(joinedPorts(gap), 2u);
}

// The 45-degree turn at a member's end: the elbow sits on the member's end and the run leaves at
// 45 degrees, clockwise for turn side 3 and counter-clockwise for turn side 1.
TEST_F(Turn, FortyFiveDegreeTurnBySide) {
  for (int turnSide : {3, 1}) {
    SCOPED_TRACE(turnSide);
    fresh();
    B_FigNode* pipe = straight({{0, 0, 0}, {1000, 0, 0}}, ACD_RUN_PIPE, size(50));
    endAt(pipe, ACD_RUN_PIPE, ACD_END_POINT, size(50));
    state.upAxis = {{0, 0, 0}, {1000, 0, 0}};
    tagRVCT3 seg{{0, 0, 0}, {1000, 0, 0}};
    tagRPT3 normal{0, 0, 1};
    tagACD_RouteSize run = size(50);
    const double sy = turnSide == 3 ? -1 : 1;
    const tagRPT pick{3000, 2000 * sy};
    B_CListForm f1, f2;
    mark();
    acmdRouteEndTurn45(acmdRootContext, sheet, &seg, &normal, &pick, 0, 0, &f1, ACD_RUN_PIPE, 0, turnSide, 0, &end,
                       &run, 0, 0, &f2, 0);
    const std::vector<B_FigNode*> made = added();
    ASSERT_EQ(made.size(), 2u);
    B_FigNode* elbow = codeOf(made[0]).substr(4, 3) == "T41" ? made[0] : made[1];
    B_FigNode* on = elbow == made[0] ? made[1] : made[0];
    EXPECT_EQ(codeOf(elbow).substr(4, 3), "T41");
    const std::optional<hs::test::PortView> atMember = portNear(elbow, {1000, 0, 0});
    EXPECT_LT(dist(atMember->pos, {1000, 0, 0}), 1e-6);
    EXPECT_EQ(atMember->partner, pipe->id);
    const std::vector<tagRPT3> op = accFigPoints(on);
    const tagRPT3 d = op[1].Sub(op[0]);
    EXPECT_NEAR(d.y / d.x, sy, 1e-6);
    EXPECT_GT(d.x, 0);
    for (B_FigNode* n : made) {
      for (const hs::test::PortView& p : hs::test::portsOf(n)) EXPECT_EQ(p.size[0], 50);
      expectJoinedPortsMeet(n);
    }
    EXPECT_EQ(joinedPorts(elbow), 2u);
  }
}

// Class 4: the 45-degree turn in plan, then a 45-degree offset that climbs to the level; the
// diagonal measures √2 × 800 between the second and the third fitting's corners, so the run
// arrives 800 higher.
TEST_F(Turn, FortyFiveDegreeTurnWithOffsetToTheLevel) {
  B_FigNode* pipe = straight({{0, 0, 0}, {1000, 0, 0}}, ACD_RUN_PIPE, size(50));
  endAt(pipe, ACD_RUN_PIPE, ACD_END_POINT, size(50));
  state.upAxis = {{0, 0, 0}, {1000, 0, 0}};
  tagRVCT3 seg{{0, 0, 0}, {1000, 0, 0}};
  tagRPT3 normal{0, 0, 1};
  tagACD_RouteSize run = size(50);
  const tagRPT pick{4000, -3000};
  B_CListForm f1, f2;
  mark();
  acmdRouteEndTurn45(acmdRootContext, sheet, &seg, &normal, &pick, 800, 4, &f1, ACD_RUN_PIPE, 0, 3, 0, &end, &run, 0, 0,
                     &f2, 0);
  std::vector<B_FigNode*> elbows, pieces;
  for (B_FigNode* n : added()) (codeOf(n).substr(4, 3) == "T41" ? elbows : pieces).push_back(n);
  ASSERT_EQ(elbows.size(), 3u);
  ASSERT_GE(pieces.size(), 1u);
  // In the order they were made: the turn in plan on the member's end, up, and back.
  EXPECT_EQ(portNear(elbows[0], {1000, 0, 0})->partner, pipe->id);
  const tagRPT3 c2 = accFigPoints(elbows[1])[0], c3 = accFigPoints(elbows[2])[0];
  EXPECT_NEAR(c2.z, 0, 1e-6);
  EXPECT_NEAR(c3.z, 800, 1e-6);
  EXPECT_NEAR(dist(c3, c2), std::sqrt(2.0) * 800, 1e-6);
  for (B_FigNode* n : added()) {
    for (const hs::test::PortView& p : hs::test::portsOf(n)) EXPECT_EQ(p.size[0], 50);
    expectJoinedPortsMeet(n);
  }
  EXPECT_EQ(joinedPorts(elbows[0]), 2u);
  EXPECT_EQ(joinedPorts(elbows[1]), 2u);
  EXPECT_EQ(joinedPorts(elbows[2]), 2u);
  // The run goes on at the level, along the 45-degree leg.
  EXPECT_NEAR(seg.s.z, c3.z, 1e-6);
  EXPECT_NEAR(seg.e.z, c3.z, 1e-6);
  EXPECT_NEAR((seg.e.y - seg.s.y) / (seg.e.x - seg.s.x), -1, 1e-6);
}

// Joined directly at the member's open end: the member is laid back so that the elbow's port
// meets its end, for the 45-degree, any-angle and right-angle turns and the two-elbow offset.
TEST_F(Turn, DirectJoinLaysTheMemberBackToTheElbow) {
  for (int handler = 0; handler < 4; ++handler) {
    SCOPED_TRACE(handler);
    fresh();
    B_FigNode* pipe = straight({{0, 0, 0}, {1000, 0, 0}}, ACD_RUN_PIPE, size(50));
    endAt(pipe, ACD_RUN_PIPE, ACD_END_OPEN, size(50));
    tagRVCT3 seg{{0, 0, 0}, {1000, 0, 0}};
    tagRPT3 normal{0, 0, 1};
    tagACD_RouteSize run = size(50);
    B_CListForm f1, f2;
    mark();
    if (handler == 0) {
      state.upAxis = seg;
      const tagRPT pick{3000, -2000};
      acmdRouteEndTurn45(acmdRootContext, sheet, &seg, &normal, &pick, 0, 0, &f1, ACD_RUN_PIPE, 0, 3, 0, &end, &run, 0,
                         0, &f2, 0);
    } else if (handler == 1) {
      state.upAxis = seg;
      const tagRPT pick{3000, 1000};
      acmdRouteEndTurnAny(acmdRootContext, sheet, &seg, &normal, &pick, 0, 0, &f1, ACD_RUN_PIPE, 0, 3, 0, &end, &run, 0,
                          0, &f2, 0);
    } else if (handler == 2) {
      state.upAxis = seg;
      const tagRPT pick{1000, 2000};
      acmdRouteEndTurnAtLevel(acmdRootContext, sheet, &seg, &normal, &pick, 0, 0, &f1, ACD_RUN_PIPE, 0, 0, &end, &run,
                              0, 0, &f2, 0);
    } else {
      state.upAxis = {{0, -1000, 0}, {0, 0, 0}};
      const tagRPT pick{1000, 2000};
      acmdRouteEndTurnAtLevel(acmdRootContext, sheet, &seg, &normal, &pick, 500, 1, &f1, ACD_RUN_PIPE, 0, 0, &end, &run,
                              0, 0, &f2, 0);
    }
    B_FigNode* elbow = nullptr;
    for (B_FigNode* n : added())
      if (!elbow && codeOf(n).substr(0, 4) == "JNEJ") elbow = n;
    ASSERT_NE(elbow, nullptr);
    ASSERT_TRUE(bfigIsAlive(pipe));
    EXPECT_LT(dist(accFigPoints(pipe)[0], {0, 0, 0}), 1e-6);
    EXPECT_LT(accFigPoints(pipe)[1].x, 1000 - 1);
    EXPECT_EQ(portNear(elbow, accFigPoints(pipe)[1])->partner, pipe->id);
    for (B_FigNode* n : added()) expectJoinedPortsMeet(n);
    expectJoinedPortsMeet(pipe);
    EXPECT_EQ(joinedPorts(elbow), 2u);
  }
}

// A turn at any angle: one elbow of that angle on the member's end, the run going on towards the
// picked point.
TEST_F(Turn, AnyAngleTurnAimsAtThePick) {
  for (double deg : {30.0, -60.0, 120.0}) {
    SCOPED_TRACE(deg);
    fresh();
    B_FigNode* pipe = straight({{0, 0, 0}, {1000, 0, 0}}, ACD_RUN_PIPE, size(50));
    endAt(pipe, ACD_RUN_PIPE, ACD_END_POINT, size(50));
    state.upAxis = {{0, 0, 0}, {1000, 0, 0}};
    tagRVCT3 seg{{0, 0, 0}, {1000, 0, 0}};
    tagRPT3 normal{0, 0, 1};
    tagACD_RouteSize run = size(50);
    const double r = deg * M_PI / 180;
    const tagRPT pick{1000 + 2000 * std::cos(r), 2000 * std::sin(r)};
    B_CListForm f1, f2;
    mark();
    acmdRouteEndTurnAny(acmdRootContext, sheet, &seg, &normal, &pick, 0, 0, &f1, ACD_RUN_PIPE, 0, 3, 0, &end, &run, 0,
                        0, &f2, 0);
    const std::vector<B_FigNode*> made = added();
    ASSERT_EQ(made.size(), 2u);
    B_FigNode* elbow = codeOf(made[0]).substr(4, 3) == "TX1" ? made[0] : made[1];
    B_FigNode* on = elbow == made[0] ? made[1] : made[0];
    EXPECT_EQ(codeOf(elbow).substr(4, 3), "TX1");
    const std::optional<hs::test::PortView> atMember = portNear(elbow, {1000, 0, 0});
    EXPECT_LT(dist(atMember->pos, {1000, 0, 0}), 1e-6);
    EXPECT_EQ(atMember->partner, pipe->id);
    // The run leaves in the direction of the picked point as seen from the one-unit lead-out
    // beyond the member's end.
    const std::vector<tagRPT3> op = accFigPoints(on);
    const tagRPT3 d = op[1].Sub(op[0]);
    EXPECT_NEAR(std::atan2(d.y, d.x), std::atan2(pick.y, pick.x - 1001), 1e-6);
    for (B_FigNode* n : made) {
      for (const hs::test::PortView& p : hs::test::portsOf(n)) EXPECT_EQ(p.size[0], 50);
      expectJoinedPortsMeet(n);
    }
    EXPECT_EQ(joinedPorts(elbow), 2u);
  }
}

// On a section sheet the aim is measured in the section's frame. A right-side section turns its
// frame about Y by its line's plan angle: along a line in y, a segment along x stands upright
// there and an aim off it climbs, so the turn is a square one (a 90-degree elbow); a front
// section along x leaves the aim level and the elbow of any angle.
TEST_F(Turn, SectionSheetAsksForASquareTurn) {
  struct Case {
    const char* what;
    int32_t sectionKind;   // 0: a plan
    tagRVCT3 line;
    const char* kind;
  } cases[] = {
      {"plan", 0, {}, "TX1"},
      {"front section", 1, {{0, 0, 0}, {1000, 0, 0}}, "TX1"},
      {"right-side section", 2, {{0, 0, 0}, {0, 1000, 0}}, "T91"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    if (c.sectionKind) {
      zum->side.SetKindOfPlan(BGB_PLAN_SECTION);
      tagBGB_Danmen dm;
      dm.kind = c.sectionKind;
      dm.axis = c.line;
      zum->side.SetDanmenInf(&dm);
    }
    B_FigNode* pipe = straight({{0, 0, 0}, {1000, 0, 0}}, ACD_RUN_PIPE, size(50));
    endAt(pipe, ACD_RUN_PIPE, ACD_END_POINT, size(50));
    state.upAxis = {{0, 0, 0}, {1000, 0, 0}};
    tagRVCT3 seg{{0, 0, 0}, {1000, 0, 0}};
    tagRPT3 normal{0, 0, 1};
    tagACD_RouteSize run = size(50);
    const double r = 30 * M_PI / 180;
    const tagRPT pick{1000 + 2000 * std::cos(r), 2000 * std::sin(r)};
    B_CListForm f1, f2;
    mark();
    acmdRouteEndTurnAny(acmdRootContext, sheet, &seg, &normal, &pick, 0, 0, &f1, ACD_RUN_PIPE, 0, 3, 0, &end, &run, 0,
                        0, &f2, 0);
    bool found = false;
    for (B_FigNode* n : added()) found = found || codeOf(n).substr(4, 3) == c.kind;
    EXPECT_TRUE(found);
  }
}

// Class 4 at any angle: a 45-degree elbow rolled out of the plan so that it points at the picked
// point and climbs, and an elbow of any angle back to the level 500 higher.
TEST_F(Turn, AnyAngleRolledOffsetToTheLevel) {
  B_FigNode* pipe = straight({{0, 0, 0}, {1000, 0, 0}}, ACD_RUN_PIPE, size(50));
  endAt(pipe, ACD_RUN_PIPE, ACD_END_POINT, size(50));
  state.upAxis = {{0, 0, 0}, {1000, 0, 0}};
  tagRVCT3 seg{{0, 0, 0}, {1000, 0, 0}};
  tagRPT3 normal{0, 0, 1};
  tagACD_RouteSize run = size(50);
  const double r = 20 * M_PI / 180;
  const tagRPT pick{1000 + 3000 * std::cos(r), 3000 * std::sin(r)};
  B_CListForm f1, f2;
  mark();
  acmdRouteEndTurnAny(acmdRootContext, sheet, &seg, &normal, &pick, 500, 4, &f1, ACD_RUN_PIPE, 0, 3, 0, &end, &run, 0,
                      0, &f2, 0);
  B_FigNode *roll = nullptr, *back = nullptr;
  std::vector<B_FigNode*> pieces;
  for (B_FigNode* n : added()) {
    const std::string k = codeOf(n).substr(4, 3);
    if (k == "T41") roll = n;
    else if (k == "TX1") back = n;
    else pieces.push_back(n);
  }
  ASSERT_TRUE(roll && back);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(portNear(roll, {1000, 0, 0})->partner, pipe->id);
  // The second elbow's corner lies on the level, in the plan direction of the picked point.
  const tagRPT3 c2 = accFigPoints(back)[0];
  EXPECT_NEAR(c2.z, 500, 1e-6);
  for (B_FigNode* n : added()) {
    for (const hs::test::PortView& p : hs::test::portsOf(n)) EXPECT_EQ(p.size[0], 50);
    expectJoinedPortsMeet(n);
  }
  EXPECT_EQ(joinedPorts(roll), 2u);
  EXPECT_EQ(joinedPorts(back), 2u);
  // The run goes on at the level towards the picked point.
  EXPECT_NEAR(seg.s.z, 500, 1e-6);
  EXPECT_NEAR(seg.e.z, 500, 1e-6);
  const double towards = std::atan2(pick.y - seg.s.y, pick.x - seg.s.x);
  EXPECT_NEAR(std::atan2(seg.e.y - seg.s.y, seg.e.x - seg.s.x), towards, 0.02);
}

}  // namespace
