// The start and end classification of the route's point step, as tables of picks on a real
// drawing: a free point, the end and the side of a straight, a member of another kind, the run's
// own start point again.
#include "dispatch_fixture.h"
#include "stepkit.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

namespace {

class Classify : public Dispatcher {
 protected:
  void SetUp() override {
    Dispatcher::SetUp();
    AGB_sCSys.block.kind = ACD_SYS_PIPING;
    AGB_sCSys.SetAllLevels(0);
    tagACD_RouteSize p = size(50);
    pipePiece = straight({{0, 0, 0}, {2000, 0, 0}}, ACD_RUN_PIPE, p);
    tagACD_RouteSize r = size(200);
    roundPiece = straight({{0, 3000, 0}, {2000, 3000, 0}}, ACD_RUN_ROUND, r);
    ASSERT_TRUE(pipePiece && roundPiece);
  }
  int classifyStart(tagRPT p, B_FigNode* picked = nullptr, uint8_t request = 1) {
    return acmdRouteClassifyStart(zum->zid, zum->zid, p.x, p.y, nullptr, request, 0, picked, sheet, 0);
  }
  B_FigNode* pipePiece = nullptr;
  B_FigNode* roundPiece = nullptr;
};

TEST_F(Classify, StartCodesByWhatLiesUnderThePoint) {
  struct Case {
    const char* what;
    tagRPT p;
    uint8_t sysClass;   // the current class: the panel's run kind without a panel
    int code;
    bool member;        // the start record holds the member
  };
  const Case cases[] = {
      {"free point", {5000, 5000}, ACD_SYS_PIPING, 0, false},
      {"pipe's end", {2000, 0}, ACD_SYS_PIPING, 3, true},
      {"pipe's side", {1000, 0}, ACD_SYS_PIPING, 4, true},
      {"round duct's end, pipe run", {2000, 3000}, ACD_SYS_PIPING, 0, false},   // refused by the kind check
      {"round duct's end, round run", {2000, 3000}, ACD_SYS_ROUND, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AGB_sCSys.block.kind = c.sysClass;
    acmdRootData.curStraight = nullptr;
    EXPECT_EQ(classifyStart(c.p), c.code);
    const tagACD_RootMember& s = end();
    EXPECT_EQ(s.node != nullptr, c.member);
    if (!c.member) {
      // A free start: the point at the level, the current kind and sizes, no member.
      EXPECT_NEAR(s.seg.e.x, c.p.x, 1e-9);
      EXPECT_NEAR(s.seg.e.y, c.p.y, 1e-9);
      EXPECT_NEAR(s.seg.e.z, 0, 1e-9);
      EXPECT_EQ(s.runKind, c.sysClass == ACD_SYS_ROUND ? ACD_RUN_ROUND : ACD_RUN_PIPE);
      EXPECT_EQ(acmdRootData.startMember, nullptr);
    } else {
      EXPECT_EQ(acmdRootData.startMember, s.node);
    }
    // A start on a straight's end continues that straight.
    if (c.code == 3) {
      EXPECT_EQ(acmdRootData.curStraight, s.node);
    }
  }
}

TEST_F(Classify, EndAtTheRunsOwnStartPointAndOnAMember) {
  classifyStart({5000, 5000});
  // The end point is the start point again: 8 (no member there).
  double stored[2] = {5000, 5000};
  tagRPT3 e{};
  EXPECT_EQ(acmdRouteClassifyEnd(nullptr, nullptr, &e, 3, stored, 0), 8);
  // Elsewhere in free space: 0.
  stored[0] = 7000;
  EXPECT_EQ(acmdRouteClassifyEnd(nullptr, nullptr, &e, 3, stored, 0), 0);
  // On a pipe's end: 3, its record in the end record.
  stored[0] = 2000;
  stored[1] = 0;
  EXPECT_EQ(acmdRouteClassifyEnd(nullptr, nullptr, &e, 3, stored, 0), 3);
  EXPECT_EQ(acmdRootRun.member[1].node, pipePiece);
  // The host's current pick is taken and stored when the source is not 3.
  BGB_sParmData.hasPoint2 = 0;
  BGB_sParmData.point = {1000, 0};
  EXPECT_EQ(acmdRouteClassifyEnd(nullptr, nullptr, &e, 0, stored, 0), 4);
  EXPECT_EQ(stored[0], 1000);
  BGB_sParmData = {};
}

}  // namespace
