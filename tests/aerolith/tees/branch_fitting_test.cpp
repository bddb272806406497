// The branch fitting between two runs and the pipe tees with their screwed joint, on a real
// drawing: which parts are made, that only the final call creates, and how they join.
#include "tee_fixture.h"
#include "AcmdRootScrew.h"
#include "drawing_view.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

namespace {

class BranchFitting : public TeeDrawing {
 protected:
  std::vector<std::string> codes() {
    std::vector<std::string> r;
    for (B_FigNode* n : hs::test::figures(zum))
      if (const std::string c = hs::test::codeOf(n); !c.empty()) r.push_back(c);
    std::sort(r.begin(), r.end());
    return r;
  }
  B_FigNode* byCode(const std::string& code) {
    for (B_FigNode* n : hs::test::figures(zum))
      if (n && hs::test::codeOf(n) == code) return n;
    return nullptr;
  }
};

// The 93 tee where it applies, with its screwed joint on pipes; else the 92 tee. All trials are
// previews: the creating call leaves exactly the parts named.
TEST_F(BranchFitting, CodeChoice) {
  struct Case {
    const char* what;
    uint8_t runKind;
    const char* family;
    uint8_t drainBranch;
    int16_t size, jointSize;
    bool switching;
    int result;
    std::vector<std::string> codes;
  };
  const Case cases[] = {
      {"round duct: no joint", ACD_RUN_ROUND, "JNEJ", 1, 200, -1, false, 1, {"DSPID93S00"}},
      {"pipe within the limits", ACD_RUN_DRAIN, "JNEJ", 1, 50, -1, false, 1, {"JNEJT01NPL", "JNEJT93S00"}},
      {"long form", ACD_RUN_DRAIN, "JNEJ", 0, 50, -1, false, 1, {"JNEJT01NPL", "JNEJT93L00"}},
      {"outside the 93 tee's limits", ACD_RUN_DRAIN, "JNEJ", 0, 200, -1, false, 2, {"JNEJT92LFR"}},
      {"welded family below its crosses", ACD_RUN_DRAIN, "JTSP", 0, 30, -1, false, 2, {"JTSPT92LFR"}},
      {"joint family switched above the limit", ACD_RUN_DRAIN, "JNEJ", 1, 80, 80, true, 1,
       {"JNEJT01NPL", "JTSPT93S00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    setFamily(0, c.family);
    shoki->general.drainBranch = c.drainBranch;
    if (c.switching) {
      shoki->bziDisp.jointSwitchOn = 1;
      shoki->bziDisp.jointSwitchLimit = 50;
    }
    fillLimits();
    state.jointSize = c.jointSize;
    for (int32_t mode : {1, 0}) {
      SCOPED_TRACE(mode);
      tagRVCT3 first{{1000, -1500, 0}, {1000, 1500, 0}}, second{{1000, 0, 0}, {2500, 0, 0}};
      tagACD_RouteSize a = size(c.size), b = size(c.size);
      B_CListForm list;
      EXPECT_EQ(acmdRouteMakeBranchFitting(ctx, sheet, &first, &second, &a, &b, -1, -1, &list, 1, mode, c.runKind, 0,
                                           nullptr),
                c.result);
      if (mode == 1) {
        EXPECT_GT(list.GetEntryNum(), 0u);
        EXPECT_TRUE(codes().empty());
      } else {
        EXPECT_EQ(codes(), c.codes);
      }
    }
  }
}

// On pipes the joint sits on the tee's end 2 and joins it; the run continues from the joint.
TEST_F(BranchFitting, TheJointJoinsTheTeesFourthEnd) {
  shoki->general.drainBranch = 1;
  tagRVCT3 first{{1000, -1500, 0}, {1000, 1500, 0}}, second{{1000, 0, 0}, {2500, 0, 0}};
  tagACD_RouteSize a = size(50), b = size(50);
  ASSERT_EQ(
      acmdRouteMakeBranchFitting(ctx, sheet, &first, &second, &a, &b, -1, -1, nullptr, 0, 0, ACD_RUN_DRAIN, 0, nullptr),
      1);
  B_FigNode* tee = byCode("JNEJT93S00");
  B_FigNode* joint = byCode("JNEJT01NPL");
  ASSERT_NE(tee, nullptr);
  ASSERT_NE(joint, nullptr);
  expectPortsMeet(joint, 1);
  const std::vector<hs::test::PortView> jp = hs::test::portsOf(joint);
  const hs::test::PortView& free = jp[0].partner ? jp[1] : jp[0];
  EXPECT_LT(free.pos.x, 1000);          // behind the crossing, on the new run's line
  EXPECT_NEAR(free.pos.y, 0, 1e-9);
  EXPECT_NEAR(free.dir.x, -1, 1e-9);
}

// A round-duct tee made at a size its part tables do not reach: joint pieces on both sides of
// the tee adapt the member's run back to the caller's size.
TEST_F(BranchFitting, JointPiecesAdaptTheFirstRunToTheCallersSize) {
  AGB_sCSys.block.kind = 1;
  tagRVCT3 first{{1000, -3000, 0}, {1000, 3000, 0}}, second{{1000, 0, 0}, {4000, 0, 0}};
  tagACD_RouteSize a = size(2000), b = size(600);
  ASSERT_EQ(
      acmdRouteMakeBranchFitting(ctx, sheet, &first, &second, &a, &b, 3, -1, nullptr, 0, 0, ACD_RUN_ROUND, 0, nullptr),
      1);
  EXPECT_EQ(codes(), (std::vector<std::string>{"DSPID01SCT", "DSPID01SCT", "DSPID93S00"}));
  B_FigNode* tee = byCode("DSPID93S00");
  ASSERT_NE(tee, nullptr);
  expectPortsMeet(tee, 2);   // a socket on each side along the member axis
  // The first line now runs between the sockets' far ends, on the member axis.
  EXPECT_NEAR(first.s.x, 1000, 1e-6);
  EXPECT_NEAR(first.e.x, 1000, 1e-6);
  EXPECT_GT(std::fabs(first.s.y), 100);
  EXPECT_GT(std::fabs(first.e.y), 100);
  EXPECT_LT(first.s.y * first.e.y, 0);
}

class PipeTeeJoint : public BranchFitting {};

TEST_F(PipeTeeJoint, TeeAndJointAgreeOnTheFreeEnd) {
  struct Case {
    const char* what;
    const char* family;
    int16_t size;
    uint8_t decision;
    int16_t elbowLimit;      // largest size of the usage family's "T91" (0: as filled)
    uint8_t decisionOut;
    std::vector<std::string> codes;
  };
  const Case cases[] = {
      {"usage family takes the size", "JNEJ", 50, 1, 0, 1, {"JNEJT01NPL", "JNEJT92L00"}},
      {"decision 2 fixes the screwed family", "JTSP", 100, 2, 0, 2, {"JNEJT01NPL", "JNEJT92L00"}},
      {"the joint stops short: both in the screwed family", "JDRN", 200, 1, 0, 2, {"JNEJT01NPL", "JNEJT92L00"}},
      {"the usage's elbows do not reach the joint: the elbow alone", "JDRN", 200, 1, 100, 1, {"JDRNT91L00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    setFamily(0, c.family);
    fillLimits();
    if (c.elbowLimit) state.screwedMaxSize[0] = c.elbowLimit;
    tagRVCT3 l1{{0, 0, 0}, {1000, 0, 0}}, l2{{1000, 0, 0}, {1000, 1000, 0}};
    tagACD_RouteSize a = size(c.size), b = size(c.size);
    uint8_t d = c.decision;
    B_CListForm list;
    EXPECT_EQ(acmdRoutePipeTeeWithJoint90(ctx, sheet, &l1, &l2, &a, &b, &list, 0, 1, 0, 0, 0, 0, &d), 1);
    EXPECT_EQ(d, c.decisionOut);
    EXPECT_EQ(codes(), c.codes);
    if (c.codes.size() == 2) expectPortsMeet(byCode("JNEJT01NPL"), 1);
  }
}

TEST_F(PipeTeeJoint, AFailingTeeMakesNothing) {
  tagRVCT3 l1{{0, 0, 0}, {0, 0, 0}}, l2{{0, 0, 0}, {0, 0, 0}};
  tagACD_RouteSize a = size(50), b = size(50);
  uint8_t d = 1;
  EXPECT_EQ(acmdRoutePipeTeeWithJoint90(ctx, sheet, &l1, &l2, &a, &b, nullptr, 0, 0, 0, 0, 0, 0, &d), 0);
  EXPECT_EQ(acmdRoutePipeTeeWithJoint45(ctx, sheet, &l1, &l2, &a, &b, nullptr, 0, 0, 0, 0, 0, 0, &d), 0);
  EXPECT_TRUE(codes().empty());
}

// The leg lengths are what the elbows of the size really take from their corner.
TEST_F(PipeTeeJoint, ElbowLegLengthsAreTheElbowsOwn) {
  double leg90 = 0, leg45 = 0;
  acmdRouteElbowLegLengths(sheet, size(50), ACD_RUN_PIPE, &leg90, &leg45);
  EXPECT_TRUE(codes().empty());
  for (bool right : {true, false}) {
    tagRVCT3 a{{-3000, 0, 0}, {0, 0, 0}}, b = right ? tagRVCT3{{0, 0, 0}, {0, 3000, 0}} : tagRVCT3{{0, 0, 0}, {3000, 3000, 0}};
    tagACD_RouteSize s = size(50), s2 = size(50);
    ASSERT_EQ((right ? acmdRouteMakeElbow90 : acmdRouteMakeElbow45)(ctx, sheet, &a, &b, &s, nullptr, 0, 0, 0,
                                                                     ACD_RUN_PIPE, 0, 0, &s2, 0, 0, -1, -1),
              1);
    double nearest = 1e9;
    // the end on the first line, facing back along it
    for (const hs::test::PortView& p : hs::test::portsOf(work.lastCreated))
      if (std::fabs(p.pos.y) < 1e-6 && p.dir.x < -0.9999) nearest = std::fabs(p.pos.x);
    EXPECT_NEAR(right ? leg90 : leg45, nearest, 1e-6);
  }
  EXPECT_GT(leg90, leg45);
}

}  // namespace
