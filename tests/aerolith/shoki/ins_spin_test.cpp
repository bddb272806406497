// The up-down stepping of the insert page's child dialogs: to the next multiple of the step,
// kept in the control's range. The divisions truncate, so below zero a step up goes past the
// next multiple (-120 up by 50 gives -50).
#include <gtest/gtest.h>

#include <string>

#include "ACD_CInsPage_Parts.h"
#include "adl_dialog.h"
#include "host_test.h"
#include "win32/win32_internal.h"

namespace {

constexpr int kEdit = 10, kSpin = 11;
const ADL_CtlDef kControls[] = {
    {kEdit, ADL_CtlKind::Edit, "", 4, 4, 40, 12, false, nullptr, false},
    {kSpin, ADL_CtlKind::Spin, "", 44, 4, 10, 12, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate{7303, "spin", 80, 40, "ＭＳ Ｐゴシック", 9, kControls, 2};

class InsSpin : public HostTest {};

TEST_F(InsSpin, StepsToTheNextMultipleWithinTheRange) {
  const struct {
    const char* text;
    int lo, hi, step, delta;
    const char* out;
  } cases[] = {
      {"120", 1, 32767, 50, 1, "150"},    {"150", 1, 32767, 50, -1, "100"}, {"120", 1, 32767, 50, -1, "100"},
      {"150", 1, 32767, 50, 1, "200"},    {"32760", 1, 32767, 50, 1, "32767"}, {"50", 1, 32767, 50, -1, "1"},
      {"0", 1, 32767, 10, 1, "1"},        {"40000", 1, 32767, 10, -1, "32767"}, {"-120", -999, 32767, 50, -1, "-150"},
      {"-150", -999, 32767, 50, -1, "-200"}, {"-120", -999, 32767, 50, 1, "-50"}, {"-990", -999, 32767, 10, -1, "-999"},
      {"", 1, 32767, 10, 1, "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.delta));
    ADL_CDialog dlg("test", 0, &kTemplate, nullptr);
    ASSERT_TRUE(dlg.Create(kTemplate.id, nullptr));
    ::SendMessageA(dlg.CtlHwnd(kSpin), UDM_SETRANGE32, static_cast<WPARAM>(c.lo), c.hi);
    dlg.SetCtlText(kEdit, c.text);
    acdInsSpinStep(&dlg, kSpin, kEdit, c.step, c.delta);
    EXPECT_EQ(dlg.CtlText(kEdit), c.out);
    dlg.DestroyWindow();
  }
}

}  // namespace
