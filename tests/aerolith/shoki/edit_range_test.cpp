// The range-checked entry of the drawing-settings pages: a whole number in range is stored; an
// entry that is no number or lies outside the range shows its error box, leaves the destination
// and puts the focus back on the edit.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ACD_CDrawPropertyPage.h"
#include "adl_dialog.h"
#include "host_test.h"
#include "win32/win32_internal.h"

namespace {

constexpr int kEdit = 10, kOther = 12;
// Two edits, so that the focus has somewhere else to be: it is put on kOther before the call, and
// finding it on kEdit afterwards shows that the entry was refused.
const ADL_CtlDef kControls[] = {
    {kEdit, ADL_CtlKind::Edit, "", 4, 4, 40, 12, false, nullptr, false},
    {kOther, ADL_CtlKind::Edit, "", 4, 20, 40, 12, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate{7302, "range", 80, 40, "ＭＳ Ｐゴシック", 9, kControls, 2};

class Boxes : public hs::UiSession {
 public:
  // Stays empty until a box is answered, which is what the cases with "" check; a new Boxes per
  // case keeps an earlier text from counting.
  std::string last;
  int answerMessageBox(const std::string& text, const std::string&, UINT) override {
    last = text;
    return IDOK;
  }
  bool nextDialogAction(int, hs::DialogAction&) override { return false; }
};

class EditRange : public HostTest {
 protected:
  // The session is a local of the test body, and a failed ASSERT there skips the reset at the end
  // of the loop, so the pointer is cleared here before the base teardown.
  void TearDown() override {
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
};

TEST_F(EditRange, StoresInRangeAndRefusesTheRestWithItsBox) {
  struct Case {
    const char* text;
    int16_t lo, hi;
    int result;
    int16_t dest;
    const char* box;   // "" none
  };
  // Both bounds belong to the range. 77 is the value dest holds before the call, so finding it
  // again means nothing was stored. "12a" is refused as no number despite its leading digits,
  // while the twenty-digit entry counts as a number too large and gets the range box.
  const Case cases[] = {
      {"5", 0, 10, 1, 5, ""},
      {"0", 0, 10, 1, 0, ""},
      {"10", 0, 10, 1, 10, ""},
      {"11", 0, 10, 0, 77, "0～10の範囲で入力してください。"},
      {"-5", 0, 10, 0, 77, "0～10の範囲で入力してください。"},
      {"-1", -1, 3, 1, -1, ""},
      {"12a", 0, 100, 0, 77, "整数値を入力してください。"},
      {"", 0, 100, 0, 77, "整数値を入力してください。"},
      {"99999999999999999999", 0, 32767, 0, 77, "0～32767の範囲で入力してください。"},
  };
  for (int form = 0; form < 2; ++form) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(form ? "B: " : "") + c.text);
      hs::resetAll();
      Boxes boxes;
      hs::setUiSession(&boxes);
      ADL_CDialog dlg("test", 0, &kTemplate, nullptr);
      ASSERT_TRUE(dlg.Create(kTemplate.id, nullptr));
      dlg.SetCtlText(kEdit, c.text);
      dlg.SetFocusCtl(kOther);
      CWnd edit;
      ASSERT_TRUE(edit.Attach(dlg.CtlHwnd(kEdit)));
      int16_t dest = 77;
      const int r = form ? acdGetEditShortInRangeB(&dlg, &edit, &dest, c.lo, c.hi)
                         : acdGetEditShortInRange(&dlg, &edit, &dest, c.lo, c.hi);
      EXPECT_EQ(r, c.result);
      EXPECT_EQ(dest, c.dest);
      EXPECT_EQ(boxes.last, c.box);
      EXPECT_EQ(dlg.FocusId(), c.result ? kOther : kEdit);
      // The wrapper lets go of the control's handle before the dialog destroys that control.
      edit.Detach();
      dlg.DestroyWindow();
      hs::setUiSession(nullptr);
    }
  }
}

}  // namespace
