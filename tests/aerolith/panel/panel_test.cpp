// The route panel driven through its controls on the stand-in host.
#include "panel_fixture.h"
#include "drawing_view.h"
#include "drawing_maker.h"
#include "win32/win32_internal.h"

namespace {

std::string text(ACD_ROT1* p, int id) { return p->CtlText(id); }

// ---- sizes and level -----------------------------------------------------------------------------

TEST_F(PanelTest, OpensOnTheHostsRectangularDuct) {
  ACD_ROT1* p = open();
  EXPECT_EQ(p->runKind, 0);
  EXPECT_EQ(text(p, IDC_ROT1_W), "400");
  EXPECT_EQ(text(p, IDC_ROT1_H), "300");
  EXPECT_EQ(text(p, IDC_ROT1_KIND), "角ダクト");
  EXPECT_EQ(text(p, IDC_ROT1_YOTO), "給気");
  // The usage's default level 2500 is the bottom; the reference is bottom.
  EXPECT_EQ(text(p, IDC_ROT1_LEVELREF), "下端");
  EXPECT_EQ(text(p, IDC_ROT1_FL), "2500");
  // The host keeps the centre of the duct: bottom 2500 plus half the height of 300 gives 2650.
  EXPECT_DOUBLE_EQ(AGB_sCSys.block.fl[0], 2650);
  EXPECT_TRUE(p->IsCtlVisible(IDC_ROT1_W));
  EXPECT_FALSE(p->IsCtlVisible(IDC_ROT1_D));
  EXPECT_FALSE(p->IsCtlVisible(IDC_ROT1_PIPE));
  EXPECT_EQ(Acd_RootBaseDlg::GetOpenBarCount(), 1);
  // The panel opens again where it was closed, in its own size.
  RECT r = p->WindowRect();
  p->MoveDialog(RECT{120, 40, 120 + (r.right - r.left), 40 + (r.bottom - r.top)});
  // This closes the window but leaves the panel object, which open() then uses again, so the
  // position can be remembered there.
  p->DestroyWindow();
  EXPECT_TRUE(Acd_RootBaseDlg::IsNoBarOpen());
  p = open();
  RECT again = p->WindowRect();
  EXPECT_EQ(again.left, 120);
  EXPECT_EQ(again.top, 40);
  EXPECT_EQ(again.right - again.left, r.right - r.left);
  acmdRouteDestroyPanel();   // deleted with its window open
  EXPECT_TRUE(Acd_RootBaseDlg::IsNoBarOpen());
  EXPECT_EQ(hs::app::openPanel(), nullptr);
}

// The step is 100, set by the fixture. A value above its reference goes up to the next multiple
// and one below goes down: 1250 becomes 1300 against 1100 but 1200 against 1400. Signs do not
// change this: -1250 falls from 0 to -1300 and rises from -2000 to -1200. A value already on a
// multiple, such as 1200, stays.
TEST_F(PanelTest, LevelSnapsToTheStepInTheDirectionOfTheChange) {
  ACD_ROT1* p = open();
  struct Case {
    double value, against, want;
  } cases[] = {
      {1250, 1100, 1300}, {1250, 1400, 1200}, {1200, 1100, 1200}, {-1250, 0, -1300}, {-1250, -2000, -1200},
  };
  for (const auto& c : cases) {
    p->SetFieldValue(IDC_ROT1_FL, c.value, 1, &c.against);
    EXPECT_DOUBLE_EQ(p->level, c.want) << c.value << " against " << c.against;
    // The cast drops the decimals that std::to_string would print for a double, since the field
    // shows a whole number.
    EXPECT_EQ(text(p, IDC_ROT1_FL), std::to_string(static_cast<int>(c.want)));
  }
  // Against the number in the field when no reference is given.
  ASSERT_TRUE(set(IDC_ROT1_FL, "1100"));
  // The field holds 1100, so 1250 counts as a rise and goes to 1300.
  p->SetFieldValue(IDC_ROT1_FL, 1250, 1, nullptr);
  EXPECT_DOUBLE_EQ(p->level, 1300);
  // Typed input never snaps.
  ASSERT_TRUE(set(IDC_ROT1_FL, "1250"));
  EXPECT_DOUBLE_EQ(p->level, 1250);
  EXPECT_EQ(p->levelTyped, 1);
}

TEST_F(PanelTest, WidthRefusesTheLargestValueWhileHeightTakesIt) {
  ACD_ROT1* p = open();
  ASSERT_TRUE(set(IDC_ROT1_W, "32767"));
  // 32767 is the largest 16-bit value. A refused width does not reach the host, which keeps 400,
  // and the run kind stays locked until a valid width is entered.
  EXPECT_EQ(p->widthValid, 0);
  EXPECT_FALSE(p->IsCtlEnabled(IDC_ROT1_KIND));
  EXPECT_EQ(AGB_sCSys.block.wh[0][0], 400);
  ASSERT_TRUE(set(IDC_ROT1_W, "500"));
  EXPECT_EQ(p->widthValid, 1);
  EXPECT_EQ(AGB_sCSys.block.wh[0][0], 500);
  EXPECT_TRUE(p->IsCtlEnabled(IDC_ROT1_KIND));
  ASSERT_TRUE(set(IDC_ROT1_H, "32767"));
  EXPECT_EQ(p->heightValid, 1);
  EXPECT_EQ(AGB_sCSys.block.wh[0][1], 32767);
  // A digits-only edit does not take a sign; a level of -0 is no number, 0 is one.
  EXPECT_FALSE(set(IDC_ROT1_W, "-5"));
  ASSERT_TRUE(set(IDC_ROT1_FL, "-0"));
  EXPECT_EQ(p->levelValid, 0);
  EXPECT_FALSE(p->IsCtlEnabled(IDC_ROT1_KIND));
  ASSERT_TRUE(set(IDC_ROT1_FL, "0"));
  EXPECT_EQ(p->levelValid, 1);
}

TEST_F(PanelTest, TopReferenceStoresCentreAndBottomAndFollowsTheHeight) {
  ACD_ROT1* p = open();
  ASSERT_TRUE(set(IDC_ROT1_LEVELREF, "上端"));
  EXPECT_EQ(AGB_sCSys.levelRef, 1);
  // Bottom 2500 plus height 300 is 2800; the reference changes what is shown, not where the duct
  // lies.
  EXPECT_EQ(text(p, IDC_ROT1_FL), "2800");   // the same duct shown by its top
  ASSERT_TRUE(set(IDC_ROT1_FL, "2800"));
  int16_t usage = AGB_sCSys.GetYoto(AGB_KIND_RECT_DUCT);
  // A top of 2800 is stored as the centre, 2800 - 150 = 2650, while the per-usage memory takes the
  // bottom, 2800 - 300 = 2500.
  for (double v : AGB_sCSys.block.fl) EXPECT_DOUBLE_EQ(v, 2650);
  EXPECT_DOUBLE_EQ(p->rectLevels[usage], 2500);
  // The top stays at 2800 while the height grows to 400, so the centre drops to 2800 - 200 = 2600
  // and the bottom to 2400.
  ASSERT_TRUE(set(IDC_ROT1_H, "400"));
  for (double v : AGB_sCSys.block.fl) EXPECT_DOUBLE_EQ(v, 2600);
  EXPECT_DOUBLE_EQ(p->rectLevels[usage], 2400);
}

// The duct's height stays where it is when the run kind is applied again or changed: the
// rectangular field shows the bottom of the centre the host keeps.
TEST_F(PanelTest, ChangingTheRunKindKeepsTheDuctsHeight) {
  ACD_ROT1* p = open();
  const int16_t usage = AGB_sCSys.GetYoto(AGB_KIND_RECT_DUCT);
  struct Step {
    int kind;   // 0 rectangular duct, 1 round duct, 2 pipe
    const char* shown;
    // The centre must be the same after every step. The rectangular duct shows 2650 - 150 = 2500,
    // the round duct and the pipe show 2650 itself.
    double centre;
  } steps[] = {{0, "2500", 2650}, {1, "2650", 2650}, {0, "2500", 2650}, {2, "2650", 2650}, {0, "2500", 2650}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.kind);
    // The selection is set in code and ApplyRunKind called by hand, so the first step applies the
    // kind the panel already has. A conversion repeated on each call would shift the level there.
    p->ComboSetCurSel(IDC_ROT1_KIND, s.kind);
    p->ApplyRunKind(0);
    EXPECT_EQ(text(p, IDC_ROT1_FL), s.shown);
    for (double v : AGB_sCSys.block.fl) EXPECT_DOUBLE_EQ(v, s.centre);
  }
  EXPECT_DOUBLE_EQ(p->rectLevels[usage], 2500);
}

TEST_F(PanelTest, ASectionViewKeepsTheLevelReferenceDisabled) {
  for (int32_t plan : {BGB_PLAN_PLAIN, BGB_PLAN_SECTION}) {
    // The plan kind is set before the panel opens, and the panel is destroyed at the end of the
    // round so that the next one starts under the other kind.
    bgbZidToPtr(BGB_sCSys.curZid)->GetSide()->SetKindOfPlan(plan);
    ACD_ROT1* p = open();
    ASSERT_TRUE(set(IDC_ROT1_H, ""));   // no number: refused
    EXPECT_FALSE(p->IsCtlEnabled(IDC_ROT1_LEVELREF)) << plan;
    ASSERT_TRUE(set(IDC_ROT1_H, "350"));
    // A valid height gives the controls back, but this general release must not enable the level
    // reference in a section view. The level entered below goes through the same check.
    EXPECT_EQ(p->IsCtlEnabled(IDC_ROT1_LEVELREF), plan != BGB_PLAN_SECTION) << plan;
    ASSERT_TRUE(set(IDC_ROT1_FL, "2600"));
    EXPECT_EQ(p->IsCtlEnabled(IDC_ROT1_LEVELREF), plan != BGB_PLAN_SECTION) << plan;
    acmdRouteDestroyPanel();
  }
}

TEST_F(PanelTest, EscMakesEveryValueValidAgainWithoutRereading) {
  ACD_ROT1* p = open();
  ASSERT_TRUE(set(IDC_ROT1_W, "32767"));
  ASSERT_FALSE(p->IsCtlEnabled(IDC_ROT1_KIND));
  // Escape sets the flags and enables the controls but leaves the text, so the field still shows
  // the 32767 it refused before.
  p->UserKey(VK_ESCAPE);
  EXPECT_EQ(p->widthValid, 1);
  EXPECT_TRUE(p->IsCtlEnabled(IDC_ROT1_KIND));
  EXPECT_TRUE(p->IsCtlEnabled(IDC_ROT1_LEVELREF));
  EXPECT_EQ(text(p, IDC_ROT1_W), "32767");
}

TEST_F(PanelTest, KeysAndClicksOfTheHostsMessageLoopPassThePanelFirst) {
  ACD_ROT1* p = open();
  ASSERT_TRUE(set(IDC_ROT1_W, "32767"));
  // The key takes the way through the host's message loop instead of a direct call of UserKey,
  // which shows that the panel sees it before the edit does.
  hs::pressKey(p->CtlHwnd(IDC_ROT1_W), VK_ESCAPE);
  EXPECT_EQ(p->widthValid, 1);
  EXPECT_TRUE(p->IsCtlEnabled(IDC_ROT1_KIND));
  EXPECT_TRUE(hs::app::openPanel());   // Esc does not close the panel
  // A click into the focused level edit keeps its selection; a click elsewhere moves the focus.
  ::SetFocus(p->CtlHwnd(IDC_ROT1_FL));
  hs::clickWindow(p->CtlHwnd(IDC_ROT1_FL), POINT{5, 5});
  // Starting from -1 makes a call that left the two values alone fail the checks. A selection from
  // 0 to the text length means that everything is selected.
  int s = -1, e = -1;
  p->GetEditSel(IDC_ROT1_FL, &s, &e);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(e, static_cast<int>(text(p, IDC_ROT1_FL).size()));
  EXPECT_EQ(p->FocusId(), IDC_ROT1_FL);
  hs::clickWindow(p->CtlHwnd(IDC_ROT1_H), POINT{5, 5});
  EXPECT_EQ(p->FocusId(), IDC_ROT1_H);
}

TEST_F(PanelTest, SpinsStepAndStayInsideTheirLimits) {
  ACD_ROT1* p = open();
  ASSERT_TRUE(set(IDC_ROT1_W, "50"));
  p->UserSpin(IDC_ROT1_W_SPIN, -1);   // step 50 below the threshold: 50 - 50 = 0
  EXPECT_EQ(text(p, IDC_ROT1_W), "0");
  // The step would give -50, so the field stays at 0 and the next step up starts from there.
  p->UserSpin(IDC_ROT1_W_SPIN, -1);   // would go below 0: taken back
  EXPECT_EQ(text(p, IDC_ROT1_W), "0");
  p->UserSpin(IDC_ROT1_W_SPIN, 1);
  EXPECT_EQ(text(p, IDC_ROT1_W), "50");
  EXPECT_EQ(AGB_sCSys.block.wh[0][0], 50);
  ASSERT_TRUE(set(IDC_ROT1_FL, "999950"));
  // One step up would give 1000050, past the upper limit, and is taken back. One step down gives
  // 999850, so a spin adds or subtracts 100 without snapping to a multiple.
  p->UserSpin(IDC_ROT1_FL_SPIN, 1);
  EXPECT_EQ(text(p, IDC_ROT1_FL), "999950");
  p->UserSpin(IDC_ROT1_FL_SPIN, -1);
  EXPECT_EQ(text(p, IDC_ROT1_FL), "999850");
}

TEST_F(PanelTest, UpDownHistoryStepsOnceAndBack) {
  // Design mode is set before the panel opens, since the window is then built with the up and down
  // buttons in place of the level edit.
  AGB_sCSys.SetSekkeiMode(1);
  ACD_ROT1* p = open();
  EXPECT_TRUE(p->IsCtlVisible(IDC_ROT1_UP));
  EXPECT_FALSE(p->IsCtlVisible(IDC_ROT1_FL));
  double start = p->level;
  // The mark is -2 while no point has been pushed, and in that state a click on UP leaves the
  // level alone.
  EXPECT_EQ(p->GetUpDownMark(), -2);
  p->UserClick(IDC_ROT1_UP);   // the start point is never stepped
  EXPECT_DOUBLE_EQ(p->level, start);
  p->PushUpDownPoint();
  // One pushed point can be one step away from its level at most: the second click adds nothing,
  // so the level is start + 100 and the mark 1. DOWN then brings both back.
  p->UserClick(IDC_ROT1_UP);
  p->UserClick(IDC_ROT1_UP);
  EXPECT_DOUBLE_EQ(p->level, start + 100);
  EXPECT_EQ(p->GetUpDownMark(), 1);
  p->UserClick(IDC_ROT1_DOWN);
  EXPECT_DOUBLE_EQ(p->level, start);
  EXPECT_EQ(p->GetUpDownMark(), 0);
  // One point was pushed, so the first pop answers 0 and the second finds no pushed point left and
  // answers -1.
  EXPECT_EQ(p->PopUpDownPoint(), 0);
  EXPECT_EQ(p->PopUpDownPoint(), -1);
}

TEST_F(PanelTest, ForwardedSizesFillTheFields) {
  ACD_ROT1* p = open();
  tagAIF_ForWardParm wh{1, 600, 250};
  p->ForWardSize(&wh);
  EXPECT_EQ(text(p, IDC_ROT1_W), "600");
  EXPECT_EQ(text(p, IDC_ROT1_H), "250");
  EXPECT_EQ(AGB_sCSys.block.wh[0][1], 250);
  tagAIF_ForWardParm pipe{3, 25, 0};
  // No master file was written, so 25 is not a list item. It stands as typed text with no
  // selection and is still a valid size.
  p->ForWardSize(&pipe);
  EXPECT_EQ(text(p, IDC_ROT1_PIPE), "25");
  EXPECT_EQ(p->ComboGetCurSel(IDC_ROT1_PIPE), -1);
  EXPECT_EQ(p->pipeValid, 1);
}

TEST_F(PanelTest, ClickIntoTheFocusedFieldKeepsItsSelection) {
  ACD_ROT1* p = open();
  p->UserFocus(IDC_ROT1_FL);
  int s = -1, e = -1;
  p->GetEditSel(IDC_ROT1_FL, &s, &e);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(e, static_cast<int>(text(p, IDC_ROT1_FL).size()));
  RECT r = p->CtlScreenRect(IDC_ROT1_FL);
  POINT inside{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  // False says that the click did not move the focus, so the selected text survives; the click
  // into the width below answers true and moves it.
  EXPECT_FALSE(p->UserLButtonDown(IDC_ROT1_FL, inside, false));
  RECT w = p->CtlScreenRect(IDC_ROT1_W);
  EXPECT_TRUE(p->UserLButtonDown(IDC_ROT1_W, POINT{(w.left + w.right) / 2, (w.top + w.bottom) / 2}, false));
  EXPECT_EQ(p->FocusId(), IDC_ROT1_W);
}

// ---- run kinds, usages and pipe sizes ---------------------------------------------------------------

TEST_F(PanelTest, PipeSizesComeFromTheMasterOfTheUsagesFamily) {
  // The family is written in lower case and must still be found for the usage. Were it missed, the
  // list would come from PFLG, with two sizes.
  writeMaster(kmtBytes({{"PIPE", {}},
                        {"jnej", {15, 20, 25, 32, 40, 50, 65, 80, 90, 100, 125, 150, 175, 200}},
                        {"PFLG", {10, 20}}}));
  ACD_ROT1* p = open();
  ASSERT_TRUE(set(IDC_ROT1_KIND, "配管"));
  ASSERT_EQ(p->runKind, 2);
  EXPECT_EQ(AGB_sCSys.block.kind, AGB_KIND_PIPE);
  EXPECT_TRUE(p->IsCtlVisible(IDC_ROT1_PIPE));
  EXPECT_FALSE(p->IsCtlVisible(IDC_ROT1_W));
  // Of the 14 sizes in the file 90 and 175 are left out, which makes 12 and puts 50 at index 5.
  ASSERT_EQ(p->ComboCount(IDC_ROT1_PIPE), 12);
  EXPECT_EQ(p->ComboFindExact(IDC_ROT1_PIPE, "90"), -1);
  EXPECT_EQ(p->ComboFindExact(IDC_ROT1_PIPE, "175"), -1);
  EXPECT_EQ(text(p, IDC_ROT1_PIPE), "50");   // the host's size is selected
  EXPECT_EQ(p->ComboGetCurSel(IDC_ROT1_PIPE), 5);
  ASSERT_TRUE(set(IDC_ROT1_PIPE, "65"));
  EXPECT_EQ(AGB_sCSys.block.pipe[0], 65);
  ASSERT_TRUE(set(IDC_ROT1_PIPE, "abc"));
  EXPECT_EQ(p->pipeValid, 0);
  ASSERT_TRUE(set(IDC_ROT1_PIPE, "70"));   // typed, not listed, within range
  EXPECT_EQ(p->pipeValid, 1);
  EXPECT_EQ(AGB_sCSys.block.pipe[0], 70);
}

// The sizes 13 and 15 stand in for each other, and so do 60 and 65, but an exact match comes
// first. In {10, 13, 15, 20} size 15 gives index 2, not the 13 at 1; in {10, 13, 20} it gives the
// 13. In {65, 80} size 60 gives the 65 at index 0. Size 14 has no partner and gives -1 even
// between 13 and 15.
TEST_F(PanelTest, FindPipeSizeItemPrefersTheExactSize) {
  ACD_ROT1* p = open();
  ASSERT_TRUE(set(IDC_ROT1_KIND, "配管"));
  struct Case {
    std::vector<int16_t> sizes;
    int16_t size;
    int want;
  } cases[] = {
      {{10, 13, 15, 20}, 15, 2}, {{10, 13, 20}, 15, 1}, {{10, 13, 15, 20}, 14, -1},
      {{10, 15, 20}, 13, 1},     {{60, 65}, 65, 1},     {{65, 80}, 60, 0},
  };
  for (const auto& c : cases) {
    writeMaster(kmtBytes({{"JNEJ", c.sizes}}));
    p->LoadPipeSizes(0);
    EXPECT_EQ(p->FindPipeSizeItem(c.size), c.want) << c.size;
  }
  std::filesystem::remove(data / "Bzi_kmt" / "TEIJAKMS.KMT");
  p->LoadPipeSizes(0);   // a missing file leaves the list as it was
  // The last case loaded {65, 80}, so 80 is still found at index 1 after the file is gone.
  EXPECT_EQ(p->FindPipeSizeItem(80), 1);
}

TEST_F(PanelTest, DesignModeListsZeroFirst) {
  writeMaster(kmtBytes({{"JNEJ", {20, 25}}}));
  AGB_sCSys.SetSekkeiMode(1);
  ACD_ROT1* p = open();
  ASSERT_TRUE(set(IDC_ROT1_KIND, "配管"));
  // The zero stands ahead of the two sizes from the file, which moves 25 from index 1 to index 2.
  ASSERT_EQ(p->ComboCount(IDC_ROT1_PIPE), 3);
  EXPECT_EQ(p->ComboItemText(IDC_ROT1_PIPE, 0), "0");
  EXPECT_EQ(p->FindPipeSizeItem(25), 2);
}

TEST_F(PanelTest, BrokenMastersGiveAnEmptyList) {
  std::string good = kmtBytes({{"JNEJ", {20, 25, 32}}});
  KmtRecordSpec huge{"JNEJ", {20}, 32000, true};
  const std::pair<const char*, std::string> files[] = {
      {"truncated", good.substr(0, 64 + 48 + 40)},
      {"wrong magic", kmtBytes({{"JNEJ", {20, 25}}}, 24327, "OVOK")},
      {"count larger than the file", kmtBytes({huge})},
      {"header only", good.substr(0, 64)},
      {"short header", good.substr(0, 10)},
  };
  for (const auto& f : files) {
    // Each broken file needs a fresh host, because an unreadable master could otherwise leave
    // sizes from an earlier round in view. The reset also means that the drawing and the data
    // directories of the fixture have to be set again.
    hs::resetAll();
    BGB_sCSys.curZid = hs::test::newDrawing()->zid;
    BGB_sCSys.pathData.SetDirs(data.string() + "/", data.string() + "/");
    writeMaster(f.second);
    ACD_ROT1* p = open();
    ASSERT_TRUE(set(IDC_ROT1_KIND, "配管")) << f.first;
    EXPECT_EQ(p->ComboCount(IDC_ROT1_PIPE), 0) << f.first;
    EXPECT_EQ(p->FindPipeSizeItem(20), -1) << f.first;
    acmdRouteDestroyPanel();
  }
}

TEST_F(PanelTest, DrainAndRefrigerantKindsListOnlyTheirUsages) {
  ACD_ROT1* p = open();
  ASSERT_TRUE(set(IDC_ROT1_KIND, "ドレネジ"));
  EXPECT_EQ(p->runKind, 3);
  ASSERT_EQ(p->ComboCount(IDC_ROT1_YOTO), 1);
  EXPECT_EQ(text(p, IDC_ROT1_YOTO), "ドレン");
  // A drain run has its own run kind in the panel but shares the host's pipe kind, so its usage is
  // read under AGB_KIND_PIPE.
  EXPECT_EQ(AGB_sCSys.GetYoto(AGB_KIND_PIPE), 4);
  EXPECT_EQ(p->slopeDen, 100);   // the drain usage's default slope
  ASSERT_TRUE(set(IDC_ROT1_KIND, "丸ダクト"));
  EXPECT_EQ(AGB_sCSys.block.kind, AGB_KIND_ROUND_DUCT);
  // The round duct is shown by its centre, so there is no top or bottom to choose.
  EXPECT_FALSE(p->IsCtlEnabled(IDC_ROT1_LEVELREF));
  EXPECT_EQ(p->ComboCount(IDC_ROT1_YOTO), 4);
}

TEST_F(PanelTest, RefrigerantNeedsTheSwitchAndFallsBackWhenForbidden) {
  ACD_ROT1* p = open();
  // The switch has not been enabled, so the choice is undone: the panel returns to the rectangular
  // duct and no switch code is left behind.
  ASSERT_TRUE(set(IDC_ROT1_KIND, "冷媒管"));
  EXPECT_EQ(p->runKind, 0);
  EXPECT_EQ(text(p, IDC_ROT1_KIND), "角ダクト");
  EXPECT_EQ(Acd_RootBaseDlg::GetSwitchCode(), 0);
  // Allowed: the refrigerant command is started through the command box.
  p->SetSwitchEnabled(1);
  ASSERT_TRUE(set(IDC_ROT1_KIND, "冷媒管"));
  EXPECT_EQ(Acd_RootBaseDlg::GetSwitchCode(), 5);
  int index = -1;
  EXPECT_TRUE(p->IsSwitchingToRefrigerant(&index));
  EXPECT_EQ(index, 4);
  EXPECT_EQ(text(p, IDC_ROT1_KIND), "冷媒管");
}

TEST_F(PanelTest, NoUsageForTheKindFallsBackToRectangularDuct) {
  // With code 24 out of use the drain kind has no usage to offer. The panel must then report it
  // and go back to the rectangular duct instead of showing an empty list.
  for (auto& r : shoki()->pipeYoto) {
    if (r.code == 24) r.inUse = 0;
  }
  ACD_ROT1* p = open();
  ASSERT_TRUE(set(IDC_ROT1_KIND, "ドレネジ"));
  EXPECT_EQ(p->runKind, 0);
  EXPECT_EQ(text(p, IDC_ROT1_KIND), "角ダクト");
  bool shown = false;
  // The host records other events too, so the whole record is searched for the message instead of
  // expecting it at a certain place.
  for (const auto& e : hs::events()) shown |= e.code == ACD_MSG_NO_USAGE;
  EXPECT_TRUE(shown);
}

TEST_F(PanelTest, ChangingThePipeUsageResetsTheSlopeDirection) {
  // This removes the default slope of the usage chosen last in this test, so that the fallback of
  // 1/250 is what it gets.
  shoki()->pipeYoto[1].slope = 0;
  ACD_ROT1* p = open();
  ASSERT_TRUE(set(IDC_ROT1_KIND, "配管"));
  ASSERT_TRUE(set(IDC_ROT1_SLOPE_DIR, "下り"));
  EXPECT_EQ(p->slopeDir, 2);
  EXPECT_EQ(acdRot1RememberedSlopeDir, 2);
  // Choosing the usage already in force must not count as a change; otherwise the direction just
  // picked would be lost.
  ASSERT_TRUE(set(IDC_ROT1_YOTO, "冷温水往"));   // the same usage again
  EXPECT_EQ(p->slopeDir, 2);
  ASSERT_TRUE(set(IDC_ROT1_YOTO, "冷温水還"));
  EXPECT_EQ(p->slopeDir, 0);
  EXPECT_EQ(p->slopeDen, 250);   // no default slope: 1/250
}

TEST_F(PanelTest, UsageLockTakesTheFirstUsage) {
  shoki()->general.usageLock = 1;
  // A remembered usage of 2 is planted so that index 0 below comes from the lock and not from
  // there being nothing to remember.
  acmdRoutePanelUsageMemory[0] = 2;
  ACD_ROT1* p = open();
  EXPECT_FALSE(p->IsCtlEnabled(IDC_ROT1_YOTO));
  EXPECT_EQ(p->ComboGetCurSel(IDC_ROT1_YOTO), 0);
  // The lock has to hold after a change of run kind too, because the usage list is then filled
  // anew.
  p->ComboSetCurSel(IDC_ROT1_KIND, 3);
  p->ApplyRunKind(0);
  EXPECT_FALSE(p->IsCtlEnabled(IDC_ROT1_YOTO));
}

// ---- slope and transition -----------------------------------------------------------------------

TEST_F(PanelTest, SlopeTextsAreNormalisedOrRefused) {
  ACD_ROT1* p = open();
  // A bare number is read as the denominator, and accepted ones come down to a multiple of ten:
  // 123 gives 1/120, 1003 gives 1/1000. The error tells the reason for a refusal: 1 for a
  // denominator out of range such as 7, 2 for a numerator other than 1, 3 for a missing or zero
  // denominator, 4 for a negative one. Refused texts have no shown value to compare.
  struct Case {
    const char* text;
    bool valid;
    int error;
    const char* shown;
  } cases[] = {
      {"1/123", true, 0, "1/120"}, {"123", true, 0, "1/120"},   {"2/100", false, 2, nullptr},
      {"1/", false, 3, nullptr},   {"1/0", false, 3, nullptr},  {"1/-50", false, 4, nullptr},
      {"1/7", false, 1, nullptr},  {"1/1003", true, 0, "1/1000"}, {"/100", false, 2, nullptr},
      // Denominators past the 16-bit word or the int range are out of range, never wrapped
      // into it (65600 would read as 64, 4294967306 as 10).
      {"1/65600", false, 1, nullptr}, {"1/4294967306", false, 1, nullptr}, {"65600", false, 1, nullptr},
      {"1/-4294967246", false, 4, nullptr}, {"4294967297/100", false, 2, nullptr},
  };
  // The slope edit is disabled without a direction, so a pipe run with a downward slope is needed
  // before any text can be entered.
  ASSERT_TRUE(set(IDC_ROT1_KIND, "配管"));
  ASSERT_TRUE(set(IDC_ROT1_SLOPE_DIR, "下り"));
  for (const auto& c : cases) {
    ASSERT_TRUE(set(IDC_ROT1_SLOPE, c.text)) << c.text;   // applied when the field loses focus
    EXPECT_EQ(p->slopeValid, c.valid ? 1 : 0) << c.text;
    EXPECT_EQ(p->slopeError, c.error) << c.text;
    if (c.shown) {
      EXPECT_EQ(text(p, IDC_ROT1_SLOPE), c.shown) << c.text;
    }
  }
  // An accepted slope becomes the pipe usage's default slope.
  EXPECT_EQ(shoki()->pipeYoto[AGB_sCSys.GetYoto(AGB_KIND_PIPE)].slope, 1000);
}

TEST_F(PanelTest, RecentSlopesKeepTheListOrderedAndShort) {
  ACD_ROT1* p = open();
  auto items = [p]() {
    std::vector<std::string> v;
    for (int i = 0; i < p->ComboCount(IDC_ROT1_SLOPE); ++i) v.push_back(p->ComboItemText(IDC_ROT1_SLOPE, i));
    return v;
  };
  // The list runs from the largest denominator to the smallest, so 1/120 goes between the fixed
  // 1/150 and 1/100.
  p->AddRecentSlope(120);
  std::vector<std::string> want = {"1/250", "1/200", "1/150", "1/120", "1/100", "1/50", "1/25"};
  EXPECT_EQ(items(), want);
  p->AddRecentSlope(100);   // a fixed slope changes nothing
  EXPECT_EQ(items(), want);
  // With 120 already there, these four make five recent slopes. The newest stands first and four
  // are kept, so 120 drops out.
  for (int16_t n : {300, 80, 40, 60}) p->AddRecentSlope(n);
  EXPECT_EQ(p->recentSlopes, (std::vector<int16_t>{60, 40, 80, 300}));
  p->AddRecentSlope(80);   // already recent: to the front, listed once
  EXPECT_EQ(p->recentSlopes, (std::vector<int16_t>{80, 60, 40, 300}));
  // Six fixed slopes and four recent ones make ten; an entry listed twice would show here.
  EXPECT_EQ(p->ComboCount(IDC_ROT1_SLOPE), 10);
  p->AddRecentSlope(500);   // a fifth: the oldest (300) leaves the list and the combo
  EXPECT_EQ(p->recentSlopes, (std::vector<int16_t>{500, 80, 60, 40}));
  EXPECT_EQ(p->ComboFindExact(IDC_ROT1_SLOPE, "1/300"), -1);
  EXPECT_EQ(p->ComboItemText(IDC_ROT1_SLOPE, 0), "1/500");
  p->AddRecentSlope(5);   // outside 10..1000
  EXPECT_EQ(p->recentSlopes.size(), 4u);
}

TEST_F(PanelTest, InitialisationReversesTheRecentSlopes) {
  acmdRouteCreatePanel();
  ACD_ROT1* p = acmdRoutePanel();
  std::vector<int16_t> recent = {120, 80};
  // The recent slopes are handed over before Create, which fills the list. Entering them one after
  // another, each at the front, turns {120, 80} into {80, 120}.
  p->SetRecentSlopes(&recent);
  ASSERT_TRUE(p->Create(ACD_ROT1_TEMPLATE, hs::app::mainFrame()));
  std::vector<int16_t> out;
  p->GetRecentSlopes(&out);
  EXPECT_EQ(out, (std::vector<int16_t>{80, 120}));
  EXPECT_GE(p->ComboFindExact(IDC_ROT1_SLOPE, "1/120"), 0);
  EXPECT_GE(p->ComboFindExact(IDC_ROT1_SLOPE, "1/80"), 0);
}

TEST_F(PanelTest, SlopeLockAndDirection) {
  ACD_ROT1* p = open();
  ASSERT_TRUE(set(IDC_ROT1_KIND, "配管"));
  ASSERT_TRUE(set(IDC_ROT1_SLOPE_DIR, "なし"));
  EXPECT_FALSE(p->IsCtlEnabled(IDC_ROT1_SLOPE));
  EXPECT_TRUE(p->IsCtlEnabled(IDC_ROT1_FL));
  // The lock closes the direction to the user but not to code: SelectChoice still sets 1. The
  // slope edit stays disabled all the same, though a direction would normally open it.
  p->LockSlope(-1, 1);
  EXPECT_FALSE(p->IsCtlEnabled(IDC_ROT1_SLOPE_DIR));
  p->SelectChoice(IDC_ROT1_SLOPE_DIR, 1);
  EXPECT_EQ(p->slopeDir, 1);
  EXPECT_FALSE(p->IsCtlEnabled(IDC_ROT1_SLOPE));
  p->SelectChoice(IDC_ROT1_SLOPE_DIR, 3);   // not a direction
  EXPECT_EQ(p->slopeDir, 1);
}

TEST_F(PanelTest, TransitionListAndChoiceAfterASizeChange) {
  ZGB_CShoki* s = shoki();
  const int16_t lengths[7] = {300, 350, 400, 450, 500, 550, 600};
  for (int i = 0; i < 7; ++i) s->marume.transLength[i] = lengths[i];
  s->marume.transLength[1] = 300;     // equal to another: listed once
  s->marume.transLengthRound = 1000;
  ACD_ROT1* p = open();
  // The 500 and 300 passed here are the size the run comes from. Later widths are measured against
  // them, not against the 400 the panel opened with.
  p->ShowTransitionField(1, 0, 500, 300);
  EXPECT_TRUE(p->IsCtlVisible(IDC_ROT1_TRANS));
  std::vector<std::string> items;
  for (int i = 0; i < p->ComboCount(IDC_ROT1_TRANS); ++i) items.push_back(p->ComboItemText(IDC_ROT1_TRANS, i));
  // Seven lengths and the round duct's length make eight values; the doubled 300 is listed once,
  // which leaves seven in rising order.
  EXPECT_EQ(items, (std::vector<std::string>{"300", "400", "450", "500", "550", "600", "1000"}));
  ASSERT_TRUE(set(IDC_ROT1_W, "800"));   // difference 300: L4
  // Width 800 less 500 is 300, which picks L4, the element at index 3. Width 651 gives 151 and L2,
  // at index 1, which was set to 300 above.
  EXPECT_EQ(text(p, IDC_ROT1_TRANS), "450");
  EXPECT_DOUBLE_EQ(AGB_sCSys.transLength, 450);
  ASSERT_TRUE(set(IDC_ROT1_W, "651"));   // difference 151: L2
  EXPECT_EQ(text(p, IDC_ROT1_TRANS), "300");
  ASSERT_TRUE(set(IDC_ROT1_TRANS, "5000"));
  EXPECT_EQ(p->transError, 1);
  EXPECT_FALSE(p->IsCtlEnabled(IDC_ROT1_KIND));
  ASSERT_TRUE(set(IDC_ROT1_TRANS, "x"));
  EXPECT_EQ(p->transError, 2);
  // Hiding the field also clears its error. Otherwise an invalid length that can no longer be seen
  // would keep the other controls locked.
  p->ShowTransitionField(0, 0, -1, -1);
  EXPECT_EQ(p->transValid, 1);
  EXPECT_FALSE(p->IsCtlVisible(IDC_ROT1_TRANS));
}

TEST_F(PanelTest, AngleListPlacesTheSettingsAngle) {
  shoki()->marume.transAngle = 25;
  ACD_ROT1* p = open();
  // The mode is set before the field is shown, because showing it chooses the label and fills the
  // list.
  p->angleMode = 1;
  p->ShowTransitionField(1, 0, -1, -1);
  EXPECT_EQ(text(p, IDC_ROT1_TRANS_LABEL), "θ：");
  EXPECT_EQ(p->ComboItemText(IDC_ROT1_TRANS, 2), "25");
  shoki()->marume.transAngle = 95;
  p->FillTransitionList(1);
  // An angle of 95 is not added, so the five fixed angles remain; 25 was put in at its place in
  // the order.
  EXPECT_EQ(p->ComboCount(IDC_ROT1_TRANS), 5);
}

// ---- refrigerant sizes -------------------------------------------------------------------------------

TEST_F(PanelTest, GasMayNotBeSmallerThanLiquid) {
  ACD_ROT1* p = open();
  // The kind is applied directly because choosing it in the combo would fall back to the
  // rectangular duct while the switch is off.
  p->ComboSetCurSel(IDC_ROT1_KIND, 4);
  p->ApplyRunKind(0);
  ASSERT_TRUE(p->IsCtlVisible(IDC_ROT1_GAS));
  ASSERT_TRUE(set(IDC_ROT1_LIQUID, "12.7"));
  EXPECT_EQ(p->liquidValid, 1);
  double gasBefore = AGB_sCSys.block.gas[0];
  ASSERT_TRUE(set(IDC_ROT1_GAS, "9.5"));   // typed: the item is selected, the size refused
  EXPECT_EQ(p->ComboGetCurSel(IDC_ROT1_GAS), 0);
  EXPECT_EQ(p->gasValid, 0);
  EXPECT_FALSE(p->IsCtlEnabled(IDC_ROT1_KIND));
  // A typed 9.5 is below the liquid size of 12.7, so it is marked invalid and the host keeps the
  // old gas size. Picking the same item from the list, below, writes it to the host before it is
  // refused.
  EXPECT_DOUBLE_EQ(AGB_sCSys.block.gas[0], gasBefore);
  ASSERT_TRUE(set(IDC_ROT1_GAS, "#0"));    // chosen from the list: written, still refused
  EXPECT_EQ(p->gasValid, 0);
  EXPECT_DOUBLE_EQ(AGB_sCSys.block.gas[0], 9.5);
  ASSERT_TRUE(set(IDC_ROT1_GAS, "15.9"));
  EXPECT_EQ(p->gasValid, 1);
  EXPECT_TRUE(p->IsCtlEnabled(IDC_ROT1_KIND));
  // Typed sizes: the largest value is taken when typed, refused when set by value.
  ASSERT_TRUE(set(IDC_ROT1_GAS, "32767"));
  EXPECT_EQ(p->gasValid, 1);
  p->SetValueByCtrl(IDC_ROT1_GAS, 32767, 0);
  EXPECT_EQ(p->gasValid, 0);
}

TEST_F(PanelTest, RefrigerantSizesInsertedOrTypedAndSavedBack) {
  AGB_sCSys.liquidList.RemoveAll();
  // Three known sizes with index 1, the 9.5, make the insert position checkable: 12.7 belongs
  // between 9.5 and 15.9, at index 2.
  for (double v : {6.4, 9.5, 15.9}) AGB_sCSys.liquidList.Add(v);
  AGB_sCSys.liquidIndex = 1;
  ACD_ROT1* p = open();
  // The last argument decides what happens to a size that is not listed: 0 puts it in the field as
  // text, 1 adds it to the list.
  p->SetValueByCtrl(IDC_ROT1_LIQUID, 12.7, 0);   // typed, the list stays
  EXPECT_EQ(text(p, IDC_ROT1_LIQUID), "12.7");
  EXPECT_EQ(p->ComboCount(IDC_ROT1_LIQUID), 3);
  p->SetValueByCtrl(IDC_ROT1_LIQUID, 12.7, 1);   // inserted in order and selected
  EXPECT_EQ(p->ComboItemText(IDC_ROT1_LIQUID, 2), "12.7");
  EXPECT_EQ(p->ComboGetCurSel(IDC_ROT1_LIQUID), 2);
  p->DestroyWindow();   // saves sizes, indexes and lists to the host
  EXPECT_EQ(AGB_sCSys.liquidList.GetSize(), 4u);
  EXPECT_EQ(AGB_sCSys.liquidIndex, 2);
  EXPECT_DOUBLE_EQ(AGB_sCSys.block.liquid[0], 12.7);
}

TEST_F(PanelTest, SubKindsKeepTheirOwnSizes) {
  AGB_sCSys.block.tubeKind = 16;
  AGB_sCSys.gasIndex = 99;   // beyond the list: the sub-kind's own field
  AGB_sCSys.block.gasOnly = 22.2;
  ACD_ROT1* p = open();
  // With index 99 there is no list item to read, so the gas size comes from gasOnly.
  EXPECT_DOUBLE_EQ(p->gasSize, 22.2);
  double common = AGB_sCSys.block.gas[0];
  double liquid = AGB_sCSys.block.liquid[0];
  // Under this sub-kind the gas size goes to gasOnly, and neither setter may touch the common gas
  // and liquid fields, which the other kinds read.
  p->SetGasSize(25.4, 0);
  EXPECT_DOUBLE_EQ(AGB_sCSys.block.gasOnly, 25.4);
  EXPECT_DOUBLE_EQ(AGB_sCSys.block.gas[0], common);
  p->SetLiquidSize(6.4, 0);
  EXPECT_DOUBLE_EQ(AGB_sCSys.block.liquid[0], liquid);
}

// ---- connection kind, annotation, patterns, panel entries ----------------------------------------

TEST_F(PanelTest, ConnectionButtonsCycle) {
  ACD_ROT1* p = open();
  EXPECT_TRUE(p->IsCtlVisible(IDC_ROT1_CONN_NORMAL));
  EXPECT_FALSE(p->IsCtlVisible(IDC_ROT1_CONN_LEAD));
  // The button shown stands for the current connection kind, and a click moves on to the next one
  // allowed for the run. The rectangular duct swaps between 1 and 0, the round duct goes from 1 to
  // 2.
  ASSERT_TRUE(set(IDC_ROT1_CONN_NORMAL, "1"));   // rectangular duct: no connection
  EXPECT_EQ(p->connKind, 0);
  EXPECT_TRUE(p->IsCtlVisible(IDC_ROT1_CONN_NONE));
  ASSERT_TRUE(set(IDC_ROT1_CONN_NONE, "1"));
  EXPECT_EQ(p->connKind, 1);
  ASSERT_TRUE(set(IDC_ROT1_KIND, "丸ダクト"));
  ASSERT_TRUE(set(IDC_ROT1_CONN_NORMAL, "1"));   // round duct: flexible
  EXPECT_EQ(p->connKind, 2);
  EXPECT_TRUE(p->IsCtlVisible(IDC_ROT1_CONN_FLEX));
  ASSERT_TRUE(set(IDC_ROT1_KIND, "配管"));   // a flexible run becomes normal
  EXPECT_EQ(p->connKind, 1);
  EXPECT_TRUE(p->IsCtlVisible(IDC_ROT1_CONN_NORMAL));
  // The panel memory keeps the kind for the next panel.
  acmdRouteDestroyPanel();
  EXPECT_EQ(acmdRoutePanelConnKind, 1);
}

TEST_F(PanelTest, AnnotationModeIsReadAndWritten) {
  shoki()->general.bokiMode = 3;
  ACD_ROT1* p = open();
  EXPECT_EQ(text(p, IDC_ROT1_BOKI), "仮表示");
  // Mode 3 is shown as the provisional display and written back as 1 when the panel opens, with
  // the annotation switched on. From then on bokiOn follows the choice and is 0 for mode 0.
  EXPECT_EQ(shoki()->general.bokiMode, 1);
  EXPECT_EQ(shoki()->general.bokiOn, 1);
  ASSERT_TRUE(set(IDC_ROT1_BOKI, "傍記なし"));
  EXPECT_EQ(shoki()->general.bokiMode, 0);
  EXPECT_EQ(shoki()->general.bokiOn, 0);
  ASSERT_TRUE(set(IDC_ROT1_BOKI, "本表示"));
  EXPECT_EQ(shoki()->general.bokiMode, 2);
  EXPECT_EQ(shoki()->general.bokiOn, 1);
}

TEST_F(PanelTest, PatternIndexSurvivesARefillWithoutItsItem) {
  ACD_ROT1* p = open();
  EXPECT_EQ(p->ComboCount(IDC_ROT1_PATTERN), 4);
  p->offerFlag = 1;
  p->FillPatternCombo();
  ASSERT_TRUE(set(IDC_ROT1_PATTERN, "上下取出し"));
  EXPECT_EQ(p->patternIndex, 4);
  p->offerFlag = 0;
  p->FillPatternCombo();
  EXPECT_EQ(text(p, IDC_ROT1_PATTERN), "自動判定");
  // After the refill the combo shows its first item while patternIndex still holds 4, so the
  // stored choice and the visible one can differ and must not be taken for each other.
  EXPECT_EQ(p->patternIndex, 4);
}

TEST_F(PanelTest, PanelEntriesCreateOnceAndShowSizesOnlyWhenChanged) {
  acmdRouteCreatePanel();
  ACD_ROT1* first = acmdRoutePanel();
  acmdRouteCreatePanel();
  EXPECT_EQ(acmdRoutePanel(), first);
  acmdRouteDestroyPanel();
  EXPECT_EQ(acmdRoutePanel(), nullptr);
  // With no panel left, a further destroy must simply return; the fixture's TearDown relies on
  // that after tests that destroyed the panel themselves.
  acmdRouteDestroyPanel();

  ACD_ROT1* p = open();
  tagACD_RouteSize shown{400, 300, 0, 0, 0};
  ASSERT_TRUE(set(IDC_ROT1_W, "450"));
  // The new size is compared with what was last shown, 400, not with the field. They are equal, so
  // the typed 450 stays. The 500 below differs, and is written to the field and to shown.
  acmdRouteSetPanelValue(&shown, tagACD_RouteSize{400, 300, 0, 0, 0}, 0);
  EXPECT_EQ(text(p, IDC_ROT1_W), "450");   // the user's own entry survives
  acmdRouteSetPanelValue(&shown, tagACD_RouteSize{500, 300, 0, 0, 0}, 0);
  EXPECT_EQ(text(p, IDC_ROT1_W), "500");
  EXPECT_EQ(shown.size1, 500);
  // A level 0.05 away changes nothing; the usage's default level shows as the bottom.
  double before = p->level;
  acmdRouteShowLevel(before + 0.05, 1, 0, nullptr);
  EXPECT_DOUBLE_EQ(p->level, before);
  ASSERT_TRUE(set(IDC_ROT1_LEVELREF, "上端"));
  acmdRouteApplyUsageLevel();
  EXPECT_EQ(text(p, IDC_ROT1_FL), "2500");
  EXPECT_EQ(text(p, IDC_ROT1_LEVELREF), "下端");
  // An odd height puts the centre on a half, 2500 + 150.5 = 2650.5, and the bottom must still come
  // back as exactly 2500.
  ASSERT_TRUE(set(IDC_ROT1_H, "301"));
  acmdRouteApplyUsageLevel();
  EXPECT_EQ(text(p, IDC_ROT1_FL), "2500");
  EXPECT_EQ(acmdRouteRefrigerantSizeMode(), -1);
}

TEST_F(PanelTest, DataExchangeSkipsAFractionalLevel) {
  ACD_ROT1* p = open();
  ASSERT_TRUE(set(IDC_ROT1_FL, "1300"));
  // The field can show whole numbers only, so reading it back would lose the half. A stored level
  // with a fraction is therefore kept, and a whole one is replaced by the 1300 in the field.
  p->level = 1250.5;
  EXPECT_TRUE(p->UpdateData(TRUE));
  EXPECT_DOUBLE_EQ(p->level, 1250.5);   // 1014 holds "1300" and is not read back
  p->level = 1250;
  EXPECT_TRUE(p->UpdateData(TRUE));
  EXPECT_DOUBLE_EQ(p->level, 1300);
  p->level = 2000000.5;
  EXPECT_FALSE(p->UpdateData(TRUE));    // the check of the stored level still runs
}

}  // namespace

namespace {

TEST_F(PanelTest, TemporaryRunShowsTheFirstFormAndDropsAnEmptySecond) {
  auto* a = new B_CListForm;
  B_CFormVctPt f;
  f.Add(tagRPT3{0, 0, 0});
  f.Add(tagRPT3{1000, 0, 0});
  a->Entry(f);
  auto* b = new B_CListForm;
  BDP_HTEMP ha = 0, hb = 0;
  // Both lists are handed over by address and come back null, the empty one too, so the caller has
  // nothing to delete. A display is made for the list with a form, and hb stays 0.
  EXPECT_EQ(acmdRouteShowTempRun(BGB_sCSys.curZid, &a, &b, &ha, &hb), 0);
  EXPECT_EQ(a, nullptr);
  EXPECT_EQ(b, nullptr);
  EXPECT_NE(ha, 0u);
  EXPECT_EQ(hb, 0u);
  ASSERT_EQ(hs::test::tempDisplays().size(), 1u);
  EXPECT_EQ(hs::test::tempDisplays()[0].handle, ha);
  EXPECT_EQ(hs::test::tempDisplays()[0].color, 2131755026u);
  // A shown first display is not replaced; the forms are left to the caller.
  auto* again = new B_CListForm;
  again->Entry(f);
  // The handle in ha is already set, so nothing is displayed and the list is not taken over, which
  // is why this test deletes it. The second list and its handle may be null.
  acmdRouteShowTempRun(BGB_sCSys.curZid, &again, nullptr, &ha, nullptr);
  EXPECT_NE(again, nullptr);
  delete again;
  EXPECT_EQ(hs::test::tempDisplays().size(), 1u);
}

}  // namespace

namespace {

TEST_F(PanelTest, ConnectionStepLayoutInDesignModeKeepsOnlyUpAndDown) {
  AGB_sCSys.SetSekkeiMode(1);
  acmdRouteCreatePanel();
  ACD_ROT1* p = acmdRoutePanel();
  // The mode has to be set between creating the panel and creating its window, which lays out the
  // controls; open() would do both at once.
  p->connectStepMode = 1;
  ASSERT_TRUE(p->Create(ACD_ROT1_TEMPLATE, hs::app::mainFrame()));
  EXPECT_TRUE(p->IsCtlVisible(IDC_ROT1_UP));
  EXPECT_TRUE(p->IsCtlVisible(IDC_ROT1_DOWN));
  for (int id : {IDC_ROT1_KIND, IDC_ROT1_YOTO, IDC_ROT1_W, IDC_ROT1_FL, IDC_ROT1_CONN_NORMAL}) {
    EXPECT_FALSE(p->IsCtlVisible(id)) << id;
  }
  // UP moves onto the place of group 3500 and the window ends at that group's right edge.
  EXPECT_EQ(p->CtlRect(IDC_ROT1_UP).left, p->CtlRect(IDC_ROT1_UPPLACE).left);
  EXPECT_EQ(p->WindowRect().right, p->CtlScreenRect(IDC_ROT1_UPPLACE).right);
  EXPECT_EQ(p->HelpId(), 4566);
}

TEST_F(PanelTest, DesignModeMovesTheConnectionButtonsAndNarrowsTheWindow) {
  AGB_sCSys.SetSekkeiMode(1);
  ACD_ROT1* p = open();
  EXPECT_EQ(p->patternIndex, 1);
  // A place further right than 0 shows that the group was really found, so the equality below
  // cannot hold merely because both are 0.
  EXPECT_GT(p->CtlRect(IDC_ROT1_BTNPLACE).left, 0);
  EXPECT_EQ(p->CtlRect(IDC_ROT1_CONN_NORMAL).left, p->CtlRect(IDC_ROT1_BTNPLACE).left);
  EXPECT_EQ(p->WindowRect().right, p->CtlScreenRect(IDC_ROT1_BTNPLACE).right);
  // initRect keeps the size from before the narrowing, so the two widths can be compared within
  // one run.
  EXPECT_LT(p->WindowRect().right - p->WindowRect().left, p->initRect.right - p->initRect.left);
  EXPECT_FALSE(p->IsCtlVisible(IDC_ROT1_LEVELREF));
  EXPECT_TRUE(p->IsCtlVisible(IDC_ROT1_FL_LABEL2));
}

}  // namespace
