// The sound-lining thickness dialog (see ACD_SyAt.h).
#include "ACD_SyAt.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {-1, K::Static, "消音厚（&U)：", 7, 9, 50, 10, false, nullptr, false},
    {IDC_SYAT_VALUE, K::Edit, "", 58, 7, 40, 12, false, nullptr, false},
    {IDC_SYAT_SPIN, K::Spin, "", 98, 7, 10, 12, false, nullptr, false},
    {-1, K::Static, "[㎜]", 112, 9, 18, 10, false, nullptr, false},
    {IDC_SYAT_TAKE, K::Button, "厚さ取得", 7, 26, 50, 14, false, nullptr, false},
    {IDOK, K::Button, "OK", 140, 6, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 140, 23, 50, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 140, 40, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_SYAT_TEMPLATE, "消音厚設定", 196, 60, "ＭＳ Ｐゴシック", 9, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

constexpr double kLo = 1, kHi = 999;

// Rounds for display only: 25.4 is shown as 25.
CString whole(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0lf", v);
  return CString(buf);
}

}  // namespace

ACD_SyAt::ACD_SyAt(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent) {}

// Sets the text and the number together. Null means no thickness, for which the text is empty; the
// emptiness of the text, not the 0, is what GetResult goes by.
void ACD_SyAt::Preset(const double* value) {
  if (value) {
    m_text = whole(*value);
    m_thickness = *value;
  } else {
    m_text = "";
    m_thickness = 0;
  }
}

// With an empty text it returns false and leaves out untouched.
bool ACD_SyAt::GetResult(double* out) const {
  if (m_text.IsEmpty()) return false;
  *out = m_thickness;
  return true;
}

BOOL ACD_SyAt::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  // The low word of the range is the upper limit, so this is 1 to 999.
  if (HWND spin = CtlHwnd(IDC_SYAT_SPIN)) ::SendMessageA(spin, UDM_SETRANGE, 0, MAKELONG(999, 1));
  SetCtlText(IDC_SYAT_VALUE, m_text.GetString());
  SetFocusCtl(IDC_SYAT_VALUE);
  SetEditSel(IDC_SYAT_VALUE, 0, -1);
  // FALSE keeps the focus set above; TRUE would let the dialog manager move it.
  return FALSE;
}

// The edit is exchanged as text so that it can be empty. The range check applies to m_thickness,
// which therefore has to be set from the text before UpdateData(TRUE) is called.
void ACD_SyAt::DoDataExchange(CDataExchange* pDX) {
  ADL_CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_SYAT_VALUE, m_text);
  if (pDX->m_bSaveAndValidate) DDV_MinMaxDouble(pDX, m_thickness, kLo, kHi);
}

bool ACD_SyAt::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id == IDC_SYAT_VALUE && code == EN_CHANGE) {
    const std::string t = CtlText(IDC_SYAT_VALUE);
    m_text = t.c_str();
    // While the edit is empty the last number is kept.
    if (!t.empty()) m_thickness = std::atof(t.c_str());
    return false;
  }
  if (id == IDC_SYAT_VALUE && code == EN_KILLFOCUS) {
    const std::string t = CtlText(IDC_SYAT_VALUE);
    if (!t.empty()) m_thickness = std::clamp(std::atof(t.c_str()), kLo, kHi);
    return false;
  }
  if (id == IDC_SYAT_SPIN && code == ADL_UDN_DELTAPOS) {
    // A value out of range stops the step, and the notification still counts as handled.
    if (!UpdateData(TRUE)) return true;
    // The up arrow adds 1, the down arrow takes 1 off, within 1 to 999.
    m_thickness = static_cast<int>(arg) > 0 ? std::min(m_thickness + 1, kHi) : std::max(m_thickness - 1, kLo);
    m_text = whole(m_thickness);
    SetCtlText(IDC_SYAT_VALUE, m_text.GetString());
    return true;
  }
  if (id == IDC_SYAT_TAKE && code == BN_CLICKED) {
    // Closes with IDOK but without the checks of OnOK; the flag tells this exit apart from a plain
    // OK.
    m_bTakeOver = 1;
    EndDialog(IDOK);
    return true;
  }
  return false;
}

void ACD_SyAt::OnOK() {
  m_text = CtlText(IDC_SYAT_VALUE).c_str();
  if (m_text.IsEmpty()) {
    // 0 lies below the lower limit, so the exchange reports the range and the dialog stays open.
    m_thickness = 0;
    UpdateData(TRUE);   // shows the range
    return;
  }
  // The number is read again from the text, so the check in UpdateData judges what the edit shows.
  // The dialog closes only when it passes.
  m_thickness = std::atof(m_text.GetString());
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}
