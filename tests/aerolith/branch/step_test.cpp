// Route step 506 run as the host runs it (looked up by name, driven by the wizard engine) on a
// round duct and a unit made in the test: the preview shows the pieces the commit then makes,
// and the branch's size is written back to the port it leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "ACD_Bun2.h"
#include "ACD_Bun3.h"
#include "ACD_Bun4.h"
#include "AcmdRootContext.h"
#include "ACD_BunD.h"
#include "ACMDSRCH.h"
#include "Acmdrolb.h"
#include "ACC_FigNode.h"
#include "AcmdRootData.h"
#include "AcmdRootDrv.h"
#include "AcmdRootRun.h"
#include "bzicreate.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "zfg_reibai.h"
#include "member_msgs.h"
#include "drawing_view.h"
#include "figure_maker.h"
#include "part_view.h"
#include "wizard.h"
#include "hostapp.h"
#include "host_test.h"
#include "win32/win32_internal.h"
#include "part_record.h"
#include "../../support/route_reset.h"

namespace {

namespace wz = hs::wizard;

class BranchStep : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    routeResetRecords();
    if (!wz::hasLookup()) wz::addLookup("aerolith", reinterpret_cast<BCD_SearchFunc>(&Aerolith_Search));
    zum = hs::test::drawing();
    BGB_sCSys.curZid = zum->zid;
    ZGB_sCSys.GetShoki(zum)->general.divideStraight = 0;
  }
  void TearDown() override {
    wz::end();
    routeResetRecords();
    HostTest::TearDown();
  }
  // A round duct of 250 from s to e (at most 6000 long: the engine's longest piece).
  B_FigNode* round(tagRPT3 s, tagRPT3 e) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, zum->firstSheet, "DSPID01STT", s, {e, {s.x, s.y, s.z + 1}});
    for (auto& v : attr.dia) v = 250;
    attr.sysKind = 3;
    return bobjCreate(zum->firstSheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
  // A screwed pipe of 50 (the drawing's first pipe usage) from s to e.
  B_FigNode* pipe(tagRPT3 s, tagRPT3 e) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, zum->firstSheet, "PIPEPSGP", s, {e, {s.x, s.y, s.z + 1}});
    for (auto& v : attr.pipe) v = 50;
    attr.sysKind = 0;
    return bobjCreate(zum->firstSheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
  // A 400 x 300 rectangular straight duct from s to e.
  B_FigNode* rect(tagRPT3 s, tagRPT3 e) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, zum->firstSheet, "DDCTD01STT", s, {e, {s.x, s.y, s.z + 1}});
    attr.sysKind = 2;
    for (auto& wh : attr.wh) wh[0] = 400, wh[1] = 300;
    return bobjCreate(zum->firstSheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
  // A unit placed at (1000, 3000) with its outline to (2500, 3800) and two rectangular ports
  // facing +x at (2500, 3200) and (2500, 3600), 900 up, and their port figures.
  B_FigNode* unit() {
    B_FigNode* u = hs::test::makeFigure(zum->firstSheet, 0x50120);
    hs::test::setPoints(u, {{1000, 3000, 0}, {2500, 3000, 0}, {2500, 3800, 0}, {1000, 3800, 0}});
    std::vector<hs::test::PortView> ports(2);
    for (int k = 0; k < 2; ++k) {
      ports[k].pos = {2500, k == 0 ? 3200.0 : 3600.0, 900};
      ports[k].dir = {1, 0, 0};
      ports[k].size[0] = 500;
      ports[k].size[1] = 300;
      ports[k].family = std::string("DDCT", 4);
    }
    hs::test::setPorts(u, ports);
    hs::test::makeFigure(zum->firstSheet, FIG_KIND_PORT, u);
    hs::test::makeFigure(zum->firstSheet, FIG_KIND_PORT, u);
    return u;
  }
  // A unit over (x0, y0)-(x1, y1) with one round port of 250 at `at` facing `dir`, and its port
  // figure.
  B_FigNode* roundPortUnit(double x0, double y0, double x1, double y1, tagRPT3 at, tagRPT3 dir,
                           const char* family = "DSPI", int16_t size = 250) {
    B_FigNode* u = hs::test::makeFigure(zum->firstSheet, 0x50120);
    hs::test::setPoints(u, {{x0, y0, at.z}, {x1, y0, at.z}, {x1, y1, at.z}, {x0, y1, at.z}});
    std::vector<hs::test::PortView> ports(1);
    ports[0].pos = at;
    ports[0].dir = dir;
    ports[0].size[0] = size;
    ports[0].family = std::string(family, 4);
    hs::test::setPorts(u, ports);
    hs::test::makeFigure(zum->firstSheet, FIG_KIND_PORT, u);
    return u;
  }
  // One pass of the step's engine from the run picked at (1000, 0): its source run, panel and
  // builder.
  struct Pass {
    ACD_CBunkiSrcRun src;
    ACD_CBunkiDlg panel;
    ACD_CBunkiBuilder b;
    ~Pass() { panel.DestroyWindow(); }
  };
  // The pass set up on the run with a path planned to each target (a point, on a unit when one
  // is given), at the panel's picture (and tab, when one is given); the panel allows every
  // picture. The route's state is bound first, as the step does at its start.
  ::testing::AssertionResult plan(Pass& p, B_FigNode* run, const std::vector<std::pair<tagRPT, B_FigNode*>>& at,
                                  int picture, int tab = -1) {
    acmdRouteBindContext();
    acdBunkiRunPick(&p.src, 1000, 0, run);
    if (!p.panel.Create(ACD_BUNKI_TEMPLATE, hs::app::mainFrame())) return ::testing::AssertionFailure() << "no panel";
    p.panel.SetSource(&p.src);
    acdBunkiBuilderReset(&p.b);
    if (acdBunkiBuilderSetup(&p.b, acmdRootContext, &p.src,
                             &p.panel) != 1) return ::testing::AssertionFailure() << "no set-up";
    std::vector<tagACD_BunkiTarget> targets(at.size());
    for (size_t i = 0; i < at.size(); ++i)
      if (acdBunkiTargetBuild(&targets[i], &p.src, at[i].first.x, at[i].first.y, at[i].second, &p.panel) != 1)
        return ::testing::AssertionFailure() << "target " << i;
    p.panel.SetPictureFlags(0xFFFFFFFFu);
    if (tab >= 0) p.panel.SelectTab(tab);
    p.panel.SelectPicture(picture);
    for (size_t i = 0; i < targets.size(); ++i) {
      tagACD_BunkiPort e;
      B_CFormVctPt path;
      int32_t index = -1;
      if (!acdBunkiTargetPlan(&targets[i], &p.panel, &e, &path, &index)) return ::testing::AssertionFailure() << "path " << i;
      acdBunkiBuilderAdd(&p.b, e, path, index);
    }
    return ::testing::AssertionSuccess();
  }
  // The forms the preview of the pass shows, in both of its lists.
  // Two units straight above and below the run (a round duct, or a screwed pipe), their ports
  // of the run's kind facing it, each the target of a branch.
  void risingAndDropping(bool pipeRun, const char* crossCode, const char* teeCode);
  std::multiset<std::vector<long>> previewed(Pass& p) {
    acdBunkiBuilderOutputPass(&p.b);
    B_CListForm list, fallback;
    acdBunkiBuilderPreview(&p.b, &list, &fallback);
    std::multiset<std::vector<long>> shown;
    for (B_CListForm* l : {&list, &fallback})
      for (const B_CListForm::Node* n = l->GetFirstNode(); n; n = l->GetNextNode(n)) shown.insert(key(n->form->Points()));
    return shown;
  }
  std::set<uint32_t> ids() const {
    std::set<uint32_t> out;
    BFG_CWalkTop walk(zum);
    for (B_FigNode* n = walk.Current(); n; n = walk.Next())
      if (bfigIsAlive(n)) out.insert(n->id);
    return out;
  }
  // The outline forms of the parts made since `before`, each as its points rounded to 0.01; the
  // straights that took the run's place on both sides of the tee (on the line y = 0) are the run
  // itself, cut, and not counted (a branch standing upright on the run is).
  std::multiset<std::vector<long>> outlinesSince(const std::set<uint32_t>& before) const {
    std::multiset<std::vector<long>> out;
    for (uint32_t id : ids()) {
      if (before.count(id)) continue;
      const hs::test::PartView st = hs::test::partOf(bfigNode(zum, id));
      if (!st.built) continue;
      if (st.straight && std::fabs(st.axis[0].y) < 1e-6 && std::fabs(st.axis[1].y) < 1e-6 &&
          std::fabs(st.axis[0].z - st.axis[1].z) < 1e-6)
        continue;
      for (const hs::test::PartFormView& f : st.outline) out.insert(key(f.pts));
    }
    return out;
  }
  static std::vector<long> key(const std::vector<tagRPT3>& pts) {
    std::vector<long> k;
    for (const tagRPT3& p : pts)
      for (double v : {p.x, p.y, p.z}) k.push_back(std::lround(v * 100));
    return k;
  }
  BGB_CZum* zum = nullptr;
};

// The preview of a branch to the unit's nearer port shows exactly the outlines of the parts the
// commit makes (the engine's outline pass and its creating pass build the same pieces).
TEST_F(BranchStep, ThePreviewShowsThePiecesTheCommitMakes) {
  B_FigNode* run = round({0, 0, 900}, {6000, 0, 900});
  B_FigNode* u = unit();
  ACD_CBunkiSrcRun src;
  acdBunkiRunPick(&src, 1000, 0, run);
  ACD_CBunkiDlg panel;
  ASSERT_TRUE(panel.Create(ACD_BUNKI_TEMPLATE, hs::app::mainFrame()));
  panel.SetSource(&src);
  tagACD_BunkiTarget t;
  ASSERT_EQ(acdBunkiTargetBuild(&t, &src, 2500, 3500, u, &panel), 1);
  ASSERT_EQ(t.ports.size(), 2u);
  EXPECT_EQ(t.ports[0].form.GetPt(1).y, 3600) << "the port nearest the pick comes first";
  panel.SetPictureFlags(static_cast<uint32_t>(t.patternFlags));
  EXPECT_EQ(panel.GetPattern().GetPicture(), 2);
  ACD_CBunkiBuilder b;
  acdBunkiBuilderReset(&b);
  ASSERT_EQ(acdBunkiBuilderSetup(&b, acmdRootContext, &src, &panel), 1);
  tagACD_BunkiPort e;
  B_CFormVctPt path;
  int32_t index = -1;
  ASSERT_TRUE(acdBunkiTargetPlan(&t, &panel, &e, &path, &index));
  acdBunkiBuilderAdd(&b, e, path, index);
  B_CListForm list, fallback;
  acdBunkiBuilderPreview(&b, &list, &fallback);
  std::multiset<std::vector<long>> shown;
  for (const B_CListForm::Node* n = list.GetFirstNode(); n; n = list.GetNextNode(n)) shown.insert(key(n->form->Points()));
  ASSERT_FALSE(shown.empty());
  const std::set<uint32_t> before = ids();
  acdBunkiBuilderCreate(&b);
  EXPECT_EQ(b.failed, 0);
  EXPECT_EQ(outlinesSince(before), shown);
  panel.DestroyWindow();
}

// A path whose corner stands on the joint of a part already drawn there is not laid over it: the
// builder reports a joint it could not draw and adds nothing; without that part the same path
// is laid.
TEST_F(BranchStep, ABranchCornerOnAnExistingPartsJointIsNotDrawnOverIt) {
  B_FigNode* run = round({0, 0, 900}, {6000, 0, 900});
  B_FigNode* u = unit();
  ACD_CBunkiSrcRun src;
  acdBunkiRunPick(&src, 1000, 0, run);
  ACD_CBunkiDlg panel;
  ASSERT_TRUE(panel.Create(ACD_BUNKI_TEMPLATE, hs::app::mainFrame()));
  panel.SetSource(&src);
  tagACD_BunkiTarget t;
  ASSERT_EQ(acdBunkiTargetBuild(&t, &src, 2500, 3500, u, &panel), 1);
  panel.SetPictureFlags(static_cast<uint32_t>(t.patternFlags));
  tagACD_BunkiPort e;
  B_CFormVctPt path;
  int32_t index = -1;
  ASSERT_TRUE(acdBunkiTargetPlan(&t, &panel, &e, &path, &index));
  ASSERT_GE(path.GetNum(), 3u);
  // A short straight ending at the path's first corner, off the path's own legs.
  const tagRPT3 corner = path.GetPt(1);
  B_FigNode* other = round({corner.x - 400, corner.y - 400, corner.z}, corner);
  ASSERT_TRUE(other);
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    if (pass == 1) {
      ASSERT_EQ(bobjDelete(other, 0), 0);
    }
    ACD_CBunkiBuilder b;
    acdBunkiBuilderReset(&b);
    ASSERT_EQ(acdBunkiBuilderSetup(&b, acmdRootContext, &src, &panel), 1);
    acdBunkiBuilderAdd(&b, e, path, index);
    const std::set<uint32_t> before = ids();
    acdBunkiBuilderCreate(&b);
    EXPECT_EQ(b.failed, pass == 0 ? 1 : 0);
    EXPECT_EQ(ids() == before, pass == 0);
  }
  panel.DestroyWindow();
}

// Two free targets in one pass: the second branch is cut into the run's piece that the first
// tee left, and every piece of both branches takes the run's usage (the picked straight is gone
// by then).
TEST_F(BranchStep, EveryBranchOfAPassTakesTheRunsUsage) {
  B_FigNode* run = round({0, 0, 900}, {6000, 0, 900});
  ASSERT_EQ(Z_CBziComn(run).GetBziYoto(), 0);
  // The run of the second usage of the drawing.
  ASSERT_TRUE(hs::test::rebuildPartWithUsage(run, 2));
  ASSERT_EQ(Z_CBziComn(run).GetBziYoto(), 2);
  Pass pass;
  ASSERT_TRUE(plan(pass, run, {{{2000, 2000}, nullptr}, {{4500, 2000}, nullptr}}, 3));
  ACD_CBunkiBuilder& b = pass.b;
  const std::set<uint32_t> before = ids();
  acdBunkiBuilderCreate(&b);
  EXPECT_EQ(b.failed, 0);
  size_t tees = 0, made = 0;
  for (uint32_t id : ids()) {
    if (before.count(id)) continue;
    B_FigNode* n = bfigNode(zum, id);
    ++made;
    EXPECT_EQ(Z_CBziComn(n).GetBziYoto(), 2) << id;
    char code[16] = {};
    Z_CBziComn(n).GetBuzaiCode(code);
    if (std::string(code) == "DSPID92S00") ++tees;
  }
  EXPECT_EQ(tees, 2u);
  EXPECT_GE(made, 6u);   // two tees, two branch straights and the run's new pieces
}

// A round branch chosen on the panel for a rectangular duct: the preview shows the transition on
// the duct's face and the round pieces exactly as the commit makes them, all of the round kind
// but the transition.
TEST_F(BranchStep, ARoundBranchOnARectangularDuctPreviewsWhatItMakes) {
  B_FigNode* run = rect({0, 0, 900}, {6000, 0, 900});
  ACD_CBunkiSrcRun src;
  acdBunkiRunPick(&src, 1000, 0, run);
  ACD_CBunkiDlg panel;
  ASSERT_TRUE(panel.Create(ACD_BUNKI_TEMPLATE, hs::app::mainFrame()));
  panel.SetSource(&src);
  ASSERT_TRUE(hs::setControlValue(panel.CtlHwnd(IDC_BUNKI_DUCT_TICK), "0"));
  EXPECT_FALSE(panel.UseBranchDuct());
  EXPECT_FALSE(panel.IsCtlEnabled(IDC_BUNKI_DUCT_LIST));
  ASSERT_TRUE(hs::setControlValue(panel.CtlHwnd(IDC_BUNKI_DUCT_TICK), "1"));
  // "角ダクト", "丸ダクト" and the four flexible ducts of the part tables.
  ASSERT_EQ(panel.ComboCount(IDC_BUNKI_DUCT_LIST), 6);
  ASSERT_TRUE(hs::setControlValue(panel.CtlHwnd(IDC_BUNKI_DUCT_LIST), "丸ダクト"));
  ASSERT_TRUE(panel.UseBranchDuct());
  EXPECT_EQ(panel.GetBranchDuctSizeKind(), 4096);
  EXPECT_TRUE(panel.IsCtlEnabled(IDC_BUNKI_D)) << "a round branch takes its diameter";
  panel.SetCtlText(IDC_BUNKI_D, "250");
  tagACD_BunkiTarget t;
  acdBunkiTargetBuild(&t, &src, 3000, 3000, nullptr, &panel);
  panel.SetPictureFlags(static_cast<uint32_t>(t.patternFlags));
  panel.SelectPicture(2);
  ACD_CBunkiBuilder b;
  acdBunkiBuilderReset(&b);
  ASSERT_EQ(acdBunkiBuilderSetup(&b, acmdRootContext, &src, &panel), 1);
  tagACD_BunkiPort e;
  B_CFormVctPt path;
  int32_t index = -1;
  ASSERT_TRUE(acdBunkiTargetPlan(&t, &panel, &e, &path, &index));
  acdBunkiBuilderAdd(&b, e, path, index);
  B_CListForm list, fallback;
  acdBunkiBuilderPreview(&b, &list, &fallback);
  std::multiset<std::vector<long>> shown;
  for (const B_CListForm::Node* n = list.GetFirstNode(); n; n = list.GetNextNode(n)) shown.insert(key(n->form->Points()));
  ASSERT_FALSE(shown.empty());
  const std::set<uint32_t> before = ids();
  acdBunkiBuilderCreate(&b);
  EXPECT_EQ(b.failed, 0);
  EXPECT_EQ(outlinesSince(before), shown);
  int transitions = 0, round = 0;
  for (uint32_t id : ids()) {
    if (before.count(id)) continue;
    Z_CBziComn part(bfigNode(zum, id));
    char buf[16] = {};
    part.GetBuzaiCode(buf);
    const std::string code = buf;
    if (code == "DDCTD01DTS") ++transitions;
    else if (code.rfind("DSPID", 0) == 0) ++round;
  }
  EXPECT_EQ(transitions, 1);
  EXPECT_EQ(round, 3) << "the elbow and the two straights";
  panel.DestroyWindow();
}

// Through the step: the pick on the unit's edge, Enter to the pattern, Enter to build. The
// preview display holds as many forms as the parts made have outlines; the port left gets the
// branch's kind (round) and diameter in its record, the other port keeps its own.
TEST_F(BranchStep, TheBranchSizeGoesBackToThePortItLeaves) {
  B_FigNode* run = round({0, 0, 900}, {6000, 0, 900});
  B_FigNode* u = unit();
  ASSERT_TRUE(wz::start("route 506"));
  ASSERT_TRUE(wz::pickId(run->id));
  ASSERT_TRUE(wz::point({2500, 3500, 0}));
  EXPECT_EQ(wz::lastStatus(), BCD_ASK_AGAIN) << "the unit is a target; the input stays";
  ASSERT_TRUE(wz::key(wz::Key::Enter));
  EXPECT_EQ(wz::lastStatus(), bcdTake(2));
  size_t previewForms = 0;
  for (const hs::test::TempDisplayView& d : hs::test::tempDisplays())
    if (d.live && d.color == 0x7F100011) previewForms = d.forms;
  const std::set<uint32_t> before = ids();
  ASSERT_TRUE(wz::key(wz::Key::Enter));
  EXPECT_EQ(wz::lastStatus(), 0x2000022);
  EXPECT_EQ(outlinesSince(before).size(), previewForms);
  EXPECT_GT(previewForms, 0u);
  for (const hs::test::TempDisplayView& d : hs::test::tempDisplays()) EXPECT_FALSE(d.live && d.color == 0x7F100011);
  struct Case {
    int port;
    uint8_t kind;
    int16_t slot2;
  };
  for (const Case& c : {Case{1, 3, 250}, Case{0, 2, 0}}) {
    ZOB_CConnectAttrParm rec{};
    ASSERT_EQ(bobjSend(bfigNodeChild(u, c.port), ZFG_MSG_PORT_RECORD_GET, &rec), 0);
    int16_t slot2;
    std::memcpy(&slot2, reinterpret_cast<const uint8_t*>(&rec) + 8, 2);
    EXPECT_EQ(rec.kind, c.kind) << c.port;
    EXPECT_EQ(slot2, c.slot2) << c.port;
    EXPECT_EQ(rec.size1, 500) << "the port's own size stays";
  }
}

// The source run is gone when the branches are to be built (another command removed it while
// the step waited): the builder cannot be prepared, the step says so, nothing is drawn and the
// step starts over without targets.
TEST_F(BranchStep, ARunGoneBeforeTheBuildIsReportedAndNothingIsDrawn) {
  B_FigNode* run = round({0, 0, 900}, {6000, 0, 900});
  ASSERT_TRUE(wz::start("route 506"));
  ASSERT_TRUE(wz::pickId(run->id));
  hs::setKeyDown(VK_SHIFT, true);
  ASSERT_TRUE(wz::point({3000, 3000, 0}));
  hs::setKeyDown(VK_SHIFT, false);
  EXPECT_EQ(wz::lastStatus(), BCD_TAKE_STAY);
  ASSERT_TRUE(wz::key(wz::Key::Enter));
  const std::set<uint32_t> kept = ids();
  ASSERT_EQ(bobjDelete(run, 0), 0);
  hs::clearEvents();
  ASSERT_TRUE(wz::key(wz::Key::Enter));
  EXPECT_EQ(wz::lastStatus(), 0x2000022);
  bool told = false;
  for (const hs::Event& e : hs::events()) told = told || (e.kind == "keyed" && e.code == 0x500A0010);
  EXPECT_TRUE(told);
  std::set<uint32_t> left = kept;
  left.erase(run->id);
  EXPECT_EQ(ids(), left);
  EXPECT_EQ(wz::currentInput(), 0);
}

// Two free targets on either side of a round duct or a screwed pipe at one point: the second
// branch turns the first one's tee into a cross, and the preview shows that cross (with both
// branches' straights) rather than a tee for each.
TEST_F(BranchStep, ASecondBranchAtAnEarlierTeePreviewsTheCross) {
  struct Case {
    bool pipe;
    const char* cross;
    const char* tee;
  };
  for (const Case& c : {Case{false, "DSPID93S00", "DSPID92S00"}, Case{true, "JNEJT93L00", "JNEJT92LFR"}}) {
    SCOPED_TRACE(c.cross);
    const std::set<uint32_t> earlier = ids();
    B_FigNode* run = c.pipe ? pipe({0, 0, 900}, {6000, 0, 900}) : round({0, 0, 900}, {6000, 0, 900});
    Pass pass;
    ASSERT_TRUE(plan(pass, run, {{{3000, 2000}, nullptr}, {{3000, -2000}, nullptr}}, 4));
    ACD_CBunkiBuilder& b = pass.b;
    const std::multiset<std::vector<long>> shown = previewed(pass);
    const std::set<uint32_t> before = ids();
    acdBunkiBuilderCreate(&b);
    EXPECT_EQ(b.failed, 0);
    size_t crosses = 0, tees = 0;
    for (uint32_t id : ids()) {
      char code[16] = {};
      Z_CBziComn(bfigNode(zum, id)).GetBuzaiCode(code);
      crosses += std::string(code) == c.cross;
      tees += std::string(code) == c.tee;
    }
    EXPECT_EQ(crosses, 1u);
    EXPECT_EQ(tees, 0u);
    EXPECT_EQ(outlinesSince(before), shown);
    for (uint32_t id : ids())
      if (!earlier.count(id)) bobjDelete(bfigNode(zum, id), 0);
  }
}

// Two units straight above and below a round run, their ports facing it: both branches come to
// the run at one point, one dropping and one rising, and are joined into one fitting there (a
// cross whose upright arms meet both); the preview shows the pieces the commit makes.
TEST_F(BranchStep, BranchesRisingAndDroppingToOnePointShareOneFitting) {
  struct Case {
    bool pipe;
    const char* cross;
    const char* tee;
  };
  for (const Case& c : {Case{false, "DSPID93S00", "DSPID92S00"}, Case{true, "JNEJT93L00", "JNEJT92LFR"}}) {
    SCOPED_TRACE(c.cross);
    const std::set<uint32_t> earlier = ids();
    risingAndDropping(c.pipe, c.cross, c.tee);
    for (uint32_t id : ids())
      if (!earlier.count(id)) bobjDelete(bfigNode(zum, id), 0);
  }
}

void BranchStep::risingAndDropping(bool pipeRun, const char* crossCode, const char* teeCode) {
  B_FigNode* run = pipeRun ? pipe({0, 0, 900}, {6000, 0, 900}) : round({0, 0, 900}, {6000, 0, 900});
  const char* family = pipeRun ? "PIPE" : "DSPI";
  const int16_t size = pipeRun ? 50 : 250;
  B_FigNode* above = roundPortUnit(2700, -300, 3300, 300, {3000, 0, 2900}, {0, 0, -1}, family, size);
  B_FigNode* below = roundPortUnit(2700, -300, 3300, 300, {3000, 0, -1100}, {0, 0, 1}, family, size);
  Pass pass;
  // The horizontal tab's straight picture: each unit's branch comes straight to the run.
  ASSERT_TRUE(plan(pass, run, {{{3000, 200}, above}, {{3000, 200}, below}}, 4, 0));
  ACD_CBunkiBuilder& b = pass.b;
  const std::multiset<std::vector<long>> shown = previewed(pass);
  const std::set<uint32_t> before = ids();
  acdBunkiBuilderCreate(&b);
  EXPECT_EQ(b.failed, 0);
  // One cross at the run's axis: its run ends joined to the run's pieces, its upright arms to
  // the straights up to the unit above and down to the unit below, which join the units' ports.
  B_FigNode* cross = nullptr;
  for (uint32_t id : ids()) {
    char code[16] = {};
    Z_CBziComn(bfigNode(zum, id)).GetBuzaiCode(code);
    EXPECT_NE(std::string(code), teeCode) << "no tee is left";
    if (std::string(code) == crossCode) cross = bfigNode(zum, id);
  }
  ASSERT_TRUE(cross);
  const std::vector<hs::test::PortView>& ports = hs::test::portsOf(cross);
  ASSERT_EQ(ports.size(), 4u);
  int up = -1, down = -1;
  for (int k = 0; k < 4; ++k) {
    EXPECT_NE(ports[k].partner, 0u) << k;
    if (ports[k].pos.z > 901) up = k;
    if (ports[k].pos.z < 899) down = k;
  }
  ASSERT_TRUE(up >= 0 && down >= 0);
  auto farEnd = [&](int k) {
    const std::vector<hs::test::PortView> d = hs::test::portsOf(bfigNode(zum, ports[k].partner));
    return d[0].partner == cross->id ? d[1] : d[0];
  };
  EXPECT_EQ(farEnd(up).partner, above->id);
  EXPECT_DOUBLE_EQ(farEnd(up).pos.z, 2900);
  EXPECT_EQ(farEnd(down).partner, below->id);
  EXPECT_DOUBLE_EQ(farEnd(down).pos.z, -1100);
  EXPECT_EQ(outlinesSince(before), shown);
}

// A path whose last leg meets the run's line beyond its open end at 30 degrees to the run: the run
// goes on from its end (its one piece is as long as a piece can be, 6000) by a new straight to a
// free-angle elbow at (8000, 0) that turns it by 30 degrees into the branch. With the bend radius
// of one diameter (250) each end of the elbow lies 250 tan 15 = 66.99 from the corner: the run
// side at x = 7933.01, the branch side 66.99 on along the branch. Every piece is joined to the
// next, and the builder's own context, not the route command's, notes what was made.
TEST_F(BranchStep, ABranchPastTheRunsEndAtThirtyDegreesTurnsThroughAFreeAngleElbow) {
  B_FigNode* run = round({0, 0, 900}, {6000, 0, 900});
  Pass pass;
  ASSERT_TRUE(plan(pass, run, {{{9000, 2000}, nullptr}}, 3));
  ACD_CBunkiBuilder& b = pass.b;
  pass.panel.SetCtlText(IDC_BUNKI_D, "250");
  tagACD_RootRun work;
  acmdKikiWizWorkInit(&work);
  tagACD_RootContext own{&work, acmdRootContext.data, nullptr};
  b.ctx = &own;
  const double k = 3000;   // the branch's length from the corner
  const tagRPT3 corner{8000, 0, 900}, target{8000 + k * std::cos(M_PI / 6), k * std::sin(M_PI / 6), 900};
  B_CFormVctPt path;
  path.Add(target);
  path.Add(corner);
  b.paths[0] = path;
  const std::set<uint32_t> before = ids();
  B_FigNode* const commandsLast = acmdRootRun.lastCreated;
  acdBunkiBuilderCreate(&b);
  ASSERT_EQ(b.failed, 0);
  const double leg = 250 * std::tan(M_PI / 12);
  const tagRPT3 runSide{8000 - leg, 0, 900}, branchSide{8000 + leg * std::cos(M_PI / 6), leg * std::sin(M_PI / 6), 900};
  B_FigNode *elbow = nullptr, *onRun = nullptr, *branch = nullptr;
  for (uint32_t id : ids()) {
    if (before.count(id)) continue;
    B_FigNode* n = bfigNode(zum, id);
    const std::vector<hs::test::PortView> ps = hs::test::portsOf(n);
    ASSERT_EQ(ps.size(), 2u) << id;
    for (const hs::test::PortView& q : ps) EXPECT_EQ(q.size[0], 250) << id;
    if (!hs::test::partOf(n).straight) elbow = n;
    else if (std::fabs(ps[0].pos.y) < 1e-6 && std::fabs(ps[1].pos.y) < 1e-6) onRun = n;
    else branch = n;
  }
  ASSERT_TRUE(elbow && onRun && branch);
  auto near = [](const tagRPT3& a, const tagRPT3& c) { return lfig3dLengPtPt(&a, &c) < 0.01; };
  auto joins = [&](B_FigNode* a, B_FigNode* c, const tagRPT3& at) {
    for (const hs::test::PortView& q : hs::test::portsOf(a))
      if (q.partner == c->id && near(q.pos, at)) return true;
    return false;
  };
  EXPECT_TRUE(joins(run, onRun, {6000, 0, 900}));
  EXPECT_TRUE(joins(onRun, elbow, runSide));
  EXPECT_TRUE(joins(elbow, branch, branchSide));
  EXPECT_TRUE(joins(branch, elbow, branchSide));
  bool reachesTarget = false;
  for (const hs::test::PortView& q : hs::test::portsOf(branch)) reachesTarget |= near(q.pos, target) && q.partner == 0;
  EXPECT_TRUE(reachesTarget);
  EXPECT_EQ(work.lastCreated, elbow);                  // noted in the builder's context ...
  EXPECT_EQ(acmdRootRun.lastCreated, commandsLast);    // ... and not in the route command's
}

// The builder asks the part tables for the code of each elbow class of its setting kind and the
// run's usage: a round run's right-angle, 45-degree and free-angle elbows, a pipe run's of its
// usage's joint family; a tee class is no elbow and has none.
TEST_F(BranchStep, TheBuilderAsksThePartTablesForEachElbowClass) {
  const std::string family(ZGB_sCSys.GetShoki(zum)->pipeYoto[0].jointFamily, 4);
  struct Case {
    bool pipeRun;
    int16_t cls;
    const char* code;   // null: none
    std::string pipeCode;
  } cases[] = {
      {false, 0x2900, "DSPID91S00", ""}, {false, 0x2400, "DSPID41S00", ""}, {false, 0x2F00, "DSPIDX1S00", ""},
      {false, 0x3900, nullptr, ""},      {true, 0x2900, nullptr, family + "T91L00"},
      {true, 0x2400, nullptr, family + "T41L00"}, {true, 0x2F00, nullptr, family + "TX1S00"},
  };
  B_FigNode* roundRun = round({0, 0, 900}, {6000, 0, 900});
  B_FigNode* pipeRun = pipe({0, 3000, 900}, {6000, 3000, 900});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pipeRun << " " << std::hex << c.cls);
    ACD_CBunkiSrcRun src;
    acdBunkiRunPick(&src, 1000, c.pipeRun ? 3000 : 0, c.pipeRun ? pipeRun : roundRun);
    ACD_CBunkiDlg panel;
    ASSERT_TRUE(panel.Create(ACD_BUNKI_TEMPLATE, hs::app::mainFrame()));
    ACD_CBunkiBuilder b;
    acdBunkiBuilderReset(&b);
    ASSERT_EQ(acdBunkiBuilderSetup(&b, acmdRootContext, &src, &panel), 1);
    char code[16] = "x";
    const std::string want = c.pipeRun ? c.pipeCode : c.code ? c.code : "";
    EXPECT_EQ(acdBunkiBuilderPartCode(&b, code, c.cls), want.empty() ? 0 : 1);
    EXPECT_EQ(std::string(code), want);
    panel.DestroyWindow();
  }
}

}  // namespace

namespace {

// The branch's pieces take the form the drawing's display-scale table gives round ducts at the
// sheet's scale, as the route's pieces do: single line where the table says 1, double where it
// says 2, and where it leaves the form to the piece (0) the part engine's own (double here).
TEST_F(BranchStep, EveryPieceOfABranchTakesTheFormTheScaleTableGivesTheRoute) {
  ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(zum);
  const int idx = acmdSheetScaleIndex(zum->firstSheet, shoki);
  ASSERT_LT(idx, 7);
  struct Case {
    uint8_t table, style, drawn;
  } const cases[] = {{1, 1, 1}, {2, 2, 2}, {0, 0, 2}};
  double y = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.table));
    shoki->general.formRound[idx] = c.table;
    B_FigNode* run = round({0, y, 900}, {6000, y, 900});
    ACD_CBunkiSrcRun src;
    acdBunkiRunPick(&src, 1000, y, run);
    ASSERT_TRUE(src.node);
    ACD_CBunkiDlg panel;
    ASSERT_TRUE(panel.Create(ACD_BUNKI_TEMPLATE, hs::app::mainFrame()));
    panel.SetSource(&src);
    tagACD_BunkiTarget t;
    ASSERT_EQ(acdBunkiTargetBuild(&t, &src, 3000, y + 3000, nullptr, &panel), 1);
    panel.SetPictureFlags(static_cast<uint32_t>(t.patternFlags));
    ACD_CBunkiBuilder b;
    acdBunkiBuilderReset(&b);
    ASSERT_EQ(acdBunkiBuilderSetup(&b, acmdRootContext, &src, &panel), 1);
    EXPECT_EQ(acdBunkiBuilderDrawStyle(&b), c.style);
    tagACD_BunkiPort e;
    B_CFormVctPt path;
    int32_t index = -1;
    ASSERT_TRUE(acdBunkiTargetPlan(&t, &panel, &e, &path, &index));
    acdBunkiBuilderAdd(&b, e, path, index);
    const std::set<uint32_t> before = ids();
    acdBunkiBuilderCreate(&b);
    EXPECT_EQ(b.failed, 0);
    int made = 0;
    for (uint32_t id : ids()) {
      if (before.count(id)) continue;
      B_FigNode* n = bfigNode(zum, id);
      if (!n || bfigHandleID(n) != FIG_KIND_MEMBER) continue;
      // The run's own pieces on both sides of the tee keep the run's form.
      tagRPT3 a, c2;
      Z_CBziComn part(n);
      if (part.GetVectPoi(0, &a) && part.GetVectPoi(1, &c2) && std::fabs(a.y - y) < 1e-6 && std::fabs(c2.y - y) < 1e-6 &&
          bobjSend(n, ZFG_MSG_IS_STRAIGHT, nullptr) == 1)
        continue;
      ++made;
      EXPECT_EQ(Z_CBziComn(n).GetTanFuku(), c.drawn) << Z_CBziComn(n).GetBziKind();
    }
    EXPECT_GT(made, 0);
    panel.DestroyWindow();
    y += 10000;
  }
  shoki->general.formRound[idx] = 0;
}

}  // namespace
