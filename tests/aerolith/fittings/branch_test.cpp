// Branch fitting creators called as the route library calls them, results read from the drawing.
#include "fit_fixture.h"
#include "AcmdRootDrv.h"
#include "drawing_view.h"
#include "part_view.h"
#include "win32/win32_internal.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "../../support/route_reset.h"

namespace {

// Runs the branch fitting creators on the fixture's sheet and reads the code, ports and outline of
// each part back from the drawing. The lines, sizes and form list are members handed over by
// address, and the creators write the fitted ends back into the lines, so a test sets both lines
// anew before it calls again. Mode 1 is a trial that fills the form list and leaves the drawing
// empty, while mode 0 makes the part. One test hands over the route command's own context instead
// of the fixture's, to show which record the result goes to.
class Branches : public Fittings {
 protected:
  // Takes the creator as a pointer, so fittings 42, 92 and 93, which share one signature, go
  // through the same call. It returns the creator's own result: 1 when the part or trial was made,
  // 0 when the run kind is refused.
  int branch(int (*creator)(tagACD_RootContext&, BGB_CSheet*, tagRVCT3*, tagRVCT3*, tagACD_RouteSize*,
                            tagACD_RouteSize*, B_CListForm*, int, int32_t, uint8_t, int, uint8_t, int8_t, int16_t,
                            ZFG_CHGroupAttInf*),
             uint8_t runKind, int32_t mode) {
    return creator(ctx, sheet, &mainLine, &branchLine, &mainSize, &branchSize, &forms, 1, mode, runKind, 0, 0, 0, 0,
                   nullptr);
  }
  // Reads the latest part at each call, so it must follow the creation it checks. The order the
  // tests rely on is the two main run ports at 0 and 1, the branch at 2 and, on a four-port tee,
  // the opposite leg at 3.
  std::vector<hs::test::PortView> ports() { return hs::test::portsOf(work.lastCreated); }
  // The branch leaves the middle of a 1000 long main line, at x = 500, square to it along y.
  tagRVCT3 mainLine{{0, 0, 0}, {1000, 0, 0}}, branchLine{{500, 0, 0}, {500, 1000, 0}};
  tagACD_RouteSize mainSize = size(50), branchSize = size(25);
  B_CListForm forms;
};

// The creator has to build a part even where the branch starts on an end of the main line or past
// it. With a start at x = 1300, 300 beyond the end, the fitting is still centred on 1300 rather
// than pulled back to 1000.
TEST_F(Branches, ABranchStartingAtOrBeyondAnEndOfTheMainLineStartsInsideIt) {
  struct Case {
    tagRPT3 start;
    double expectFootX;
  };
  const Case cases[] = {{{0, 0, 0}, 0}, {{1000, 0, 0}, 1000}, {{1300, 0, 0}, 1300}, {{-40, 0, 0}, -40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "branch start x " << c.start.x);
    mainLine = {{0, 0, 0}, {1000, 0, 0}};
    branchLine = {c.start, {c.start.x, 1000, 0}};
    ASSERT_EQ(branch(acmdRouteMakeFitting92, ACD_RUN_PIPE, 0), 1);
    const auto& p = ports();
    ASSERT_EQ(p.size(), 3u);
    // The foot of the branch is not a port, so it is taken as the midpoint of the two main ports,
    // which holds because the fitting reaches equally far to both sides.
    EXPECT_NEAR((p[0].pos.x + p[1].pos.x) / 2, c.expectFootX, 1e-6);
    EXPECT_NEAR(p[2].pos.x, c.expectFootX, 1e-6);
    EXPECT_GT(p[2].pos.y, 0);
  }
  // The part engine itself refuses a branch at an end of the main run: the record of a branch
  // start on the main line's end builds no part.
  tagACD_BziCreateParm rec{};
  tagACD_BziAttrRec attr{};
  std::strcpy(rec.code, "JNEJT92LFR");
  // The start and the first point coincide, so the leg up to the branch foot has no length; the
  // other legs run 1000 along x and 1000 along y. That zero leg is the case the creator must avoid
  // handing to bobjCreate.
  rec.segCount = 3;
  rec.start = {0, 0, 0};
  rec.pts[0] = {0, 0, 0};
  rec.pts[1] = {1000, 0, 0};
  rec.pts[2] = {0, 1000, 0};
  for (auto& s : attr.pipe) s = 50;
  rec.attr = &attr;
  EXPECT_EQ(bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1), nullptr);
}

// The start member decides the form: beside the 45-degree elbow the tee is a 43 with slanted legs,
// without a member it is a 93 with square ones. A half turn about the main line keeps the part of
// a direction along x and reverses the rest, so (h, h, 0) gives (h, -h, 0) and (h, 0, h) gives (h,
// 0, -h).
TEST_F(Branches, TeeBesideA45DegreeMemberTurnsTheOppositeLegHalfAboutTheMainLine) {
  tagRVCT3 a{{-2000, 0, 0}, {-1000, 0, 0}}, b{{-1000, 0, 0}, {0, 1000, 0}};
  tagACD_RouteSize r = size(50), q = size(50);
  ASSERT_EQ(acmdRouteMakeElbow45(ctx, sheet, &a, &b, &r, nullptr, 0, 0, 0, ACD_RUN_PIPE, 0, 0, &q, 0, 0, 0, 0), 1);
  // Kept at once, because each creation that follows replaces lastCreated.
  B_FigNode* beside = work.lastCreated;
  struct Case {
    B_FigNode* startMember;
    tagRPT3 branchEnd;
    const char* code;
    tagRPT3 branchDir, oppositeDir;
  };
  const double h = std::sqrt(0.5);
  const Case cases[] = {
      {beside, {1000, 500, 0}, "JNEJT43L00", {h, h, 0}, {h, -h, 0}},
      {beside, {1000, 0, 500}, "JNEJT43L00", {h, 0, h}, {h, 0, -h}},
      {nullptr, {500, 500, 0}, "JNEJT93L00", {0, 1, 0}, {0, -1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Written for every case, null included, or the last case would still see the elbow and get
    // the 43 form.
    work.member[0].node = c.startMember;
    mainLine = {{0, 0, 0}, {1000, 0, 0}};
    branchLine = {{500, 0, 0}, c.branchEnd};
    ASSERT_EQ(branch(acmdRouteMakeFitting93, ACD_RUN_DRAIN, 0), 1);
    EXPECT_EQ(lastCode(), c.code);
    const auto& p = ports();
    ASSERT_EQ(p.size(), 4u);
    // For unit vectors the dot product reaches 1 only when they point the same way, so one number
    // checks all three components.
    EXPECT_NEAR(dot(p[2].dir, c.branchDir), 1, 1e-9);
    EXPECT_NEAR(dot(p[3].dir, c.oppositeDir), 1, 1e-9);
  }
}

// The route command binds its own run record and route state into the creator context: a creator
// handed that context reads the start member the command keeps and reports what it made there.
TEST_F(Branches, CreatorsWorkOnTheRouteCommandsOwnRecords) {
  tagRVCT3 a{{-2000, 0, 0}, {-1000, 0, 0}}, b{{-1000, 0, 0}, {0, 1000, 0}};
  tagACD_RouteSize r = size(50), q = size(50);
  ASSERT_EQ(acmdRouteMakeElbow45(ctx, sheet, &a, &b, &r, nullptr, 0, 0, 0, ACD_RUN_PIPE, 0, 0, &q, 0, 0, 0, 0), 1);
  // The elbow is made through the fixture's context, so its node lands in work and not in the
  // command's run record; the last check of the loop depends on that.
  B_FigNode* beside = work.lastCreated;
  routeResetRun();
  acmdRouteBindContext();
  // Compares addresses, not contents: the context must refer to the command's state itself, since
  // a copy would miss later changes.
  EXPECT_EQ(&acmdRouteFitState(acmdRootContext), &acmdRootData);
  struct Case {
    B_FigNode* startMember;
    tagRPT3 branchEnd;
    const char* code;
  };
  const Case cases[] = {{beside, {1000, 500, 0}, "JNEJT43L00"}, {nullptr, {500, 500, 0}, "JNEJT93L00"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    acmdRootRun.member[0].node = c.startMember;
    // Cleared before each call, so a node found afterwards can only come from this creation and
    // not from the previous case.
    acmdRootRun.lastCreated = nullptr;
    mainLine = {{0, 0, 0}, {1000, 0, 0}};
    branchLine = {{500, 0, 0}, c.branchEnd};
    ASSERT_EQ(acmdRouteMakeFitting93(acmdRootContext, sheet, &mainLine, &branchLine, &mainSize, &branchSize, &forms,
              1, 0,
                                     ACD_RUN_DRAIN, 0, 0, 0, 0, nullptr),
              1);
    ASSERT_NE(acmdRootRun.lastCreated, nullptr);
    EXPECT_EQ(hs::test::codeOf(acmdRootRun.lastCreated), c.code);
    EXPECT_EQ(work.lastCreated, beside);   // the fixture's own record is left alone
  }
  // The run record is global and still points at a figure of this test's drawing, so it is reset
  // before another test can read it.
  routeResetRun();
}

// The settings byte picks the letter after 92, L for 0 and S for 1. The ending is 00 only when
// design mode meets a zero second main size; with a second size of 50 the same mode gives FR
// again.
TEST_F(Branches, PipeBranchFormsBySettingsAndDesignMode) {
  struct Case {
    uint8_t radiusByte;   // 33821 for the basic usage codes
    int design;
    int16_t mainB;
    const char* code;
  };
  const Case cases[] = {
      {0, 0, 0, "JNEJT92LFR"}, {1, 0, 0, "JNEJT92SFR"},   // outside design mode the full forms
      {0, 1, 0, "JNEJT92L00"}, {1, 1, 0, "JNEJT92S00"},   // design mode with a zero main size
      {0, 1, 50, "JNEJT92LFR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    shoki->general.drainBranch = c.radiusByte;
    AGB_sCSys.SetSekkeiMode(c.design);
    mainLine = {{0, 0, 0}, {1000, 0, 0}};
    branchLine = {{500, 0, 0}, {500, 1000, 0}};
    mainSize = size(50, c.mainB);
    ASSERT_EQ(branch(acmdRouteMakeFitting92, ACD_RUN_PIPE, 0), 1);
    EXPECT_EQ(lastCode(), c.code);
  }
  // Design mode sits in a global object, so it is switched off before the checks below and the
  // tests that follow.
  AGB_sCSys.SetSekkeiMode(0);
  // The 45-degree branch piece and the round and refrigerant forms; rectangular runs are refused.
  branchLine = {{500, 0, 0}, {1000, 500, 0}};
  ASSERT_EQ(branch(acmdRouteMakeFitting42, ACD_RUN_PIPE, 0), 1);
  EXPECT_EQ(lastCode(), "JNEJT42L00");
  EXPECT_NEAR(dot(ports()[2].dir, {std::sqrt(0.5), std::sqrt(0.5), 0}), 1, 1e-9);
  mainSize = size(300);
  branchSize = size(200);
  ASSERT_EQ(branch(acmdRouteMakeFitting92, ACD_RUN_ROUND, 0), 1);
  EXPECT_EQ(lastCode(), "DSPID92S00");
  // A refrigerant run carries its pair of sizes in the last two arguments, with the first two left
  // at zero.
  mainSize = size(0, 0, 15.88, 9.52);
  branchSize = size(0, 0, 12.7, 6.35);
  ASSERT_EQ(branch(acmdRouteMakeFitting92, ACD_RUN_REFR, 0), 1);
  EXPECT_EQ(lastCode(), "JREIR92S00");
  // The earlier parts are still in the drawing, so a refusal is shown by an unchanged count and
  // not by an empty drawing.
  const size_t before = hs::test::figures(zum).size();
  EXPECT_EQ(branch(acmdRouteMakeFitting92, ACD_RUN_RECT, 0), 0);
  EXPECT_EQ(hs::test::figures(zum).size(), before);
}

TEST_F(Branches, PortsMeetTheRunsAndTheTrialEqualsTheCreation) {
  shoki->general.divideStraight = 0;
  ASSERT_EQ(branch(acmdRouteMakeFitting92, ACD_RUN_PIPE, 1), 1);
  EXPECT_TRUE(hs::test::figures(zum).empty());
  const tagRVCT3 tMain = mainLine, tBranch = branchLine;
  const auto trial = points(forms);
  // After the trial the main line spans the fitting's two main ends and the branch line ends at
  // its branch port. The three straights fill what is left: 0 to the first end, the second end to
  // 1000, and the branch end up to y = 1000. They are laid first so that the real fitting finds a
  // run at each port.
  ASSERT_NE(straight({{0, 0, 0}, tMain.s}, ACD_RUN_PIPE, size(50)), nullptr);
  ASSERT_NE(straight({tMain.e, {1000, 0, 0}}, ACD_RUN_PIPE, size(50)), nullptr);
  ASSERT_NE(straight({tBranch.e, {500, 1000, 0}}, ACD_RUN_PIPE, size(25)), nullptr);
  mainLine = {{0, 0, 0}, {1000, 0, 0}};
  branchLine = {{500, 0, 0}, {500, 1000, 0}};
  // This creation gets the list too, so the trial's forms are removed first; their points were
  // already copied into trial.
  forms.DelAll();
  ASSERT_EQ(branch(acmdRouteMakeFitting92, ACD_RUN_PIPE, 0), 1);
  expectPortsMeet(work.lastCreated, 3);
  expectSameLine(mainLine, tMain);
  expectSameLine(branchLine, tBranch);
  EXPECT_EQ(mainSize.size1, 50);
  EXPECT_EQ(branchSize.size1, 25);
  std::vector<tagRPT3> made;
  for (const auto& f : hs::test::partOf(work.lastCreated).outline) made.insert(made.end(), f.pts.begin(), f.pts.end());
  // The counts must agree before the loop, which indexes both vectors by the same i and compares
  // the points in order.
  ASSERT_EQ(made.size(), trial.size());
  for (size_t i = 0; i < made.size(); ++i) EXPECT_LT(dist(made[i], trial[i]), 1e-6) << i;
}

// The machine-room code needs both the host's option and the settings byte; with either one off
// the ordinary 92 code stays. The style does not map to the ending in order: 2 gives 04 and 4
// gives 02, so the pairs have to be kept as a table.
TEST_F(Branches, MachineRoomTeeCodesWithTheHostsOptionAndTheSettings) {
  struct Case {
    int option;           // the host's machine-room option
    uint8_t on, style;    // initial-settings bytes 33992 and 33993
    const char* code;
  };
  const Case cases[] = {
      {0, 1, 0, "JNEJT92LFR"}, {1, 0, 0, "JNEJT92LFR"},   // option off, or the settings do not ask
      {1, 1, 0, "JTMRT92S00"}, {1, 1, 1, "JTMRT92S01"}, {1, 1, 2, "JTMRT92S04"},
      {1, 1, 3, "JTMRT92S03"}, {1, 1, 4, "JTMRT92S02"},
      {1, 1, 5, "JNEJT92LFR"},                             // a style without a code
  };
  setFamily(0, "JNEJ");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.option << " " << int(c.on) << " " << int(c.style));
    CGB_CSys::SetKikaishitsuOption(c.option);
    shoki->general.machineRoomBranch = c.on;
    shoki->general.machineRoomTee = c.style;
    mainLine = {{0, 0, 0}, {1000, 0, 0}};
    branchLine = {{500, 0, 0}, {500, 1000, 0}};
    ASSERT_EQ(branch(acmdRouteMakeFitting92, ACD_RUN_PIPE, 0), 1);
    EXPECT_EQ(lastCode(), c.code);
  }
  // The machine-room code stands even when the size switched the row to a family without it;
  // the row gets its own family back afterwards.
  shoki->general.machineRoomTee = 0;
  shoki->bziDisp.jointSwitchOn = 1;
  // The main size of 50 is above this limit of 40, so the row switches to the large family, JXXX,
  // while the creator runs.
  shoki->bziDisp.jointSwitchLimit = 40;
  std::strcpy(shoki->bziDisp.jointFamilySmall, "JNEJ");
  std::strcpy(shoki->bziDisp.jointFamilyLarge, "JXXX");
  vars().jointSize = 0;
  mainLine = {{0, 0, 0}, {1000, 0, 0}};
  branchLine = {{500, 0, 0}, {500, 1000, 0}};
  ASSERT_EQ(branch(acmdRouteMakeFitting92, ACD_RUN_DRAIN, 0), 1);
  EXPECT_EQ(lastCode(), "JTMRT92S00");
  // Reads exactly four characters, so the comparison does not depend on a terminator in the row's
  // field.
  EXPECT_EQ(std::string(row(0).jointFamily, 4), "JNEJ");
  EXPECT_EQ(shoki->bziDisp.jointSwitchOn, 1);
  // A fresh host has the option off.
  hs::resetAll();
  // The last case of the loop left the option at 1, so a 0 here shows that the reset cleared it.
  EXPECT_EQ(CGB_CSys::GetKikaishitsuOption(), 0);
}

}  // namespace
