// "slattr" step 502 on members drawn by the route command and selected by picks, driven through
// the host's session engine: the tab panel's pages by the kinds selected, the rows per end, the
// batches of joined members, the unselected fittings that take the new size at a joined end,
// the conversion box and the panel's buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ACD/ACMDSLAT.h"
#include "ACD/AcmdRootSub.h"
#include "ACD/Acd_RotD.h"
#include "ACD_SzChSel.h"
#include "ACMDSRCH.h"
#include "slattr_fixture.h"
#include "bsel.h"
#include "bzicreate.h"
#include "figstore.h"
#include "framekit.h"
#include "part_record.h"
#include "partengine.h"
#include "session.h"
#include "codekit.h"
#include "ventui.h"
#include "wizard.h"
#include "drawing_view.h"
#include "win32/win32_internal.h"

namespace {

using namespace sizechg;

class SelectionSize : public SlattrSessionTest {
 protected:
  static std::vector<hs::test::PortView> ports(B_FigNode* n) { return hs::test::portsOf(n); }
  void expectJoinsMeet() const {
    for (B_FigNode* m : members())
      for (size_t i = 0; i < ports(m).size(); ++i) {
        const hs::test::PortView p = ports(m)[i];
        if (!p.partner) continue;
        B_FigNode* o = bfigNode(zum, p.partner);
        ASSERT_NE(o, nullptr);
        const hs::test::PortView q = ports(o).at(size_t(p.partnerPort));
        EXPECT_LT(dist(p.pos, q.pos), 0.01) << codeOf(m) << " port " << i;
        EXPECT_EQ(q.partner, m->id);
      }
  }
  static std::string select(const std::vector<B_FigNode*>& picks) {
    std::string s = "run slattr 502\n";
    for (B_FigNode* m : picks) s += "pick " + std::to_string(m->id) + "\n";
    return s;
  }
  ACD_SzChSel* panel() const { return acmdSlatTabPanel(); }
  uint32_t lastMessage() const {
    uint32_t code = 0;
    for (const hs::Event& e : hs::events())
      if (e.kind == "keyed") code = static_cast<uint32_t>(e.code);
    return code;
  }
  static std::string tabText(const CTabCtrl& tabs, int item) {
    char buf[64] = "";
    TCITEMA t;
    t.mask = TCIF_TEXT;
    t.pszText = buf;
    t.cchTextMax = sizeof buf;
    return tabs.GetItem(item, &t) ? buf : "<none>";
  }
};

const std::vector<tagRPT> kTurn{{0, 0}, {3000, 0}, {3000, 3000}};

// The pipe page offers the sizes of its pipe kind in each row's list: a straight of a 50A run
// shows its 50 there and takes 65 chosen from the list (its seventh entry); the elbow, not
// chosen, keeps its 50 (only rectangular fittings take a changed neighbour's size).
TEST_F(SelectionSize, ThePipePageOffersItsSizesInAList) {
  draw("#2", kTurn, 50);
  std::vector<B_FigNode*> run = members();
  ASSERT_TRUE(play(select({run[0]})));
  ASSERT_TRUE(panel() && panel()->HasWindow());
  EXPECT_EQ(panel()->CurrentPage(), ACD_SZCH_PIPE);
  EXPECT_FALSE(panel()->IsCtlVisible(IDC_SZCH_FIRST));
  ASSERT_TRUE(panel()->IsCtlVisible(IDC_SZCH_COMBO));
  EXPECT_EQ(panel()->CtlText(IDC_SZCH_COMBO), "50");
  ASSERT_GT(panel()->ComboCount(IDC_SZCH_COMBO), 6);
  EXPECT_EQ(panel()->ComboItemText(IDC_SZCH_COMBO, 0), "15");
  ASSERT_TRUE(play("panel 3330 \"#6\"\npanel 1 press\n"));
  for (const hs::test::PortView& p : ports(run[0])) EXPECT_EQ(p.size[0], 65);
  EXPECT_EQ(ports(run[1])[0].size[0], 50);
}

TEST_F(SelectionSize, ASelectedStraightChangesAndAnUnselectedElbowTakesItsSizeAtTheJoinedEnd) {
  draw("#0", kTurn, 400, 300);
  std::vector<B_FigNode*> run = members();
  ASSERT_TRUE(play(select({run[0]})));
  ASSERT_NE(panel(), nullptr);
  ASSERT_TRUE(panel()->HasWindow());
  // The one member's sizes are on its page; a straight has one row.
  EXPECT_EQ(panel()->CtlText(IDC_SZCH_FIRST), "400");
  EXPECT_EQ(panel()->CtlText(IDC_SZCH_SECOND), "300");
  EXPECT_FALSE(panel()->IsCtlVisible(IDC_SZCH_FIRST + 1));
  ASSERT_TRUE(play("panel 3305 500\npanel 3309 200\npanel 1085 \"#0\"\npanel 1 press\n"));
  EXPECT_EQ(ports(run[0])[0].size[0], 500);
  EXPECT_EQ(ports(run[0])[1].size[1], 200);
  // The elbow's end at the straight takes 500 x 200, its other end keeps 400 x 300, and the
  // straight beyond it keeps its size.
  EXPECT_EQ(ports(run[1])[0].size[0], 500);
  EXPECT_EQ(ports(run[1])[0].size[1], 200);
  EXPECT_EQ(ports(run[1])[1].size[0], 400);
  EXPECT_EQ(ports(run[1])[1].size[1], 300);
  EXPECT_EQ(ports(run[2])[0].size[0], 400);
  // Open only at the run's two ends, each half the width beside the drawn line (its edge).
  for (B_FigNode* m : run)
    for (const hs::test::PortView& p : ports(m)) EXPECT_NE(p.partner == 0, dist(p.pos, {0, 200, 2650}) > 1 && dist(p.pos, {2800, 3000, 2650}) > 1);
  expectJoinsMeet();
  EXPECT_EQ(bselGetSelCount(), 0);
}

TEST_F(SelectionSize, EachKindOfTheSelectionHasItsPageAndIsChangedByIt) {
  draw("#0", {{0, 0}, {3000, 0}}, 400, 300);
  draw("#1", {{0, 5000}, {3000, 5000}}, 250, 0, false);
  std::vector<B_FigNode*> all = members();
  ASSERT_EQ(all.size(), 2u);
  // Picked round first: the tabs still follow the page order.
  ASSERT_TRUE(play(select({all[1], all[0]})));
  ASSERT_TRUE(panel() && panel()->HasWindow());
  auto* tabs = static_cast<CTabCtrl*>(CWnd::FromHandle(panel()->CtlHwnd(IDC_SZCH_TAB)));
  ASSERT_EQ(tabs->GetItemCount(), 2);
  EXPECT_EQ(tabText(*tabs, 0), "角ダクト");
  EXPECT_EQ(tabText(*tabs, 1), "丸ダクト");
  EXPECT_EQ(tabs->GetCurSel(), 0);
  EXPECT_EQ(panel()->HelpId(), 4572);
  // A bad entry keeps its tab: the page shows its message and stays.
  ASSERT_TRUE(play("panel 3305 abc\npanel 1962 \"#1\"\n"));
  EXPECT_EQ(lastMessage(), 0x50040008u);
  EXPECT_EQ(panel()->CurrentPage(), ACD_SZCH_RECT);
  EXPECT_EQ(tabs->GetCurSel(), 0);
  ASSERT_TRUE(play("panel 3305 600\npanel 3309 250\npanel 1962 \"#1\"\n"));
  EXPECT_EQ(panel()->CurrentPage(), ACD_SZCH_ROUND);
  EXPECT_EQ(tabs->GetCurSel(), 1);
  EXPECT_EQ(panel()->HelpId(), 4573);
  EXPECT_FALSE(panel()->IsCtlVisible(IDC_SZCH_SECOND));
  EXPECT_EQ(panel()->CtlText(IDC_SZCH_FIRST), "250");
  ASSERT_TRUE(play("panel 3305 350\npanel 1 press\n"));
  for (const hs::test::PortView& p : ports(all[0])) {
    EXPECT_EQ(p.size[0], 600);
    EXPECT_EQ(p.size[1], 250);
  }
  for (const hs::test::PortView& p : ports(all[1])) EXPECT_EQ(p.size[0], 350);
}

TEST_F(SelectionSize, AnEmptyRowKeepsItsEnd) {
  draw("#1", kTurn, 250);
  std::vector<B_FigNode*> run = members();
  ASSERT_TRUE(play(select({run[1]})));
  ASSERT_TRUE(panel() && panel()->HasWindow());
  // An elbow has a row per end, filled with its sizes.
  EXPECT_TRUE(panel()->IsCtlVisible(IDC_SZCH_FIRST + 1));
  EXPECT_EQ(panel()->CtlText(IDC_SZCH_FIRST + 1), "250");
  ASSERT_TRUE(play("panel 3305 \"\"\npanel 3306 \"\"\npanel 1 press\n"));
  // Both rows empty: nothing changes.
  for (B_FigNode* m : run)
    for (const hs::test::PortView& p : ports(m)) EXPECT_EQ(p.size[0], 250);
  // A round duct's rows change together: the one row given sizes both ends of the elbow.
  ASSERT_TRUE(play(select({run[1]}) + "panel 3305 300\npanel 3306 \"\"\npanel 1 press\n"));
  EXPECT_EQ(ports(run[1])[0].size[0], 300);
  EXPECT_EQ(ports(run[1])[1].size[0], 300);
  EXPECT_EQ(ports(run[0])[0].size[0], 250);
  expectJoinsMeet();
}

TEST_F(SelectionSize, JoinedSelectedMembersFormOneBatchAndOthersTheirOwn) {
  draw("#1", kTurn, 250);
  draw("#1", {{0, 6000}, {3000, 6000}}, 250, 0, false);
  std::vector<B_FigNode*> all = members();
  ASSERT_EQ(all.size(), 4u);
  for (B_FigNode* m : all) ASSERT_EQ(bselExecSelect(zum->zid, m, 1), 1);
  std::vector<B_FigNode*> selection = all;
  std::vector<tagACD_SizeRemakeFlgPrm2> batch;
  ASSERT_EQ(acmdSlatNextBatch(&selection, &batch), 3);
  EXPECT_EQ(batch[0].member, all[0]);
  EXPECT_EQ(batch[0].end, 1);
  EXPECT_EQ(batch[0].neighbourSel[1], 1);
  EXPECT_EQ(batch[0].neighbourSel[0], 0);
  EXPECT_EQ(batch[1].member, all[1]);
  EXPECT_EQ(batch[1].end, 0);
  EXPECT_EQ(batch[1].neighbourSel[0], 1);
  EXPECT_EQ(batch[1].neighbourSel[1], 1);
  // The lone straight of the second run: a batch of its own with every flag set.
  ASSERT_EQ(acmdSlatNextBatch(&selection, &batch), 1);
  EXPECT_EQ(batch[0].member, all[3]);
  EXPECT_EQ(batch[0].end, 1);
  for (uint8_t f : batch[0].neighbourSel) EXPECT_EQ(f, 1);
  EXPECT_EQ(acmdSlatNextBatch(&selection, &batch), 0);
  // Leaving out the run's middle member leaves its two straights with it as outside neighbour.
  selection = {all[0], all[2]};
  ASSERT_EQ(acmdSlatNextBatch(&selection, &batch), 1);
  EXPECT_EQ(batch[0].outside[1], all[1]);
}

TEST_F(SelectionSize, TheConvertBoxTurnsTheSelectedRunRound) {
  draw("#0", kTurn, 400, 300);
  std::vector<B_FigNode*> run = members();
  ASSERT_TRUE(play(select(run)));
  ASSERT_TRUE(panel() && panel()->HasWindow());
  ASSERT_TRUE(play("panel 3321 1\n"));
  EXPECT_EQ(panel()->CtlText(IDC_SZCH_LABEL1), "D");
  EXPECT_FALSE(panel()->IsCtlVisible(IDC_SZCH_SECOND));
  EXPECT_FALSE(panel()->IsCtlVisible(IDC_SZCH_HBASE));
  ASSERT_TRUE(play("panel 3305 300\npanel 3306 300\npanel 1 press\n"));
  EXPECT_EQ(codeOf(run[0]), "DSPID01STT");
  EXPECT_EQ(codeOf(run[1]), "DSPID91S00");
  EXPECT_EQ(codeOf(run[2]), "DSPID01STT");
  for (B_FigNode* m : run)
    for (const hs::test::PortView& p : ports(m)) EXPECT_EQ(p.size[0], 300);
  expectJoinsMeet();
}

TEST_F(SelectionSize, CancelAndBSLeaveTheMembersAsTheyWere) {
  draw("#1", kTurn, 250);
  std::vector<B_FigNode*> run = members();
  ASSERT_TRUE(play(select({run[0]}) + "panel 3305 300\npanel 3304 press\n"));
  EXPECT_EQ(bselGetSelCount(), 0);
  EXPECT_EQ(wz::currentInput(), 0);
  ASSERT_TRUE(play("pick " + std::to_string(run[2]->id) + "\npanel 3305 300\npanel 1776 press\n"));
  EXPECT_FALSE(panel() && panel()->HasWindow());
  for (B_FigNode* m : run)
    for (const hs::test::PortView& p : ports(m)) EXPECT_EQ(p.size[0], 250);
}

TEST_F(SelectionSize, ThePageRefusesABadEntryAndKeepsThePanelOpen) {
  draw("#0", {{0, 0}, {3000, 0}}, 400, 300);
  ASSERT_TRUE(play(select(members()) + "panel 3305 abc\npanel 1 press\n"));
  EXPECT_EQ(lastMessage(), 0x50040008u);
  EXPECT_TRUE(panel() && panel()->HasWindow());
  ASSERT_TRUE(play("panel 3305 40000\npanel 1 press\n"));
  EXPECT_EQ(lastMessage(), 0x5004001Du);
  EXPECT_TRUE(panel() && panel()->HasWindow());
  AGB_sCSys.sekkeiMode = 1;
  ASSERT_TRUE(play("panel 3305 300\npanel 3309 0\npanel 1 press\n"));
  EXPECT_EQ(lastMessage(), 0x500400D3u);
  EXPECT_TRUE(panel() && panel()->HasWindow());
  EXPECT_EQ(ports(members()[0])[0].size[0], 400);
}

// The riser of a rectangular rise lies turned against the runs it joins (its ends say so): the
// route lays it 400 x 300, its page shows that pair exchanged, 300 x 400, and the entered 500 x 250
// take W from the second column and H from the first, so that it is held 250 x 500.
// A riser is shown on its page as drawn (W 400, H 300, not the way the level run beyond its upper
// elbow reads it) and takes the entered W and H the same way; the upper elbow, which holds the
// riser's pair the other way round, takes it so at its joined end.
TEST_F(SelectionSize, ARiserIsShownAndSizedAsDrawn) {
  ASSERT_TRUE(play("new\nset divideStraight 0\nrun route\npanel 1039 \"#0\"\npanel 1031 400\npanel 1032 300\n"
                   "point 0 0\nmove 3000 0\npoint 3000 0\npanel 1014 4800\nmove 3000 3000\npoint 3000 3000\n"
                   "key escape\nkey escape\nexpect idle\n"));
  B_FigNode* riser = nullptr;
  for (B_FigNode* m : members())
    if (codeOf(m) == "DDCTD01STT" && std::fabs(ports(m)[0].dir.z) > 0.9999) riser = m;
  ASSERT_NE(riser, nullptr);
  ASSERT_EQ(ports(riser)[0].size[0], 400);
  ASSERT_EQ(ports(riser)[0].size[1], 300);
  ASSERT_TRUE(play(select({riser})));
  ASSERT_TRUE(panel() && panel()->HasWindow());
  EXPECT_EQ(panel()->CtlText(IDC_SZCH_FIRST), "400");
  EXPECT_EQ(panel()->CtlText(IDC_SZCH_SECOND), "300");
  ASSERT_TRUE(play("panel 3305 500\npanel 3309 250\npanel 1085 \"#0\"\npanel 1 press\n"));
  for (const hs::test::PortView& p : ports(riser)) {
    EXPECT_EQ(p.size[0], 500);
    EXPECT_EQ(p.size[1], 250);
    EXPECT_NE(p.partner, 0u);
  }
  // Entered unchanged, the riser keeps its sizes (no turn on a second pass).
  ASSERT_TRUE(play(select({riser})));
  EXPECT_EQ(panel()->CtlText(IDC_SZCH_FIRST), "500");
  EXPECT_EQ(panel()->CtlText(IDC_SZCH_SECOND), "250");
  ASSERT_TRUE(play("panel 1 press\n"));
  EXPECT_EQ(ports(riser)[0].size[0], 500);
  EXPECT_EQ(ports(riser)[0].size[1], 250);
  for (B_FigNode* m : members())
    for (const hs::test::PortView& p : ports(m))
      if (p.partner == riser->id && codeOf(m) != "DDCTD01STT") {
        const bool turned = p.size[0] == 250;
        EXPECT_EQ(p.size[turned ? 1 : 0], 500);
        EXPECT_EQ(p.size[turned ? 0 : 1], 250);
      }
  expectJoinsMeet();
}

TEST_F(SelectionSize, TheSizePickFillsThePageOfItsKind) {
  draw("#1", {{0, 0}, {3000, 0}}, 250);
  draw("#1", {{0, 6000}, {3000, 6000}}, 400, 0, false);
  std::vector<B_FigNode*> all = members();
  ASSERT_TRUE(play(select({all[0]}) + "panel 3303 press\n"));
  EXPECT_EQ(wz::currentInput(), 1);
  ASSERT_TRUE(play("pick " + std::to_string(all[1]->id) + "\n"));
  ASSERT_TRUE(panel() && panel()->HasWindow());
  EXPECT_EQ(panel()->CurrentPage(), ACD_SZCH_ROUND);
  EXPECT_EQ(panel()->CtlText(IDC_SZCH_FIRST), "400");
  ASSERT_TRUE(play("panel 1 press\n"));
  EXPECT_EQ(ports(all[0])[0].size[0], 400);
  EXPECT_EQ(ports(all[0])[1].size[0], 400);
  // The member whose size was taken is not part of the change.
  EXPECT_EQ(ports(all[1])[0].size[0], 400);
}

// The size steps of the drawing's rounding settings: a rectangular size (rule 0) goes up to the
// next step of 50 below 500 and of 100 from 500, at least 75; a round one (rule 1) to the next of
// 25, 50 or 100 about 300 and 600, at least 50; in design mode a size of 0 stays 0.
TEST(SlatRounding, SizesGoUpToTheNextStep) {
  hs::resetAll();
  ZGB_CShoki shoki = *ZGB_sCSys.GetShokiEqup(5);
  shoki.marume.rectThreshold = 500;
  shoki.marume.rectStepBelow = 50;
  shoki.marume.rectStepFrom = 100;
  shoki.marume.roundThreshold1 = 300;
  shoki.marume.roundThreshold2 = 600;
  shoki.marume.roundStep1 = 25;
  shoki.marume.roundStep2 = 50;
  shoki.marume.roundStep3 = 100;
  struct Case {
    int rule, size, design, expected;
  } cases[] = {
      {0, 420, 0, 450}, {0, 450, 0, 450}, {0, 499, 0, 500}, {0, 500, 0, 500}, {0, 510, 0, 600},
      {0, 60, 0, 100},  {0, 50, 0, 75},   {0, 0, 0, 75},    {0, 0, 1, 0},     {1, 260, 0, 275},
      {1, 299, 0, 300}, {1, 300, 0, 300}, {1, 310, 0, 350}, {1, 600, 0, 600}, {1, 620, 0, 700},
      {1, 40, 0, 50},   {1, 0, 1, 0},     {1, 0, 0, 50},    {2, 333, 0, 333},
  };
  for (const Case& c : cases) {
    AGB_sCSys.sekkeiMode = c.design;
    EXPECT_EQ(acmdSlatRoundDuctSize(&shoki, static_cast<int16_t>(c.size), c.rule), c.expected)
        << "rule " << c.rule << " size " << c.size << " design " << c.design;
  }
  AGB_sCSys.sekkeiMode = 0;
}

// The pages check their fields as their kinds ask: a duct size must be a number of 0 to 32767 (W
// and H both 0 or neither in design mode), a tube size 0.1 to 32767 outside design mode, a gas
// and liquid pair no larger liquid than gas, a pair or single tube no smaller outer than inner,
// and neither pair one size of 0 without the other.
TEST_F(SelectionSize, ThePagesCheckTheirFieldsByKind) {
  ASSERT_TRUE(play("new\n"));
  struct Case {
    int page;
    const char *first, *second;
    int design;
    uint32_t refusedWith;   // 0: accepted
  } cases[] = {
      {ACD_SZCH_RECT, "abc", "", 0, 0x50040008},        {ACD_SZCH_RECT, "40000", "300", 0, 0x5004001D},
      {ACD_SZCH_RECT, "300", "0", 1, 0x500400D3},       {ACD_SZCH_RECT, "300", "0", 0, 0},
      {ACD_SZCH_REIB_BOTH, "12.7", "15.88", 0, 0x5004000A}, {ACD_SZCH_REIB_BOTH, "15.88", "9.52", 0, 0},
      {ACD_SZCH_REIB_BOTH, "0", "9.52", 1, 0x500400DB}, {ACD_SZCH_REIB_BOTH, "0.05", "", 0, 0x5004001E},
      {ACD_SZCH_REIB_BOTH, "0", "0", 1, 0},             {ACD_SZCH_PAIR, "9.52", "6.35", 0, 0x5004000B},
      {ACD_SZCH_PAIR, "6.35", "9.52", 0, 0},            {ACD_SZCH_PAIR, "0", "6.35", 1, 0x500400DC},
      {ACD_SZCH_REIB_LIQ, "9.52", "", 0, 0},            {ACD_SZCH_PIPE, "-5", "", 0, 0x5004001D},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.page) + " " + c.first + " / " + c.second);
    AGB_sCSys.sekkeiMode = c.design;
    ACD_SzChSel p;
    p.present[c.page] = 1;
    p.pages[c.page]->sizedRows = 1;
    ASSERT_TRUE(p.Open(bwndGetMainFrame()));
    const size_t before = hs::events().size();
    // The pipe page takes its size in its list's field.
    p.SetCtlText(c.page == ACD_SZCH_PIPE ? IDC_SZCH_COMBO : IDC_SZCH_FIRST, c.first);
    p.SetCtlText(IDC_SZCH_SECOND, c.second);
    const bool ok = p.GetValues();
    EXPECT_EQ(ok, c.refusedWith == 0);
    uint32_t shown = 0;
    for (size_t i = before; i < hs::events().size(); ++i)
      if (hs::events()[i].kind == "keyed") shown = static_cast<uint32_t>(hs::events()[i].code);
    EXPECT_EQ(shown, c.refusedWith);
    if (ok) {
      EXPECT_DOUBLE_EQ(p.pages[c.page]->first[0], std::strtod(c.first, nullptr));
    }
    p.DestroyWindow();
  }
  AGB_sCSys.sekkeiMode = 0;
}

// A size sent by the sizing calculator reaches the rows of the shown duct page whose box
// "ｻｲｽﾞ計算から" is ticked, and only a size of the page's shape; the elbow of the selection offers
// the bend options, "曲率を保持する" once the flange position is kept.
TEST_F(SelectionSize, AForwardedSizeReachesTheTickedRows) {
  draw("#0", kTurn, 400, 300);
  std::vector<B_FigNode*> run = members();
  ASSERT_TRUE(play(select({run[1]})));
  ASSERT_TRUE(panel() && panel()->HasWindow());
  EXPECT_TRUE(panel()->IsCtlVisible(IDC_SZCH_TRANSFER));
  EXPECT_TRUE(panel()->IsCtlVisible(IDC_SZCH_TRANSFER + 1));
  ASSERT_TRUE(play("panel 3352 0\n"));
  tagAIF_ForWardParm round{2, 350, 0};
  panel()->ForWardSize(&round);
  EXPECT_EQ(panel()->CtlText(IDC_SZCH_FIRST), "400");
  tagAIF_ForWardParm rect{1, 600, 350};
  panel()->ForWardSize(&rect);
  EXPECT_EQ(panel()->CtlText(IDC_SZCH_FIRST), "600");
  EXPECT_EQ(panel()->CtlText(IDC_SZCH_SECOND), "350");
  EXPECT_EQ(panel()->CtlText(IDC_SZCH_FIRST + 1), "400");
  EXPECT_EQ(panel()->CtlText(IDC_SZCH_SECOND + 1), "300");
  EXPECT_TRUE(panel()->IsCtlVisible(IDC_SZCH_BEND_GROUP));
  EXPECT_FALSE(panel()->IsCtlVisible(IDC_SZCH_KEEP_CURVE));
  ASSERT_TRUE(play("panel 3578 1\n"));
  EXPECT_TRUE(panel()->IsCtlVisible(IDC_SZCH_KEEP_CURVE));
  EXPECT_TRUE(panel()->rectPage.IsKeepFlangePos());
  EXPECT_FALSE(panel()->rectPage.IsKeepFlangeOnly());
  ASSERT_TRUE(play("panel 3579 0\n"));
  EXPECT_TRUE(panel()->rectPage.IsKeepFlangeOnly());
  ASSERT_TRUE(play("panel 1 press\n"));
  EXPECT_EQ(ports(run[1])[0].size[0], 600);
  EXPECT_EQ(ports(run[1])[1].size[0], 400);
}

}  // namespace
