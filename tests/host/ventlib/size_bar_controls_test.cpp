// The usage combo and the spins of the size bars: the usages of a group of the drawing's
// settings listed and chosen by row; a level stepped within its range; a size stepped to the next
// whole rounding step of its range, a size of no duct type not at all, and a spin hidden alone.
#include <gtest/gtest.h>

#include <cstdio>

#include "adl_dialog.h"
#include "aif_sizespin.h"
#include "aif_yotocombo.h"
#include "codekit.h"
#include "figstore_internal.h"
#include "framekit.h"
#include "host_test.h"

namespace {

const ADL_CtlDef kControls[] = {
    {100, ADL_CtlKind::ComboList, "", 4, 4, 60, 40, false, nullptr, false},
    {101, ADL_CtlKind::Edit, "", 4, 20, 30, 12, false, nullptr, false},
    {102, ADL_CtlKind::Spin, "", 34, 20, 8, 12, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {64003, nullptr, 80, 40, "", 9, kControls, 3};

class SizeBarControls : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    shoki = ZGB_sCSys.GetShoki(hs::fig::currentDrawing());
    ASSERT_TRUE(shoki);
    ASSERT_TRUE(dlg.Create(64003, bwndGetMainFrame(nullptr)));
  }
  void TearDown() override {
    dlg.DestroyWindow();
    HostTest::TearDown();
  }
  ZGB_CShoki* shoki = nullptr;
  ADL_CDialog dlg{"test", 1, &kTemplate, nullptr};
};

TEST_F(SizeBarControls, TheUsageComboListsAGroupsUsagesInUseByRow) {
  for (auto& y : shoki->pipeYoto) y.inUse = 0;
  std::snprintf(shoki->pipeYoto[2].name, sizeof shoki->pipeYoto[2].name, "%s", "冷水");
  std::snprintf(shoki->pipeYoto[7].name, sizeof shoki->pipeYoto[7].name, "%s", "温水");
  shoki->pipeYoto[2].inUse = shoki->pipeYoto[7].inUse = 1;
  AIF_CYotoNameComboBox combo;
  combo.Attach(&dlg, 100);
  combo.SetShoki(shoki);
  EXPECT_EQ(combo.SetBziGrp(12), 2);
  EXPECT_EQ(combo.GetSelYoto(), -1);
  EXPECT_EQ(combo.SetSelYoto(7, 255), 1);
  EXPECT_EQ(combo.GetSelYoto(), 7);
  EXPECT_EQ(dlg.ComboItemText(100, dlg.ComboGetCurSel(100)), "温水");
  EXPECT_EQ(combo.SetSelYoto(3, 255), 0);   // a row not listed
  EXPECT_EQ(combo.GetSelYoto(), 7);
  EXPECT_EQ(combo.SetBziGrp(9), 0);         // no such group: empty
}

TEST_F(SizeBarControls, ALevelStepsWithinItsRange) {
  AIF_CFloorLevelSpinButton spin;
  spin.SubclassDlgItem(102, &dlg, 101);
  spin.SetHeight(999950);
  EXPECT_EQ(spin.Step(50, 1), 1);
  EXPECT_DOUBLE_EQ(spin.GetHeight(), 1000000);
  EXPECT_EQ(spin.Step(50, 1), 0);   // past the top: unchanged
  EXPECT_DOUBLE_EQ(spin.GetHeight(), 1000000);
  spin.SetHeight(-999990);
  EXPECT_EQ(spin.Step(100, 0), 0);
  EXPECT_EQ(dlg.CtlText(101), "-999990");
}

TEST_F(SizeBarControls, ASizeStepsToTheNextRoundingStepOfItsRange) {
  shoki->marume.roundThreshold1 = 300;
  shoki->marume.roundThreshold2 = 600;
  shoki->marume.roundStep1 = 25;
  shoki->marume.roundStep2 = 50;
  shoki->marume.roundStep3 = 100;
  AIF_CDuctSizeSpinButton spin;
  spin.SubclassDlgItem(102, &dlg, 101);
  spin.SetShoki(shoki);
  spin.SetDuctType(1);
  struct Case {
    int16_t from;
    int up;
    int16_t to;
  } cases[] = {{200, 1, 225}, {290, 1, 300}, {300, 1, 350}, {300, 0, 275}, {600, 1, 700}, {600, 0, 550}, {0, 0, 0}};
  for (const Case& c : cases) {
    spin.SetSize(c.from);
    EXPECT_EQ(spin.Step(c.up), c.to) << c.from << (c.up ? " up" : " down");
    EXPECT_EQ(spin.GetSize(), c.to);
  }
  spin.SetDuctType(-1);
  spin.SetSize(40);
  EXPECT_EQ(spin.Step(1), 40);
  spin.HideSpinOnly();
  EXPECT_FALSE(dlg.IsCtlVisible(102));
  EXPECT_TRUE(dlg.IsCtlVisible(101));
}

}  // namespace
