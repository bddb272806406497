// Runs of several points through the dispatcher, driven as the point step drives it: the route
// state's last segment cleared after every segment, the vertical up axis kept for the run. Every
// corner turns with an elbow from the piece before it (no riser handling of a level run), and
// the run ends at the last pick.
#include "dispatch_fixture.h"
#include "AcmdRootStraight.h"
#include "codekit.h"
#include "AcmdRootData.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "drawing_view.h"

#include <algorithm>

namespace {

struct RunCase {
  const char* what;
  uint8_t kind;
  tagACD_RouteSize size;
  std::vector<tagRPT> points;   // the run's start, then the picked points
  int elbows;                   // one per corner
  const char* elbowCode;        // what the corner's part code carries
};

class MultiPoint : public Dispatcher {
 protected:
  void draw(const RunCase& c) {
    reset();
    acmdRootData.upAxis = {{0, 0, 0}, {0, 0, 1}};
    // At the panel's level, as the point step starts a run.
    start(c.kind, c.size, c.points[0], 2800);
    for (size_t i = 1; i < c.points.size(); ++i) fix(c.points[i]);
  }
  int count(const char* code) {
    int n = 0;
    for (B_FigNode* f : parts()) n += hs::test::codeOf(f).find(code) != std::string::npos;
    return n;
  }
};

TEST_F(MultiPoint, EveryCornerTurnsWithAnElbowAndTheRunEndsAtTheLastPick) {
  const RunCase cases[] = {
      {"rectangular, two 90-degree turns", ACD_RUN_RECT, size(400, 300),
       {{0, 0}, {3000, 0}, {3000, 3000}, {6000, 3000}}, 2, "D91"},
      {"round, a 45-degree turn", ACD_RUN_ROUND, size(200), {{0, 0}, {3000, 0}, {5000, 2000}}, 1, "D41"},
      {"pipe, two 90-degree turns", ACD_RUN_PIPE, size(50), {{0, 0}, {3000, 0}, {3000, 3000}, {6000, 3000}}, 2,
       "T91"},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.what);
    draw(c);
    EXPECT_EQ(count(c.elbowCode), c.elbows) << dumpParts();
    // The last piece reaches the last pick (the rectangular run's axis lies half its width
    // beside the drawn line).
    const tagRPT last = c.points.back();
    bool reached = false;
    for (const tagRPT3& p : openPorts())
      reached = reached || std::hypot(p.x - last.x, p.y - last.y) < (c.kind == ACD_RUN_RECT ? 200 * ratio + 1 : 1);
    EXPECT_TRUE(reached) << dumpParts();
    // No piece doubles back along the first leg from the first corner: the straights on its line
    // add up to no more than the leg.
    double along = 0;
    for (B_FigNode* f : parts()) {
      const auto& ports = hs::test::portsOf(f);
      if (ports.size() != 2 || hs::test::codeOf(f).find(c.elbowCode) != std::string::npos) continue;
      const tagRPT3 a = ports[0].pos, b = ports[1].pos;
      if (std::fabs(a.y - b.y) < 1 && std::fabs(a.y) < 250 * ratio) along += std::fabs(a.x - b.x);
    }
    EXPECT_LE(along, c.points[1].x - c.points[0].x + 1) << dumpParts();
  }
}

TEST_F(MultiPoint, RoundDuctRunWithA45DegreeTurnIsJoinedThroughout) {
  const RunCase c{"round", ACD_RUN_ROUND, size(200), {{0, 0}, {3000, 0}, {5000, 2000}}, 1, "D41"};
  draw(c);
  expectMeetingPortsJoined();
  const auto open = openPorts();
  ASSERT_EQ(open.size(), 2u) << dumpParts();
  // The first piece is trimmed to the elbow, which sits at the corner; the run ends at the pick.
  for (B_FigNode* f : parts()) {
    const auto& ports = hs::test::portsOf(f);
    if (hs::test::codeOf(f).find("D41") == std::string::npos) continue;
    for (const hs::test::PortView& p : ports) EXPECT_LT(std::hypot(p.pos.x - 3000, p.pos.y), 200);
  }
  EXPECT_TRUE((std::hypot(open[0].x, open[0].y) < 0.01 && std::hypot(open[1].x - 5000, open[1].y - 2000) < 0.01) ||
              (std::hypot(open[1].x, open[1].y) < 0.01 && std::hypot(open[0].x - 5000, open[0].y - 2000) < 0.01))
      << dumpParts();
}

// The rectangular run: each corner's elbow is joined to the piece before it (trimmed to the
// elbow's in port) and to the piece after it (starting at its out port).
TEST_F(MultiPoint, RectangularDuctRunWithTwo90DegreeTurnsIsJoinedThroughout) {
  const RunCase c{"rectangular", ACD_RUN_RECT, size(400, 300), {{0, 0}, {3000, 0}, {3000, 3000}, {6000, 3000}},
                  2, "D91"};
  draw(c);
  expectMeetingPortsJoined();
  const auto open = openPorts();
  ASSERT_EQ(open.size(), 2u) << dumpParts();
  // The run's ends lie at the first and the last pick, the axis half the width beside the line.
  const double off = 200 * ratio + 1;
  const auto near = [&](const tagRPT3& p, const tagRPT& q) { return std::hypot(p.x - q.x, p.y - q.y) < off; };
  EXPECT_TRUE((near(open[0], c.points.front()) && near(open[1], c.points.back())) ||
              (near(open[1], c.points.front()) && near(open[0], c.points.back())))
      << dumpParts();
  // The pieces of the first leg stop at the first elbow's in port: the last of them ends there,
  // none runs on into the elbow.
  const tagRPT start = c.points.front();
  const auto onFirstLeg = [&](const tagRPT3& p) { return std::fabs(p.y - start.y) < off; };
  double port = -1;
  for (B_FigNode* f : parts()) {
    if (hs::test::codeOf(f).find("D91") == std::string::npos) continue;
    for (const hs::test::PortView& p : hs::test::portsOf(f))
      if (onFirstLeg(p.pos)) port = p.pos.x;
  }
  ASSERT_GT(port, 0) << dumpParts();
  EXPECT_LT(port, c.points[1].x) << dumpParts();   // the elbow sits inside the corner
  bool endsAtPort = false;
  for (B_FigNode* f : parts()) {
    const auto& ports = hs::test::portsOf(f);
    if (ports.size() != 2 || hs::test::codeOf(f).find("D91") != std::string::npos) continue;
    if (!onFirstLeg(ports[0].pos) || !onFirstLeg(ports[1].pos)) continue;
    const double reach = std::max(ports[0].pos.x, ports[1].pos.x);
    EXPECT_LE(reach, port + 0.01) << dumpParts();
    endsAtPort = endsAtPort || std::fabs(reach - port) < 0.01;
  }
  EXPECT_TRUE(endsAtPort) << dumpParts();
}

// Rectangular corners of every kind, with the straights cut at the standard length and laid
// whole: one fitting of the corner's kind, every piece joined to the next, the run open only at
// its two ends, and every straight of the panel's size. The drawn line is the duct's edge, so the
// turn is measured on it: a 45-degree line drawn from the corner takes the 45-degree elbow.
TEST_F(MultiPoint, RectangularCornersOfEveryKindAreJoinedThroughout) {
  struct Case {
    RunCase run;
    bool divided;
  };
  const Case cases[] = {
      {{"two 90-degree turns", ACD_RUN_RECT, size(400, 300), {{0, 0}, {3000, 0}, {3000, 3000}, {6000, 3000}}, 2, "D91"},
       false},
      {{"two 90-degree turns, divided", ACD_RUN_RECT, size(400, 300),
        {{0, 0}, {3000, 0}, {3000, 3000}, {6000, 3000}}, 2, "D91"},
       true},
      {{"a 45-degree turn", ACD_RUN_RECT, size(400, 300), {{0, 0}, {3000, 0}, {5000, 2000}}, 1, "D41"}, false},
      {{"a 45-degree turn, divided", ACD_RUN_RECT, size(400, 300), {{0, 0}, {3000, 0}, {5000, 2000}}, 1, "D41"}, true},
      {{"a free-angle turn", ACD_RUN_RECT, size(400, 300), {{0, 0}, {3000, 0}, {5000, 3000}}, 1, "DX1"}, false},
      // Drawn towards -x the duct lies on the other side of the line.
      {{"a 45-degree turn drawn the other way", ACD_RUN_RECT, size(400, 300), {{6000, 0}, {3000, 0}, {1000, 2000}},
        1, "D41"},
       false},
      {{"two 90-degree turns drawn the other way", ACD_RUN_RECT, size(400, 300),
        {{6000, 0}, {3000, 0}, {3000, 3000}, {0, 3000}}, 2, "D91"},
       false},
      // Two right-angle corners closer than two elbows' legs: one socket takes their place.
      {{"a crank too short for two elbows", ACD_RUN_RECT, size(400, 300),
        {{0, 0}, {3000, 0}, {3000, 900}, {6000, 900}}, 1, "D01SCV"},
       false},
      {{"a crank too short for two elbows, divided", ACD_RUN_RECT, size(400, 300),
        {{0, 0}, {3000, 0}, {3000, 900}, {6000, 900}}, 1, "D01SCV"},
       true},
  };
  ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(zum);
  ASSERT_TRUE(shoki);
  const uint8_t divideBefore = shoki->general.divideStraight;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.run.what);
    shoki->general.divideStraight = c.divided ? 1 : 0;
    draw(c.run);
    EXPECT_EQ(count(c.run.elbowCode), c.run.elbows) << dumpParts();
    expectMeetingPortsJoined();
    const auto open = openPorts();
    ASSERT_EQ(open.size(), 2u) << dumpParts();
    // The run's ends lie at the first and the last pick, the axis half the width beside the line.
    const double off = 200 * ratio + 1;
    const auto near = [&](const tagRPT3& p, const tagRPT& q) { return std::hypot(p.x - q.x, p.y - q.y) < off; };
    EXPECT_TRUE((near(open[0], c.run.points.front()) && near(open[1], c.run.points.back())) ||
                (near(open[1], c.run.points.front()) && near(open[0], c.run.points.back())))
        << dumpParts();
    double longest = 0;
    for (B_FigNode* f : parts()) {
      const hs::test::FigureView dView = hs::test::view(f);
      const hs::test::FigureView* d = &dView;
      if (d->code.find("D01STT") == std::string::npos) continue;
      for (const hs::test::PortView& p : d->ports) {
        EXPECT_EQ(p.size[0], 400) << dumpParts();
        EXPECT_EQ(p.size[1], 300) << dumpParts();
      }
      longest = std::max(longest, dist(d->ports[0].pos, d->ports[1].pos));
    }
    // Divided, no piece is longer than the standard length; whole, the first leg is one piece.
    if (c.divided) EXPECT_LE(longest, shoki->general.stdLenRect * ratio + 0.01) << dumpParts();
    else EXPECT_GT(longest, shoki->general.stdLenRect * ratio) << dumpParts();
  }
  shoki->general.divideStraight = divideBefore;
}

// Round duct and pipe runs with a left and then a right right-angle corner: the piece before each
// corner is trimmed to its elbow and joined to it, the second straight leaves the first elbow up
// the y axis (never from the run's start), and only the run's two ends stay open.
TEST_F(MultiPoint, RoundAndPipeRunsWithRightAngleTurnsBothWaysAreJoinedThroughout) {
  const RunCase cases[] = {
      {"round", ACD_RUN_ROUND, size(250), {{0, 0}, {3000, 0}, {3000, 3000}, {6000, 3000}}, 2, "D91"},
      {"pipe", ACD_RUN_PIPE, size(50), {{0, 0}, {3000, 0}, {3000, 3000}, {6000, 3000}}, 2, "T91"},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.what);
    draw(c);
    EXPECT_EQ(count(c.elbowCode), c.elbows) << dumpParts();
    for (B_FigNode* f : parts())
      for (const hs::test::PortView& p : hs::test::portsOf(f))
        EXPECT_FALSE(std::fabs(p.pos.x) < 1 && p.pos.y > 1) << "a piece on the y axis at the run's start\n"
                                                             << dumpParts();
    expectMeetingPortsJoined();
    const auto open = openPorts();
    ASSERT_EQ(open.size(), 2u) << dumpParts();
    EXPECT_TRUE((std::hypot(open[0].x, open[0].y) < 0.01 && std::hypot(open[1].x - 6000, open[1].y - 3000) < 0.01) ||
                (std::hypot(open[1].x, open[1].y) < 0.01 && std::hypot(open[0].x - 6000, open[0].y - 3000) < 0.01))
        << dumpParts();
  }
}

}  // namespace

namespace {

// The route command's piece rebuild: the current straight piece ending where the line starts
// becomes the template, and the line its whole new axis.
TEST_F(MultiPoint, PieceRebuildTakesTheCurrentStraightFromItsFarEnd) {
  tagACD_RouteSize p = size(50);
  B_FigNode* piece = straight({{0, 0, 0}, {2000, 0, 0}}, ACD_RUN_PIPE, p);
  ASSERT_TRUE(piece);
  acmdRootData.curStraight = piece;
  ASSERT_NE(acmdRouteRebuildPieceHook, nullptr);  // the route command's driver wires it
  struct Case {
    tagRVCT3 line;
    bool rebuilt;
    double endX;   // of the line afterwards
  };
  const Case cases[] = {
      {{{2000, 0, 0}, {2600, 0, 0}}, true, 2600},    // on ahead
      {{{2000, 0, 0}, {1400, 0, 0}}, true, 1400},    // back into the piece
      {{{0, 0, 0}, {-500, 0, 0}}, true, -500},       // from its other end
      {{{1000, 0, 0}, {2600, 0, 0}}, false, 2600},   // not at an end of the piece
      {{{2000, 0, 0}, {2000, 500, 0}}, false, 2000}, // off its line
      {{{2000, 0, 0}, {-100, 0, 0}}, false, -100},   // past its far end
  };
  tagRPT3 up{0, 0, 1};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.line.s.x << " -> " << c.line.e.x << "," << c.line.e.y);
    tagRVCT3 line = c.line;
    B_FigNode* got = acmdRouteRebuildPieceHook(sheet, &line, &up, &p, 1, ACD_RUN_PIPE, 0, 0);
    EXPECT_EQ(got, c.rebuilt ? piece : nullptr);
    EXPECT_NEAR(line.e.x, c.endX, 1e-9);
    if (c.rebuilt) EXPECT_NEAR(line.s.x, c.line.s.x == 0 ? 2000 : 0, 1e-9);
    else EXPECT_LT(dist(line.s, c.line.s), 1e-9);
  }
  EXPECT_EQ(parts().size(), 1u);   // nothing drawn or removed
  acmdRootData.curStraight = nullptr;
  tagRVCT3 line = cases[0].line;
  EXPECT_EQ(acmdRouteRebuildPieceHook(sheet, &line, &up, &p, 1, ACD_RUN_PIPE, 0, 0), nullptr);
}

}  // namespace
