// Tee creators of the 93, 92 and 42 kinds on a real drawing: previews that change nothing, tees
// whose ports meet the lines they join, and the code chosen for each case.
#include "tee_fixture.h"
#include "AcmdRouteHost.h"
#include "syskit.h"
#include "drawing_view.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

namespace {

class Tees : public TeeDrawing {};

struct Made {
  int result;
  tagRVCT3 l1, l2;
  tagACD_RouteSize a, b;
};

// One call of a tee creator on the given lines and sizes, on the route context the fixture bound.
Made callTee(BGB_CSheet* sheet, int creator, tagRVCT3 l1, tagRVCT3 l2, int16_t sa, int16_t sb, int32_t mode,
             uint8_t runKind, B_CListForm* list, uint8_t teeTypeOrDecision = 0) {
  Made m{0, l1, l2, {}, {}};
  m.a.size1 = sa;
  m.b.size1 = sb;
  uint8_t decision = teeTypeOrDecision;
  if (creator == 93)
    m.result = acmdRouteMakeTee93(acmdRootContext, sheet, &m.l1, &m.l2, &m.a, &m.b, list, 1, mode, runKind, 0,
                                  &decision, -1, -1, nullptr);
  else
    m.result = acmdRouteMakeTee92or42(acmdRootContext, sheet, &m.l1, &m.l2, &m.a, &m.b, list, 1, mode, runKind, 0,
                                      creator == 42 ? 2 : 0, -1, -1, nullptr);
  return m;
}

// Trial mode fills the outline list and changes nothing in the drawing; creation makes one
// member, the last created, whose ports meet the lines it joins, where the trial said.
TEST_F(Tees, TrialChangesNothingAndCreationJoinsTheLines) {
  struct Case {
    int creator;
    uint8_t runKind;
    int16_t sa, sb;
  };
  const Case cases[] = {{93, ACD_RUN_ROUND, 200, 200}, {93, ACD_RUN_DRAIN, 50, 50}, {92, ACD_RUN_ROUND, 300, 200},
                        {92, ACD_RUN_PIPE, 50, 25},    {42, ACD_RUN_ROUND, 300, 200}, {42, ACD_RUN_DRAIN, 50, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.creator << " run kind " << int(c.runKind));
    fresh();
    fillLimits();
    // 93: the member axis through the crossing and the new run from it; 92/42: the main line and
    // the branch leaving it.
    const tagRVCT3 l1 = c.creator == 93 ? tagRVCT3{{1000, -1500, 0}, {1000, 1500, 0}} : tagRVCT3{{0, 0, 0}, {2000, 0, 0}};
    const tagRVCT3 l2 = c.creator == 93 ? tagRVCT3{{1000, 0, 0}, {2500, 0, 0}}
                        : c.creator == 92 ? tagRVCT3{{1000, 0, 0}, {1000, 1500, 0}}
                                          : tagRVCT3{{1000, 0, 0}, {2000, 1000, 0}};
    B_CListForm list;
    const Made trial = callTee(sheet, c.creator, l1, l2, c.sa, c.sb, 1, c.runKind, &list, 0);
    ASSERT_EQ(trial.result, 1);
    EXPECT_GT(list.GetEntryNum(), 0u);
    EXPECT_EQ(figureCount(), 0u);
    EXPECT_EQ(work.lastCreated, nullptr);
    const Made made = callTee(sheet, c.creator, l1, l2, c.sa, c.sb, 0, c.runKind, nullptr, 0);
    ASSERT_EQ(made.result, 1);
    ASSERT_EQ(figureCount(), 1u);
    ASSERT_NE(work.lastCreated, nullptr);
    EXPECT_EQ(hs::test::figures(zum)[0], work.lastCreated);
    expectSameLine(trial.l1, made.l1);
    expectSameLine(trial.l2, made.l2);
    EXPECT_EQ(trial.a.size1, made.a.size1);
    EXPECT_EQ(trial.b.size1, made.b.size1);
    std::vector<tagRVCT3> lines;
    tagACD_RouteSize s = size(c.sa);
    if (c.creator == 93) {
      // ends 3 and 4 on the member axis, end 1 on the new run, end 2 on its line behind the crossing
      lines = {l2, {l2.s, {-500, 0, 0}}, {l1.s, l2.s}, {l2.s, l1.e}};
    } else {
      lines = {{l1.s, l2.s}, {l2.s, l1.e}, l2};
    }
    if (c.creator == 93 || c.sa == c.sb) {
      expectJoinsLines(work.lastCreated, lines, c.runKind, s);
    } else {
      // A reducing branch: the main ends in the main size, the branch in its own.
      std::vector<tagRVCT3> mainLines(lines.begin(), lines.begin() + 2);
      const auto& ports = hs::test::portsOf(work.lastCreated);
      for (size_t k = 0; k < 2; ++k) {
        const tagRVCT3& l = mainLines[k];
        const tagRPT3 far = dot(l.e.Sub(ports[k].pos), ports[k].dir) > 0 ? l.e : l.s;
        ASSERT_NE(straight({far, ports[k].pos}, c.runKind, size(c.sa)), nullptr);
      }
      ASSERT_NE(straight({l2.e, ports[2].pos}, c.runKind, size(c.sb)), nullptr);
      expectPortsMeet(work.lastCreated, 3);
      EXPECT_LT(offLine(ports[2].pos, l2), 1e-6);
    }
  }
}

TEST_F(Tees, RectangularRunMakesNothing) {
  B_CListForm list;
  const tagRVCT3 l1{{0, 0, 0}, {2000, 0, 0}}, l2{{1000, 0, 0}, {1000, 1000, 0}};
  for (int creator : {93, 92, 42}) {
    const Made m = callTee(sheet, creator, l1, l2, 400, 400, 0, ACD_RUN_RECT, &list, 1);
    EXPECT_EQ(m.result, 0);
    expectSameLine(m.l1, l1);
    expectSameLine(m.l2, l2);
  }
  EXPECT_EQ(figureCount(), 0u);
}

// A branch that starts at an end of the main line: that end moves 100 further out first.
TEST_F(Tees, ABranchAtAnEndOfTheMainLineLengthensItBy100) {
  for (const tagRPT3 at : {tagRPT3{0, 0, 0}, tagRPT3{2000, 0, 0}}) {
    B_CListForm list;
    const Made m = callTee(sheet, 92, {{0, 0, 0}, {2000, 0, 0}}, {at, {at.x, 1000, 0}}, 50, 50, 1, ACD_RUN_PIPE, &list);
    ASSERT_EQ(m.result, 1);
    // The tee sits where the branch starts, inside the lengthened line.
    EXPECT_NEAR((m.l1.s.x + m.l1.e.x) / 2, at.x, 1e-6);
    EXPECT_NEAR(m.l2.s.x, at.x, 1e-6);
  }
}

// The code of each case, read from the member made (or the result when none applies).
TEST_F(Tees, CodeChoice) {
  struct Case {
    const char* what;
    int creator;
    uint8_t runKind;
    const char* family;      // usage row 0's joint family
    uint8_t pipeTee, drainBranch;
    bool design, machineRoom, switching;
    int16_t jointSize;       // route state's joint-switch size before the call
    int16_t sa, sb;
    uint8_t decision;        // 93: decision byte in; 92/42: unused
    int result;
    const char* code;        // "" when nothing is made
    uint8_t decisionOut;
  };
  const Case cases[] = {
      {"round 93 whatever the family", 93, ACD_RUN_ROUND, "JTSP", 0, 0, false, false, false, -1, 200, 200, 0, 1, "DSPID93S00", 0},
      {"93 within the limits", 93, ACD_RUN_DRAIN, "JNEJ", 0, 1, false, false, false, -1, 50, 50, 0, 1, "JNEJT93S00", 1},
      {"93 long form", 93, ACD_RUN_DRAIN, "JNEJ", 1, 0, false, false, false, -1, 50, 50, 0, 1, "JNEJT93L00", 1},
      {"93 pipe takes the pipe tee byte", 93, ACD_RUN_PIPE, "JNEJ", 1, 0, false, false, false, -1, 50, 50, 0, 1, "JNEJT93S00", 1},
      {"93 above the upper limit", 93, ACD_RUN_DRAIN, "JNEJ", 0, 1, false, false, false, -1, 200, 50, 0, 2, "", 0},
      {"93 decided: no check", 93, ACD_RUN_DRAIN, "JNEJ", 0, 1, false, false, false, -1, 200, 50, 1, 1, "JNEJT93S00", 1},
      {"93 another decision", 93, ACD_RUN_DRAIN, "JNEJ", 0, 1, false, false, false, -1, 50, 50, 7, 2, "", 7},
      {"93 switched to a family without it", 93, ACD_RUN_DRAIN, "JNEJ", 0, 1, false, false, true, 80, 80, 80, 0, 1, "JNEJT93S00", 1},
      {"round 92", 92, ACD_RUN_ROUND, "JTSP", 1, 1, false, false, false, -1, 200, 100, 0, 1, "DSPID92S00", 0},
      {"round 42", 42, ACD_RUN_ROUND, "JTSP", 1, 1, false, false, false, -1, 200, 100, 0, 1, "DSPID42S00", 0},
      {"92 pipe short", 92, ACD_RUN_PIPE, "JNEJ", 1, 0, false, false, false, -1, 50, 25, 0, 1, "JNEJT92SFR", 0},
      {"92 pipe long", 92, ACD_RUN_PIPE, "JNEJ", 0, 1, false, false, false, -1, 50, 25, 0, 1, "JNEJT92LFR", 0},
      {"92 drain takes its own byte", 92, ACD_RUN_DRAIN, "JNEJ", 0, 1, false, false, false, -1, 50, 25, 0, 1, "JNEJT92SFR", 0},
      {"92 design mode, second size 0", 92, ACD_RUN_PIPE, "JNEJ", 1, 0, true, false, false, -1, 50, 25, 0, 1, "JNEJT92S00", 0},
      {"42 drain", 42, ACD_RUN_DRAIN, "JDRN", 1, 0, false, false, false, -1, 50, 50, 0, 1, "JDRNT42L00", 0},
      {"machine-room 92", 92, ACD_RUN_PIPE, "JNEJ", 1, 1, false, true, false, -1, 50, 50, 0, 1, "JTMRT92S00", 0},
      {"machine-room style without a 45-degree tee", 42, ACD_RUN_PIPE, "JNEJ", 1, 1, false, true, false, -1, 50, 50, 0, 1, "JNEJT42S00", 0},
      {"JNEJ switched to JTSP above the limit", 92, ACD_RUN_PIPE, "JNEJ", 0, 0, false, false, true, 0, 80, 80, 0, 1, "JTSPT92LFR", 0},
      {"JNEJ kept at the limit", 92, ACD_RUN_PIPE, "JNEJ", 0, 0, false, false, true, 0, 50, 50, 0, 1, "JNEJT92LFR", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    setFamily(0, c.family);
    shoki->general.pipeTee = c.pipeTee;
    shoki->general.drainBranch = c.drainBranch;
    AGB_sCSys.SetSekkeiMode(c.design ? 1 : 0);
    CGB_CSys::SetKikaishitsuOption(c.machineRoom ? 1 : 0);
    shoki->general.machineRoomBranch = c.machineRoom ? 1 : 0;
    shoki->general.machineRoomTee = c.creator == 42 ? 2 : 0;   // no 45-degree machine-room tee in style 2
    if (c.switching) {
      shoki->bziDisp.jointSwitchOn = 1;
      shoki->bziDisp.jointSwitchLimit = 50;
      // The large-size family lacks crosses: the 93 tee falls back on the usage's own family.
      std::memcpy(shoki->bziDisp.jointFamilyLarge, c.creator == 93 ? "JTNY" : "JTSP", 5);
    }
    fillLimits();
    state.jointSize = c.jointSize;
    const tagRVCT3 l1 = c.creator == 93 ? tagRVCT3{{1000, -1500, 0}, {1000, 1500, 0}} : tagRVCT3{{0, 0, 0}, {2000, 0, 0}};
    const tagRVCT3 l2 = c.creator == 93 ? tagRVCT3{{1000, 0, 0}, {2500, 0, 0}} : tagRVCT3{{1000, 0, 0}, {1000, 1500, 0}};
    uint8_t decision = c.decision;
    tagRVCT3 a = l1, b = l2;
    tagACD_RouteSize sa = size(c.sa), sb = size(c.sb);
    const int r = c.creator == 93 ? acmdRouteMakeTee93(ctx, sheet, &a, &b, &sa, &sb, nullptr, 0, 0, c.runKind, 0,
                                                       &decision, -1, -1, nullptr)
                                  : acmdRouteMakeTee92or42(ctx, sheet, &a, &b, &sa, &sb, nullptr, 0, 0, c.runKind, 0,
                                                           c.creator == 42 ? 2 : 0, -1, -1, nullptr);
    EXPECT_EQ(r, c.result);
    EXPECT_EQ(lastCode(), c.code);
    if (c.creator == 93) {
      EXPECT_EQ(decision, c.decisionOut);
    }
    // The scope puts the row's family and the switch byte back.
    EXPECT_EQ(std::string(row(0).jointFamily, 4), c.family);
    EXPECT_EQ(shoki->bziDisp.jointSwitchOn, c.switching ? 1 : 0);
    AGB_sCSys.SetSekkeiMode(0);
    CGB_CSys::SetKikaishitsuOption(0);
  }
}

// The 92/42 creator leaves the joint-switch size at its switch value; the 93 creator leaves it.
TEST_F(Tees, JointSwitchSizeAfterTheCall) {
  const tagRVCT3 l1{{0, 0, 0}, {2000, 0, 0}}, l2{{1000, 0, 0}, {1000, 1000, 0}};
  B_CListForm list;
  state.jointSize = 0;
  ASSERT_EQ(callTee(sheet, 92, l1, l2, 40, 25, 1, ACD_RUN_PIPE, &list).result, 1);
  EXPECT_EQ(state.jointSize, 40);
  ASSERT_EQ(callTee(sheet, 92, l1, l2, 200, 100, 1, ACD_RUN_ROUND, &list).result, 1);
  EXPECT_EQ(state.jointSize, -1);
  state.jointSize = 25;
  ASSERT_EQ(callTee(sheet, 93, {{1000, -1500, 0}, {1000, 1500, 0}}, {{1000, 0, 0}, {2500, 0, 0}}, 50, 50, 1,
                    ACD_RUN_DRAIN, &list).result, 1);
  EXPECT_EQ(state.jointSize, 25);
}

// In design mode a size of 0 passes the 93 tee's limits unchecked.
TEST_F(Tees, DesignModeLetsASizeOfZeroPass) {
  AGB_sCSys.SetSekkeiMode(1);
  uint8_t decision = 0;
  tagRVCT3 a{{1000, -1500, 0}, {1000, 1500, 0}}, b{{1000, 0, 0}, {2500, 0, 0}};
  tagACD_RouteSize sa = size(0), sb = size(50);
  B_CListForm list;
  const int r =
      acmdRouteMakeTee93(ctx, sheet, &a, &b, &sa, &sb, &list, 1, 1, ACD_RUN_DRAIN, 0, &decision, -1, -1, nullptr);
  EXPECT_NE(r, 2);
  EXPECT_EQ(decision, 1);
  AGB_sCSys.SetSekkeiMode(0);
}

}  // namespace
