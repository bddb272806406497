// The run end from a picked member: pick codes and member kinds to end states, sizes and
// refusals, read back from the members of a real drawing and from the host's size query.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ACC_RecInit.h"
#include "Acmdrolb.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRunKind.h"
#include "codekit.h"
#include "framekit.h"
#include "member_msgs.h"
#include "pick_fixture.h"
#include "drawing_view.h"
#include "part_view.h"
#include "win32/win32_internal.h"
#include "../../support/route_reset.h"

namespace {

bool same(const tagRPT3& a, const tagRPT3& b) { return lchkpos3dPtPt(&a, &b) == 1; }

class EndFromPick : public PickDrawing {
 protected:
  void SetUp() override {
    PickDrawing::SetUp();
    BGB_sCSys.curZid = zum->zid;
    routeResetRun();
  }
  // The host's size query at a point of a member, then the end from it.
  struct Got {
    int result = -1;
    int16_t code = 0;
    tagACD_RootMember end;
    tagZFG_BziGetSizeParm q;
  };
  // A forced code stands for the host's answer to a branch pick on a bend: its first line runs
  // along the picked end, its second line leaves the end square to it in plan.
  Got endAt(B_FigNode* n, tagRPT at, tagRVCT3 run, int16_t forceCode = -1, uint8_t side = 1) {
    Got g;
    g.q.pt = at;
    g.q.zid = zum->zid;
    g.code = zfigBziGetSize(n, 1, 1, &g.q, nullptr);
    if (forceCode >= 0) {
      g.code = forceCode;
      const tagRPT3 a = g.q.p[0], e = g.q.p[2];
      const double dx = e.x - a.x, dy = e.y - a.y, l = std::hypot(dx, dy);
      g.q.p[2] = {e.x + dx / l * 1000, e.y + dy / l * 1000, e.z};
      g.q.p[1] = e;
      g.q.p[3] = {e.x - dy / l * 1000, e.y + dx / l * 1000, e.z};
    }
    acmdRouteEndInit(&g.end);
    g.result = acmdRouteEndFromPick(&g.q, side, &g.code, &g.end, run, 255, &acmdRootContext);
    return g;
  }
  int count(const char* code) {
    int n = 0;
    for (B_FigNode* f : hs::test::figures(zum))
      if (hs::test::codeOf(f) == code) ++n;
    return n;
  }
};

TEST_F(EndFromPick, RectangularDuctSidePickBySquareAndDiagonalRunsOnly) {
  B_FigNode* d = at("DDCTD01STT", {0, 0, 1000}, {2000, 0, 1000}, 400, 300, 2, 0);
  ASSERT_TRUE(d);
  struct Case {
    double angle;   // of the run against the duct
    bool taken;
  } cases[] = {{90, true}, {45, true}, {135, true}, {0, true}, {30, false}, {90.0003, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    const double r = c.angle * M_PI / 180;
    tagRVCT3 run{{1000, 0, 1000}, {1000 + 1000 * std::cos(r), 1000 * std::sin(r), 1000}};
    Got g = endAt(d, {1000, 100}, run);
    if (!c.taken) {
      EXPECT_EQ(g.code, 0);
      EXPECT_EQ(g.result, 0);
      EXPECT_TRUE(same(g.end.axisVectors.axisUp, {0, 0, 1}));
      EXPECT_EQ(g.end.node, nullptr);   // nothing else written
      continue;
    }
    EXPECT_EQ(g.code, ZFG_SIZE_SIDE);
    EXPECT_EQ(g.end.node, d);
    EXPECT_EQ(g.end.endState, ACD_END_SIDE);
    EXPECT_EQ(g.end.runKind, ACD_RUN_RECT);
    EXPECT_EQ(g.end.size.size1, 400);
    EXPECT_EQ(g.end.size.size2, 300);
    // The end lies on the duct's face toward the pick: half the width off the axis.
    EXPECT_TRUE(same(g.end.seg.s, {1000, 0, 1000}));
    EXPECT_TRUE(same(g.end.seg.e, {1000, 200, 1000}));
    EXPECT_TRUE(same(g.end.figAxis.s, {0, 0, 1000}));
    EXPECT_TRUE(same(g.end.figAxis.e, {2000, 0, 1000}));
    EXPECT_EQ(g.end.sysKind, ACD_SYS_RECT);
    EXPECT_EQ(g.end.continuation, 1);
  }
}

TEST_F(EndFromPick, StraightEndsAndFittingEndsByFamily) {
  B_FigNode* duct = at("DDCTD01STT", {0, 0, 1000}, {2000, 0, 1000}, 400, 300, 2, 0);
  B_FigNode* round = at("DSPID01STT", {0, 3000, 1000}, {2000, 3000, 1000}, 200, 0, 3, 0);
  B_FigNode* pipe1 = pipe({0, 6000, 1000}, {2000, 6000, 1000});
  B_FigNode* elbow = fitting("DSPID91S00", {5000, 0, 1000}, {4000, 0, 1000}, {5000, 1000, 1000}, 200, 3);
  ASSERT_TRUE(duct && round && pipe1 && elbow);
  const tagRPT3 e1 = hs::test::partOf(elbow).ports[1].pt;
  const tagRPT3 e0 = hs::test::partOf(elbow).ports[0].pt;
  struct Case {
    const char* what;
    B_FigNode* member;
    tagRPT at;
    uint8_t meeting, runKind;
    int16_t size1;
    uint8_t continuation;
  } cases[] = {
      {"rectangular end 0", duct, {0, 0}, ACD_END_OPEN, ACD_RUN_RECT, 400, 1},
      {"round end 0", round, {0, 3000}, ACD_END_OPEN, ACD_RUN_ROUND, 200, 0},
      {"round end 1", round, {2000, 3000}, ACD_END_OPEN, ACD_RUN_ROUND, 200, 1},
      {"pipe end 1", pipe1, {2000, 6000}, ACD_END_OPEN, ACD_RUN_PIPE, 50, 1},
      {"pipe side", pipe1, {1000, 6010}, ACD_END_SIDE, ACD_RUN_PIPE, 50, 1},
      {"round fitting end 1", elbow, {e1.x, e1.y}, ACD_END_POINT, ACD_RUN_ROUND, 200, 0},
      {"round fitting end 0", elbow, {e0.x, e0.y}, ACD_END_POINT, ACD_RUN_ROUND, 200, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Got g = endAt(c.member, c.at, {{c.at.x, c.at.y, 1000}, {c.at.x, c.at.y + 1000, 1000}});
    EXPECT_NE(g.code, 0);
    EXPECT_EQ(g.result, 0);
    EXPECT_EQ(g.end.node, c.member);
    EXPECT_EQ(g.end.endState, c.meeting);
    EXPECT_EQ(g.end.runKind, c.runKind);
    EXPECT_EQ(g.end.size.size1, c.size1);
    EXPECT_EQ(g.end.continuation, c.continuation);
    EXPECT_TRUE(same(g.end.bendPt, g.end.seg.e));
  }
}

TEST_F(EndFromPick, BendsAskedToBranchBecomeBranchingFittingsOrAreRefused) {
  struct Case {
    const char* bend;
    int16_t code;
    uint8_t meeting;   // 0: refused
    const char* tried;   // the branching fitting the pick tries
  } cases[] = {
      {"DSPID91S00", 6, ACD_END_BEND92, "DSPID92S00"},
      {"DSPID41S00", 6, ACD_END_BEND42, "DSPID42S00"},
      {"DSPID91S00", 5, 0, nullptr},   // only the 92 branch piece is made a tee
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bend << " code " << c.code);
    hs::resetAll();
    zum = hs::test::drawing();
    sheet = zum->firstSheet;
    BGB_sCSys.curZid = zum->zid;
    AGB_sCSys.SetAllLevels(1000);
    const bool right = std::string(c.bend).find("D91") != std::string::npos;
    B_FigNode* bend = fitting(c.bend, {0, 0, 1000}, {-1000, 0, 1000},
                              right ? tagRPT3{0, 1000, 1000} : tagRPT3{1000, 1000, 1000}, 200, 3);
    ASSERT_TRUE(bend);
    const tagRPT3 p = hs::test::partOf(bend).ports[1].pt;
    Got g = endAt(bend, {p.x, p.y}, {{0, 0, 1000}, {0, -1000, 1000}}, c.code);
    if (!c.meeting) {
      EXPECT_EQ(g.code, 0);
      EXPECT_TRUE(same(g.end.axisVectors.axisUp, {0, 0, 1}));
      continue;
    }
    EXPECT_NE(g.code, 0);
    EXPECT_EQ(g.end.endState, c.meeting);
    // The pick only tries the fitting: the drawing still holds the bend and nothing beside it
    // (the segment end builder replaces the bend when the run is committed).
    EXPECT_EQ(count(c.tried), 0);
    EXPECT_EQ(count(c.bend), 1);
    EXPECT_EQ(hs::test::figures(zum).size(), 1u);
    EXPECT_EQ(g.end.continuation, 1);
  }
}

TEST_F(EndFromPick, RefrigerantMembersAnswerByThePanelHoldByte) {
  for (uint8_t hold : {0, 1}) {
    SCOPED_TRACE(int(hold));
    ZGB_sCSys.GetShoki(zum)->general.usageFromMember = hold;
    const double y = 1000.0 * hold;
    B_FigNode* r = at("JREIR01STT", {0, y, 1000}, {2000, y, 1000}, 0, 0, 0, 0);
    ASSERT_TRUE(r);
    tagRPT at{2000, 1000.0 * hold};
    Got g = endAt(r, at, {{2000, 1000.0 * hold, 1000}, {3000, 1000.0 * hold, 1000}});
    EXPECT_EQ(g.result, hold ? 0 : 1);
    EXPECT_EQ(g.code, 0);
    EXPECT_TRUE(same(g.end.axisVectors.axisUp, {0, 0, 1}));
  }
}

}  // namespace
