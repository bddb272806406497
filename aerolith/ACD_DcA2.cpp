// The damper handle dialog (see ACD_DcA2.h).
#include "ACD_DcA2.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "corekit.h"
#include "framekit.h"
#include "geomkit.h"
#include "lschk.h"

namespace {

using K = ADL_CtlKind;
// Asks for one dimension and hands it back in m_dValue. The constructor rounds the incoming value,
// OnInitDialog shows it, and ReadValue turns the field's text back into a number for the spin, OK
// and the take button. The code passed to EndDialog tells the caller whether OK or the take button
// closed the dialog.
const ADL_CtlDef kControls[] = {
    {-1, K::Static, "ダンパハンドル寸法(&H)：", 7, 9, 84, 10, false, nullptr, false},
    {IDC_DCA2_VALUE, K::Edit, "", 92, 7, 44, 12, false, nullptr, false},
    {IDC_DCA2_SPIN, K::Spin, "", 136, 7, 10, 12, false, nullptr, false},
    {-1, K::Static, "[mm]", 150, 9, 20, 10, false, nullptr, false},
    {IDC_DCA2_TAKE, K::Button, "寸法取得(&G)", 7, 26, 60, 14, false, nullptr, false},
    {IDOK, K::Button, "OK", 176, 6, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 176, 23, 50, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 176, 40, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_DCA2_TEMPLATE, "ダンパハンドル寸法変更", 232, 60, "ＭＳ Ｐゴシック", 9, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

// Both bounds are inclusive; the spin clamps to them, OK and the take button test against them.
constexpr double kLo = 0.1, kHi = 100.0;

std::string format(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

}  // namespace

ACD_CDuctAttrib2Dlg::ACD_CDuctAttrib2Dlg(HWND parent, double value)
    : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent), m_dValue(lcalcRoundDouble(value, 2)) {}

BOOL ACD_CDuctAttrib2Dlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  if (HWND spin = CtlHwnd(IDC_DCA2_SPIN)) {
    ::SendMessageA(spin, UDM_SETRANGE, 0, MAKELONG(1000, 1));
    ::SendMessageA(spin, UDM_SETBASE, 10, 0);
  }
  // Zero stands for no value yet: the field stays empty and OK is disabled on the next line.
  SetCtlText(IDC_DCA2_VALUE, lfigCmpr0D(m_dValue) == 0 ? std::string() : format(m_dValue));
  EnableCtl(IDOK, !CtlText(IDC_DCA2_VALUE).empty());
  return TRUE;
}

bool ACD_CDuctAttrib2Dlg::ReadValue(double* out) const {
  const std::string text = CtlText(IDC_DCA2_VALUE);
  // The text is checked before strtod, which would give 0 for text it cannot convert.
  if (text.empty() || lschkFdigit(text.c_str()) != 1) return false;
  *out = lcalcRoundDouble(std::strtod(text.c_str(), nullptr), 2);
  return true;
}

bool ACD_CDuctAttrib2Dlg::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id == IDC_DCA2_VALUE && code == EN_CHANGE) {
    // This disables OK for an empty field alone; a number out of range is caught in OnOK.
    EnableCtl(IDOK, !CtlText(IDC_DCA2_VALUE).empty());
    return false;
  }
  if (id == IDC_DCA2_SPIN && code == ADL_UDN_DELTAPOS) {
    double v = 0;
    // An empty or unreadable field steps from 0, so either arrow ends at 0.10, the down arrow by
    // way of the clamp.
    if (!ReadValue(&v)) v = 0;
    // The up arrow (towards the range's upper end) adds a tenth, the down arrow takes one off;
    // the value stays within the bounds.
    v += static_cast<int>(arg) > 0 ? 0.1 : -0.1;
    if (lfigCmpr1D(v, kLo) < 0) v = kLo;
    if (lfigCmpr1D(v, kHi) > 0) v = kHi;
    SetCtlText(IDC_DCA2_VALUE, format(v));
    return true;
  }
  if (id == IDC_DCA2_TAKE && code == BN_CLICKED) {
    double v = 0;
    // A value that fails the test leaves m_dValue as it was, and the dialog closes without a
    // message.
    if (ReadValue(&v) && lfigCmpr1D(v, kLo) >= 0 && lfigCmpr1D(v, kHi) <= 0) m_dValue = v;
    EndDialog(IDC_DCA2_TAKE);
    return true;
  }
  return false;
}

void ACD_CDuctAttrib2Dlg::OnOK() {
  double v = 0;
  if (ReadValue(&v) && lfigCmpr1D(v, kLo) >= 0 && lfigCmpr1D(v, kHi) <= 0) {
    m_dValue = v;
    EndDialog(IDOK);
    return;
  }
  const std::string lo = format(kLo), hi = format(kHi);
  // The message receives its texts as a null-terminated list, here "0.10" and "100.00".
  const char* bounds[] = {lo.c_str(), hi.c_str(), nullptr};
  if (bmsgSet(ACD_DCA2_MSG_RANGE, 4, bounds, 0)) bmsgDispMsgBox(0);
}
