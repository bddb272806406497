// The hide-width dialog of the usage symbols (see ACD_BatdHideSpc.h).
#include "ACD_BatdHideSpc.h"

#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <string>

#include "ACD/ACMDBATD.h"
#include "bclb_wordcheck.h"
#include "codekit.h"
#include "lschk.h"
#include "zgb_bokistr.h"

namespace {
using K = ADL_CtlKind;
// The two radio buttons must stay neighbours with FIXED first, because OnInitDialog passes them to
// CheckRadio as a range.
const ADL_CtlDef kControls[] = {
    {-1, K::Group, "用途記号で部材を隠線する(&H)：", 7, 7, 180, 52, false, nullptr, false},
    {IDC_BATDHIDE_FIXED, K::Radio, "前後の隠線幅を固定(ｽﾍﾟｰｽ１文字分)", 15, 19, 160, 10, false, nullptr, false},
    {IDC_BATDHIDE_SET, K::Radio, "前後の隠線幅を設定", 15, 31, 90, 10, false, nullptr, false},
    {IDC_BATDHIDE_LABEL, K::Static, "前後の隠線幅(&W)：", 25, 45, 62, 8, false, nullptr, false},
    {IDC_BATDHIDE_WIDTH, K::Edit, "", 90, 43, 40, 12, false, nullptr, false},
    {IDC_BATDHIDE_SPIN, K::Spin, "", 130, 43, 10, 12, false, nullptr, false},
    {IDOK, K::Button, "OK", 7, 66, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 63, 66, 50, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 119, 66, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate{ACD_BATDHIDESPC_TEMPLATE, "単線用途記号隠線幅整理", 194, 86, "ＭＳ Ｐゴシック", 9, kControls,
                                static_cast<int>(std::size(kControls))};

// Both the opening text and the spun values pass through here, so the edit shows one format
// throughout.
std::string widthText(double v) {
  CString t;
  acdFormatRounded(t, v);
  return t.str();
}
}  // namespace

ACD_CBatdHidespcChgDlg::ACD_CBatdHidespcChgDlg(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent) {}

void ACD_CBatdHidespcChgDlg::enableWidth(bool on) {
  for (int id : std::initializer_list<int>{IDC_BATDHIDE_LABEL, IDC_BATDHIDE_WIDTH, IDC_BATDHIDE_SPIN}) EnableCtl(id, on);
}

BOOL ACD_CBatdHidespcChgDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  ::SendMessageA(CtlHwnd(IDC_BATDHIDE_SPIN), UDM_SETRANGE32, 0, 100);
  EnableCtl(IDC_BATDHIDE_FIXED, true);
  EnableCtl(IDC_BATDHIDE_SET, true);
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  const ZGB_CBoki_String_Attr strings(static_cast<const ZGB_CShoki*>(zum ? ZGB_sCSys.GetShoki(zum) : nullptr));
  const uint8_t mode = strings.GetHideSpcMode();
  // Any mode other than 1 counts as a width of the user's own, here and in the choice of the radio
  // button below.
  enableWidth(mode != 1);
  CheckRadio(IDC_BATDHIDE_FIXED, IDC_BATDHIDE_SET, mode == 1 ? IDC_BATDHIDE_FIXED : IDC_BATDHIDE_SET);
  const std::string text = widthText(strings.GetHideSpc());
  SetCtlText(IDC_BATDHIDE_WIDTH, text);
  // Read back from the text and not from the settings, so that the start width equals the rounded
  // number the user sees.
  width = startWidth = std::atof(text.c_str());
  return TRUE;
}

bool ACD_CBatdHidespcChgDlg::OnCtlNotify(int id, int code, intptr_t arg) {
  if ((id == IDC_BATDHIDE_FIXED || id == IDC_BATDHIDE_SET) && code == BN_CLICKED) {
    enableWidth(id == IDC_BATDHIDE_SET);
    return true;
  }
  if (id == IDC_BATDHIDE_SPIN && code == ADL_UDN_DELTAPOS) {
    const std::string t = CtlText(IDC_BATDHIDE_WIDTH);
    // An emptied edit has no number to step from, so the first click on the spin brings back the
    // width shown at opening.
    if (t.empty()) {
      SetCtlText(IDC_BATDHIDE_WIDTH, widthText(startWidth));
      return true;
    }
    double v = bclbCheckWordSpin(t.c_str(), static_cast<int>(arg), 0.5);
    // Stepping down stops at 0. The upper limit is not held here but checked by DoDataExchange on
    // OK.
    if (v < 0) v = 0;
    SetCtlText(IDC_BATDHIDE_WIDTH, widthText(v));
    width = v;
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

// The width must be a number not below 0 (up to the spin's 100), also while its edit is disabled.
void ACD_CBatdHidespcChgDlg::DoDataExchange(CDataExchange* pDX) {
  ADL_CDialog::DoDataExchange(pDX);
  // Loading writes nothing, as OnInitDialog fills the edit itself. On saving, v serves the check
  // only; OnOK reads the width again.
  if (!pDX->m_bSaveAndValidate) return;
  double v = 0;
  DDX_Text(pDX, IDC_BATDHIDE_WIDTH, v);
  DDV_MinMaxDouble(pDX, v, 0, 100);
}

void ACD_CBatdHidespcChgDlg::OnOK() {
  // a width that is negative or no length keeps the dialog open (the check tells the user)
  const std::string typed = CtlText(IDC_BATDHIDE_WIDTH);
  // These checks come before UpdateData, so a text that fails them goes back to the edit without
  // reaching the range check.
  if (!bclbCheckWordMinus(typed.c_str()) || !bclbCheckWordValue(typed.c_str())) {
    SetFocusCtl(IDC_BATDHIDE_WIDTH);
    return;
  }
  if (!UpdateData(TRUE)) return;
  if (IsCtlChecked(IDC_BATDHIDE_FIXED) == 1) hideMode = 1;
  else if (IsCtlChecked(IDC_BATDHIDE_SET) == 1) hideMode = 0;
  // Typed text has not reached width before this point, since only the spin updates it. The width
  // is stored in both modes, and before the base class closes the dialog.
  width = bdlRoundDouble(std::atof(CtlText(IDC_BATDHIDE_WIDTH).c_str()), 4);
  ADL_CDialog::OnOK();
}
