// The drain screwed-pipe elbows of the segment builder on a real drawing: by the joint code the
// screwed tee with its joint on the free end or the two-ended elbow, both lines trimmed to the
// fitting's ports, the trial equal to the creation, and the failures that leave the lines.
#include <cfloat>
#include <optional>
#include "tee_fixture.h"
#include "AcmdRouteDispatch.h"
#include "drawing_view.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

namespace {

using Drain = int (*)(tagACD_RootContext&, BGB_CSheet*, tagRVCT3*, tagRVCT3*, tagACD_RouteSize*, tagACD_RouteSize*,
                      B_CListForm*, int, int32_t, uint8_t, int, uint8_t);

class DrainElbows : public TeeDrawing {
 protected:
  B_FigNode* byCodeHead(const std::string& head) {
    for (B_FigNode* n : hs::test::figures(zum))
      if (hs::test::codeOf(n).rfind(head, 0) == 0) return n;
    return nullptr;
  }
  // A port of the fitting at the point.
  std::optional<hs::test::PortView> portAt(B_FigNode* fitting, const tagRPT3& p) {
    for (const hs::test::PortView& q : hs::test::portsOf(fitting))
      if (dist(q.pos, p) < 1e-6) return q;
    return std::nullopt;
  }
};

TEST_F(DrainElbows, TheJointCodeChoosesTeeOrElbowAndTheLinesMeetItsPorts) {
  const tagRVCT3 in{{0, 0, 0}, {1000, 0, 0}}, up{{1000, 0, 0}, {1000, 1000, 0}}, slant{{1000, 0, 0}, {2000, 1000, 0}};
  struct Case {
    const char* name;
    Drain drain;
    tagRVCT3 second;
    uint8_t jointCode;
    const char* code;     // the fitting at the corner
    bool screwedJoint;    // a joint on the tee's free end
    bool freeOnSecond;    // that end continues the outgoing line back past the corner (else the
                          // incoming line on past it)
  };
  const Case cases[] = {
      {"90, code 0: tee", acmdRouteDrainElbow90, up, 0, "JNEJT92L00", true, false},
      {"90, code 2: tee", acmdRouteDrainElbow90, up, 2, "JNEJT92L00", true, true},
      {"90, code 3: elbow", acmdRouteDrainElbow90, up, 3, "JNEJT91L00", false, false},
      {"45, code 0: Y tee", acmdRouteDrainElbow45, slant, 0, "JNEJT42L00", true, false},
      {"45, code 3: elbow", acmdRouteDrainElbow45, slant, 3, "JNEJT41L00", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    tagRVCT3 t1 = in, t2 = c.second, m1 = in, m2 = c.second;
    tagACD_RouteSize ta = size(50), tb = size(50), ma = size(50), mb = size(50);
    B_CListForm list;
    ASSERT_NE(c.drain(ctx, sheet, &t1, &t2, &ta, &tb, &list, 1, 1, ACD_RUN_DRAIN, 0, c.jointCode), 0);
    EXPECT_GT(list.GetEntryNum(), 0u);
    EXPECT_EQ(figureCount(), 0u);
    list.DelAll();
    ASSERT_NE(c.drain(ctx, sheet, &m1, &m2, &ma, &mb, nullptr, 1, 0, ACD_RUN_DRAIN, 0, c.jointCode), 0);
    expectSameLine(t1, m1);
    expectSameLine(t2, m2);
    EXPECT_EQ(ma.size1, 50);
    EXPECT_EQ(mb.size1, 50);
    B_FigNode* fitting = byCodeHead(c.code);
    ASSERT_NE(fitting, nullptr);
    EXPECT_EQ(figureCount(), c.screwedJoint ? 2u : 1u);
    // The lines come back as the fitting's legs: the first from its port on the incoming line,
    // short of the corner, the second out to its port on the outgoing line.
    EXPECT_LT(offLine(m1.s, in), 1e-6);
    EXPECT_LT(m1.s.x, 1000 - 1);
    EXPECT_GT(m1.s.x, 0);
    EXPECT_LT(offLine(m2.e, c.second), 1e-6);
    EXPECT_GT(dist(m2.e, in.e), 1);
    EXPECT_LT(dist(m2.e, in.e), dist(c.second.e, in.e));
    ASSERT_TRUE(portAt(fitting, m1.s));
    ASSERT_TRUE(portAt(fitting, m2.e));
    if (c.screwedJoint) {
      // The tee's third port carries the screwed joint, on the far side of the corner.
      const std::vector<hs::test::PortView> freePorts = hs::test::portsOf(fitting);
      const hs::test::PortView* free = nullptr;
      for (const hs::test::PortView& q : freePorts)
        if (dist(q.pos, m1.s) > 1e-6 && dist(q.pos, m2.e) > 1e-6) free = &q;
      ASSERT_NE(free, nullptr);
      const tagRVCT3& on = c.freeOnSecond ? c.second : in;
      EXPECT_LT(offLine(free->pos, on), 1e-6);
      const tagRPT3 ahead = c.freeOnSecond ? on.s.Sub(on.e) : on.e.Sub(on.s);
      EXPECT_GT(dot(free->pos.Sub(in.e), ahead) / ahead.Length(), 1);
      EXPECT_NE(free->partner, 0u);
    }
    ASSERT_NE(straight({in.s, m1.s}, ACD_RUN_DRAIN, size(50)), nullptr);
    ASSERT_NE(straight({m2.e, c.second.e}, ACD_RUN_DRAIN, size(50)), nullptr);
    expectPortsMeet(fitting, c.screwedJoint ? 3 : 2);
  }
}

// A line of no length or a missing record makes nothing and leaves the lines as they came.
TEST_F(DrainElbows, BadInputFailsAndLeavesTheLines) {
  const tagRVCT3 none{{0, 0, 0}, {0, 0, 0}}, in{{0, 0, 0}, {1000, 0, 0}}, up{{1000, 0, 0}, {1000, 1000, 0}};
  for (Drain drain : {acmdRouteDrainElbow90, acmdRouteDrainElbow45}) {
    for (uint8_t code : {0, 3}) {
      for (int32_t mode : {0, 1}) {
        tagRVCT3 a = none, b = in;
        tagACD_RouteSize sa = size(50), sb = size(50);
        B_CListForm list;
        EXPECT_EQ(drain(ctx, sheet, &a, &b, &sa, &sb, &list, 1, mode, ACD_RUN_DRAIN, 0, code), 0);
        expectSameLine(a, none);
        expectSameLine(b, in);
        a = in;
        b = up;
        EXPECT_EQ(drain(ctx, sheet, &a, &b, &sa, nullptr, &list, 1, mode, ACD_RUN_DRAIN, 0, code), 0);
        EXPECT_EQ(drain(ctx, sheet, &a, nullptr, &sa, &sb, &list, 1, mode, ACD_RUN_DRAIN, 0, code), 0);
        expectSameLine(a, in);
      }
    }
  }
  EXPECT_EQ(figureCount(), 0u);
}

// The point step measures a drain elbow's leg with these builders: the leg is what the made
// elbow takes from a run, from its port up to the corner.
TEST_F(DrainElbows, TheLegLengthIsWhatTheElbowTakes) {
  for (uint8_t fortyFive : {0, 1}) {
    SCOPED_TRACE(fortyFive ? "45" : "90");
    fresh();
    const tagACD_RouteSize s = size(50);
    const double leg = acmdRouteElbowLegLength(sheet, &s, ACD_RUN_DRAIN, fortyFive, 0, 0, 0, 0, 0, 3, 1);
    ASSERT_LT(leg, DBL_MAX);
    EXPECT_EQ(figureCount(), 0u);
    tagRVCT3 a{{0, 0, 0}, {1000, 0, 0}};
    tagRVCT3 b{{1000, 0, 0}, fortyFive ? tagRPT3{2000, 1000, 0} : tagRPT3{1000, 1000, 0}};
    tagACD_RouteSize sa = s, sb = s;
    ASSERT_NE((fortyFive ? acmdRouteDrainElbow45 : acmdRouteDrainElbow90)(ctx, sheet, &a, &b, &sa, &sb, nullptr, 0, 0,
                                                                          ACD_RUN_DRAIN, 0, 3),
              0);
    B_FigNode* elbow = byCodeHead(fortyFive ? "JNEJT41" : "JNEJT91");
    ASSERT_NE(elbow, nullptr);
    const std::vector<hs::test::PortView> inletPorts = hs::test::portsOf(elbow);
    const hs::test::PortView* inlet = nullptr;
    for (const hs::test::PortView& q : inletPorts)
      if (std::fabs(q.pos.y) < 1e-6) inlet = &q;
    ASSERT_NE(inlet, nullptr);
    EXPECT_GT(1000 - inlet->pos.x, 1);
    EXPECT_NEAR(leg, 1000 - inlet->pos.x, 1e-6);
  }
}

}  // namespace
