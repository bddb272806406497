// Fire damper insertion into a run, read back from the drawing: list mode builds only figures,
// drawing mode makes the damper whose ports join the two pieces it splits.
#include "../fittings/fit_fixture.h"
#include "Acmdrolb_Fit.h"
#include "partindex.h"
#include "drawing_view.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

namespace {

class FireDamper : public Fittings {
 protected:
  // Unit vector along z, shared by all the calls; the runs lie flat along x, so it stays
  // perpendicular to them.
  tagRPT3 up{0, 0, 1};
};

TEST_F(FireDamper, ListModeBuildsFiguresOnlyAndHandsBackTheDampersAxis) {
  // The list is passed both times, yet append 0 must leave it empty while the line is still
  // shortened, so measuring doesn't depend on collecting figures.
  for (uint8_t append : {0, 1}) {
    SCOPED_TRACE(int(append));
    tagRVCT3 line{{1000, 0, 0}, {3000, 0, 0}};
    tagACD_RouteSize s = size(300);
    B_CListForm list;
    acmdRouteInsertFireDamper(acmdRootContext, sheet, &line, up, &s, &list, append, 1, 0, ACD_SYS_ROUND, -1);
    EXPECT_EQ(list.GetEntryNum() > 0, append == 1);
    EXPECT_LT(dist(line.s, {1000, 0, 0}), 1e-9);
    EXPECT_EQ(line.e.y, 0);
    // The end is pulled back from x = 3000 to the damper's far end: the axis keeps its start and
    // must come out longer than 0.5 but shorter than the line given.
    EXPECT_GT(line.e.x, 1000.5);
    EXPECT_LT(line.e.x, 3000);
    EXPECT_EQ(s.size1, 300);
  }
  EXPECT_TRUE(hs::test::figures(zum).empty());
  // The search head table is cleared before the part is looked for.
  EXPECT_LE(sZBZ_Headtbl.Count(), 1u);
}

// The damper sits in the gap the list-mode trial measured; created, it joins both pieces.
TEST_F(FireDamper, CreatedDamperJoinsThePiecesItSplits) {
  struct Case {
    uint8_t runKind, sysKind;
    int16_t usage;
    int16_t size;
  };
  for (const Case& c : {Case{ACD_RUN_ROUND, ACD_SYS_ROUND, 0, 300}, Case{ACD_RUN_PIPE, ACD_SYS_PIPING, 0, 100}}) {
    SCOPED_TRACE(int(c.runKind));
    open();
    // Block kind goes with the run: 1 for the round duct case, 0 for piping.
    AGB_sCSys.block.kind = c.sysKind == ACD_SYS_ROUND ? 1 : 0;
    const tagRVCT3 run{{0, 0, 0}, {4000, 0, 0}};
    tagRVCT3 trial{{1500, 0, 0}, run.e};
    tagACD_RouteSize s = size(c.size);
    // Mode 1 with no list only measures: trial.e comes back as the far side of the gap.
    acmdRouteInsertFireDamper(acmdRootContext, sheet, &trial, up, &s, nullptr, 0, 1, 0, c.sysKind, c.usage);
    const double gapEnd = trial.e.x;
    ASSERT_GT(gapEnd, 1500.5);
    // Both pieces must exist before the damper is created, so that its ports have partners to
    // join. With a gap end of 1700, say, they would run 0 to 1500 and 1700 to 4000.
    B_FigNode* a = straight({run.s, {1500, 0, 0}}, c.runKind, size(c.size));
    B_FigNode* b = straight({{gapEnd, 0, 0}, run.e}, c.runKind, size(c.size));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Creation gets the full remaining line again, not the trial's result, so it has to arrive at
    // the same gap by itself.
    tagRVCT3 line{{1500, 0, 0}, run.e};
    tagACD_RouteSize got = size(c.size);
    acmdRouteInsertFireDamper(acmdRootContext, sheet, &line, up, &got, nullptr, 0, 0, 0, c.sysKind, c.usage);
    B_FigNode* damper = nullptr;
    for (B_FigNode* n : hs::test::figures(zum))
      if (n && hs::test::codeOf(n) == "ZFDRTCOA00") damper = n;
    ASSERT_NE(damper, nullptr);
    expectPortsMeet(damper, 2);
    const std::vector<hs::test::PortView> ports = hs::test::portsOf(damper);
    // Either port may face either piece; which comes first isn't fixed.
    EXPECT_TRUE((ports[0].partner == a->id && ports[1].partner == b->id) ||
                (ports[0].partner == b->id && ports[1].partner == a->id));
    EXPECT_LT(dist(line.s, {1500, 0, 0}), 1e-9);
    EXPECT_LT(dist(line.e, {gapEnd, 0, 0}), 1e-9);
    EXPECT_EQ(got.size1, c.size);
  }
}

TEST_F(FireDamper, ADamperThatCannotBeMadeLeavesTheCallersData) {
  struct Case {
    tagRVCT3 line;
    int16_t size;
    uint8_t sysKind, mode;
  };
  // In turn: a line of no length, a size of 0 and a rectangular system. Mode 0 asks for creation,
  // mode 1 for a trial.
  const Case cases[] = {{{{0, 0, 0}, {0, 0, 0}}, 300, ACD_SYS_ROUND, 0},
                        {{{0, 0, 0}, {1000, 0, 0}}, 0, ACD_SYS_ROUND, 1},
                        {{{0, 0, 0}, {1000, 0, 0}}, 300, ACD_SYS_RECT, 0}};
  for (const Case& c : cases) {
    tagRVCT3 line = c.line;
    // The 7 is a marker that shows whether the second size was written.
    tagACD_RouteSize s = size(c.size, 7);
    B_CListForm list;
    acmdRouteInsertFireDamper(acmdRootContext, sheet, &line, up, &s, &list, 1, c.mode, 0, c.sysKind, 0);
    expectSameLine(line, c.line);
    EXPECT_EQ(s.size1, c.size);
    EXPECT_EQ(s.size2, 7);
    EXPECT_EQ(list.GetEntryNum(), 0u);
  }
  EXPECT_TRUE(hs::test::figures(zum).empty());
}

}  // namespace
