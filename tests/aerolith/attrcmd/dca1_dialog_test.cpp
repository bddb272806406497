// The duct use dialog: only the uses the drawing defines are listed, by their table numbers,
// the given use is chosen at the start, and OK without a choice keeps the dialog open.
#include <gtest/gtest.h>

#include <string>

#include "ACD_DCA1.h"
#include "codekit.h"
#include "dialog_player.h"
#include "host_test.h"

namespace {

class Dca1Dialog : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    hs::setUiSession(&player);
    shoki.SetDefaults();
    shoki.ductYoto[1].inUse = 0;   // "還気" not defined
  }
  void TearDown() override {
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
  DialogPlayer player;
  ZGB_CShoki shoki;
};

// Reads the list while the dialog is open.
class Listing : public ACD_DCA1 {
 public:
  using ACD_DCA1::ACD_DCA1;
  std::string items;
  int chosen = -2;

 protected:
  BOOL OnInitDialog() override {
    ACD_DCA1::OnInitDialog();
    for (int i = 0; i < ComboCount(IDC_DCA1_YOTO); ++i)
      items += ComboItemText(IDC_DCA1_YOTO, i) + "=" + std::to_string(ComboItemData(IDC_DCA1_YOTO, i)) + " ";
    chosen = ComboGetCurSel(IDC_DCA1_YOTO);
    return TRUE;
  }
};

TEST_F(Dca1Dialog, ListsTheDefinedUsesByTheirNumbers) {
  player.queued[ACD_DCA1_TEMPLATE] = {playSet(IDC_DCA1_YOTO, "#1"), playOk()};
  Listing dlg(nullptr, &shoki, 3);
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.items, "給気=0 外気=2 排気=3 ");
  EXPECT_EQ(dlg.chosen, 2);          // use 3 is the third item
  EXPECT_EQ(dlg.m_nYoto, 2);         // the second item is use 2
  EXPECT_EQ(player.boxes, 0);
}

TEST_F(Dca1Dialog, AnUnlistedUseStartsWithoutChoiceAndOkAsksForOne) {
  player.queued[ACD_DCA1_TEMPLATE] = {playOk(), playSet(IDC_DCA1_YOTO, "#0"), playOk()};
  Listing dlg(nullptr, &shoki, 1);
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.chosen, -1);
  EXPECT_EQ(player.boxes, 1);        // "用途を選択してください。"
  EXPECT_EQ(dlg.m_nYoto, 0);
}

}  // namespace

#include "ACD_SyAt.h"

namespace {

// The lining dialog's spin steps by 1 and stays within 1 to 999.
TEST_F(Dca1Dialog, TheLiningSpinStepsByOneWithinItsBounds) {
  struct Case {
    double preset;
    const char* arrow;
    double result;
  } cases[] = {{25, "up", 26}, {25, "down", 24}, {999, "up", 999}, {1, "down", 1}, {998, "up", 999}};
  for (const Case& c : cases) {
    player.queued[ACD_SYAT_TEMPLATE] = {playSet(IDC_SYAT_SPIN, c.arrow), playOk()};
    ACD_SyAt dlg(nullptr);
    dlg.Preset(&c.preset);
    ASSERT_EQ(dlg.DoModal(), IDOK) << c.preset << c.arrow;
    double v = 0;
    ASSERT_TRUE(dlg.GetResult(&v));
    EXPECT_EQ(v, c.result) << c.preset << c.arrow;
  }
  EXPECT_EQ(player.boxes, 0);
}

// An empty field is refused with the range; "1500" is refused at OK, 999 is taken.
TEST_F(Dca1Dialog, TheLiningFieldTakesOneTo999) {
  player.queued[ACD_SYAT_TEMPLATE] = {playOk(), playSet(IDC_SYAT_VALUE, "1500"), playOk(),
                                      playSet(IDC_SYAT_VALUE, "999"), playOk()};
  ACD_SyAt dlg(nullptr);
  dlg.Preset(nullptr);
  ASSERT_EQ(dlg.DoModal(), IDOK);
  double v = 0;
  ASSERT_TRUE(dlg.GetResult(&v));
  EXPECT_EQ(v, 999);
  EXPECT_EQ(player.boxes, 2);
}

}  // namespace

#include "ACD_ImpS.h"
#include "AcmdDriver.h"

extern tagACMD_CmdSteps acmdSteps_impset;
int acmdImpSetStep(tagBCD_IF_Item* item);

namespace {

// The member conversion settings: its one-step table holds the step, and the dialog exchanges
// the radio group and the check box with its members.
TEST_F(Dca1Dialog, TheConversionSettingsStepAndItsDialog) {
  EXPECT_EQ(acmdSteps_impset.count, 1);
  EXPECT_EQ(acmdSteps_impset.funcs[0], &acmdImpSetStep);
  player.queued[ACD_IMPS_TEMPLATE] = {playSet(IDC_IMPS_ASK, "1"), playSet(IDC_IMPS_PIPE_ORDER, "1"), playOk()};
  ACD_CImpSet dlg(nullptr);
  dlg.m_nChoice = 0;
  dlg.m_nCheck = 0;
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_nChoice, 2);
  EXPECT_EQ(dlg.m_nCheck, 1);
}

}  // namespace
