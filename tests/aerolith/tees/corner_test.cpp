// Corner tees where a run meets a member's side, and the trial fittings that measure a fitting
// before it is built, on a real drawing.
#include "tee_fixture.h"
#include "Acmdrolb.h"
#include "drawing_view.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

namespace {

class Corner : public TeeDrawing {
 protected:
  std::vector<std::string> codes() {
    std::vector<std::string> r;
    for (B_FigNode* n : hs::test::figures(zum)) r.push_back(hs::test::codeOf(n));
    return r;
  }
  // The member axis A from (0,0) to (2000,0) and the run B leaving (1000,0) upwards.
  tagRVCT3 a{{0, 0, 0}, {2000, 0, 0}}, b{{1000, 0, 0}, {1000, 1500, 0}};
};

// The counter chooses the tee; the member axis comes back in the direction it came in.
TEST_F(Corner, TheCounterChoosesTheTee) {
  struct Case {
    uint8_t counter, counterOut;
    int16_t size;
    std::vector<std::string> codes;
    bool mirrored;   // made on the reversed member axis: its ends 1 and 2 exchanged
  };
  const Case cases[] = {{0, 0, 50, {"JNEJT92SFR"}, false},
                        {1, 1, 50, {"JNEJT92SFR"}, true},
                        {2, 2, 50, {"JNEJT93S00", "JNEJT01NPL"}, false},   // the cross with its screwed joint
                        {2, 3, 200, {"JNEJT42S00"}, false},
                        {3, 3, 50, {"JNEJT42S00"}, false},
                        {4, 4, 50, {"JNEJT42S00"}, true},
                        {7, 7, 50, {"JNEJT92SFR"}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.counter) << " size " << c.size);
    fresh();
    shoki->general.drainBranch = 1;
    fillLimits();
    uint8_t counter = c.counter;
    tagRVCT3 ma = a, mb = b;
    tagACD_RouteSize sa = size(c.size), sb = size(c.size);
    acmdRouteBuildCorner(ctx, sheet, &counter, &ma, &mb, &sa, &sb, 0, 0, nullptr, 0, 0, 0, ACD_RUN_DRAIN, nullptr);
    EXPECT_EQ(counter, c.counterOut);
    ASSERT_EQ(codes(), c.codes);   // no 92 tee beside the 45-degree one when the 93 tee did not apply
    const auto& ports = hs::test::portsOf(hs::test::figures(zum)[0]);
    if (c.codes.size() == 1) {
      // end 1 toward the axis start, unless the axis was reversed for the tee
      EXPECT_EQ(ports[0].pos.x < ports[1].pos.x, !c.mirrored);
      EXPECT_LT(ma.s.x, ma.e.x);   // handed back the way it came in
    }
  }
}

// Counter 2 in preview where the 93 tee does not apply: the counter becomes 3 and the list holds
// only the 45-degree tee.
TEST_F(Corner, APreviewThatFallsBackHoldsOnlyThe45DegreeTee) {
  uint8_t counter = 2;
  tagRVCT3 ma = a, mb = b;
  tagACD_RouteSize sa = size(200), sb = size(200);
  B_CListForm list;
  acmdRouteBuildCorner(ctx, sheet, &counter, &ma, &mb, &sa, &sb, 0, 0, &list, 1, 1, 0, ACD_RUN_DRAIN, nullptr);
  EXPECT_EQ(counter, 3);
  tagRVCT3 da = a, db = b;
  tagACD_RouteSize ta = size(200), tb = size(200);
  B_CListForm direct;
  ASSERT_EQ(acmdRouteMakeTee92or42(ctx, sheet, &da, &db, &ta, &tb, &direct, 1, 1, ACD_RUN_DRAIN, 0, 2, 0, 0, nullptr),
            1);
  const auto p = points(list), q = points(direct);
  ASSERT_EQ(p.size(), q.size());
  for (size_t i = 0; i < p.size(); ++i) EXPECT_LT(dist(p[i], q[i]), 1e-9);
  EXPECT_TRUE(codes().empty());
}

// The member axis is stretched to the crossing; lines that do not meet build nothing.
TEST_F(Corner, TheAxisReachesTheCrossingAndParallelLinesBuildNothing) {
  uint8_t counter = 0;
  tagRVCT3 ma{{0, 0, 0}, {800, 0, 0}}, mb = b;   // the crossing lies beyond the axis's end
  tagACD_RouteSize sa = size(50), sb = size(50);
  B_CListForm list;
  acmdRouteBuildCorner(ctx, sheet, &counter, &ma, &mb, &sa, &sb, 0, 0, &list, 1, 1, 0, ACD_RUN_DRAIN, nullptr);
  EXPECT_GT(list.GetEntryNum(), 0u);
  EXPECT_GT(ma.e.x, 1000);   // stretched to the crossing, then the tee moved it 100 further out
  counter = 4;
  tagRVCT3 pa = a, pb{{0, 500, 0}, {2000, 500, 0}};
  B_CListForm none;
  acmdRouteBuildCorner(ctx, sheet, &counter, &pa, &pb, &sa, &sb, 0, 0, &none, 1, 1, 0, ACD_RUN_DRAIN, nullptr);
  EXPECT_EQ(counter, 4);
  EXPECT_EQ(none.GetEntryNum(), 0u);
  expectSameLine(pa, a);
}

TEST_F(Corner, BendAngleForAnOffset) {
  tagACD_RouteSize s = size(50);
  // Double-line form (round ducts): |b| = c (1 - cos t) + d sin t.
  const double t = acmdRouteBendAngleForOffset(sheet, ACD_RUN_ROUND, 0, &s, 100, 150, 50, 0);
  EXPECT_NEAR(150 * (1 - std::cos(t)) + 50 * std::sin(t), 100, 1e-9);
  EXPECT_NEAR(t, std::asin(0.8), 1e-12);
  // Single-line form: asin(|b| / (c + d)); no angle past a ratio of 1.
  EXPECT_NEAR(acmdRouteBendAngleForOffset(sheet, 9, 0, &s, -100, 150, 50, 0), 0.5235987755982989, 1e-12);
  EXPECT_EQ(acmdRouteBendAngleForOffset(sheet, 9, 0, &s, 300, 150, 50, 0), 0);
}

TEST_F(Corner, FortyFiveDegreeTakeOff) {
  const tagRVCT3 l{{0, 0, 0}, {2000, 0, 0}};
  for (int reverse : {0, 1}) {
    SCOPED_TRACE(reverse);
    const tagRPT3 p{1000, 300, 0}, q = reverse ? tagRPT3{1500, 0, 0} : tagRPT3{200, 0, 0};
    tagRVCT3 out;
    const double d = acmdRouteBranch45Offset(p, l, q, &out, reverse);
    // R lies 300 from P's foot (1000, 0), towards Q (mirrored through the foot when reversed).
    const double rx = reverse ? 700 : 700;
    EXPECT_NEAR(out.s.x, rx, 1e-9);
    EXPECT_NEAR(out.s.y, 0, 1e-9);
    expectSameLine({out.s, p}, out);
    const tagRPT3 v = out.Vector();
    EXPECT_NEAR(std::fabs(v.x) / v.Length(), std::sqrt(0.5), 1e-12);   // 45 degrees to L
    EXPECT_NEAR(d, std::fabs(q.x - rx), 1e-9);
  }
}

// The trial lengths are those of the fitting made on the same lines.
TEST_F(Corner, TrialLengthsMatchTheFittingMade) {
  tagACD_RouteSize a1 = size(50), b1 = size(50);
  const double branch = acmdRouteTryBendGeometry(ctx, sheet, &a1, &b1, 0, 0, 0, 1, ACD_RUN_DRAIN);
  EXPECT_TRUE(codes().empty());
  tagRVCT3 m{{-1, 0, 0}, {1, 0, 0}}, n{{0, 0, 0}, {0, 1, 0}};
  tagACD_RouteSize a2 = size(50), b2 = size(50);
  ASSERT_EQ(acmdRouteMakeTee92or42(ctx, sheet, &m, &n, &a2, &b2, nullptr, 0, 0, ACD_RUN_DRAIN, 0, 0, 0, 0, nullptr), 1);
  const auto& ports = hs::test::portsOf(work.lastCreated);
  EXPECT_NEAR(branch, ports[2].pos.y, 1e-9);
  // The socket between two pipe sizes: the larger comes first, and the length spans the trial.
  tagACD_RouteSize small = size(25), large = size(50);
  double len = 0;
  acmdRouteJoinEndsWithSocket(sheet, &small, &large, ACD_RUN_PIPE, 0, &len, &ctx);
  EXPECT_EQ(small.size1, 50);
  EXPECT_EQ(large.size1, 25);
  EXPECT_GT(len, 1);       // the socket's own extent
  EXPECT_LT(len, 1000);
}

// The size a run takes at the member it ends on: its own (the current) size at a side, across
// rectangular and round, and at a rectangular duct's end (a transition joins the two); a pipe's
// end hands on its size while the pipe setting asks for it.
TEST_F(Corner, RunSizeAtAnEnd) {
  struct Case {
    uint8_t runKind, memberKind, meeting;
    int8_t pipeFlag;
    bool takesMembers;
  };
  const Case cases[] = {{ACD_RUN_RECT, ACD_RUN_RECT, ACD_END_SIDE, 1, false},
                        {ACD_RUN_RECT, ACD_RUN_RECT, ACD_END_OPEN, 1, false},
                        {ACD_RUN_ROUND, ACD_RUN_RECT, ACD_END_OPEN, 1, false},
                        {ACD_RUN_PIPE, ACD_RUN_PIPE, ACD_END_OPEN, 1, true},
                        {ACD_RUN_PIPE, ACD_RUN_PIPE, ACD_END_OPEN, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "run " << int(c.runKind) << " member " << int(c.memberKind) << " meeting "
                                    << int(c.meeting) << " flag " << int(c.pipeFlag));
    shoki->general.sizeFlagRect = 1;
    shoki->general.sizeFlagPipe = c.pipeFlag;
    tagACD_RootMember end;
    acmdRouteEndInit(&end);
    end.sheet = sheet;
    end.runKind = c.memberKind;
    end.size = size(600, 400);
    end.endState = c.meeting;
    tagACD_RouteSize cur;
    acmdRouteGetCurrentSize(c.runKind, &cur);
    ASSERT_NE(cur.size1, 600);
    tagACD_RouteSize out;
    acmdRouteRunSizeAtEnd(c.runKind, &end, &out, ctx);
    EXPECT_EQ(out.size1, c.takesMembers ? 600 : cur.size1);
    if (c.runKind == ACD_RUN_RECT) {
      EXPECT_EQ(out.size2, cur.size2);
    }
  }
  EXPECT_TRUE(codes().empty());
}

}  // namespace
