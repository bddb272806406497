// Replacement of the fitting at a run's end by one with a further connection, read back from
// the drawing: the new fitting, the neighbours joined to it, the straights re-laid or deleted.
#include "endconn_fixture.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "drawing_view.h"

namespace {

class Replace : public EndConnDrawing {
 protected:
  void buildFrom(const tagRVCT3& run, int32_t mode);
  // A pipe run along x into an elbow at (1000, 0, 0) and on along +y.
  B_FigNode* pipeBend(int16_t s) {
    tagRVCT3 l1{{0, 0, 0}, {1000, 0, 0}}, l2{{1000, 0, 0}, {1000, 1000, 0}};
    tagACD_RouteSize a = size(s), b = size(s);
    acmdRouteMakeElbow90(ctx, sheet, &l1, &l2, &a, nullptr, 0, 1, 0, ACD_RUN_PIPE, 0, 0, &b, 0, 0, 0, 0);
    B_FigNode* bend = work.lastCreated;
    const std::vector<hs::test::PortView> ports = hs::test::portsOf(bend);
    pipeA = straight({{0, 0, 0}, ports[0].pos}, ACD_RUN_PIPE, size(s));
    pipeB = straight({ports[1].pos, {1000, 1000, 0}}, ACD_RUN_PIPE, size(s));
    zfigSetBziSetugoInfo(pipeA, 0, 0, nullptr, nullptr);
    zfigSetBziSetugoInfo(pipeB, 0, 0, nullptr, nullptr);
    return bend;
  }
  B_FigNode *pipeA = nullptr, *pipeB = nullptr;
  tagRVCT3 seg;
  tagACD_RouteSize es, rs;
  uint8_t continues = 0, joined = 0;
};

// Runs the builder on the end record for a round duct or pipe run leaving S along `run`.
void Replace::buildFrom(const tagRVCT3& run, int32_t mode) {
  seg = run;
  tagRPT3 axis{0, 0, 1};
  es = size(50);
  rs = size(50);
  B_CListForm f1, f2;
  const tagRPT pick{run.e.x, run.e.y};
  mark();
  acmdRouteBuildRunSub(acmdRootContext, sheet, &seg, &axis, &pick, &es, ACD_RUN_PIPE, 0, &f1, 3, 0, 0, mode, &continues,
                       &joined, 0, &end, &rs, 0, &f2, 0);
}

// A bend met at its corner (end state 4) becomes the 93 fitting: both former neighbours are laid
// to it and joined, the bend is gone and the run leaves from the new fitting's free port.
TEST_F(Replace, BendBecomesThe93Fitting) {
  B_FigNode* bend = pipeBend(50);
  ASSERT_NE(bend, nullptr);
  const uint32_t bendId = bend->id;
  endAt(bend, ACD_RUN_PIPE, ACD_END_BEND93, size(50));
  // The run line through the bend's corner: the new fitting's main line.
  end.figAxis = {{0, 0, 0}, {2000, 0, 0}};
  buildFrom({{1000, 0, 0}, {1000, -1000, 0}}, 0);
  EXPECT_EQ(bfigNode(zum, bendId), nullptr);
  const std::vector<B_FigNode*> made = added();
  ASSERT_EQ(made.size(), 1u);
  B_FigNode* tee = made[0];
  EXPECT_EQ(codeOf(tee).substr(4, 3), "T93");
  EXPECT_EQ(joinedPorts(tee), 2u);
  expectJoinedPortsMeet(tee);
  for (B_FigNode* n : {pipeA, pipeB}) {
    ASSERT_TRUE(bfigIsAlive(n));
    EXPECT_EQ(joinedPorts(n), 1u);
    expectJoinedPortsMeet(n);
  }
  // The run goes on from the free port that faces it.
  const std::vector<hs::test::PortView> freePorts = hs::test::portsOf(tee);
  const hs::test::PortView* free = nullptr;
  for (const hs::test::PortView& p : freePorts)
    if (!p.partner && p.dir.y < -0.99) free = &p;
  ASSERT_NE(free, nullptr);
  EXPECT_LT(dist(seg.s, free->pos), 1e-6);
  EXPECT_NEAR(seg.e.y - seg.s.y, -1, 1e-9);
  EXPECT_EQ(continues, 1);
}

// A preview replaces nothing: the bend and its neighbours stay as they were.
TEST_F(Replace, PreviewLeavesTheBend) {
  B_FigNode* bend = pipeBend(50);
  endAt(bend, ACD_RUN_PIPE, ACD_END_BEND93, size(50));
  const std::vector<tagRPT3> a = accFigPoints(pipeA);
  buildFrom({{1000, 0, 0}, {1000, -1000, 0}}, 1);
  EXPECT_TRUE(added().empty());
  EXPECT_TRUE(bfigIsAlive(bend));
  EXPECT_EQ(joinedPorts(bend), 2u);
  EXPECT_LT(dist(accFigPoints(pipeA)[1], a[1]), 1e-9);
}

// A coupling met at its centre (end states 5 and 6) becomes the 92 or 42 fitting: the straights
// on either side are laid again up to it and joined, the coupling is gone.
TEST_F(Replace, CouplingBecomesThe92Or42Fitting) {
  for (uint8_t state : {ACD_END_BEND92, ACD_END_BEND42}) {
    SCOPED_TRACE(int(state));
    fresh();
    tagRVCT3 l1{{0, 0, 0}, {1000, 0, 0}}, l2{{1000, 0, 0}, {2000, 0, 0}};
    tagRPT3 up{0, 0, 1};
    tagACD_RouteSize a = size(50), b = size(50);
    ASSERT_EQ(acmdRouteMakeSocket(ctx, sheet, &l1, &l2, &up, &a, &b, nullptr, 1, 0, ACD_RUN_PIPE, 0, 0, 0, 0, 0, 0), 1);
    B_FigNode* coupling = work.lastCreated;
    ASSERT_NE(coupling, nullptr);
    const std::vector<hs::test::PortView> cp = hs::test::portsOf(coupling);
    pipeA = straight({{0, 0, 0}, cp[0].pos}, ACD_RUN_PIPE, size(50));
    pipeB = straight({cp[1].pos, {2000, 0, 0}}, ACD_RUN_PIPE, size(50));
    zfigSetBziSetugoInfo(pipeA, 0, 0, nullptr, nullptr);
    zfigSetBziSetugoInfo(pipeB, 0, 0, nullptr, nullptr);
    ASSERT_EQ(joinedPorts(coupling), 2u);
    const uint32_t oldId = coupling->id;
    endAt(coupling, ACD_RUN_PIPE, state, size(50));
    end.seg = {{1000, 0, 0}, {0, 0, 0}};
    end.seg2 = {{1000, 0, 0}, {1000, 1000, 0}};
    buildFrom({{1000, 0, 0}, {1000, -1000, 0}}, 0);
    EXPECT_EQ(bfigNode(zum, oldId), nullptr);
    const std::vector<B_FigNode*> made = added();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(codeOf(made[0]).substr(4, 3), state == ACD_END_BEND92 ? "T92" : "T42");
    EXPECT_EQ(joinedPorts(made[0]), 2u);
    expectJoinedPortsMeet(made[0]);
    for (B_FigNode* n : {pipeA, pipeB}) {
      ASSERT_TRUE(bfigIsAlive(n));
      EXPECT_EQ(joinedPorts(n), 1u);
      expectJoinedPortsMeet(n);
      // Each straight keeps its far end.
      const std::vector<tagRPT3> pts = accFigPoints(n);
      EXPECT_TRUE(dist(pts[0], {0, 0, 0}) < 1e-6 || dist(pts[0], {2000, 0, 0}) < 1e-6 ||
                  dist(pts[1], {0, 0, 0}) < 1e-6 || dist(pts[1], {2000, 0, 0}) < 1e-6);
    }
    // The run leaves from the branch port.
    bool fromBranch = false;
    for (const hs::test::PortView& p : hs::test::portsOf(made[0]))
      if (!p.partner && dist(p.pos, seg.s) < 1e-6) fromBranch = true;
    EXPECT_TRUE(fromBranch);
  }
}

}  // namespace
namespace {

// A round duct run leaving the corner of a rectangular duct elbow (two legs, end state 5): the
// elbow becomes the 92-kind fitting, both duct straights are laid again up to it and joined, and
// the run's transition starts at the new fitting's free end.
TEST_F(Replace, RectangularElbowBecomesThe92Fitting) {
  tagRVCT3 l1{{0, 0, 0}, {1000, 0, 0}}, l2{{1000, 0, 0}, {1000, 1000, 0}};
  tagACD_RouteSize a = size(400, 300), b = size(400, 300);
  ASSERT_EQ(acmdRouteMakeElbow90(ctx, sheet, &l1, &l2, &a, nullptr, 0, 1, 0, ACD_RUN_RECT, 0, 0, &b, 0, 0, 0, 0), 1);
  B_FigNode* bend = work.lastCreated;
  const uint32_t bendId = bend->id;
  const std::vector<hs::test::PortView> ports = hs::test::portsOf(bend);
  B_FigNode* ductA = rectDuct({0, 0, 0}, ports[0].pos, 400, 300, 0, true);
  B_FigNode* ductB = rectDuct(ports[1].pos, {1000, 1000, 0}, 400, 300, 0, true);
  endAt(bend, ACD_RUN_RECT, ACD_END_BEND92, size(400, 300));
  tagRVCT3 seg{{1000, 0, 0}, {2000, 0, 0}};
  tagRPT3 axis{0, 0, 1};
  tagACD_RouteSize es = size(400, 300), rs = size(200);
  uint8_t c = 0, j = 0;
  B_CListForm f1, f2;
  const tagRPT pick{3000, 0};
  mark();
  acmdRouteBuildRunSub(acmdRootContext, sheet, &seg, &axis, &pick, &es, ACD_RUN_ROUND, 0, &f1, 3, 0, 0, 0, &c, &j, 0,
                       &end, &rs, 0, &f2, 0);
  EXPECT_EQ(bfigNode(zum, bendId), nullptr);
  const std::vector<B_FigNode*> made = added();
  ASSERT_EQ(made.size(), 2u);
  B_FigNode* tee = codeOf(made[0]) == "DDCTD92L00" ? made[0] : made[1];
  B_FigNode* transition = tee == made[0] ? made[1] : made[0];
  EXPECT_EQ(codeOf(tee), "DDCTD92L00");
  EXPECT_EQ(codeOf(transition), "DDCTD01DTS");
  // Every end of the new fitting is joined: the two straights and the run's transition.
  EXPECT_EQ(joinedPorts(tee), 3u);
  expectJoinedPortsMeet(tee);
  for (B_FigNode* n : {ductA, ductB}) {
    ASSERT_TRUE(bfigIsAlive(n));
    EXPECT_EQ(joinedPorts(n), 1u);
    expectJoinedPortsMeet(n);
  }
  // The straights keep their far ends and are lengthened up to the new fitting's ends, which lie
  // nearer the corner than the elbow's did.
  EXPECT_LT(dist(accFigPoints(ductA)[0], {0, 0, 0}), 1e-6);
  EXPECT_LT(dist(accFigPoints(ductB)[1], {1000, 1000, 0}), 1e-6);
  EXPECT_GT(accFigPoints(ductA)[1].x, ports[0].pos.x);
  EXPECT_LT(accFigPoints(ductB)[0].y, ports[1].pos.y);
  for (const hs::test::PortView& p : hs::test::portsOf(tee)) {
    EXPECT_EQ(p.size[0], 400);
    EXPECT_EQ(p.size[1], 300);
  }
  // The transition takes the round run's size; the run goes on one unit beyond it.
  bool round = false;
  for (const hs::test::PortView& p : hs::test::portsOf(transition)) round = round || p.size[0] == 200;
  EXPECT_TRUE(round);
  EXPECT_EQ(c, 1);
  EXPECT_EQ(es.size1, 200);
}

}  // namespace
