// Screwed-family pipe tees and fittings on a real drawing: previews that change nothing, tees and
// fittings whose ports meet the lines they join, and the code chosen for each case.
#include "tee_fixture.h"
#include "drawing_view.h"
#include "AcmdRootContext.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

namespace {

class PipeTees : public TeeDrawing {
 protected:
  using Creator = int (*)(tagACD_RootContext&, BGB_CSheet*, tagRVCT3*, tagRVCT3*, tagACD_RouteSize*, tagACD_RouteSize*,
                          tagACD_RouteSize*, B_CListForm*, uint8_t, int, int32_t, uint8_t, uint8_t, uint8_t, uint8_t*,
                          int8_t, int16_t);
};

struct Geometry {
  uint8_t selector;
  tagRVCT3 l1, l2;
  std::vector<tagRVCT3> joined;   // the lines the fitting's ends lie on
};

TEST_F(PipeTees, TrialChangesNothingAndCreationJoinsTheLines) {
  const tagRVCT3 in{{0, 0, 0}, {1000, 0, 0}}, ahead{{1000, 0, 0}, {2000, 0, 0}}, up{{1000, 0, 0}, {1000, 1000, 0}},
      slant{{1000, 0, 0}, {2000, 1000, 0}}, down{{1000, 1000, 0}, {1000, 0, 0}};
  struct Case {
    Creator creator;
    const char* name;
    Geometry g;
    const char* code;
  };
  const Case cases[] = {
      {acmdRouteMakePipeTee90, "90 at end 1", {0, in, up, {in, ahead, up}}, "JNEJT92L00"},
      {acmdRouteMakePipeTee90, "90 at end 2", {1, in, up, {in, ahead, up}}, "JNEJT92L00"},
      {acmdRouteMakePipeTee90, "90 branch first", {2, down, ahead, {ahead, {{1000, 0, 0}, {0, 0, 0}}, down}}, "JNEJT92L00"},
      {acmdRouteMakePipeTee90, "90 two-ended", {3, in, up, {in, up}}, "JNEJT91L00"},
      {acmdRouteMakePipeTee45, "45 at end 1", {0, in, slant, {in, ahead, slant}}, "JNEJT42L00"},
      {acmdRouteMakePipeTee45, "45 two-ended", {3, in, slant, {in, slant}}, "JNEJT41L00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    fillLimits();
    auto call = [&](int32_t mode, B_CListForm* list, tagRVCT3* l1, tagRVCT3* l2, tagACD_RouteSize* a,
                    tagACD_RouteSize* b) {
      tagACD_RouteSize third;
      uint8_t d = 1;
      return c.creator(ctx, sheet, l1, l2, a, b, &third, list, 0, 1, mode, ACD_RUN_DRAIN, 0, c.g.selector, &d, -1, -1);
    };
    tagRVCT3 t1 = c.g.l1, t2 = c.g.l2, m1 = c.g.l1, m2 = c.g.l2;
    tagACD_RouteSize ta = size(50), tb = size(50), ma = size(50), mb = size(50);
    B_CListForm list;
    ASSERT_EQ(call(1, &list, &t1, &t2, &ta, &tb), c.g.selector);
    EXPECT_GT(list.GetEntryNum(), 0u);
    EXPECT_EQ(figureCount(), 0u);
    EXPECT_EQ(work.lastCreated, nullptr);
    ASSERT_EQ(call(0, nullptr, &m1, &m2, &ma, &mb), c.g.selector);
    ASSERT_EQ(figureCount(), 1u);
    EXPECT_EQ(lastCode(), c.code);
    expectSameLine(t1, m1);
    expectSameLine(t2, m2);
    EXPECT_EQ(ta.size1, ma.size1);
    EXPECT_EQ(tb.size1, mb.size1);
    expectJoinsLines(work.lastCreated, c.g.joined, ACD_RUN_DRAIN, size(50));
  }
}

// The code by creator, run kind, selector and decision; the result is the selector used.
TEST_F(PipeTees, CodeChoice) {
  struct Case {
    const char* what;
    bool ninety;
    uint8_t runKind, selector, decision;
    const char* family;
    int16_t size;
    uint8_t shortForm;       // 1: every form byte asks for "S00"
    int16_t jointSize;
    bool switching;
    int result;
    const char* code;
    uint8_t decisionOut;
  };
  const Case cases[] = {
      {"90 within the tee's limits", true, ACD_RUN_DRAIN, 0, 0, "JNEJ", 50, 0, -1, false, 0, "JNEJT92L00", 1},
      {"90 short form", true, ACD_RUN_DRAIN, 0, 0, "JNEJ", 50, 1, -1, false, 0, "JNEJT92S00", 1},
      {"90 below the family's tees: screwed", true, ACD_RUN_DRAIN, 0, 0, "JTSP", 30, 0, -1, false, 0, "JNEJT92L00", 2},
      {"90 above every tee: the family's elbow", true, ACD_RUN_DRAIN, 0, 0, "JTSP", 400, 0, -1, false, 3, "JTSPT91L00", 1},
      {"90 beyond the family's elbows too", true, ACD_RUN_DRAIN, 0, 0, "JDRN", 400, 0, -1, false, 3, "JNEJT91L00", 2},
      {"90 two-ended by the limits", true, ACD_RUN_DRAIN, 3, 0, "JNEJ", 50, 0, -1, false, 3, "JNEJT91L00", 1},
      {"90 two-ended, usage's family", true, ACD_RUN_DRAIN, 3, 1, "JTSP", 100, 1, -1, false, 3, "JTSPT91S00", 1},
      {"90 decision 2", true, ACD_RUN_DRAIN, 0, 2, "JTSP", 100, 0, -1, false, 0, "JNEJT92L00", 2},
      {"90 other decisions act as 2", true, ACD_RUN_DRAIN, 0, 5, "JTSP", 100, 0, -1, false, 0, "JNEJT92L00", 2},
      {"90 at end 2", true, ACD_RUN_DRAIN, 1, 1, "JTSP", 100, 0, -1, false, 1, "JTSPT92L00", 1},
      {"90 branch first", true, ACD_RUN_DRAIN, 2, 1, "JTSP", 100, 0, -1, false, 2, "JTSPT92L00", 1},
      {"90 pipe: always screwed", true, ACD_RUN_PIPE, 0, 1, "JTSP", 100, 1, -1, false, 0, "JNEJT92S00", 2},
      {"90 pipe two-ended", true, ACD_RUN_PIPE, 3, 1, "JTSP", 100, 0, -1, false, 3, "JNEJT91L00", 2},
      {"JTSP retry: the short tee", true, ACD_RUN_DRAIN, 0, 0, "JTSP", 30, 0, 0, false, 0, "JTSPT92S00", 1},
      {"joint family switched by size", true, ACD_RUN_DRAIN, 0, 1, "JNEJ", 80, 0, 0, true, 0, "JTSPT92L00", 1},
      {"45 usage's family", false, ACD_RUN_DRAIN, 0, 1, "JTSP", 100, 0, -1, false, 0, "JTSPT42L00", 1},
      {"45 decision 2: screwed elbow", false, ACD_RUN_DRAIN, 0, 2, "JTSP", 100, 0, -1, false, 3, "JNEJT41L00", 2},
      {"45 below the family's tees", false, ACD_RUN_DRAIN, 0, 0, "JTSP", 30, 0, -1, false, 3, "JNEJT41L00", 2},
      {"45 within the family's tees", false, ACD_RUN_DRAIN, 0, 0, "JTSP", 100, 0, -1, false, 0, "JTSPT42L00", 1},
      {"45 two-ended by the limits", false, ACD_RUN_DRAIN, 3, 0, "JTSP", 100, 0, -1, false, 3, "JTSPT41L00", 1},
      {"45 pipe: always the screwed elbow", false, ACD_RUN_PIPE, 0, 1, "JTSP", 100, 0, -1, false, 3, "JNEJT41L00", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    setFamily(0, c.family);
    ZGB_CGeneral& g = shoki->general;
    g.pipeElbow = g.pipeTee = g.drainElbow = g.drainBranch = c.shortForm;
    if (c.switching) {
      shoki->bziDisp.jointSwitchOn = 1;
      shoki->bziDisp.jointSwitchLimit = 50;
    }
    fillLimits();
    state.jointSize = c.jointSize;
    const bool branchFirst = c.selector == 2;
    tagRVCT3 l1 = branchFirst ? tagRVCT3{{1000, 1000, 0}, {1000, 0, 0}} : tagRVCT3{{0, 0, 0}, {1000, 0, 0}};
    tagRVCT3 l2 = branchFirst ? tagRVCT3{{1000, 0, 0}, {2000, 0, 0}}
                  : c.ninety  ? tagRVCT3{{1000, 0, 0}, {1000, 1000, 0}}
                              : tagRVCT3{{1000, 0, 0}, {2000, 1000, 0}};
    tagACD_RouteSize a = size(c.size), b = size(c.size), third;
    uint8_t d = c.decision;
    const Creator creator = c.ninety ? acmdRouteMakePipeTee90 : acmdRouteMakePipeTee45;
    const int r = creator(ctx, sheet, &l1, &l2, &a, &b, &third, nullptr, 0, 0, 0, c.runKind, 0, c.selector, &d, -1, -1);
    EXPECT_EQ(r, c.result);
    EXPECT_EQ(lastCode(), c.code);
    EXPECT_EQ(d, c.decisionOut);
    // The form bytes and the direction flag are as they were; the row keeps its family.
    EXPECT_EQ(g.pipeElbow, c.shortForm);
    EXPECT_EQ(g.drainElbow, c.shortForm);
    EXPECT_EQ(g.drainBranch, c.shortForm);
    EXPECT_EQ(state.runForward, 1);
    EXPECT_EQ(std::string(row(0).jointFamily, 4), c.family);
  }
}

// Nothing made: result -1, the lines as they were.
TEST_F(PipeTees, ARefusedFittingLeavesTheLines) {
  const tagRVCT3 l1{{0, 0, 0}, {0, 0, 0}}, l2{{0, 0, 0}, {1000, 0, 0}};
  for (uint8_t sel : {0, 3}) {
    for (int32_t mode : {0, 1}) {
      tagRVCT3 a = l1, b = l2;
      tagACD_RouteSize sa = size(50), sb = size(50), third;
      uint8_t d = 1;
      B_CListForm list;
      EXPECT_EQ(acmdRouteMakePipeTee90(ctx, sheet, &a, &b, &sa, &sb, &third, &list, 0, 1, mode, ACD_RUN_DRAIN, 0, sel,
                                       &d, -1, -1),
                -1);
      expectSameLine(a, l1);
      expectSameLine(b, l2);
    }
  }
  EXPECT_EQ(figureCount(), 0u);
}

}  // namespace

namespace {

// A reducing two-ended fitting whose first end the part tables cannot make at the asked size:
// the preview steps the first size down the route panel's pipe sizes, and when the list is used
// up it takes the second size.
TEST_F(PipeTees, AReducingPreviewStepsDownThePanelsSizes) {
  ACD_ROT1 panel;
  panel.pipeKeys = {20, 25, 40, 50};
  ctx.panel = &panel;  // the size steps come from the panel of the context handed to the tee
  tagRVCT3 l1{{0, 0, 0}, {1000, 0, 0}}, l2{{1000, 0, 0}, {1000, 1000, 0}};
  tagACD_RouteSize a = size(200), b = size(50), third;
  uint8_t d = 1;
  B_CListForm list;
  ASSERT_EQ(
      acmdRouteMakePipeTee90(ctx, sheet, &l1, &l2, &a, &b, &third, &list, 0, 1, 1, ACD_RUN_DRAIN, 0, 3, &d, -1, -1), 3);
  EXPECT_EQ(a.size1, 50);
  EXPECT_EQ(b.size1, 150);   // the second end as the screwed family makes it
  EXPECT_GT(list.GetEntryNum(), 0u);
  EXPECT_EQ(figureCount(), 0u);
  ctx.panel = nullptr;
}

}  // namespace

namespace {

// In design mode a size of 0 passes every limit set: the usage's tee is chosen and the part
// engine makes it with no size (the size is not decided yet); outside design mode no set holds it
// and the two-ended screwed fitting is made instead.
TEST_F(PipeTees, DesignModeLetsASizeOfZeroPassTheLimits) {
  for (int design : {1, 0}) {
    SCOPED_TRACE(design);
    tagRVCT3 l1{{0, 0, 0}, {1000, 0, 0}}, l2{{1000, 0, 0}, {1000, 1000, 0}};
    tagACD_RouteSize a = size(0), b = size(50), third;
    uint8_t d = 0;
    fresh();
    fillLimits();
    AGB_sCSys.SetSekkeiMode(design);
    EXPECT_EQ(
        acmdRouteMakePipeTee90(ctx, sheet, &l1, &l2, &a, &b, &third, nullptr, 0, 0, 0, ACD_RUN_DRAIN, 0, 0, &d, -1, -1),
        design ? 0 : 3);
    EXPECT_EQ(d, design ? 1 : 2);
    EXPECT_EQ(lastCode(), design ? "JNEJT92L00" : "JNEJT91L00");
  }
  AGB_sCSys.SetSekkeiMode(0);
}

}  // namespace

namespace {

// The move flag puts the aligned end on the point the caller gave: end 1 on the first line's
// start (selector 0), created or previewed alike.
TEST_F(PipeTees, TheMoveFlagPutsTheAlignedEndOnTheGivenPoint) {
  for (int32_t mode : {1, 0}) {
    SCOPED_TRACE(mode);
    tagRVCT3 l1{{0, 0, 0}, {1000, 0, 0}}, l2{{1000, 0, 0}, {1000, 1000, 0}};
    tagACD_RouteSize a = size(50), b = size(50), third;
    uint8_t d = 1;
    B_CListForm list;
    ASSERT_EQ(acmdRouteMakePipeTee90(ctx, sheet, &l1, &l2, &a, &b, &third, &list, 1, 1, mode, ACD_RUN_DRAIN, 0, 0, &d,
                                     -1, -1),
              0);
    EXPECT_LT(dist(l1.s, {0, 0, 0}), 1e-9);
    if (mode == 0) {
      EXPECT_LT(dist(hs::test::portsOf(work.lastCreated)[0].pos, {0, 0, 0}), 1e-9);
    }
  }
}

}  // namespace
