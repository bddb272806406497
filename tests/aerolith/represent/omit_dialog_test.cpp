// The omission settings dialog on the tab of double-line rectangular ducts: the symbol's size
// rule is taken at the ends of its ranges and refused past them (the dialog staying open with
// the range message); the limit and the ratio are checked also while the symbol is not shown,
// the size at and above the limit only while it is, and a rule not shown keeps its values. The
// tab's angle is kept with the rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ACD/ACD_OMIT.h"
#include "dialog_player.h"
#include "framekit.h"
#include "host_test.h"
#include "ventui.h"

namespace {

class OmitDialog : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    hs::setUiSession(&player);
  }
  void TearDown() override {
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
  DialogPlayer player;
};

TEST_F(OmitDialog, TheSizeRuleOfDoubleLineRectangularDuctsKeepsItsRanges) {
  struct Case {
    const char* what;
    const char* show;
    const char* limit;
    const char* ratio;
    const char* above;
    int boxes;                 // range messages shown
    int limitKept, aboveKept;  // what the settings hold after the dialog
    double ratioKept;
    int showKept;
  } cases[] = {
      {"the upper ends of the ranges", "1", "9999", "0.75", "1000", 0, 9999, 1000, 0.75, 1},
      {"the lower ends", "1", "0", "0.01", "0", 0, 0, 0, 0.01, 1},
      {"a limit typed with five digits keeps four", "1", "10000", "0.5", "10", 0, 1000, 10, 0.5, 1},
      {"a limit that is no whole number", "1", "12.5", "0.5", "10", 1, 300, 200, 0.5, 0},
      {"a ratio below 0.01", "1", "100", "0.009", "10", 1, 300, 200, 0.5, 0},
      {"a ratio past 0.75", "1", "100", "0.76", "10", 1, 300, 200, 0.5, 0},
      {"a ratio past 0.75 while the symbol is not shown", "0", "100", "0.76", "10", 1, 300, 200, 0.5, 0},
      {"a size past 1000 while the symbol is shown", "1", "100", "0.5", "1001", 1, 300, 200, 0.5, 0},
      {"a size past 1000 while it is not: the rule stays as it was", "0", "100", "0.4", "1001", 0, 300, 200, 0.5, 0},
  };
  for (const Case& c : cases) {
    tagZGB_Omit start = AGB_sCSys.GetOmitData();
    start.blocks[1].showSymbol = 0;
    start.blocks[1].sizeLimit = 300;
    start.blocks[1].sizeRatio = 0.5;
    start.blocks[1].sizeAbove = 200;
    start.blocks[1].angle = 60;
    AGB_sCSys.SetOmitData(start);
    player.boxes = 0;
    // The values are typed with the symbol shown; then it is shown or not as the case says.
    player.queued[ACD_OMIT_TEMPLATE] = {playSet(IDC_OMIT_TAB, "#1"),
                                        playSet(IDC_OMIT_SHOW_SYMBOL, "1"),
                                        playSet(IDC_OMIT_RATIO, c.limit),
                                        playSet(IDC_OMIT_SIZE_RATIO, c.ratio),
                                        playSet(IDC_OMIT_SIZE_ABOVE, c.above),
                                        playSet(IDC_OMIT_ANGLE, "45"),
                                        playSet(IDC_OMIT_SHOW_SYMBOL, c.show),
                                        playOk(),
                                        playCancel()};
    ACD_OMIT dlg(nullptr);
    const INT_PTR r = dlg.DoModal();
    const tagZGB_OmitBlock b = AGB_sCSys.GetOmitData().blocks[1];
    EXPECT_EQ(player.boxes, c.boxes) << c.what;
    EXPECT_EQ(r, c.boxes ? IDCANCEL : IDOK) << c.what;
    EXPECT_EQ(b.sizeLimit, c.limitKept) << c.what;
    EXPECT_EQ(b.sizeAbove, c.aboveKept) << c.what;
    EXPECT_DOUBLE_EQ(b.sizeRatio, c.ratioKept) << c.what;
    EXPECT_EQ(b.showSymbol, c.boxes ? 0 : c.showKept) << c.what;
    EXPECT_EQ(b.angle, c.boxes ? 60.0 : 45.0) << c.what;
  }
}

}  // namespace

namespace {

// The page of six tabs on its own, as the dialog builds it, for a kind.
class OmitPage : public HostTest {
 protected:
  // Settings whose blocks tell apart: block b's protrusion is 10 + b, the bulk block's 90.
  static tagZGB_Omit distinctSettings() {
    tagZGB_Omit s;
    for (int b = 0; b < ZGB_OMIT_BLOCKS; ++b) s.blocks[b].protrusion = 10 + b;
    s.bulk.protrusion = 90;
    return s;
  }
};

TEST_F(OmitPage, EachKindShowsItsBlockAndItsSymbolButtons) {
  struct Case {
    int kind;
    const char* protrusion;   // the block the kind edits, by its protrusion
    int line, ear;            // the pair of symbol buttons shown
    const char* caption;
    bool bulkRow;
  } cases[] = {
      {0, "10", IDC_OMIT_LINE_1, IDC_OMIT_EAR_1, "楕円弧の比率(&T)： 長軸 ① ： 短軸 ③", false},
      {2, "12", IDC_OMIT_LINE_1, IDC_OMIT_EAR_1, "楕円弧の比率(&T)： 長軸 ① ： 短軸 ③", false},
      {3, "13", IDC_OMIT_LINE_2, IDC_OMIT_EAR_2, "楕円弧の比率(&T)： 長軸 ④ ： 短軸 ③", false},
      {4, "14", IDC_OMIT_LINE_1, IDC_OMIT_EAR_1, "楕円弧の比率(&T)： 長軸 ① ： 短軸 ③", false},
      {5, "15", IDC_OMIT_LINE_2, IDC_OMIT_EAR_2, "楕円弧の比率(&T)： 長軸 ④ ： 短軸 ③", false},
      {6, "90", IDC_OMIT_LINE_ALL, IDC_OMIT_EAR_ALL, "楕円弧の比率(&T)： 長軸 ④ ： 短軸 ③", true},
      {7, "16", IDC_OMIT_LINE_1, IDC_OMIT_EAR_1, "楕円弧の比率(&T)： 長軸 ① ： 短軸 ③", false},
      {8, "17", IDC_OMIT_LINE_2, IDC_OMIT_EAR_2, "楕円弧の比率(&T)： 長軸 ④ ： 短軸 ③", false},
  };
  const int buttons[] = {IDC_OMIT_LINE_1, IDC_OMIT_EAR_1, IDC_OMIT_LINE_2, IDC_OMIT_EAR_2, IDC_OMIT_LINE_ALL, IDC_OMIT_EAR_ALL};
  for (const Case& c : cases) {
    ACD_Omt1 page;
    page.data = distinctSettings();
    page.kind = c.kind;
    ASSERT_TRUE(page.Create(ACD_OMT1_TEMPLATE, bwndGetMainFrame(nullptr)));
    ASSERT_TRUE(page.LoadKind()) << c.kind;
    EXPECT_EQ(page.CtlText(IDC_OMIT_PROTRUSION), c.protrusion) << c.kind;
    for (int b : buttons) EXPECT_EQ(page.IsCtlVisible(b), b == c.line || b == c.ear) << c.kind << " button " << b;
    EXPECT_EQ(page.IsCtlChecked(c.line), 1) << c.kind;   // the line symbol is the block's
    EXPECT_EQ(page.CtlText(IDC_OMIT_RATIO_CAPTION), c.caption) << c.kind;
    EXPECT_EQ(page.IsCtlVisible(IDC_OMIT_BULK_COLOR), c.bulkRow) << c.kind;
    EXPECT_EQ(page.IsCtlVisible(IDC_OMIT_SAME_COLOR), !c.bulkRow) << c.kind;
    page.DestroyWindow();
  }
  ACD_Omt1 page;
  page.kind = 1;   // block 1 is the other page's
  ASSERT_TRUE(page.Create(ACD_OMT1_TEMPLATE, bwndGetMainFrame(nullptr)));
  EXPECT_FALSE(page.LoadKind());
  page.DestroyWindow();
}

TEST_F(OmitPage, TheSpinsStepTheirFieldsAndKeepThemInRange) {
  struct Case {
    const char* what;
    int kind;
    int symbol;   // 0 line, 1 ear
    int edit, spin;
    const char* typed;
    int clicks;   // positive up
    const char* shown;
  } cases[] = {
      {"protrusion up by 1", 0, 0, IDC_OMIT_PROTRUSION, IDC_OMIT_PROTRUSION_SPIN, "4", 2, "6"},
      {"a single-line protrusion stops at 1", 0, 0, IDC_OMIT_PROTRUSION, IDC_OMIT_PROTRUSION_SPIN, "1", -1, "1"},
      {"a double-line protrusion goes down to 0", 3, 0, IDC_OMIT_PROTRUSION, IDC_OMIT_PROTRUSION_SPIN, "1", -2, "0"},
      {"the protrusion stops at 1000", 4, 0, IDC_OMIT_PROTRUSION, IDC_OMIT_PROTRUSION_SPIN, "999", 2, "1000"},
      {"an empty protrusion going up takes 1000", 4, 0, IDC_OMIT_PROTRUSION, IDC_OMIT_PROTRUSION_SPIN, "", 1, "1000"},
      {"an empty protrusion going down takes 1", 4, 0, IDC_OMIT_PROTRUSION, IDC_OMIT_PROTRUSION_SPIN, "", -1, "1"},
      {"the angle steps by 5", 0, 0, IDC_OMIT_ANGLE, IDC_OMIT_ANGLE_SPIN, "60", 1, "65"},
      {"the angle stops at 179", 0, 0, IDC_OMIT_ANGLE, IDC_OMIT_ANGLE_SPIN, "178", 1, "179"},
      {"the angle stops at 1", 0, 0, IDC_OMIT_ANGLE, IDC_OMIT_ANGLE_SPIN, "3", -1, "1"},
      {"an empty angle going up takes 179", 0, 0, IDC_OMIT_ANGLE, IDC_OMIT_ANGLE_SPIN, "", 1, "179"},
      {"the ratio steps by 0.1", 2, 1, IDC_OMIT_RATIO, IDC_OMIT_RATIO_SPIN, "0.50", 1, "0.60"},
      {"near zero the ratio steps by 0.01", 2, 1, IDC_OMIT_RATIO, IDC_OMIT_RATIO_SPIN, "0.05", -1, "0.04"},
      {"the ratio stops at 0.01", 2, 1, IDC_OMIT_RATIO, IDC_OMIT_RATIO_SPIN, "0.01", -1, "0.01"},
      {"the ratio stops at 1", 2, 1, IDC_OMIT_RATIO, IDC_OMIT_RATIO_SPIN, "0.95", 1, "1.0"},
      {"an empty ratio going down takes 0.01", 2, 1, IDC_OMIT_RATIO, IDC_OMIT_RATIO_SPIN, "", -1, "0.01"},
  };
  for (const Case& c : cases) {
    ACD_Omt1 page;
    page.kind = c.kind;
    ACD_Omt1::BlockOfKind(&page.data, c.kind)->symbolKind = static_cast<uint8_t>(c.symbol);
    ASSERT_TRUE(page.Create(ACD_OMT1_TEMPLATE, bwndGetMainFrame(nullptr)));
    ASSERT_TRUE(page.LoadKind());
    page.UserSetText(c.edit, c.typed);
    page.UserSpin(c.spin, c.clicks);
    EXPECT_EQ(page.CtlText(c.edit), c.shown) << c.what;
    page.DestroyWindow();
  }
}

TEST_F(OmitPage, TheSizeRuleSpinsOfDoubleLineRectangularDucts) {
  struct Case {
    const char* what;
    int edit, spin;
    const char* typed;
    int clicks;
    const char* shown;
  } cases[] = {
      {"the ratio steps by 0.01", IDC_OMIT_SIZE_RATIO, IDC_OMIT_SIZE_RATIO_SPIN, "0.50", 2, "0.52"},
      {"the ratio stops at 0.75", IDC_OMIT_SIZE_RATIO, IDC_OMIT_SIZE_RATIO_SPIN, "0.75", 1, "0.75"},
      {"an empty ratio going down takes 0.01", IDC_OMIT_SIZE_RATIO, IDC_OMIT_SIZE_RATIO_SPIN, "", -1, "0.01"},
      {"the duct size limit steps by 5", IDC_OMIT_SIZE_LIMIT, IDC_OMIT_SIZE_LIMIT_SPIN, "300", 1, "305"},
      {"the duct size limit stops at 9999", IDC_OMIT_SIZE_LIMIT, IDC_OMIT_SIZE_LIMIT_SPIN, "9998", 1, "9999"},
      {"an empty size going down takes 0", IDC_OMIT_SIZE_ABOVE, IDC_OMIT_SIZE_ABOVE_SPIN, "", -1, "0"},
      {"the protrusion steps by 1", IDC_OMIT_PROTRUSION, IDC_OMIT_PROTRUSION_SPIN, "4", 1, "5"},
  };
  for (const Case& c : cases) {
    ACD_Omt2 page;
    page.data.blocks[1].showSymbol = 1;
    ASSERT_TRUE(page.Create(ACD_OMT2_TEMPLATE, bwndGetMainFrame(nullptr)));
    page.UserSetText(c.edit, c.typed);
    page.UserSpin(c.spin, c.clicks);
    EXPECT_EQ(page.CtlText(c.edit), c.shown) << c.what;
    page.DestroyWindow();
  }
}

class OmitTabs : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    hs::setUiSession(&player);
  }
  void TearDown() override {
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
  DialogPlayer player;
};

// A tab left with a value out of range stays (and nothing reaches the host); each tab's page
// gives only its own blocks, and the dialog reopens where it was closed with that tab's help.
TEST_F(OmitTabs, EachPageGivesOnlyItsOwnBlocks) {
  tagZGB_Omit start = AGB_sCSys.GetOmitData();
  for (int b = 0; b < ZGB_OMIT_BLOCKS; ++b) start.blocks[b].protrusion = 10 + b;
  AGB_sCSys.SetOmitData(start);
  player.queued[ACD_OMIT_TEMPLATE] = {playSet(IDC_OMIT_PROTRUSION, "0"),    // tab 0: single-line, refused
                                      playSet(IDC_OMIT_TAB, "#1"),
                                      playSet(IDC_OMIT_PROTRUSION, "7"),
                                      playSet(IDC_OMIT_TAB, "#1"),          // now taken
                                      playSet(IDC_OMIT_PROTRUSION, "21"),   // block 1 on its page
                                      playSet(IDC_OMIT_TAB, "#3"),
                                      playSet(IDC_OMIT_EAR_2, "1"),          // the ear: no protrusion
                                      playSet(IDC_OMIT_RATIO, "0.40"),
                                      playOk()};
  ACD_OMIT dlg(nullptr);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(player.boxes, 1);
  const tagZGB_Omit got = AGB_sCSys.GetOmitData();
  EXPECT_EQ(got.blocks[0].protrusion, 7);
  EXPECT_EQ(got.blocks[1].protrusion, 21);
  EXPECT_EQ(got.blocks[3].symbolKind, 1);
  EXPECT_DOUBLE_EQ(got.blocks[3].ratio, 0.40);
  EXPECT_EQ(got.blocks[3].protrusion, 13);   // the disabled protrusion keeps its value
  EXPECT_EQ(dlg.currentPage, 3);
  EXPECT_EQ(dlg.HelpId(), 4562);
}

}  // namespace
