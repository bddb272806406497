// The re-layout engine and its entry on a drawing: the attempt control of each cause, the keyed
// message of each result, a failure that leaves the drawing and the display as they were, a
// right-angle layout from a picked member (preview, then the confirming pass that rebuilds the
// member), the collinear fallback socket and the flexible duct of a flexible connection.
#include <cstring>

#include "relayout_fixture.h"
#include "ACD_ROT1_Host.h"
#include "forms.h"
#include "part_view.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRouteWork.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "../../support/route_reset.h"
#include "drawing_view.h"

namespace {

int legCalls = 0;
int countLegs(BGB_CSheet* sheet, uint8_t kind, tagACD_RouteSize* size, const tagRVCT3* probe, double level,
              const tagACD_RootMember* end, int32_t pass, tagRVCT3* leg) {
  ++legCalls;
  return acmdRouteRelayoutMeasureLeg(sheet, kind, size, probe, level, end, pass, leg);
}

class Engine : public RelayoutTest {
 protected:
  void SetUp() override {
    RelayoutTest::SetUp();
    AGB_sCSys.block.kind = 2;
    AGB_sCSys.block.wh[0][0] = 400;
    AGB_sCSys.block.wh[0][1] = 300;
    AGB_sCSys.levelRef = 0;
    legCalls = 0;
  }
  void TearDown() override {
    acmdRelayoutLegHook = acmdRouteRelayoutMeasureLeg;
    acmdRouteConnectInputs = 0;
    RelayoutTest::TearDown();
  }
  // The end record of a picked straight member at its end `at`, its line coming from `from`.
  tagACD_RootMember memberEnd(B_FigNode* n, tagRPT3 from, tagRPT3 at, uint8_t kind, tagACD_RouteSize s) {
    return straightEnd(n, from, at, kind, s, {0, 0, 1});
  }
  // A drawing with a rectangular run N (-1000..0) joined to A (0..1000) along x.
  void twoStraights() {
    N = rectDuct({-1000, 0, 0}, {0, 0, 0}, 400, 300, 2, true);
    A = rectDuct({0, 0, 0}, {1000, 0, 0}, 400, 300, 2, true);
    ASSERT_TRUE(N && A);
    ASSERT_TRUE(joined(N, A));
  }
  uint8_t run(tagACD_RootMember* s, tagACD_RootMember* e, uint8_t cause, int32_t pass, uint8_t runKind = 0) {
    tagACD_RouteSize sz = size(400, 300);
    if (runKind == ACD_RUN_ROUND) sz = size(200, 200);
    listA.DelAll();
    listB.DelAll();
    return acmdRouteRelayoutRun(acmdRootContext, zum, s, e, runKind, 0, &sz, &listA, 0, cause, pass, &listB);
  }
  int keyed(uint32_t code) const {
    int n = 0;
    for (const auto& ev : hs::events())
      if (ev.kind == "keyed" && ev.code == int64_t(code)) ++n;
    return n;
  }
  B_FigNode* N = nullptr;
  B_FigNode* A = nullptr;
  B_CListForm listA, listB;
};

TEST_F(Engine, AttemptControlByCause) {
  twoStraights();
  struct Case {
    uint8_t cause;
    bool verticalStart;
    bool lastPassOk;
    int attempts;
    int32_t finalPattern;
    uint8_t levelFromSecond, offsetAt45;
  };
  // Every attempt fails: the far end lies 100 above the start.
  const Case cases[] = {
      {ACD_RELAY_NEW, false, true, 5, 5, 1, 0},
      {ACD_RELAY_NEW, true, true, 9, 9, 0, 1},
      {ACD_RELAY_VARIANT, false, true, 14, 0, 0, 0},
      {ACD_RELAY_LEVEL_SWAP, false, true, 14, 0, 0, 0},
      {ACD_RELAY_KIND_TRIAL, false, true, 14, 0, 0, 0},
      {ACD_RELAY_KIND, false, true, 14, 14, 0, 0},
      {ACD_RELAY_LEVEL_STEP, false, true, 14, 0, 0, 0},
      {ACD_RELAY_VALUE, false, true, 14, 0, 0, 0},
      // Without a successful pass before, every cause counts as a new segment.
      {ACD_RELAY_KIND, false, false, 5, 5, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cause " << int(c.cause) << (c.verticalStart ? " vertical" : "")
                                    << (c.lastPassOk ? "" : " after a failed pass"));
    routeResetState();
    acmdRootData.lastPassOk = c.lastPassOk ? 1 : 0;
    const uint8_t variantsBefore[4] = {2, 2, 0, 0};
    tagACD_RootMember s = memberEnd(A, {0, 0, 0}, {1000, 0, 0}, 0, size(400, 300));
    if (c.verticalStart) s.figAxis = {{1000, 0, 0}, {1000, 0, 1000}};
    tagACD_RootMember e = freeEnd({2000, 1000, 100});
    acmdRelayoutLegHook = countLegs;
    legCalls = 0;
    EXPECT_EQ(run(&s, &e, c.cause, ACD_BUILD_PREVIEW), ACD_RELAY_HEIGHT);
    EXPECT_EQ(legCalls, 2 * c.attempts);
    EXPECT_EQ(acmdRootData.pattern, c.finalPattern);
    EXPECT_EQ(acmdRootData.levelFromSecond, c.levelFromSecond);
    EXPECT_EQ(acmdRootData.offsetAt45, c.offsetAt45);
    EXPECT_EQ(acmdRootData.lastPassOk, 0);
    // The variant counters are as they were before the call.
    EXPECT_EQ(std::memcmp(acmdRootData.kindVariant, variantsBefore, 4), 0);
    EXPECT_EQ(acmdRootData.variantLow, 0);
    EXPECT_EQ(acmdRootData.variantHigh, 0);
    EXPECT_EQ(listA.GetEntryNum(), 0u);
  }
  // A confirming pass makes one attempt only, and reports 2.
  routeResetState();
  acmdRootData.lastPassOk = 1;
  tagACD_RootMember s = memberEnd(A, {0, 0, 0}, {1000, 0, 0}, 0, size(400, 300));
  tagACD_RootMember e = freeEnd({2000, 1000, 100});
  legCalls = 0;
  EXPECT_EQ(run(&s, &e, ACD_RELAY_NEW, ACD_BUILD_COMMIT), ACD_RELAY_GAP);
  EXPECT_EQ(legCalls, 2);
}

TEST_F(Engine, EachFailureShowsItsKeyedMessageAndLeavesTheDrawingAsItWas) {
  twoStraights();
  // The member the far end lies on for an angle no fitting takes: 60 degrees to the start.
  const tagRPT3 p2{1500, -866.0254037844386, 0};
  B_FigNode* B = rectDuct({1000, -1732.0508075688772, 0}, p2, 400, 300, 2, false);
  ASSERT_NE(B, nullptr);
  struct Case {
    const char* what;
    uint8_t cause;
    int farEnd;   // 0 above the start, 1 behind it, 2 the member at 60 degrees
    int result;
    uint32_t message;
  };
  const Case cases[] = {
      {"heights", ACD_RELAY_NEW, 0, 1, 0x50040045u},
      {"heights after a level swap", ACD_RELAY_LEVEL_SWAP, 0, 1, 0x50040042u},
      {"corner behind the start", ACD_RELAY_NEW, 1, 2, 0x50040043u},
      {"no fitting for the angle", ACD_RELAY_NEW, 2, 3, 0x50040025u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hs::clearEvents();
    routeResetState();
    acmdRootData.lastPassOk = 1;
    tagACD_RootMember s = memberEnd(A, {0, 0, 0}, {1000, 0, 0}, 0, size(400, 300));
    tagACD_RootMember e = c.farEnd == 0   ? freeEnd({2000, 1000, 100})
                          : c.farEnd == 1 ? freeEnd({-2000, 1000, 0})
                                          : memberEnd(B, {1000, -1732.0508075688772, 0}, p2, 0, size(400, 300));
    const size_t before = members().size();
    B_CListForm* la = reinterpret_cast<B_CListForm*>(1);
    B_CListForm* lb = la;
    intptr_t da = 0, db = 0;
    int32_t shown = 1;
    EXPECT_EQ(acmdRouteRelayout(acmdRootContext, zum, c.cause, &s, &e, &la, &lb, &da, &db, &shown, 0), c.result);
    EXPECT_EQ(keyed(c.message), 1);
    EXPECT_EQ(la, nullptr);
    EXPECT_EQ(lb, nullptr);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(members().size(), before);
    EXPECT_TRUE(bfigIsAlive(A));
    EXPECT_TRUE(joined(N, A));
  }
  // A failed level step keeps the display flag; return mode 1 keeps the lists in the slots and
  // shows nothing.
  hs::clearEvents();
  tagACD_RootMember s = memberEnd(A, {0, 0, 0}, {1000, 0, 0}, 0, size(400, 300));
  tagACD_RootMember e = freeEnd({2000, 1000, 100});
  B_CListForm *la = nullptr, *lb = nullptr;
  intptr_t da = 0, db = 0;
  int32_t shown = 1;
  EXPECT_EQ(acmdRouteRelayout(acmdRootContext, zum, ACD_RELAY_LEVEL_STEP, &s, &e, &la, &lb, &da, &db, &shown, 0), 1);
  EXPECT_EQ(shown, 1);
  s = memberEnd(A, {0, 0, 0}, {1000, 0, 0}, 0, size(400, 300));
  e = freeEnd({2000, 1000, 100});
  EXPECT_EQ(acmdRouteRelayout(acmdRootContext, zum, ACD_RELAY_NEW, &s, &e, &la, &lb, &da, &db, &shown, 1), 1);
  EXPECT_NE(la, nullptr);
  EXPECT_NE(lb, nullptr);
  EXPECT_EQ(keyed(0x50040045u), 1);   // only from the level step
  delete la;
  delete lb;
}

TEST_F(Engine, RightAngleFromAPickedMemberRebuildsItAndJoinsItsNeighbours) {
  twoStraights();
  tagACD_RootMember s = memberEnd(A, {0, 0, 0}, {1000, 0, 0}, 0, size(400, 300));
  tagACD_RootMember e = freeEnd({2000, 1000, 0});
  // The preview lays the run out in the lists and makes nothing.
  ASSERT_EQ(run(&s, &e, ACD_RELAY_NEW, ACD_BUILD_PREVIEW), ACD_RELAY_OK);
  EXPECT_GT(listA.GetEntryNum(), 0u);
  EXPECT_EQ(members().size(), 2u);
  EXPECT_EQ(acmdRootData.lastPassOk, 1);
  EXPECT_EQ(e.endState, ACD_END_POINT);   // the open far end was completed
  // The confirming pass: A gives way to one run from its far end to the elbow, the elbow turns
  // to the open point, and N is joined to the new run.
  ASSERT_EQ(run(&s, &e, ACD_RELAY_NEW, ACD_BUILD_COMMIT), ACD_RELAY_OK);
  EXPECT_FALSE(bfigIsAlive(A));
  std::vector<B_FigNode*> all = members();
  B_FigNode *elbow = nullptr, *first = nullptr, *second = nullptr;
  for (B_FigNode* m : all) {
    if (m == N) continue;
    if (codeOf(m) == "DDCTD91L00") elbow = m;
    else if (codeOf(m) == "DDCTD01STT" && !first) first = m;
    else if (codeOf(m) == "DDCTD01STT") second = m;
  }
  ASSERT_TRUE(elbow && first && second);
  if (ports(first)[0].pos.x > ports(second)[0].pos.x + 500) std::swap(first, second);
  EXPECT_TRUE(joined(N, first));
  EXPECT_TRUE(joined(first, elbow));
  EXPECT_TRUE(joined(elbow, second));
  // The new run starts where A started, the second run ends at the user's point.
  bool startsAtZero = false, endsAtPoint = false;
  for (const hs::test::PortView& p : ports(first)) startsAtZero |= dist(p.pos, {0, 0, 0}) < 0.01;
  for (const hs::test::PortView& p : ports(second)) endsAtPoint |= dist(p.pos, {2000, 1000, 0}) < 0.01;
  EXPECT_TRUE(startsAtZero);
  EXPECT_TRUE(endsAtPoint);
  EXPECT_EQ(acmdRootData.relayoutWidth, -1);
}

// A leg builder that, like the segment builder, moves every connection-kind variant on and marks
// connection kind 3 (the second flag) possible at the junction.
int markingLeg(BGB_CSheet* sheet, uint8_t kind, tagACD_RouteSize* size, const tagRVCT3* probe, double level,
               const tagACD_RootMember* end, int32_t pass, tagRVCT3* leg) {
  const int r = acmdRouteRelayoutMeasureLeg(sheet, kind, size, probe, level, end, pass, leg);
  for (uint8_t& v : acmdRootData.kindVariant) v = 7;
  const uint8_t marks[4] = {0, 1, 0, 0};
  std::memcpy(acmdRootData.kindAllowed, marks, 4);
  return r;
}

TEST_F(Engine, EachLegPutsTheKindVariantsBackAndTheLastKeepsThoseItFoundPossible) {
  twoStraights();
  routeResetState();
  const uint8_t before[4] = {2, 2, 0, 0};
  std::memcpy(acmdRootData.kindVariant, before, 4);
  tagACD_RootMember s = memberEnd(A, {0, 0, 0}, {1000, 0, 0}, 0, size(400, 300));
  tagACD_RootMember e = freeEnd({2000, 1000, 0});
  acmdRelayoutLegHook = markingLeg;
  ASSERT_EQ(run(&s, &e, ACD_RELAY_NEW, ACD_BUILD_PREVIEW), ACD_RELAY_OK);
  // Only kind 3, which the last leg marked possible, keeps the variant that leg left.
  const uint8_t after[4] = {2, 7, 0, 0};
  EXPECT_EQ(std::memcmp(acmdRootData.kindVariant, after, 4), 0);
  EXPECT_EQ(acmdRootData.kindAllowed[1], 1);
  EXPECT_EQ(acmdRootData.kindAllowed[0] + acmdRootData.kindAllowed[2] + acmdRootData.kindAllowed[3], 0);
}

TEST_F(Engine, AMemberOfAnotherSizeKeepsItsSizeWhenTheRunLeavesIt) {
  // The run is 500 x 300, the picked member 400 x 300: the member is not rebuilt at the run's
  // size; the new run starts at its end.
  twoStraights();
  tagACD_RootMember s = memberEnd(A, {0, 0, 0}, {1000, 0, 0}, 0, size(400, 300));
  tagACD_RootMember e = freeEnd({2000, 1000, 0});
  acmdRootData.lastPassOk = 1;
  tagACD_RouteSize sz = size(500, 300);
  ASSERT_EQ(acmdRouteRelayoutRun(acmdRootContext, zum, &s, &e, ACD_RUN_RECT, 0, &sz, &listA, 0, ACD_RELAY_NEW,
                                 ACD_BUILD_COMMIT, &listB),
            ACD_RELAY_OK);
  ASSERT_TRUE(bfigIsAlive(A));
  EXPECT_TRUE(joined(N, A));
  for (const hs::test::PortView& p : ports(A)) EXPECT_NEAR(p.size[0], 400, 1e-9);
  bool startsAtItsEnd = false;
  for (B_FigNode* m : members())
    if (m != A && m != N && codeOf(m) == "DDCTD01STT")
      for (const hs::test::PortView& p : ports(m)) startsAtItsEnd |= dist(p.pos, {1000, 0, 0}) < 0.01;
  EXPECT_TRUE(startsAtItsEnd);
}

TEST_F(Engine, CollinearRectangularEndsFallBackToASocket) {
  // Two top-aligned ducts on one line: 400 x 300 with its centre at 850, 400 x 500 at 750, 1000
  // apart. Under every level reference the socket and a straight from the first duct fill the
  // gap, its far port on the second duct's end at that duct's own centre, all joined.
  for (uint8_t ref : {uint8_t(0), uint8_t(1), uint8_t(2)}) {
    SCOPED_TRACE(testing::Message() << "level reference " << int(ref));
    const double y = 5000.0 * ref;
    B_FigNode* A1 = rectDuct({0, y, 850}, {1000, y, 850}, 400, 300, 2, false);
    B_FigNode* C = rectDuct({3000, y, 750}, {2000, y, 750}, 400, 500, 2, false);
    ASSERT_TRUE(A1 && C);
    routeResetState();
    AGB_sCSys.levelRef = ref;
    tagACD_RootMember s = memberEnd(A1, {0, y, 850}, {1000, y, 850}, 0, size(400, 300));
    tagACD_RootMember e = memberEnd(C, {3000, y, 750}, {2000, y, 750}, 0, size(400, 500));
    ASSERT_EQ(run(&s, &e, ACD_RELAY_NEW, ACD_BUILD_PREVIEW), ACD_RELAY_OK);
    EXPECT_EQ(acmdRootData.socketDone, 1);
    ASSERT_GT(listA.GetEntryNum(), 0u);
    const size_t before = members().size();
    routeResetState();
    AGB_sCSys.levelRef = ref;
    acmdRootData.lastPassOk = 1;
    s = memberEnd(A1, {0, y, 850}, {1000, y, 850}, 0, size(400, 300));
    e = memberEnd(C, {3000, y, 750}, {2000, y, 750}, 0, size(400, 500));
    ASSERT_EQ(run(&s, &e, ACD_RELAY_NEW, ACD_BUILD_COMMIT), ACD_RELAY_OK);
    EXPECT_EQ(acmdRootData.socketDone, 1);
    B_FigNode *socket = nullptr, *lead = nullptr;
    std::vector<B_FigNode*> all = members();
    for (size_t k = before; k < all.size(); ++k) {
      if (codeOf(all[k]) == "DDCTD01SCT") socket = all[k];
      if (codeOf(all[k]) == "DDCTD01STT") lead = all[k];
    }
    ASSERT_TRUE(socket && lead);
    EXPECT_TRUE(joined(A1, lead));
    EXPECT_TRUE(joined(lead, socket));
    EXPECT_TRUE(joined(socket, C));
    bool farPortOnC = false;
    for (const hs::test::PortView& p : ports(socket)) farPortOnC |= dist(p.pos, {2000, y, 750}) < 0.01;
    EXPECT_TRUE(farPortOnC);
    for (const hs::test::PortView& p : ports(lead)) EXPECT_NEAR(p.pos.z, 850, 1e-6);
  }
}

TEST_F(Engine, AFlexibleConnectionLaysTheFlexibleDuctAlongTheLayout) {
  AGB_sCSys.block.kind = 3;
  AGB_sCSys.block.diameter[0] = 200;
  B_FigNode* R = straightOf("DSPID01STT", {0, 0, 0}, {1000, 0, 0}, 200, 3, false);
  ASSERT_NE(R, nullptr);
  struct Case {
    const char* code;
    uint8_t result;
  };
  for (const Case& c : {Case{"DFLXDFL001", ACD_RELAY_OK}, Case{"DFLXDFL009", ACD_RELAY_FLEX_CODE}}) {
    SCOPED_TRACE(c.code);
    routeResetState();
    acmdRootData.flexMode = 1;
    std::strcpy(acmdRootData.flexCode, c.code);
    acmdRootData.lastPassOk = 1;
    tagACD_RootMember s = memberEnd(R, {0, 0, 0}, {1000, 0, 0}, 1, size(200, 200));
    tagACD_RootMember e = freeEnd({2000, 1000, 0});
    const size_t before = members().size();
    EXPECT_EQ(run(&s, &e, ACD_RELAY_NEW, ACD_BUILD_COMMIT, ACD_RUN_ROUND), c.result);
    std::vector<B_FigNode*> all = members();
    if (c.result != ACD_RELAY_OK) {
      EXPECT_EQ(all.size(), before);
      continue;
    }
    ASSERT_EQ(all.size(), before + 1);   // only the flexible duct is made
    B_FigNode* flex = all.back();
    EXPECT_EQ(codeOf(flex), "DFLXDFL001");
    std::vector<tagRPT3> axis = hs::test::partOf(flex).axis;
    axis.pop_back();   // the orientation point
    ASSERT_EQ(axis.size(), 3u);
    EXPECT_LT(dist(axis.front(), {1000, 0, 0}), 0.01);
    EXPECT_LT(dist(axis[1], {2000, 0, 0}), 0.01);
    EXPECT_LT(dist(axis.back(), {2000, 1000, 0}), 0.01);
    EXPECT_TRUE(joined(flex, R));
  }
}

TEST_F(Engine, PanelAndConnectionStepEntries) {
  // Nothing pending: -1 and nothing touched.
  acmdRootData.routeMode = 0;
  EXPECT_EQ(acmdRouteRelayoutFromPanel(nullptr, 5, 0, 0), -1);
  acmdRootData.routeMode = 8;
  EXPECT_EQ(acmdRouteRelayoutFromPanel(nullptr, 6, 0, 0), -1);
  EXPECT_EQ(acmdRootRun.list1, nullptr);
  // The member-connection step without its two inputs: -1.
  EXPECT_EQ(acmdRouteRelayoutFromPanel(nullptr, 5, 0, 1), -1);
  // A pending junction is re-laid from the run record's members into its lists.
  twoStraights();
  acmdRootData.routeMode = 3;
  acmdRootData.lastPassOk = 1;
  acmdRootRun.member[0] = memberEnd(A, {0, 0, 0}, {1000, 0, 0}, 0, size(400, 300));
  acmdRootRun.member[1] = freeEnd({2000, 1000, 0});
  EXPECT_EQ(acmdRouteRelayoutFromPanel(zum, 6, 1, 0), 0);
  ASSERT_NE(acmdRootRun.list1, nullptr);
  EXPECT_GT(acmdRootRun.list1->GetEntryNum(), 0u);
  delete acmdRootRun.list1;
  delete acmdRootRun.list2;
  acmdRootRun.list1 = acmdRootRun.list2 = nullptr;
  // The connection step with both inputs re-lays its work record's pair.
  acmdRouteConnectInputs = 2;
  acmdRouteWork.member1 = memberEnd(A, {0, 0, 0}, {1000, 0, 0}, 0, size(400, 300));
  acmdRouteWork.member2 = freeEnd({2000, 1000, 0});
  EXPECT_EQ(acmdRouteRelayoutFromPanel(zum, 6, 1, 1), 0);
  ASSERT_NE(acmdRouteWork.list1, nullptr);
  delete acmdRouteWork.list1;
  delete acmdRouteWork.list2;
  acmdRouteWorkInit(&acmdRouteWork);
}

}  // namespace

namespace {

TEST_F(Engine, AFreeStartIsCompletedAndPutBackAfterAFailure) {
  twoStraights();
  // From a free point to the member's open end: the start is completed and laid out.
  {
    routeResetState();
    tagACD_RootMember s = freeEnd({2000, 1000, 0});
    tagACD_RootMember e = memberEnd(A, {0, 0, 0}, {1000, 0, 0}, 0, size(400, 300));
    ASSERT_EQ(run(&s, &e, ACD_RELAY_NEW, ACD_BUILD_PREVIEW), ACD_RELAY_OK);
    EXPECT_EQ(acmdRootData.startMarker, 3);
    EXPECT_EQ(s.endState, ACD_END_POINT);
    EXPECT_LT(dist(s.seg.e, {2000, 1000, 0}), 1e-9);
  }
  // The same from a point 100 higher fails, and the start record is as it was, byte for byte.
  routeResetState();
  acmdRootData.startMarker = 5;
  tagACD_RootMember s = freeEnd({2000, 1000, 100});
  s.usageRow = 7;
  const tagACD_RootMember kept = s;
  tagACD_RootMember e = memberEnd(A, {0, 0, 0}, {1000, 0, 0}, 0, size(400, 300));
  EXPECT_EQ(run(&s, &e, ACD_RELAY_NEW, ACD_BUILD_PREVIEW), ACD_RELAY_HEIGHT);
  EXPECT_EQ(std::memcmp(&s, &kept, sizeof s), 0);
  EXPECT_EQ(acmdRootData.startMarker, 0);
}

}  // namespace

namespace {

class Answer : public hs::UiSession {
 public:
  int answerMessageBox(const std::string&, const std::string&, UINT) override {
    ++asked;
    return reply;
  }
  bool nextDialogAction(int, hs::DialogAction&) override { return false; }
  int reply = IDYES;
  int asked = 0;
};

TEST_F(Engine, PipeEndsAtTwoLevelsInOneSlopedPlaneAskForTheInclinedPlaneOnce) {
  Answer answer;
  hs::setUiSession(&answer);
  // The start along x at level 0, the far end coming down a plane that rises 1 in 2 across y.
  B_FigNode* P1 = straightOf("PIPEPSGP", {0, 0, 0}, {1000, 0, 0}, 50, 0, false);
  B_FigNode* P2 = straightOf("PIPEPSGP", {2000, 2000, 1000}, {2000, 1000, 500}, 50, 0, false);
  ASSERT_TRUE(P1 && P2);
  auto ends = [&](tagACD_RootMember* s, tagACD_RootMember* e) {
    *s = memberEnd(P1, {0, 0, 0}, {1000, 0, 0}, 2, size(50));
    *e = memberEnd(P2, {2000, 2000, 1000}, {2000, 1000, 500}, 2, size(50));
  };
  tagACD_RootMember s, e;
  ends(&s, &e);
  ASSERT_EQ(run(&s, &e, ACD_RELAY_NEW, ACD_BUILD_PREVIEW, ACD_RUN_PIPE), ACD_RELAY_OK);
  EXPECT_EQ(answer.asked, 1);
  EXPECT_EQ(acmdRootData.inclinedPlane, 1);
  EXPECT_GT(listA.GetEntryNum(), 0u);
  // The axis and the ends' up vectors are given back after the layout.
  EXPECT_LT(dist(acmdRootData.upAxis.e, {0, 0, 1}), 1e-9);
  EXPECT_LT(dist(s.axisVectors.axisUp, {0, 0, 1}), 1e-9);
  // A re-layout keeps the accepted plane without asking again.
  ends(&s, &e);
  ASSERT_EQ(run(&s, &e, ACD_RELAY_VALUE, ACD_BUILD_PREVIEW, ACD_RUN_PIPE), ACD_RELAY_OK);
  EXPECT_EQ(answer.asked, 1);
  // Refused on a fresh layout: the ends are laid level and cannot meet at their heights.
  answer.reply = IDNO;
  ends(&s, &e);
  EXPECT_EQ(run(&s, &e, ACD_RELAY_NEW, ACD_BUILD_PREVIEW, ACD_RUN_PIPE), ACD_RELAY_HEIGHT);
  EXPECT_EQ(answer.asked, 2);
  EXPECT_EQ(acmdRootData.inclinedPlane, 0);
  hs::setUiSession(nullptr);
}

}  // namespace

namespace {

// Two duct ends of the run's size facing each other on one line: within 4.0 of each other in
// height one attempt joins them with a straight; further apart the attempt misses the far end's
// height (result 1, the pending rise prepared), so a confirming pass of that one attempt falls
// back to the socket of collinear ducts (with the straight that leads to it), while a layout's next attempt bridges the gap with
// the rise socket between straights, which the confirming pass after that preview builds.
TEST_F(Engine, FacingDuctEndsAtAnotherHeightAreBridgedOnlyOnTheNextAttempt) {
  struct Case {
    double farZ;
    bool oneAttempt;
  } cases[] = {{1003, true}, {1004.5, false}, {1010, false}};
  double y = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.farZ);
    auto ends = [&](double at, tagACD_RootMember* s, tagACD_RootMember* e) {
      B_FigNode* a = rectDuct({0, at, 1000}, {1000, at, 1000}, 400, 300, 2, false);
      B_FigNode* b = rectDuct({4000, at, c.farZ}, {3000, at, c.farZ}, 400, 300, 2, false);
      ASSERT_TRUE(a && b);
      *s = memberEnd(a, {0, at, 1000}, {1000, at, 1000}, 0, size(400, 300));
      *e = memberEnd(b, {4000, at, c.farZ}, {3000, at, c.farZ}, 0, size(400, 300));
    };
    auto newAt = [&](double at, size_t from) {
      std::vector<B_FigNode*> r;
      std::vector<B_FigNode*> all = members();
      for (size_t k = from; k < all.size(); ++k)
        if (std::fabs(ports(all[k])[0].pos.y - at) < 1) r.push_back(all[k]);
      return r;
    };
    y += 10000;
    tagACD_RootMember s, e;
    ends(y, &s, &e);
    routeResetState();
    acmdRootData.lastPassOk = 1;
    size_t before = members().size();
    ASSERT_EQ(run(&s, &e, ACD_RELAY_NEW, ACD_BUILD_COMMIT), ACD_RELAY_OK);
    std::vector<B_FigNode*> made = newAt(y, before);
    if (c.oneAttempt) {
      ASSERT_EQ(made.size(), 1u);
      EXPECT_EQ(codeOf(made[0]), "DDCTD01STT");
      continue;
    }
    EXPECT_EQ(acmdRootData.socketDone, 1);
    EXPECT_EQ(acmdRootData.pendingA, 1);  // the pending rise for the next attempt
    // The socket from halfway to the far end, and the straight up to it from the start's end.
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(codeOf(made[0]), "DDCTD01SCT");
    EXPECT_EQ(codeOf(made[1]), "DDCTD01STT");
    EXPECT_TRUE(joined(made[0], made[1]));
    // A layout: its second attempt lays the rise socket between straights (the collinear
    // fallback is not needed), its far half at the far end's level.
    ends(y + 5000, &s, &e);
    routeResetState();
    ASSERT_EQ(run(&s, &e, ACD_RELAY_NEW, ACD_BUILD_PREVIEW), ACD_RELAY_OK);
    EXPECT_EQ(acmdRootData.socketDone, 0);
    EXPECT_EQ(acmdRootData.pendingA, 1);
    double zNear = 1e9, zFar = -1e9;
    for (auto* n = listA.GetFirstNode(); n; n = listA.GetNextNode(n))
      for (const tagRPT3& p : n->form->Points()) {
        if (p.x < 1500) zNear = std::min(zNear, p.z);
        if (p.x > 2500) zFar = std::max(zFar, p.z);
      }
    EXPECT_NEAR(zFar - zNear, c.farZ - 1000, 0.01);
  }
}

TEST_F(Engine, LevelsMeetWithinFourAndASlopedPipeRunArrivesLower) {
  B_FigNode* duct = rectDuct({0, 0, 1000}, {1000, 0, 1000});
  B_FigNode* pipe = straightOf("PIPEPSGP", {0, 3000, 0}, {1000, 3000, 0}, 50, 0, false);
  ASSERT_TRUE(duct && pipe);
  struct Case {
    const char* what;
    bool isPipe;
    int slopeDir;
    double slope, farZ;
    uint8_t result;
  };
  const Case cases[] = {
      {"ducts at 1000 and 1003", false, 0, 0, 1003, ACD_RELAY_OK},
      {"ducts at 1000 and 1010", false, 0, 0, 1010, ACD_RELAY_HEIGHT},
      {"pipe falling 1/100 to a point 20 lower over 2000", true, 2, -0.01, -20, ACD_RELAY_OK},
      // The first pattern falls 20 short; the next one lays the run from the free point, whose
      // far end (the pipe) lies at its level, so the legs take no slope.
      {"pipe falling 1/100 to a point at its own level", true, 2, -0.01, 0, ACD_RELAY_OK},
      {"pipe falling 1/100 to a point 10 lower", true, 2, -0.01, -10, ACD_RELAY_HEIGHT},
      {"level pipe to a point at its own level", true, 0, 0, 0, ACD_RELAY_OK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    routeResetState();
    acmdRootData.panelSlope.slopeCount = c.slopeDir;
    acmdRootData.panelSlope.slopeValue = c.slope;
    tagACD_RootMember s = c.isPipe ? memberEnd(pipe, {0, 3000, 0}, {1000, 3000, 0}, 2, size(50))
                                   : memberEnd(duct, {0, 0, 1000}, {1000, 0, 1000}, 0, size(400, 300));
    const double y = c.isPipe ? 3000 : 0;
    tagACD_RootMember e = freeEnd({2000, y + 1000, c.farZ});
    EXPECT_EQ(run(&s, &e, ACD_RELAY_NEW, ACD_BUILD_PREVIEW, c.isPipe ? ACD_RUN_PIPE : ACD_RUN_RECT), c.result);
    if (c.result != ACD_RELAY_OK || !c.isPipe || c.farZ != -20) continue;
    // Committed: the elbow sits at the corner 10 lower, the pieces fall along the run.
    const size_t before = members().size();
    ASSERT_EQ(run(&s, &e, ACD_RELAY_NEW, ACD_BUILD_COMMIT, ACD_RUN_PIPE), ACD_RELAY_OK);
    std::vector<B_FigNode*> all = members();
    ASSERT_GT(all.size(), before);
    double lowest = 1e9, highest = -1e9;
    for (size_t k = before - 1; k < all.size(); ++k)
      for (const hs::test::PortView& p : ports(all[k])) lowest = std::min(lowest, p.pos.z), highest = std::max(highest, p.pos.z);
    EXPECT_NEAR(highest, 0, 0.01);
    EXPECT_NEAR(lowest, -20, 0.01);
  }
}

}  // namespace

namespace {

TEST_F(Engine, ALevelStepOnARoundDuctTriesTheConnectionKindsOnCopiesFirst) {
  AGB_sCSys.block.kind = 3;
  AGB_sCSys.block.diameter[0] = 200;
  B_FigNode* R = straightOf("DSPID01STT", {0, 0, 0}, {1000, 0, 0}, 200, 3, false);
  ASSERT_NE(R, nullptr);
  acmdRootData.lastPassOk = 1;
  acmdRootData.connectKind = 3;
  tagACD_RootMember s = memberEnd(R, {0, 0, 0}, {1000, 0, 0}, 1, size(200, 200));
  tagACD_RootMember e = freeEnd({2000, 1000, 0});
  B_CListForm *la = nullptr, *lb = nullptr;
  intptr_t da = 0, db = 0;
  int32_t shown = 1;
  acmdRelayoutLegHook = countLegs;
  ASSERT_EQ(acmdRouteRelayout(acmdRootContext, zum, ACD_RELAY_LEVEL_STEP, &s, &e, &la, &lb, &da, &db, &shown, 0), 0);
  // Two passes of one attempt each: the trial on copies, then the real one.
  EXPECT_EQ(legCalls, 4);
  // No connection kind was found possible: none is chosen, and the real pass still ran.
  EXPECT_EQ(acmdRootData.connectKind, 0);
  EXPECT_EQ(e.endState, ACD_END_POINT);
  EXPECT_NE(da, 0);   // the new layout is shown
  EXPECT_EQ(la, nullptr);
  BDP_HTEMP h = static_cast<BDP_HTEMP>(da);
  bdspTempDel(&h);
  h = static_cast<BDP_HTEMP>(db);
  if (db > 1) bdspTempDel(&h);
}

TEST_F(Engine, DesignModeLaysTheFarEndAtThePanelLevelAndPutsItBack) {
  B_FigNode* A1 = rectDuct({0, 0, 800}, {1000, 0, 800}, 400, 400);
  B_FigNode* B = rectDuct({2000, 2000, 0}, {2000, 1000, 0}, 400, 400);
  ASSERT_TRUE(A1 && B);
  AGB_sCSys.block.fl[0] = 1000;
  struct Case {
    int design;
    uint8_t result;
  };
  for (const Case c : {Case{0, ACD_RELAY_HEIGHT}, Case{1, ACD_RELAY_OK}}) {
    SCOPED_TRACE(testing::Message() << "design mode " << c.design);
    routeResetState();
    AGB_sCSys.SetSekkeiMode(c.design);
    tagACD_RootMember s = memberEnd(A1, {0, 0, 800}, {1000, 0, 800}, 0, size(400, 400));
    tagACD_RootMember e = memberEnd(B, {2000, 2000, 0}, {2000, 1000, 0}, 0, size(400, 400));
    const tagRVCT3 kept = e.seg;
    tagACD_RouteSize sz = size(400, 400);
    listA.DelAll();
    // The top reference: the run's centre lies half the start's height (200) below the level.
    EXPECT_EQ(acmdRouteRelayoutRun(acmdRootContext, zum, &s, &e, 0, 0, &sz, &listA, 1, ACD_RELAY_NEW, 1, &listB),
              c.result);
    EXPECT_LT(dist(e.seg.s, kept.s) + dist(e.seg.e, kept.e), 1e-9);
  }
  AGB_sCSys.SetSekkeiMode(0);
}

}  // namespace

namespace {

TEST_F(Engine, RoundEndsTooCloseForSeparateFittingsGetOneSBend) {
  AGB_sCSys.block.kind = 3;
  AGB_sCSys.block.diameter[0] = 200;
  B_FigNode* R1 = straightOf("DSPID01STT", {0, 0, 0}, {1000, 0, 0}, 200, 3, false);
  B_FigNode* R2 = straightOf("DSPID01STT", {4000, 60, 0}, {3000, 60, 0}, 200, 3, false);
  ASSERT_TRUE(R1 && R2);
  tagACD_RootMember s = memberEnd(R1, {0, 0, 0}, {1000, 0, 0}, 1, size(200, 200));
  tagACD_RootMember e = memberEnd(R2, {4000, 60, 0}, {3000, 60, 0}, 1, size(200, 200));
  ASSERT_EQ(run(&s, &e, ACD_RELAY_NEW, ACD_BUILD_PREVIEW, ACD_RUN_ROUND), ACD_RELAY_OK);
  ASSERT_EQ(run(&s, &e, ACD_RELAY_NEW, ACD_BUILD_COMMIT, ACD_RUN_ROUND), ACD_RELAY_OK);
  // Both straights gave way to the runs that continue them.
  EXPECT_FALSE(bfigIsAlive(R1));
  EXPECT_FALSE(bfigIsAlive(R2));
  const std::vector<B_FigNode*> made = members();
  int elbows = 0, straights = 0;
  B_FigNode* bends[2] = {nullptr, nullptr};
  for (B_FigNode* m : made) {
    if (codeOf(m) == "DSPIDX1S00") bends[elbows++ % 2] = m;
    else if (codeOf(m) == "DSPID01STT") ++straights;
  }
  EXPECT_EQ(elbows, 2);
  ASSERT_TRUE(bends[0] && bends[1]);
  // The two elbows meet each other: no straight between them.
  EXPECT_TRUE(joined(bends[0], bends[1]));
  EXPECT_EQ(straights, 2);
}

TEST_F(Engine, DrainScrewCornersAreTheScrewedTeeOfTheirConnectionKind) {
  // A drain-screw pipe end along x; the far end meets it at a right angle or at 45 degrees at
  // (2000, 0). Each corner marks its connection kind possible (kind 2 at a right angle, 3 at 45
  // degrees) and goes into the second list while that kind is the selected one.
  B_FigNode* P = straightOf("PIPEPSGP", {0, 0, 0}, {1000, 0, 0}, 50, 0, false);
  B_FigNode* Q = straightOf("PIPEPSGP", {2000, 2000, 0}, {2000, 1000, 0}, 50, 0, false);
  B_FigNode* S = straightOf("PIPEPSGP", {3707.107, 1707.107, 0}, {3000, 1000, 0}, 50, 0, false);
  ASSERT_TRUE(P && Q && S);
  struct Case {
    const char* what;
    B_FigNode* far;
    tagRPT3 from, at;
    uint8_t selected;
    int flag;          // index of the flag in the order of kinds 2, 3, 1, 4
    bool intoSecond;
  };
  const Case cases[] = {
      {"right angle", Q, {2000, 2000, 0}, {2000, 1000, 0}, 0, 0, false},
      {"right angle, kind 2 selected", Q, {2000, 2000, 0}, {2000, 1000, 0}, 2, 0, true},
      {"45 degrees", S, {3707.107, 1707.107, 0}, {3000, 1000, 0}, 0, 1, false},
      {"45 degrees, kind 3 selected", S, {3707.107, 1707.107, 0}, {3000, 1000, 0}, 3, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    routeResetState();
    acmdRootData.upAxis = {{0, 0, 0}, {0, 0, 1}};
    acmdRootData.connectKind = c.selected;
    tagACD_RootMember s = memberEnd(P, {0, 0, 0}, {1000, 0, 0}, ACD_RUN_DRAIN, size(50, 50));
    tagACD_RootMember e = memberEnd(c.far, c.from, c.at, ACD_RUN_DRAIN, size(50, 50));
    tagACD_RouteSize sz = size(50, 50);
    listA.DelAll();
    listB.DelAll();
    ASSERT_EQ(acmdRouteRelayoutRun(acmdRootContext, zum, &s, &e, ACD_RUN_DRAIN, 0, &sz, &listA, 0, ACD_RELAY_VALUE,
                                   ACD_BUILD_PREVIEW, &listB),
              ACD_RELAY_OK);
    EXPECT_EQ(acmdRootData.kindAllowed[c.flag], 1);
    EXPECT_EQ(acmdRootData.kindAllowed[1 - c.flag], 0);
    EXPECT_GT(listA.GetEntryNum(), 0u);   // the straights
    EXPECT_EQ(listB.GetEntryNum() > 0, c.intoSecond);
  }
}

TEST_F(Engine, ARectangularRunLeavesADuctsSideByTheDrawingsBranchMethod) {
  // A 300 x 200 run leaves the side of a 400 x 300 duct along x at x = 1000 (its face at
  // y = 200) for the point (1000, 2000) straight ahead.
  struct Case {
    uint8_t method;
    bool cut;   // the duct is cut around a tee (else tapped by a collar on its face)
  };
  for (const Case& c : {Case{0, false}, Case{2, true}}) {
    SCOPED_TRACE(testing::Message() << "branch method " << int(c.method));
    open();
    AGB_sCSys.block.kind = 2;
    routeResetState();
    acmdRootData.upAxis = {{0, 0, 0}, {0, 0, 1}};
    acmdRootData.lastPassOk = 1;
    shoki->general.rectTakeOff = c.method;
    B_FigNode* D = rectDuct({0, 0, 0}, {2000, 0, 0}, 400, 300, 2, false);
    ASSERT_NE(D, nullptr);
    tagACD_RootMember s = memberEnd(D, {1000, 0, 0}, {1000, 200, 0}, 0, size(400, 300));
    s.endState = ACD_END_SIDE;
    s.figAxis = {{0, 0, 0}, {2000, 0, 0}};
    tagACD_RootMember e = freeEnd({1000, 2000, 0});
    tagACD_RouteSize sz = size(300, 200);
    ASSERT_EQ(acmdRouteRelayoutRun(acmdRootContext, zum, &s, &e, ACD_RUN_RECT, 0, &sz, &listA, 0, ACD_RELAY_NEW,
                                   ACD_BUILD_COMMIT, &listB),
              ACD_RELAY_OK);
    // The fitting at the duct, and the run from it to the point.
    B_FigNode *fitting = nullptr, *branch = nullptr;
    for (B_FigNode* m : members()) {
      if (m == D) continue;
      bool toPoint = false;
      for (const hs::test::PortView& p : ports(m)) toPoint |= dist(p.pos, {1000, 2000, 0}) < 0.01;
      if (toPoint) branch = m;
      else if (codeOf(m) != "DDCTD01STT") fitting = m;
    }
    ASSERT_TRUE(fitting && branch);
    EXPECT_TRUE(joined(fitting, branch));
    for (const hs::test::PortView& p : ports(branch)) {
      EXPECT_NEAR(p.size[0], 300, 1e-9);
      EXPECT_NEAR(p.pos.x, 1000, 0.01);
    }
    if (!c.cut) {
      // The collar stands on the face, 200 wider than the run along the duct; the duct is whole.
      EXPECT_TRUE(bfigIsAlive(D));
      const std::vector<hs::test::PortView> facePorts = ports(fitting);
      const hs::test::PortView* face = nullptr;
      for (const hs::test::PortView& p : facePorts)
        if (dist(p.pos, {1000, 200, 0}) < 0.01) face = &p;
      ASSERT_NE(face, nullptr);
      EXPECT_NEAR(face->size[0], 500, 1e-9);
      continue;
    }
    // The tee sits on the axis; the duct is re-laid as two pieces joined to it.
    EXPECT_FALSE(bfigIsAlive(D));
    ASSERT_EQ(ports(fitting).size(), 3u);
    B_FigNode *left = nullptr, *right = nullptr;
    for (B_FigNode* m : members()) {
      for (const hs::test::PortView& p : ports(m)) {
        if (dist(p.pos, {0, 0, 0}) < 0.01) left = m;
        if (dist(p.pos, {2000, 0, 0}) < 0.01) right = m;
      }
    }
    ASSERT_TRUE(left && right && left != right);
    EXPECT_TRUE(joined(left, fitting));
    EXPECT_TRUE(joined(fitting, right));
  }
}

}  // namespace
