// The segment dispatcher driven as the route point step drives it: previews that leave the
// drawing as it was and free the trial's objects, commits whose pieces meet and are joined, the
// first segment's side and level, the turn windows that build nothing and the slope display.
#include "dispatch_fixture.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "drawing_view.h"

namespace {

struct RunKindCase {
  uint8_t kind;
  tagACD_RouteSize size;
};

std::vector<RunKindCase> roundAndPipe() {
  tagACD_RouteSize round{}, pipe{};
  round.size1 = 200;
  pipe.size1 = 50;
  return {{ACD_RUN_ROUND, round}, {ACD_RUN_PIPE, pipe}};
}

TEST_F(Dispatcher, PreviewLeavesTheDrawingAndFreesTheTemporaryObjects) {
  tagACD_RouteSize rect{};
  rect.size1 = 400;
  rect.size2 = 300;
  std::vector<RunKindCase> cases = roundAndPipe();
  cases.push_back({ACD_RUN_RECT, rect});
  for (const RunKindCase& c : cases) {
    SCOPED_TRACE(int(c.kind));
    start(c.kind, c.size, {0, 0});
    const auto before = parts().size();
    int freed = 0;
    acmdRootRun.groups[0] = new Probe(&freed);
    acmdRootRun.groups[1] = new Probe(&freed);
    const tagRVCT3 endBefore = end().seg;
    dispatch({3000, 0}, ACD_BUILD_PREVIEW);
    EXPECT_EQ(parts().size(), before);
    EXPECT_EQ(freed, 2);
    EXPECT_EQ(acmdRootRun.groups[0], nullptr);
    EXPECT_EQ(acmdRootRun.groups[1], nullptr);
    // The end record keeps what it held; the segment and the point used still come back.
    EXPECT_LT(dist(end().seg.s, endBefore.s), 1e-9);
    EXPECT_LT(dist(end().seg.e, endBefore.e), 1e-9);
    EXPECT_NEAR(usedOut.x, 0, 1e-9);
    EXPECT_GT(segOut.e.x - segOut.s.x, 0);   // towards the pick
  }
}

TEST_F(Dispatcher, RoundDuctAndPipeRunsStraightOnAreLaidAndJoined) {
  for (const RunKindCase& c : roundAndPipe()) {
    SCOPED_TRACE(int(c.kind));
    reset();
    start(c.kind, c.size, {0, 0});
    dispatch({3000, 0}, ACD_BUILD_PREVIEW);
    EXPECT_TRUE(parts().empty());
    EXPECT_GT(previewFigures, 0u);
    dispatch({3000, 0}, ACD_BUILD_COMMIT);
    ASSERT_EQ(parts().size(), 1u);
    EXPECT_EQ(acmdRootRun.straightCont, 1);
    // The piece runs from the run's start to the pick.
    std::vector<tagRPT3> open = openPorts();
    ASSERT_EQ(open.size(), 2u);
    EXPECT_NEAR(std::min(open[0].x, open[1].x), 0, 0.01);
    EXPECT_NEAR(std::max(open[0].x, open[1].x), 3000, 0.01);
    EXPECT_NEAR(end().seg.e.x, segOut.e.x, 1e-9);   // the commit wrote the segment into the end record

    // A second point straight on: the next piece starts at the first one's end and is joined to it.
    dispatch({5000, 0}, ACD_BUILD_PREVIEW);
    EXPECT_EQ(parts().size(), 1u);
    dispatch({5000, 0}, ACD_BUILD_COMMIT);
    ASSERT_EQ(parts().size(), 2u);
    expectMeetingPortsJoined();
    open = openPorts();
    ASSERT_EQ(open.size(), 2u);
    EXPECT_NEAR(std::min(open[0].x, open[1].x), 0, 0.01);
    EXPECT_NEAR(std::max(open[0].x, open[1].x), 5000, 0.01);
  }
}

TEST_F(Dispatcher, TurnsOfTheWindowsThatBuildNothingAndUTurnsAreRefused) {
  for (const RunKindCase& c : roundAndPipe()) {
    SCOPED_TRACE(int(c.kind));
    reset();
    start(c.kind, c.size, {0, 0});
    fix({3000, 0});
    ASSERT_EQ(parts().size(), 1u);
    const tagACD_RootMember first = end();
    struct Turn {
      tagRPT p;
      int16_t size;     // the panel's size for the point (0: the run's)
      uint8_t built;    // the built flag the dispatcher leaves
      const char* what;
    };
    const Turn turns[] = {
        {{3000 - 1000 * std::cos(M_PI / 6), 1000 * std::sin(M_PI / 6)}, 0, 0, "150 degrees builds nothing"},
        {{3000 - 1000 * std::cos(M_PI / 6), -1000 * std::sin(M_PI / 6)}, 0, 0, "-150 degrees builds nothing"},
        // Back on the run's line with the run's size: the straight handler, which lays nothing
        // behind the end.
        {{1000, 0}, 0, 1, "U-turn"},
        // With another size the ends do not match: nothing.
        {{1000, 0}, 25, 0, "U-turn with another size"},
    };
    for (const Turn& t : turns) {
      SCOPED_TRACE(t.what);
      const tagACD_RouteSize kept = panelSize;
      if (t.size) panelSize.size1 = t.size;
      end() = first;
      dispatch(t.p, ACD_BUILD_PREVIEW);
      end() = first;
      dispatch(t.p, ACD_BUILD_COMMIT);
      EXPECT_EQ(parts().size(), 1u);
      EXPECT_EQ(acmdRootData.builtFlag, t.built);
      panelSize = kept;
    }
  }
}

TEST_F(Dispatcher, FirstRectangularSegmentTakesItsSideFromThePick) {
  tagACD_RouteSize rect{};
  rect.size1 = 400;
  rect.size2 = 300;
  struct Case {
    tagRPT pick;
    uint8_t side;
  };
  // Picked x beyond the start: side 1 (the section lies left of the drawn line); otherwise 2,
  // also when the pick lies straight above the start.
  const Case cases[] = {{{3000, 0}, 1}, {{-3000, 0}, 2}, {{0, 3000}, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pick.x << "," << c.pick.y);
    reset();
    start(ACD_RUN_RECT, rect, {0, 0});
    dispatch(c.pick, ACD_BUILD_PREVIEW);
    EXPECT_EQ(acmdRootData.variantLow, c.side);
    // The drawn line is the section's edge: the segment lies half a width to that side.
    const tagRPT3 u = (segOut.e.Sub(segOut.s));
    const double l = std::hypot(u.x, u.y);
    ASSERT_GT(l, 0);
    const tagRPT3 left{-u.y / l, u.x / l, 0};
    const double off = (segOut.e.x - 0) * left.x + (segOut.e.y - 0) * left.y;
    EXPECT_NEAR(off, (c.side == 1 ? 200 : -200) * ratio, 1e-6);
    EXPECT_GT(previewFigures, 0u);   // the side marker
  }
}

// The double-line boundary of the sheet's scale row (200 at every scale of the stand-in's
// settings) is passed by the width or by the height: a duct of 200 x 200 draws single-line (no
// side, the segment on the drawn line), one a millimetre wider or higher draws double-line and
// takes its side from the pick.
TEST_F(Dispatcher, FirstRectangularSegmentDrawsDoubleLineAboveTheBoundaryInWidthOrHeight) {
  struct Case {
    int16_t w, h;
    uint8_t side;
  };
  const Case cases[] = {{200, 200, 0}, {200, 201, 1}, {100, 201, 1}, {201, 200, 1}, {201, 100, 1}, {150, 100, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    reset();
    tagACD_RouteSize rect{};
    rect.size1 = c.w;
    rect.size2 = c.h;
    start(ACD_RUN_RECT, rect, {0, 0});
    dispatch({3000, 0}, ACD_BUILD_PREVIEW);
    EXPECT_EQ(acmdRootData.variantLow, c.side);
    EXPECT_NEAR(std::fabs(segOut.e.y), c.side ? c.w * 0.5 * ratio : 0, 1e-6);   // the edge on the drawn line
  }
}

// A rectangular run continued straight on from the end of a round duct lies with its top (top
// alignment) or its bottom (bottom alignment) flush with the round duct's, and with centre
// alignment on its axis: the rectangular pieces lie level at the round end's level moved by half
// the diameter less half the height, up or down. The alignment is chosen with the rectangular
// run, as on the panel: the round duct's own segment sets it back to centre.
TEST_F(Dispatcher, RectangularRunFromARoundEndLiesAtTheAlignedLevel) {
  for (uint8_t align : {0, 1, 2}) {
    SCOPED_TRACE(testing::Message() << "alignment " << int(align));
    reset();
    start(ACD_RUN_ROUND, size(400), {0, 0});
    fix({3000, 0});
    ASSERT_EQ(parts().size(), 1u);
    EXPECT_EQ(AGB_sCSys.levelRef, 0);   // a round run has no alignment
    AGB_sCSys.levelRef = align;
    // A new run on the round duct's end: the point step sets the vertical reference again.
    acmdRootData.upAxis = {{0, 0, 0}, {0, 0, 1}};
    kind = ACD_RUN_RECT;
    panelSize = size(400, 200);
    acmdRootData.curSize[0] = 400;
    acmdRootData.curSize[1] = 200;
    fix({6000, 0});
    const double shift = 0.5 * ratio * (400 - 200), z = align == 1 ? shift : align == 2 ? -shift : 0;
    // Every port past the round duct lies at the aligned level.
    for (B_FigNode* n : parts()) {
      for (const hs::test::PortView& q : hs::test::portsOf(n)) {
        if (q.pos.x > 3000 + 1e-6) {
          EXPECT_NEAR(q.pos.z, z, 1e-6) << dumpParts();
        }
      }
    }
    EXPECT_NEAR(segOut.s.z, z, 1e-6);
    EXPECT_NEAR(segOut.e.z, z, 1e-6);
    expectMeetingPortsJoined();
    EXPECT_EQ(openPorts().size(), 2u) << dumpParts();
    AGB_sCSys.levelRef = 0;
  }
}

TEST_F(Dispatcher, FirstSegmentEdgeCases) {
  tagACD_RouteSize zero{};
  // A rectangular run of size 0 x 0 draws single-line: no side.
  start(ACD_RUN_RECT, zero, {0, 0});
  acmdRootData.variantLow = 0;
  dispatch({3000, 0}, ACD_BUILD_PREVIEW);
  EXPECT_EQ(acmdRootData.variantLow, 0);
  EXPECT_NEAR(segOut.e.y, 0, 1e-9);
  // A pick on the start point itself: the pick moves 1.0 along x, so the segment has a direction.
  tagACD_RouteSize pipe{};
  pipe.size1 = 50;
  start(ACD_RUN_PIPE, pipe, {100, 100});
  dispatch({100, 100}, ACD_BUILD_PREVIEW);
  EXPECT_NEAR(segOut.s.x, 100, 1e-9);   // from the start point along +x (the moved pick's side)
  EXPECT_GT(segOut.e.x, 100);
  EXPECT_NEAR(segOut.e.y, 100, 1e-9);
  // The level is the panel's level at the sheet's scale ratio.
  start(ACD_RUN_PIPE, pipe, {0, 0}, 2500);
  dispatch({3000, 0}, ACD_BUILD_PREVIEW);
  EXPECT_NEAR(segOut.e.z, 2500 * ratio, 1e-9);
  EXPECT_NEAR(segOut.s.z, 2500 * ratio, 1e-9);
}

TEST_F(Dispatcher, SlopeOfTheEndSegmentShownAsRoundedDenominator) {
  tagACD_RouteSize pipe{};
  pipe.size1 = 50;
  struct Case {
    double reciprocal;   // plan length per unit of rise (negative: falling)
    int16_t den;
    int32_t dir;
  };
  const Case cases[] = {{47.3, 45, 1}, {43.2, 40, 1}, {-47.3, -45, 2}, {50, 50, 1}, {-44.9, -40, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reciprocal);
    reset();
    start(ACD_RUN_PIPE, pipe, {0, 0});
    fix({3000, 0});
    // The end segment rises or falls by the slope; the next point goes straight on.
    end().seg.s.z = end().seg.e.z - (end().seg.e.x - end().seg.s.x) / c.reciprocal;
    dispatch({5000, 0}, ACD_BUILD_PREVIEW);
    EXPECT_EQ(acmdRootData.usedSlope.den, c.den);
    EXPECT_EQ(acmdRootData.usedSlope.slopeCount, c.dir);
    EXPECT_EQ(acmdRootData.slopeLocked, 1);
  }
  // Cursor moves over the sloped run one after the other: the slope stays shown and locked at
  // every move, not every second one.
  reset();
  start(ACD_RUN_PIPE, pipe, {0, 0});
  fix({3000, 0});
  end().seg.s.z = end().seg.e.z - 3000 / 50.0;
  for (int move = 0; move < 4; ++move) {
    SCOPED_TRACE(move);
    dispatch({5000.0 + 100 * move, 0}, ACD_BUILD_PREVIEW);
    EXPECT_EQ(acmdRootData.slopeLocked, 1);
    EXPECT_EQ(acmdRootData.usedSlope.den, 50);
  }
}

}  // namespace
