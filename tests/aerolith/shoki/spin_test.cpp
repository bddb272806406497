// The spin helpers of the drawing-settings pages: an up-down step moves the number in its edit
// and keeps it in the control's range, whether the number was typed or stepped to.
#include <gtest/gtest.h>

#include <string>

#include "ACD_CDrawPropertyPage.h"
#include "adl_dialog.h"
#include "host_test.h"

namespace {

constexpr int kEdit = 10, kSpin = 11;
const ADL_CtlDef kControls[] = {
    {kEdit, ADL_CtlKind::Edit, "", 4, 4, 40, 12, false, nullptr, false},
    {kSpin, ADL_CtlKind::Spin, "", 44, 4, 10, 12, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate{7301, "spin", 80, 30, "ＭＳ Ｐゴシック", 9, kControls, 2};

class SpinHelpers : public HostTest {
 protected:
  // The dialog has to be created first, because both wrappers attach to the handles of its
  // controls.
  void SetUp() override {
    HostTest::SetUp();
    dlg = std::make_unique<ADL_CDialog>("test", 0, &kTemplate, nullptr);
    ASSERT_TRUE(dlg->Create(kTemplate.id, nullptr));
    ASSERT_TRUE(spin.Attach(dlg->CtlHwnd(kSpin)));
    ASSERT_TRUE(edit.Attach(dlg->CtlHwnd(kEdit)));
  }
  // Undoes SetUp in reverse: the wrappers release their handles while the controls still exist,
  // then the window goes, then its object.
  void TearDown() override {
    spin.Detach();
    edit.Detach();
    dlg->DestroyWindow();
    dlg.reset();
    HostTest::TearDown();
  }
  std::string text() {
    CString t;
    edit.GetWindowText(t);
    return t.str();
  }
  std::unique_ptr<ADL_CDialog> dlg;
  CSpinButtonCtrl spin;
  CWnd edit;
};

TEST_F(SpinHelpers, TheDecimalFormCountsTenthsAndClampsToTheRange) {
  struct Case {
    const char* what;
    const char* typed;
    int pos, delta;
    const char* shown;
    int posAfter;
  };
  // Positions count tenths: "2.5" typed over position 0 is 25, a step up makes 26, and both edit
  // and position take it. "150" is 1500 tenths and is cut to 1000, shown as "100.0". When the
  // position already equals the typed number, the edit shows the stepped value but the position
  // stays at 25.
  const Case cases[] = {
      {"a typed value stepped up", "2.5", 0, 1, "2.6", 26},
      {"a typed value stepped down", "2.5", 0, -1, "2.4", 24},
      {"the value the control holds: it steps itself", "2.5", 25, 1, "2.6", 25},
      {"a typed value beyond the range shows the upper bound", "150", 0, 1, "100.0", 1000},
      {"a typed value below the range shows the lower bound", "-3", 0, 1, "0.0", 0},
      {"a step past the upper bound stops at it", "100.0", 1000, 1, "100.0", 1000},
      {"a step onto the upper bound is taken", "99.9", 0, 1, "100.0", 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The range goes in before the position, since an up-down control holds its position within
    // its current range and could cut 1000 otherwise.
    spin.SetRange(0, 1000);
    spin.SetPos(c.pos);
    edit.SetWindowText(c.typed);
    // The notification is built by hand with the position before the step, as UDN_DELTAPOS carries
    // it. The control itself sends nothing here, so its own step never follows and the position
    // read back is the helper's doing alone.
    NMUPDOWN note{};
    note.iPos = c.pos;
    note.iDelta = c.delta;
    acdSpinDecimalEdit(&note, &spin, &edit);
    EXPECT_EQ(text(), c.shown);
    EXPECT_EQ(spin.GetPos(), c.posAfter);
  }
}

TEST_F(SpinHelpers, TheWholeNumberFormsShowTheBoundNotTheSteppedValue) {
  struct Case {
    const char* what;
    const char* typed;
    int pos, delta;
    const char* shown;
    int posAfter;
  };
  // With 40 typed over position 10, the step of 5 starts from the edit and gives 45 in both
  // places. With 10 in both, the edit shows 15 and the position stays 10, left for the control to
  // step. At 100 a further step shows 100, not 101.
  const Case cases[] = {
      {"typed and stepped", "40", 10, 5, "45", 45},
      {"the control's own value stepped: it steps itself", "10", 10, 5, "15", 10},
      {"the control's value stepped past the top shows the top", "100", 100, 1, "100", 100},
      {"the control's value stepped below the bottom shows the bottom", "1", 1, -1, "1", 1},
      {"typed above the range", "250", 10, 1, "100", 100},
      {"typed below the range", "-4", 10, 1, "1", 1},
      {"typed and stepped onto the bound", "99", 10, 1, "100", 100},
  };
  // One table serves both widths, so the two helpers have to agree on every case.
  for (int form = 0; form < 2; ++form) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(form ? "32-bit: " : "16-bit: ") + c.what);
      if (form) spin.SetRange32(1, 100);
      else spin.SetRange(1, 100);
      spin.SetPos(c.pos);
      edit.SetWindowText(c.typed);
      NMUPDOWN note{};
      note.iPos = c.pos;
      note.iDelta = c.delta;
      if (form) acdSpinIntEdit32(&note, &spin, &edit);
      else acdSpinIntEdit(&note, &spin, &edit);
      EXPECT_EQ(text(), c.shown);
      // The position is read back with the call of the same width as the one that set the range.
      EXPECT_EQ(form ? spin.GetPos32() : spin.GetPos(), c.posAfter);
    }
  }
}

}  // namespace
