// The alignment's move of one member: a valve between two straights slides by its offset along
// its run (rising with a sloped run), the straights beside it laid again to meet it; a move that
// takes it out of the range between the straights' far ends lays one straight over the range.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ACD_BMovKanro_Remake.h"
#include "AcmdBEdit02.h"
#include "AcmdRootContext.h"
#include "zbzi.h"
#include "drawing_view.h"
#include "part_drawing.h"

namespace {

class AlignMove : public PartDrawing {
 protected:
  // A straight from the origin along `way` (unit) for 1000, a valve, and a straight on from it
  // to 3000 along the way.
  void run(const tagRPT3& way) {
    auto at = [&](double t) { return tagRPT3{way.x * t, way.y * t, way.z * t}; };
    a = part("PIPEPSGP", at(0), at(1000), 50, 0, 0);
    ASSERT_TRUE(a);
    valve = part("ZVLVGB10IS", far(a), at(3000), 50, 0, 0);
    ASSERT_TRUE(valve);
    b = part("PIPEPSGP", port(valve, 1).pos, at(3000), 50, 0, 0);
    ASSERT_TRUE(b);
    for (B_FigNode* n : {a, valve, b}) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
    ASSERT_EQ(port(valve, 0).partner, a->id);
    ASSERT_EQ(port(valve, 1).partner, b->id);
    valveLength = dist(port(valve, 0).pos, port(valve, 1).pos);
  }
  // The context the command's commit hands the route creators.
  tagACD_RootContext ctx = acmdRouteOtherCommandContext();
  static hs::test::PortView port(B_FigNode* n, size_t i) { return hs::test::port(n, i); }
  static tagRPT3 far(B_FigNode* n) { return port(n, 1).pos; }
  static double dist(const tagRPT3& p, const tagRPT3& q) { return std::hypot(p.x - q.x, p.y - q.y, p.z - q.z); }
  // The port of `n` nearest a point.
  static hs::test::PortView nearest(B_FigNode* n, const tagRPT3& p) {
    const std::vector<hs::test::PortView> ps = hs::test::portsOf(n);
    return dist(ps[0].pos, p) <= dist(ps[1].pos, p) ? ps[0] : ps[1];
  }
  tagACD_BMvAlignWork work(double dx, double dy) {
    tagACD_BMvAlignWork w;
    acmdBMvAlignWorkInit(&w);
    w.node = valve;
    w.dx = dx;
    w.dy = dy;
    EXPECT_TRUE(acmdBMvAlignWorkFill(&w, nullptr));
    return w;
  }
  B_FigNode* a = nullptr;
  B_FigNode* valve = nullptr;
  B_FigNode* b = nullptr;
  double valveLength = 0;
};

TEST_F(AlignMove, TheValveSlidesAlongItsRunAndTheStraightsMeetItAgain) {
  const struct {
    tagRPT3 way;
    double dx;
  } cases[] = {
      {{1, 0, 0}, 300},
      {{1, 0, 0}, -300},
      {{0, 1, 0}, 450},   // along y: the offset is (0, dy)
      // A sloped run: the valve rises by the run's slope, 0.1 of its plan move.
      {{1 / std::sqrt(1.01), 0, 0.1 / std::sqrt(1.01)}, 400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "way " << c.way.x << "," << c.way.y << "," << c.way.z << " by " << c.dx);
    for (B_FigNode* n : hs::test::figures(zum)) bobjDelete(n, 0);
    run(c.way);
    const tagRPT3 start = port(valve, 0).pos;
    const tagRPT3 farA = port(a, 0).pos, farB = far(b);
    const bool alongY = c.way.y != 0;
    tagACD_BMvAlignWork w = work(alongY ? 0 : c.dx, alongY ? c.dx : 0);
    EXPECT_EQ(w.runA, a);
    EXPECT_EQ(w.runB, b);
    acmdBMvAlignMoveBzi(ctx, &w);
    const double rise = c.way.x != 0 ? c.way.z / c.way.x * c.dx : 0;
    const tagRPT3 want{start.x + (alongY ? 0 : c.dx), start.y + (alongY ? c.dx : 0), start.z + rise};
    EXPECT_NEAR(dist(port(valve, 0).pos, want), 0, 1e-6);
    EXPECT_NEAR(dist(port(valve, 0).pos, port(valve, 1).pos), valveLength, 1e-6);
    // Each straight keeps its far end and reaches the valve again, joined to it.
    ASSERT_EQ(bfigIsAlive(a), 1);
    ASSERT_EQ(bfigIsAlive(b), 1);
    EXPECT_NEAR(dist(nearest(a, farA).pos, farA), 0, 1e-6);
    EXPECT_NEAR(dist(nearest(b, farB).pos, farB), 0, 1e-6);
    EXPECT_NEAR(dist(nearest(a, want).pos, port(valve, 0).pos), 0, 1e-6);
    EXPECT_NEAR(dist(nearest(b, want).pos, port(valve, 1).pos), 0, 1e-6);
    EXPECT_EQ(port(valve, 0).partner, a->id);
    EXPECT_EQ(port(valve, 1).partner, b->id);
  }
}

TEST_F(AlignMove, AMoveOutOfTheRangeLaysOneStraightOverIt) {
  run({1, 0, 0});
  tagACD_BMvAlignWork w = work(-1500, 0);
  const tagRPT3 farA = w.farA, farB = w.farB;
  EXPECT_NEAR(farA.x, 0, 1e-6);
  EXPECT_NEAR(farB.x, 3000, 1e-6);
  ASSERT_EQ(acmdBMvAlignRejoinEnds(ctx, &w), 1);
  // One straight from the far end of the first to the far end of the second.
  EXPECT_EQ(w.runA, w.runB);
  ASSERT_TRUE(w.runA);
  ASSERT_EQ(bfigIsAlive(w.runA), 1);
  EXPECT_NEAR(dist(nearest(w.runA, farA).pos, farA), 0, 1e-6);
  EXPECT_NEAR(dist(nearest(w.runA, farB).pos, farB), 0, 1e-6);
  EXPECT_NE(bfigIsAlive(b), 1);
}

TEST_F(AlignMove, BetweenASingleAndADoubleLineStraightTheValveMovesAlone) {
  run({1, 0, 0});
  {
    Z_CBzi single(b, 1);
    ASSERT_EQ(acmdBMvRemakeMember(single, nullptr, nullptr, std::string(), 1, 1, 0), 1);
  }
  ASSERT_NE(Z_CBziComn(a).GetTanFuku(), Z_CBziComn(b).GetTanFuku());
  zfigSetBziSetugoInfo(b, 0, 0, nullptr, nullptr);
  const tagRPT3 start = port(valve, 0).pos, endA = far(a);
  tagACD_BMvAlignWork w = work(300, 0);
  acmdBMvAlignMoveBzi(ctx, &w);
  EXPECT_NEAR(port(valve, 0).pos.x, start.x + 300, 1e-6);
  EXPECT_NEAR(port(valve, 0).pos.z, start.z, 1e-6);
  // The straight it left is not laid again to follow it.
  ASSERT_EQ(bfigIsAlive(a), 1);
  EXPECT_NEAR(dist(far(a), endA), 0, 1e-6);
  EXPECT_NE(port(valve, 0).partner, a->id);
}

TEST_F(AlignMove, WithoutRunPiecesNothingIsLaidAgain) {
  run({1, 0, 0});
  tagACD_BMvAlignWork w = work(300, 0);
  w.runA = w.runB = nullptr;
  EXPECT_EQ(acmdBMvAlignRejoinEnds(ctx, &w), 0);
  EXPECT_NEAR(far(a).x, port(valve, 0).pos.x, 1e-6);
}

}  // namespace

namespace {

// The bar's picture angle: a direction from 90 up to (not including) 270 degrees is folded back
// by 180 so that the picture never stands upside down.
TEST(AlignFoldAngle, FoldsTheBackHalfOnly) {
  const struct {
    double in, out;
    bool folded;
  } cases[] = {{90, -90, true}, {269.9, 89.9, true}, {180, 0, true}, {270, 270, false},
               {-10, -10, false}, {89.9, 89.9, false}, {0, 0, false}};
  for (const auto& c : cases) {
    double a = c.in;
    EXPECT_EQ(acmdBMvFoldAngle(&a), c.folded) << c.in;
    EXPECT_NEAR(a, c.out, 1e-9) << c.in;
  }
}

}  // namespace
