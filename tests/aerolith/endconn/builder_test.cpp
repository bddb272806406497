// The end-connection run builder on a drawing: direct join or size-change joint by sizes, joint
// families, the settings flag and the nominal-pair permissions; the neck, collar or transition
// of a round duct leaving a rectangular duct; the continue rule and the lead-out.
#include "endconn_fixture.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "drawing_view.h"

namespace {

class Builder : public EndConnDrawing {
 protected:
  // Runs the builder for a segment that ends at the member's open end (1000, 0, 0).
  void build(uint8_t runKind, const tagACD_RouteSize& run, uint8_t legMode = 3, uint8_t segClass = 0,
             int pairSet = 0) {
    seg = {{0, 0, 0}, {1000, 0, 0}};
    buildOn(runKind, run, legMode, segClass, pairSet);
  }
  void buildOn(uint8_t runKind, const tagACD_RouteSize& run, uint8_t legMode, uint8_t segClass, int pairSet) {
    endSize = size(end.size.size1, 0, end.size.sizeA, end.size.sizeB);
    runSize = run;
    axis = {0, 0, 1};
    mark();
    const tagRPT pick{2000, 0};
    acmdRouteBuildRunSub(acmdRootContext, sheet, &seg, &axis, &pick, &endSize, runKind, 0, &forms, legMode, 0, segClass,
                         0, &continues, &joined, 0, &end, &runSize, 0, &forms2, pairSet);
  }
  tagRVCT3 seg;
  tagRPT3 axis;
  tagACD_RouteSize endSize, runSize;
  uint8_t continues = 9, joined = 9;
  B_CListForm forms, forms2;
};

// Pipes meeting at the member's open end (state 1) or at a connection point (state 3): a direct
// join, or the size-change joint with the run's size taken for the next piece.
TEST_F(Builder, DirectJoinOrSizeChangeJointByPairPermissions) {
  struct Case {
    const char* what;
    uint8_t memberKind;
    int16_t member, run;
    uint8_t segClass;
    int pairSet;
    uint8_t kindFlag;
    int firstSet, secondSet;   // permission of the case's pair in the first and second set
    int32_t jointCheck;
    bool direct;
  } cases[] = {
      {"same size", ACD_RUN_PIPE, 50, 50, 0, 0, 0, 1, 1, 0, true},
      {"13 on 15, second set forbids", ACD_RUN_PIPE, 15, 13, 0, 0, 0, 1, 0, 0, false},
      {"15 on 13, second set forbids", ACD_RUN_PIPE, 13, 15, 0, 0, 0, 1, 0, 0, false},
      {"13 on 15, second set allows", ACD_RUN_PIPE, 15, 13, 0, 0, 0, 0, 1, 0, true},
      {"settings flag joins whatever the permission", ACD_RUN_PIPE, 15, 13, 0, 0, 1, 0, 0, 0, true},
      {"settings flag ignored with the first set asked", ACD_RUN_PIPE, 15, 13, 0, 1, 1, 0, 1, 0, false},
      {"first set asked for a level run", ACD_RUN_PIPE, 15, 13, 0, 1, 0, 1, 0, 0, true},
      {"60/65 off the level reads the second set", ACD_RUN_PIPE, 65, 60, 4, 1, 0, 1, 0, 0, false},
      {"60/65 off the level, second set allows", ACD_RUN_PIPE, 65, 60, 4, 1, 0, 0, 1, 0, true},
      {"not a nominal pair", ACD_RUN_PIPE, 50, 100, 0, 0, 0, 1, 1, 0, false},
      {"not a pair, settings flag", ACD_RUN_PIPE, 50, 100, 0, 0, 1, 1, 1, 0, true},
      {"joint-check switch on a pipe", ACD_RUN_PIPE, 50, 50, 0, 0, 0, 1, 1, 1, false},
      {"joint-check switch on a drain pipe", ACD_RUN_DRAIN, 50, 50, 0, 0, 1, 1, 1, 1, false},
      {"joint-check switch does not bind round ducts", ACD_RUN_ROUND, 200, 200, 0, 0, 0, 1, 1, 1, true},
      {"round ducts of two sizes", ACD_RUN_ROUND, 200, 250, 0, 0, 0, 1, 1, 0, false},
  };
  const int16_t pairs[4][2] = {{13, 15}, {30, 32}, {60, 65}, {75, 80}};
  for (uint8_t state : {ACD_END_OPEN, ACD_END_POINT}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << ", end state " << int(state));
      fresh();
      shoki->general.sizeFlagPipe = c.kindFlag;
      const uint8_t runKind = c.memberKind;
      B_FigNode* member = straight({{-1000, 0, 0}, {1000, 0, 0}}, c.memberKind, size(c.member));
      ASSERT_NE(member, nullptr);
      endAt(member, c.memberKind, state, size(c.member));
      for (int p = 0; p < 4; ++p) {
        const bool ours = (pairs[p][0] == c.member && pairs[p][1] == c.run) ||
                          (pairs[p][1] == c.member && pairs[p][0] == c.run);
        end.permit[p] = ours ? c.firstSet : 1;
        end.permit[4 + p] = ours ? c.secondSet : 1;
      }
      end.pipeSingleLink = c.jointCheck;
      build(runKind, size(c.run), 3, c.segClass, c.pairSet);
      // A direct join keeps the member's size for what follows; a joint hands on the run's.
      EXPECT_EQ(endSize.size1, c.direct ? c.member : c.run);
      EXPECT_EQ(runSize.size1, c.run);
      EXPECT_EQ(joined, c.direct && state == ACD_END_OPEN ? 1 : 0);
      // Unless joined directly at the open end, the run goes on one unit beyond the member's end.
      const bool leadOut = !(c.direct && state == ACD_END_OPEN);
      EXPECT_EQ(continues, leadOut ? 1 : 0);
      if (leadOut) {
        // One unit on along the run, from the member's end or beyond a size-change joint.
        EXPECT_GE(seg.s.x, 1000 - 1e-6);
        EXPECT_NEAR(seg.e.x - seg.s.x, 1, 1e-9);
        EXPECT_NEAR(seg.s.y, 0, 1e-9);
        EXPECT_NEAR(seg.e.y, 0, 1e-9);
        if (c.direct) expectSameLine(seg, {{1000, 0, 0}, {1001, 0, 0}});
      } else {
        expectSameLine(seg, {{0, 0, 0}, {1000, 0, 0}});
      }
      // The route work record keeps the segment as it reached the member (or the joint).
      if (c.direct) {
        expectSameLine(work.lastSegment, {{0, 0, 0}, {1000, 0, 0}});
      } else {
        EXPECT_GE(work.lastSegment.e.x, 1000 - 1e-6);
      }
      // A direct join adds nothing to the drawing.
      if (c.direct) {
        EXPECT_TRUE(added().empty());
      }
      // A joint that is laid meets the member and hands the run on from its far port.
      if (!c.direct && c.member != c.run) expectSizeChangeJoint(member, {1000, 0, 0}, c.member, c.run, seg.s);
      for (B_FigNode* n : added()) expectJoinedPortsMeet(n);
    }
  }
}

// Refrigerant pipes join directly when both diameters agree.
TEST_F(Builder, RefrigerantPipesJoinDirectlyOnEqualDiameters) {
  B_FigNode* member = straight({{-1000, 0, 0}, {1000, 0, 0}}, ACD_RUN_REFR, size(0, 0, 12.7, 6.35));
  ASSERT_NE(member, nullptr);
  endAt(member, ACD_RUN_REFR, ACD_END_OPEN, size(0, 0, 12.7, 6.35));
  build(ACD_RUN_REFR, size(0, 0, 12.7, 6.35));
  EXPECT_EQ(joined, 1);
  EXPECT_TRUE(added().empty());
  endAt(member, ACD_RUN_REFR, ACD_END_OPEN, size(0, 0, 12.7, 6.35));
  build(ACD_RUN_REFR, size(0, 0, 15.88, 9.52));
  EXPECT_EQ(joined, 0);
  // The run's diameters, as the reducing socket's far end takes them.
  EXPECT_NEAR(endSize.sizeA, 15.88, 1e-4);
  EXPECT_NEAR(endSize.sizeB, 9.52, 1e-4);
  expectSizeChangeJoint(member, {1000, 0, 0}, 12.7, 15.88, seg.s);
  // Nothing met (state 0): the end takes the run's diameters.
  endAt(member, ACD_RUN_REFR, ACD_END_NONE, size(0, 0, 12.7, 6.35));
  build(ACD_RUN_REFR, size(0, 0, 15.88, 9.52));
  EXPECT_EQ(endSize.sizeA, 15.88);
  EXPECT_EQ(endSize.sizeB, 9.52);
}

// The continue rule and the lead-out beyond the member.
TEST_F(Builder, LeadOutByLegModeAndSegmentClass) {
  struct Case {
    uint8_t legMode, segClass, state;
    bool member;
    uint8_t segMode;
    bool leadOut;
  } cases[] = {
      {4, 0, ACD_END_POINT, true, 0, false},    // right angle at the level of a level run
      {4, 1, ACD_END_POINT, true, 0, true},
      {3, 0, ACD_END_POINT, true, 0, true},
      {1, 0, ACD_END_POINT, true, 0, true},
      {3, 11, ACD_END_POINT, true, 0, false},   // the segment ends in a level change
      {3, 0, ACD_END_POINT, false, 0, true},    // a connection point without a member
      {3, 0, ACD_END_POINT, false, 4, false},   // ... unless the segment mode asks for no lead-out
      {3, 0, ACD_END_OPEN, true, 0, false},     // joined directly at the open end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "leg mode " << int(c.legMode) << " class " << int(c.segClass) << " state "
                                    << int(c.state) << " member " << c.member << " mode " << int(c.segMode));
    fresh();
    B_FigNode* member = straight({{-1000, 0, 0}, {1000, 0, 0}}, ACD_RUN_PIPE, size(50));
    endAt(member, ACD_RUN_PIPE, c.state, size(50));
    if (!c.member) end.node = nullptr;
    state.routeMode = c.segMode;
    build(ACD_RUN_PIPE, size(50), c.legMode, c.segClass);
    EXPECT_EQ(continues, c.leadOut ? 1 : 0);
    if (c.leadOut)
      expectSameLine(seg, {{1000, 0, 0}, {1001, 0, 0}});
    else
      expectSameLine(seg, {{0, 0, 0}, {1000, 0, 0}});
  }
}

// A round duct leaving the side of a rectangular duct (end state 2): by the neck setting a
// transition, nothing, or a round collar, then the size-change check against the branch size.
TEST_F(Builder, RoundBranchOffARectangularDuctSide) {
  const double ratio = acmdSheetScaleRatio(sheet);
  struct Case {
    uint8_t neck;
    int16_t branch, run;
    const char* made;      // code of the member added at the face, none when empty
  } cases[] = {
      {0, 200, 200, "DDCTD01DTS"},
      {1, 200, 200, ""},
      {2, 200, 200, "DSPID01CAL"},
      {2, 200, 150, "DSPID01CAL"},
      {3, 200, 200, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "neck " << int(c.neck) << " branch " << c.branch << " run " << c.run);
    fresh();
    shoki->general.roundTakeOff = c.neck;
    B_FigNode* duct = rectDuct({0, 0, 0}, {1000, 0, 0}, 600, 400);
    ASSERT_NE(duct, nullptr);
    endAt(duct, ACD_RUN_RECT, ACD_END_SIDE, size(600, 400));
    end.runSize = size(c.branch);
    // The segment runs from the duct's axis to its side face and on the way the branch goes.
    seg = {{500, 0, 0}, {500, 300, 0}};
    buildOn(ACD_RUN_ROUND, size(c.run), 3, 0, 0);
    const std::vector<B_FigNode*> made = added();
    if (!*c.made) {
      EXPECT_TRUE(made.empty());
      EXPECT_EQ(endSize.size1, c.run);
      continue;
    }
    // The piece on the face; a size-change joint may follow it where the sizes differ, and then
    // meets it.
    B_FigNode* piece = nullptr;
    for (B_FigNode* n : made)
      if (codeOf(n) == c.made) piece = n;
    ASSERT_NE(piece, nullptr);
    if (c.branch == c.run) {
      EXPECT_EQ(made.size(), 1u);
    }
    for (B_FigNode* n : made) expectJoinedPortsMeet(n);
    const std::vector<hs::test::PortView> ports = hs::test::portsOf(piece);
    ASSERT_EQ(ports.size(), 2u);
    const hs::test::PortView& face = ports[0].pos.y < ports[1].pos.y ? ports[0] : ports[1];
    const hs::test::PortView& out = ports[0].pos.y < ports[1].pos.y ? ports[1] : ports[0];
    EXPECT_LT(dist(face.pos, {500, 300, 0}), 1e-6);
    EXPECT_NEAR(out.pos.x, 500, 1e-6);
    if (c.neck == 2) {
      // The collar is 100 long at the sheet's scale and as wide as the branch.
      EXPECT_NEAR(out.pos.y, 300 + 100 * ratio, 1e-6);
      EXPECT_EQ(face.size[0], double(c.branch));
      // A run of another size goes on from the reducing socket on the collar's far end.
      if (c.branch != c.run) {
        expectSizeChangeJoint(piece, out.pos, c.branch, c.run, seg.s);
        EXPECT_EQ(made.size(), 2u);
      }
    } else {
      // The transition's rectangular end is 200 wider than the branch.
      EXPECT_EQ(std::max(face.size[0], face.size[1]), double(c.branch + 200));
      EXPECT_EQ(std::min(face.size[0], face.size[1]), double(c.branch));
      EXPECT_EQ(out.size[0], double(c.run));
    }
    EXPECT_EQ(endSize.size1, c.run);
    EXPECT_EQ(endSize.size2, 0);
  }
}

// The neck of a round branch rounds its facing size up to the diameter step of the run's size.
TEST_F(Builder, NeckSizeRoundsUpToTheStep) {
  shoki->marume.roundThreshold1 = 200;
  shoki->marume.roundThreshold2 = 600;
  shoki->marume.roundStep1 = 25;
  shoki->marume.roundStep2 = 50;
  shoki->marume.roundStep3 = 100;
  const struct {
    int16_t run, facing, expected;
  } cases[] = {{700, 250, 300}, {700, 300, 300}, {650, 1010, 1100}, {300, 260, 300}, {300, 250, 250},
               {150, 160, 175}, {150, 175, 175}, {199, 201, 225}, {200, 201, 250}, {600, 601, 700}};
  for (const auto& c : cases)
    EXPECT_EQ(acmdRouteNeckRoundUp(shoki, c.run, c.facing), c.expected) << c.run << " " << c.facing;
  shoki->marume.roundStep3 = 0;
  EXPECT_EQ(acmdRouteNeckRoundUp(shoki, 700, 250), 250);
}

// A round duct run on the open end of a rectangular duct: the transition at the end, the run
// going on from its round end.
TEST_F(Builder, RoundRunOnARectangularDuctEnd) {
  B_FigNode* duct = rectDuct({-1000, 0, 0}, {1000, 0, 0}, 600, 400);
  endAt(duct, ACD_RUN_RECT, ACD_END_OPEN, size(600, 400));
  build(ACD_RUN_ROUND, size(250), 3, 0, 0);
  const std::vector<B_FigNode*> made = added();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(codeOf(made[0]), "DDCTD01DTS");
  const std::vector<hs::test::PortView> ports = hs::test::portsOf(made[0]);
  ASSERT_EQ(ports.size(), 2u);
  const hs::test::PortView& atDuct = ports[0].pos.x < ports[1].pos.x ? ports[0] : ports[1];
  const hs::test::PortView& round = ports[0].pos.x < ports[1].pos.x ? ports[1] : ports[0];
  EXPECT_LT(dist(atDuct.pos, {1000, 0, 0}), 1e-6);
  EXPECT_EQ(atDuct.size[0], 600);
  EXPECT_EQ(atDuct.size[1], 400);
  EXPECT_EQ(round.size[0], 250);
  // The duct's open end and the transition meet.
  EXPECT_EQ(joinedPorts(made[0]), 1u);
  expectJoinedPortsMeet(made[0]);
  EXPECT_EQ(endSize.size1, 250);
  // The run goes on one unit beyond the transition's round end.
  EXPECT_EQ(continues, 1);
  EXPECT_LT(dist(seg.s, round.pos), 1e-6);
  EXPECT_NEAR(seg.e.x - seg.s.x, 1, 1e-9);
}

}  // namespace
