// Leaving a vertical stretch and the rise/drop bend pair, read back from the drawing: the
// elbow at the level, the vertical piece up to it, the bend's ports and the straight up to the
// member's level agree with the levels asked for.
#include <cmath>
#include <set>
#include "../fittings/fit_fixture.h"
#include "AcmdRootDrv.h"
#include "AcmdRouteSegEnd.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "../../support/route_reset.h"
#include "drawing_view.h"

namespace {

class Riser : public Fittings {
 protected:
  void SetUp() override {
    Fittings::SetUp();
    routeResetRecords();
    acmdRouteBindContext();
    shoki->general.divideStraight = 0;
    AGB_sCSys.block.kind = 2;
    acmdRouteEndInit(&end);
    end.size = size(400, 300);
    end.runSize = end.size;
  }
  void TearDown() override {
    routeResetRecords();
    routeContextAtLoad();
    hs::resetAll();
  }
  void mark() {
    before.clear();
    for (B_FigNode* f : hs::test::figures(zum)) before.insert(f->id);
  }
  std::vector<B_FigNode*> made(const char* code) {
    std::vector<B_FigNode*> r;
    for (B_FigNode* f : hs::test::figures(zum))
      if (!before.count(f->id) && hs::test::codeOf(f) == code) r.push_back(f);
    return r;
  }
  tagACD_RootMember end;
  B_CListForm forms;
  std::set<uint32_t> before;
};

// A riser from (0,0,0) up to 1000 with nothing at its end; the run leaves it at 2000 towards a
// pick at (1500, 0).
TEST_F(Riser, RunLeavesTheRiserAtTheLevel) {
  for (int32_t mode : {ACD_BUILD_COMMIT, ACD_BUILD_PREVIEW}) {
    SCOPED_TRACE(mode);
    mark();
    tagRVCT3 seg{{0, 0, 0}, {0, 0, 1000}};
    tagRPT3 n{1, 0, 0};
    tagRPT pick{1500, 0};
    tagACD_RouteSize run = size(400, 300);
    acmdRouteSegFromVertical(acmdRootContext, sheet, &seg, &n, &pick, 2000, &forms, mode, &end, &run, 0, 0, 0);
    if (mode == ACD_BUILD_PREVIEW) {
      EXPECT_TRUE(made("DDCTD91L00").empty());
      EXPECT_TRUE(made("DDCTD01STT").empty());
      expectSameLine(seg, {{0, 0, 0}, {0, 0, 1000}});
      continue;
    }
    const std::vector<B_FigNode*> elbows = made("DDCTD91L00");
    ASSERT_EQ(elbows.size(), 1u);
    const auto& ep = hs::test::portsOf(elbows[0]);
    const hs::test::PortView& low = ep[0].pos.z < ep[1].pos.z ? ep[0] : ep[1];
    const hs::test::PortView& out = &low == &ep[0] ? ep[1] : ep[0];
    // The elbow turns up the riser into the horizontal at the level, towards the pick.
    EXPECT_NEAR(out.pos.z, 2000, 1e-6);
    EXPECT_NEAR(out.dir.x, 1, 1e-9);
    EXPECT_NEAR(low.dir.z, -1, 1e-9);
    EXPECT_NEAR(low.pos.x, 0, 1e-9);
    // The vertical piece from the riser's end reaches the elbow.
    const std::vector<B_FigNode*> pieces = made("DDCTD01STT");
    bool vertical = false;
    for (B_FigNode* p : pieces) {
      const auto& pp = hs::test::portsOf(p);
      if (std::fabs(pp[0].pos.x) > 1e-6 || std::fabs(pp[1].pos.x) > 1e-6) continue;
      vertical = true;
      EXPECT_NEAR(std::min(pp[0].pos.z, pp[1].pos.z), 1000, 1e-6);
      EXPECT_NEAR(std::max(pp[0].pos.z, pp[1].pos.z), low.pos.z, 1e-6);
      EXPECT_TRUE(pp[0].partner == elbows[0]->id || pp[1].partner == elbows[0]->id);
    }
    EXPECT_TRUE(vertical);
    // The run goes on level at the level, and the plane normal is the vertical again.
    EXPECT_NEAR(seg.s.z, 2000, 1e-6);
    EXPECT_NEAR(seg.e.z, 2000, 1e-6);
    EXPECT_NEAR(n.z, 1, 1e-12);
  }
}

// The riser's face a quarter turn from its plane normal: the run's width and height change
// places, and so do the end's and the host's current ones.
TEST_F(Riser, QuarterTurnFromTheFaceExchangesWidthAndHeight) {
  B_FigNode* riser = rectDuct({0, 0, 0}, {0, 0, 1000}, 400, 300, 0, false);
  ASSERT_NE(riser, nullptr);
  end.node = riser;
  end.sheet = sheet;
  end.runKind = ACD_RUN_RECT;
  end.endState = ACD_END_OPEN;
  end.figAxis = {{0, 0, 0}, {0, 0, 1000}};
  struct Row {
    tagRPT pick;
    int16_t w, h;
  } rows[] = {{{1500, 0}, 400, 300}, {{0, 1500}, 300, 400}, {{-1500, 0}, 400, 300}, {{0, -1500}, 300, 400}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.pick.x << "," << r.pick.y);
    end.size = size(400, 300);
    tagRVCT3 seg{{0, 0, 0}, {0, 0, 1000}};
    tagRPT3 n{1, 0, 0};
    tagACD_RouteSize run = size(400, 300);
    tagRPT pick = r.pick;
    acmdRouteSegFromVertical(acmdRootContext, sheet, &seg, &n, &pick, 2000, &forms, ACD_BUILD_COMMIT, &end, &run, 0,
                             0, 0);
    EXPECT_EQ(end.size.size1, r.w);
    EXPECT_EQ(end.size.size2, r.h);
    EXPECT_EQ(run.size1, r.w);
    EXPECT_EQ(run.size2, r.h);
    EXPECT_EQ(AGB_sCSys.block.wh[0][0], r.w);
    EXPECT_EQ(AGB_sCSys.block.wh[0][1], r.h);
    // The end's direction faces the pick.
    EXPECT_NEAR(end.axisVectors.axisUp.x * r.pick.x + end.axisVectors.axisUp.y * r.pick.y, 1500, 1e-6);
  }
}

// The rise/drop bend pair (pattern kind 0, rising, first step): a 90-degree bend at the
// segment's end turns the run up, and the straight climbs to the member's level.
TEST_F(Riser, BendPairRisesToTheLevel) {
  for (int32_t mode : {ACD_BUILD_COMMIT, ACD_BUILD_PREVIEW}) {
    SCOPED_TRACE(mode);
    routeResetRun();
    acmdRootRun.bendClass = 0;
    acmdRootRun.levelDir = 0;
    acmdRootRun.altStep = 0;
    mark();
    tagRVCT3 seg{{0, 0, 0}, {1000, 0, 0}};
    tagRPT3 axis{0, 0, 1};
    tagACD_RouteSize endSize = size(400, 300), run = size(400, 300);
    uint8_t joined = 0;
    acmdRouteRiseDropBendPair(routeBuilderContext(), sheet, &end, &seg, &axis, &endSize, 1500, &forms, &joined, mode, 0,
                              0, &run, 0);
    // The run goes on from the level, straight up, where the route continues.
    EXPECT_NEAR(seg.e.z, 1500, 1e-6);
    EXPECT_NEAR(seg.s.x, seg.e.x, 1e-6);
    EXPECT_NEAR(acmdRootRun.lastRiseDropPlan.x, seg.e.x, 1e-9);
    if (mode != ACD_BUILD_COMMIT) {
      EXPECT_TRUE(made("DDCTD91L00").empty());
      continue;
    }
    const std::vector<B_FigNode*> bends = made("DDCTD91L00");
    ASSERT_EQ(bends.size(), 1u);
    const auto& bp = hs::test::portsOf(bends[0]);
    const hs::test::PortView& up = bp[0].dir.z > 0.5 ? bp[0] : bp[1];
    const hs::test::PortView& in = &up == &bp[0] ? bp[1] : bp[0];
    EXPECT_NEAR(in.dir.x, -1, 1e-9);
    EXPECT_NEAR(in.pos.z, 0, 1e-6);
    EXPECT_NEAR(up.pos.x, seg.s.x, 1e-6);
    // The rising straight runs from the bend's upper port to the level.
    bool rising = false;
    for (B_FigNode* p : made("DDCTD01STT")) {
      const auto& pp = hs::test::portsOf(p);
      if (std::fabs(pp[0].pos.z - pp[1].pos.z) < 1) continue;
      rising = true;
      EXPECT_NEAR(std::min(pp[0].pos.z, pp[1].pos.z), up.pos.z, 1e-6);
      EXPECT_NEAR(std::max(pp[0].pos.z, pp[1].pos.z), 1500, 1e-6);
    }
    EXPECT_TRUE(rising);
  }
}

}  // namespace

namespace {

// A pipe end of one size and a run of another (the settings compare pipe sizes): the bend at the
// end goes from the end's size to the run's, and the straight up to the level leaves the bend's
// upper port at the run's size, joined to it.
TEST_F(Riser, BendPairBetweenTwoPipeSizesJoinsTheRisingStraight) {
  struct Case {
    int16_t endSize, runSize;
  } cases[] = {{50, 32}, {50, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.endSize << " -> " << c.runSize);
    for (B_FigNode* f : hs::test::figures(zum)) bobjDelete(f, 0);
    shoki->general.sizeFlagPipe = 1;
    routeResetRun();
    end.size = end.runSize = size(c.endSize);
    end.runKind = ACD_RUN_PIPE;
    mark();
    tagRVCT3 seg{{0, 0, 0}, {1000, 0, 0}};
    tagRPT3 axis{0, 0, 1};
    tagACD_RouteSize endSize = size(c.endSize), run = size(c.runSize);
    uint8_t joined = 1;
    acmdRouteRiseDropBendPair(routeBuilderContext(), sheet, &end, &seg, &axis, &endSize, 1500, &forms, &joined,
                              ACD_BUILD_COMMIT, ACD_RUN_PIPE, 0, &run, 0);
    const std::vector<B_FigNode*> bends = made("JNEJT91L00");
    const std::vector<B_FigNode*> pipes = made("PIPEPSGP");
    ASSERT_EQ(bends.size(), 1u);
    ASSERT_EQ(pipes.size(), 1u);
    const auto& bp = hs::test::portsOf(bends[0]);
    const hs::test::PortView& up = bp[0].pos.z > bp[1].pos.z ? bp[0] : bp[1];
    const hs::test::PortView& in = &up == &bp[0] ? bp[1] : bp[0];
    EXPECT_NEAR(in.pos.z, 0, 1e-6);
    EXPECT_EQ(in.size[0], c.endSize);
    EXPECT_EQ(up.size[0], c.runSize);
    // The rising pipe: from the bend's upper port to the level, at the run's size, joined.
    const auto& pp = hs::test::portsOf(pipes[0]);
    EXPECT_NEAR(std::min(pp[0].pos.z, pp[1].pos.z), up.pos.z, 1e-6);
    EXPECT_NEAR(std::max(pp[0].pos.z, pp[1].pos.z), 1500, 1e-6);
    EXPECT_EQ(pp[0].size[0], c.runSize);
    EXPECT_EQ(up.partner, pipes[0]->id);
    EXPECT_NEAR(seg.e.z, 1500, 1e-6);
  }
}

}  // namespace
