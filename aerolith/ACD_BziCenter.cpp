// The riser centre-line overhang dialog (see ACD_BziCenter.h).
#include "ACD_BziCenter.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "acd_updw.h"
#include "framekit.h"
#include "geomkit.h"
#include "lschk.h"

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {-1, K::Static, "立て管中心線はみ出し長(&L)：", 6, 10, 96, 10, false, nullptr, false},
    {IDC_BZI_CENTER_EDIT, K::Edit, "", 104, 8, 40, 12, false, nullptr, false},
    {IDC_BZI_CENTER_SPIN, K::Spin, "", 144, 8, 10, 12, false, nullptr, false},
    {-1, K::Static, "[㎜]", 158, 10, 20, 10, false, nullptr, false},
    {IDOK, K::Button, "OK", 186, 6, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 186, 24, 50, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 186, 42, 50, 14, false, nullptr, false},
};
// The row count comes from the array itself, so a control added to kControls needs no change here.
const ADL_DlgTemplate kTemplate = {ACD_BZI_CENTER_TEMPLATE, "立て管中心線長さ変更", 242, 62, "ＭＳ Ｐゴシック", 9,
                                   kControls, static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

// The spin counts tenths of a millimetre.
constexpr int kSpinLo = 0, kSpinHi = 500;

}  // namespace

ACD_CBziCenter::ACD_CBziCenter(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent) {}

BOOL ACD_CBziCenter::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  // The low word of the range is the upper limit and the high word the lower one, hence kSpinHi
  // comes first.
  if (HWND spin = CtlHwnd(IDC_BZI_CENTER_SPIN)) {
    ::SendMessageA(spin, UDM_SETRANGE, 0, MAKELONG(kSpinHi, kSpinLo));
    ::SendMessageA(spin, UDM_SETBASE, 10, 0);
  }
  // Without a value pointer the edit stays as the base class left it.
  if (!m_bNoCommon && m_pValue) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", *m_pValue);
    SetCtlText(IDC_BZI_CENTER_EDIT, buf);
  }
  return TRUE;
}

bool ACD_CBziCenter::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code != ADL_UDN_DELTAPOS || id != IDC_BZI_CENTER_SPIN) return false;
  // The limits are in tenths, so 500 stands for the 50.0 that OnOK accepts; change both together.
  acdUpdnSpinEdit(this, IDC_BZI_CENTER_EDIT, static_cast<int>(arg), kSpinLo, kSpinHi);
  return true;
}

// Checks and stores the rounded number, not the typed one. The caller's value is written only on
// success, just before the dialog closes.
void ACD_CBziCenter::OnOK() {
  const std::string text = CtlText(IDC_BZI_CENTER_EDIT);
  const double v = lcalcRoundDouble(std::strtod(text.c_str(), nullptr), 1);
  // strtod gives 0 for text without a number, which would pass the range test, so the text is
  // checked as well.
  if (lschkFdigit(text.c_str()) == 1 && lfigCmpr1D(v, 0) >= 0 && lfigCmpr1D(v, 50) <= 0) {
    if (m_pValue) *m_pValue = v;
    EndDialog(IDOK);
    return;
  }
  // On bad input the dialog stays open with the typed text kept and the caller's value untouched.
  SetFocusCtl(IDC_BZI_CENTER_EDIT);
  const char* bounds[] = {"0.0", "50.0", nullptr};
  if (bmsgSet(ACD_BZI_CENTER_MSG_RANGE, 4, bounds, 0)) bmsgDispMsgBox(0);
}
