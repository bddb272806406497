// Duct fitting and support creators called as the route library calls them.
#include "fit_fixture.h"
#include "drawing_view.h"
#include "part_view.h"
#include "win32/win32_internal.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

namespace {

// Calls the duct fitting and support creators directly and checks the lines and sizes they hand
// back against the parts found in the drawing. Lines and sizes go in by address and may come back
// changed, so the tests work on local copies and set the lines again between a trial and the
// creation. The global level reference and the sheet's kind of plan change how a creator shifts
// its runs and orders its sizes, and several tests set them before calling.
class Ducts : public Fittings {
 protected:
  // Sizes are width first, then height; only a section drawing turns the pair round when a part is
  // made.
  tagACD_RouteSize big = size(600, 400), small = size(400, 300);
  B_CListForm forms;
  tagRPT3 up{0, 0, 1};
};

TEST_F(Ducts, TransitionPortsMeetTheStraightsAndTheTrialEqualsTheCreation) {
  shoki->general.divideStraight = 0;
  tagRVCT3 l1{{0, 0, 0}, {1000, 0, 0}}, l2{{1000, 0, 0}, {2500, 0, 0}};
  tagACD_RouteSize a = big, b = small;
  ASSERT_EQ(acmdRouteMakeDuctTransition(sheet, &l1, &l2, &up, &a, &b, &forms, 1, 1, 0, &work, 0, 0), 1);
  EXPECT_TRUE(hs::test::figures(zum).empty());
  // The width drops from 600 to 400 and the height from 400 to 300, so the larger change is 200
  // and the second run starts at 1000 + 200 = 1200.
  const tagRVCT3 t1 = l1, t2 = l2;
  // The meeting runs get a transition as long as the larger change (200): the second run is cut back.
  EXPECT_NEAR(t2.s.x, 1200, 1e-6);
  const auto trial = points(forms);
  ASSERT_NE(straight(t1, ACD_RUN_RECT, big), nullptr);
  ASSERT_NE(straight(t2, ACD_RUN_RECT, small), nullptr);
  // The trial has already cut the second line to 1200, so both lines go back to their full length;
  // otherwise the creation would start from the cut line and could not be compared with the trial.
  l1 = {{0, 0, 0}, {1000, 0, 0}};
  l2 = {{1000, 0, 0}, {2500, 0, 0}};
  ASSERT_EQ(acmdRouteMakeDuctTransition(sheet, &l1, &l2, &up, &a, &b, nullptr, 0, 0, 0, &work, 0, 0), 1);
  EXPECT_EQ(lastCode(), "DDCTD01DTS");
  expectPortsMeet(work.lastCreated, 2);
  expectSameLine(l1, t1);
  expectSameLine(l2, t2);
  std::vector<tagRPT3> made;
  for (const auto& f : hs::test::partOf(work.lastCreated).outline) made.insert(made.end(), f.pts.begin(), f.pts.end());
  ASSERT_EQ(made.size(), trial.size());
  for (size_t i = 0; i < made.size(); ++i) EXPECT_LT(dist(made[i], trial[i]), 1e-6) << i;
}

// Unlike the transition, a collar trial only fills the form list. The creation then moves the end
// of the line from 1000 to 100 and leaves its start where it was.
TEST_F(Ducts, CollarPreviewLeavesTheLineAndTheCreationCutsIt) {
  tagRVCT3 line{{0, 0, 0}, {1000, 0, 0}};
  tagACD_RouteSize s = size(300);
  ASSERT_EQ(acmdRouteMakeSpiralCollar(sheet, &line, &s, &forms, 1, 1, 0, &work, -1, -1), 1);
  expectSameLine(line, {{0, 0, 0}, {1000, 0, 0}});
  EXPECT_EQ(s.size1, 300);
  EXPECT_GT(forms.GetEntryNum(), 0u);
  // The line is passed on without being set again, which works only because the preview left it
  // whole.
  ASSERT_EQ(acmdRouteMakeSpiralCollar(sheet, &line, &s, nullptr, 0, 0, 0, &work, -1, -1), 1);
  EXPECT_EQ(lastCode(), "DSPID01CAL");
  EXPECT_NEAR(line.s.x, 0, 1e-6);
  EXPECT_NEAR(line.e.x, 100, 1e-6);
  EXPECT_EQ(s.size1, 300);
}

// The main line rises by half its own height (150), the branch without a size by half the run's
// default height (100); the host takes each back by what its creator used, so every port and line
// comes back on the user's level. A branch lifted by the main run's height would come back 50 off.
TEST_F(Ducts, BranchPieceWithAZeroBranchSizeShiftsByTheRunsDefaultHeight) {
  AGB_sCSys.levelRef = 1;
  AGB_sCSys.block.wh[0][1] = 200;
  tagRVCT3 mainLine{{0, 0, 0}, {2000, 0, 0}}, branch{{1000, 0, 0}, {1000, 1500, 0}};
  // The zero branch size is what brings in the default height of 200 set above; the main run keeps
  // its own 300.
  tagACD_RouteSize m = size(600, 300), b = size(0, 0);
  ASSERT_EQ(acmdRouteMakeDuct92(sheet, &mainLine, &branch, 0, &m, &b, &forms, 1, 1, 0, &work, -1, -1, nullptr), 1);
  // The trial makes no part to read, so the returned lines show whether each lift was taken back;
  // the creation below is checked by its ports instead.
  for (const tagRPT3& p : {mainLine.s, mainLine.e, branch.s, branch.e}) EXPECT_NEAR(p.z, 0, 1e-6);
  mainLine = {{0, 0, 0}, {2000, 0, 0}};
  branch = {{1000, 0, 0}, {1000, 1500, 0}};
  ASSERT_EQ(acmdRouteMakeDuct92(sheet, &mainLine, &branch, 0, &m, &b, nullptr, 0, 0, 0, &work, -1, -1, nullptr), 1);
  for (const hs::test::PortView& p : hs::test::portsOf(work.lastCreated)) EXPECT_NEAR(p.pos.z, 0, 1e-6);
  bobjDelete(work.lastCreated, 0);
  m = size(600, 200);
  // With the reference at 0 and a full branch size, the second half checks the plain piece: its
  // code, its three ports and the branch port's direction and width.
  AGB_sCSys.levelRef = 0;
  mainLine = {{0, 0, 0}, {2000, 0, 0}};
  branch = {{1000, 0, 0}, {1000, 1500, 0}};
  b = size(400, 200);
  ASSERT_EQ(acmdRouteMakeDuct92(sheet, &mainLine, &branch, 0, &m, &b, nullptr, 0, 0, 0, &work, -1, -1, nullptr), 1);
  EXPECT_EQ(lastCode(), "DDCTD92L00");
  const auto& p = hs::test::portsOf(work.lastCreated);
  ASSERT_EQ(p.size(), 3u);
  EXPECT_NEAR(dot(p[2].dir, {0, 1, 0}), 1, 1e-9);
  EXPECT_NEAR(p[2].size[0], 400, 1e-9);
  // The far end of the branch line stays where the user put it, whereas the pipe branch creators
  // return the fitting's own end there.
  EXPECT_NEAR(branch.e.y, 1500, 1e-6);
}

// The four legs and four sizes are matched by index: the run in, the run out, then the branches to
// +y and -y. The shift here is half of the first leg's 400, so 200 down and 200 back up.
TEST_F(Ducts, RectangularTeeHasAPortPerLeg) {
  AGB_sCSys.levelRef = 2;   // every leg went down by half the first leg's height and came back
  tagRVCT3 legs[4] = {{{0, 0, 0}, {1000, 0, 0}},
                      {{1000, 0, 0}, {2000, 0, 0}},
                      {{1000, 0, 0}, {1000, 1000, 0}},
                      {{1000, 0, 0}, {1000, -1000, 0}}};
  tagACD_RouteSize sizes[4] = {big, big, small, small};
  ASSERT_EQ(acmdRouteMakeDuct93(sheet, legs, 0, sizes, nullptr, 0, 0, 0, &work, -1, -1, nullptr), 1);
  EXPECT_EQ(lastCode(), "DDCTD93L00");
  const auto& p = hs::test::portsOf(work.lastCreated);
  ASSERT_EQ(p.size(), 4u);
  // A port points out of the fitting, so the leg that arrives along +x has a port facing -x.
  EXPECT_NEAR(dot(p[0].dir, {-1, 0, 0}), 1, 1e-9);
  EXPECT_NEAR(dot(p[3].dir, {0, -1, 0}), 1, 1e-9);
  expectSameLine(legs[0], {{0, 0, 0}, {1000, 0, 0}});
  EXPECT_NEAR(p[2].pos.z, 0, 1e-9);
}

// Kinds 2 and 3 share one code, and kind 4 has none: the creator then returns 0 and the drawing
// stays empty.
TEST_F(Ducts, SupportCodesByKind) {
  struct Case {
    uint8_t kind;
    const char* code;
  };
  const Case cases[] = {{0, "DSNTD01SED"}, {1, "DSNTD01SEC"}, {2, "ZPMPT01SEP"}, {3, "ZPMPT01SEP"}, {4, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    // Each case starts on a new drawing, so the expected count is 0 or 1 whatever the cases before
    // it made.
    hs::resetAll();
    SetUp();
    tagACD_SupportArgs a;
    // The four points trace a hanger below the run: down 200 at y = -300, across to y = 300 and up
    // again.
    a.sheet = sheet;
    a.pts[0] = {0, -300, 0};
    a.pts[1] = {0, -300, -200};
    a.pts[2] = {0, 300, -200};
    a.pts[3] = {0, 300, 0};
    a.size = size(400, 300);
    a.offset = {0, 0, -100};
    a.kind = c.kind;
    EXPECT_EQ(acmdRouteMakeSupportSet(a), c.code[0] ? 1 : 0);
    auto figs = hs::test::figures(zum);
    ASSERT_EQ(figs.size(), c.code[0] ? 1u : 0u);
    // The case without a code has no figure, so the checks that read the first one are passed
    // over.
    if (figs.empty()) continue;
    EXPECT_EQ(hs::test::codeOf(figs[0]), c.code);
    // A support has no ports, so it cannot be joined to the run it carries.
    EXPECT_TRUE((hs::test::portCount(figs[0]) == 0));
  }
}

// A section drawing keeps rectangular sizes height first and shifts no run by the level reference.
TEST_F(Ducts, SectionViewWritesHeightFirstAndMakesNoLevelShift) {
  zum->GetSide()->SetKindOfPlan(BGB_PLAN_SECTION);
  // This is the same reference that lifts the runs in the branch piece test; here it must have no
  // effect, which the z checks on the elbow cover.
  AGB_sCSys.levelRef = 1;
  shoki->general.divideStraight = 0;
  // Transition: the part is made with each pair exchanged; the records come back as they went.
  tagRVCT3 l1{{0, 0, 0}, {1000, 0, 0}}, l2{{1000, 0, 0}, {2500, 0, 0}};
  tagACD_RouteSize a = big, b = small;
  ASSERT_EQ(acmdRouteMakeDuctTransition(sheet, &l1, &l2, &up, &a, &b, nullptr, 0, 0, 0, &work, 0, 0), 1);
  const auto& tp = hs::test::portsOf(work.lastCreated);
  ASSERT_EQ(tp.size(), 2u);
  // The 600 x 400 run reads 400, 600 at its port, while the caller's record a is still 600, 400.
  EXPECT_NEAR(tp[0].size[0], 400, 1e-9);
  EXPECT_NEAR(tp[0].size[1], 600, 1e-9);
  EXPECT_NEAR(tp[1].size[0], 300, 1e-9);
  EXPECT_NEAR(tp[1].size[1], 400, 1e-9);
  EXPECT_EQ(a.size1, 600);
  EXPECT_EQ(a.size2, 400);
  // Rectangular elbow: no level shift, height first, and the preview gives the sizes back as given.
  tagRVCT3 e1{{0, 0, 0}, {1000, 0, 0}}, e2{{1000, 0, 0}, {1000, 1000, 0}};
  tagACD_RouteSize es = big;
  B_CListForm list;
  ASSERT_EQ(acmdRouteMakeElbow90(ctx, sheet, &e1, &e2, &es, &list, 0, 1, 1, ACD_RUN_RECT, 0, 0, nullptr, 0, 0, -1, -1),
            1);
  EXPECT_NEAR(e1.s.z, 0, 1e-9);
  EXPECT_NEAR(e2.e.z, 0, 1e-9);
  // The same record goes on to the creation below. Had the preview left it exchanged, the creation
  // would exchange it a second time and the port would read 600 first.
  EXPECT_EQ(es.size1, 600);
  EXPECT_EQ(es.size2, 400);
  e1 = {{0, 0, 0}, {1000, 0, 0}};
  e2 = {{1000, 0, 0}, {1000, 1000, 0}};
  ASSERT_EQ(acmdRouteMakeElbow90(ctx, sheet, &e1, &e2, &es, nullptr, 0, 0, 0, ACD_RUN_RECT, 0, 0, nullptr, 0, 0, -1,
            -1),
            1);
  const auto& ep = hs::test::portsOf(work.lastCreated);
  ASSERT_EQ(ep.size(), 2u);
  EXPECT_NEAR(ep[0].size[0], 400, 1e-9);
  EXPECT_NEAR(ep[0].size[1], 600, 1e-9);
  EXPECT_NEAR(ep[0].pos.z, 0, 1e-9);
  // Rectangular support: height first as well.
  tagACD_SupportArgs s;
  s.sheet = sheet;
  s.pts[0] = {0, -300, 0};
  s.pts[1] = {0, -300, -200};
  s.pts[2] = {0, 300, -200};
  s.pts[3] = {0, 300, 0};
  s.size = size(400, 300);
  s.kind = 0;
  ASSERT_EQ(acmdRouteMakeSupportSet(s), 1);
  // The transition and the elbow are in this drawing as well, so the support is taken as the last
  // figure.
  const hs::test::PartView st = hs::test::partOf(hs::test::figures(zum).back());
  ASSERT_TRUE(st.built);
  EXPECT_EQ(st.in.wh[0][0], 300);
  EXPECT_EQ(st.in.wh[0][1], 400);
}

}  // namespace

namespace {

// Only the near side of the cap is given a pipe, from 0 to the start of the returned first line,
// so one port is expected to meet a run. The far line is compared with the trial but has nothing
// laid on it.
TEST_F(Ducts, EndCapJoinsThePipeAndTheTrialEqualsTheCreation) {
  shoki->general.divideStraight = 0;
  tagRVCT3 l1{{0, 0, 0}, {1000, 0, 0}}, l2{{1000, 0, 0}, {1500, 0, 0}};
  tagACD_RouteSize a = size(50), b = size(50);
  ASSERT_EQ(acmdRouteMakeEndCap(ctx, sheet, &l1, &l2, 0, &a, &b, &forms, 1, 1, 0, 0, 0, -1, -1, nullptr), 1);
  EXPECT_TRUE(hs::test::figures(zum).empty());
  const tagRVCT3 t1 = l1, t2 = l2;
  // Laid between the trial and the creation: the trial tells where the pipe has to stop, and the
  // pipe must be there when the real cap looks for its neighbour.
  ASSERT_NE(straight({{0, 0, 0}, t1.s}, ACD_RUN_PIPE, a), nullptr);
  l1 = {{0, 0, 0}, {1000, 0, 0}};
  l2 = {{1000, 0, 0}, {1500, 0, 0}};
  ASSERT_EQ(acmdRouteMakeEndCap(ctx, sheet, &l1, &l2, 0, &a, &b, nullptr, 0, 0, 0, 0, 0, -1, -1, nullptr), 1);
  EXPECT_EQ(lastCode(), "JTMRT01CAP");
  expectPortsMeet(work.lastCreated, 1);
  expectSameLine(l1, t1);
  expectSameLine(l2, t2);
  EXPECT_EQ(a.size1, 50);
  EXPECT_EQ(b.size1, 50);
}

}  // namespace
