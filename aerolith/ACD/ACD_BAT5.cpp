// The placement-trigger dialog (see ACD_BAT5.h).
#include "ACD_BAT5.h"

#include "framekit.h"
#include "ventui.h"

namespace {
using K = ADL_CtlKind;
// Lets the user choose, with two radio buttons, which click adds an annotation.
// acdBatcPlaceSetDialog copies the flag from the system record into the dialog, runs it and stores
// the result unless it was cancelled, so the dialog class itself works only on its own field.
const ADL_CtlDef kBat5Controls[] = {
    {IDC_BAT5_CTRL_CLICK, K::Radio, "部材をCtrl+左クリックした場合に傍記を追加する", 7, 7, 172, 10, false, nullptr, false},
    {IDC_BAT5_CLICK, K::Radio, "部材を左クリックした場合に傍記を追加する", 7, 27, 172, 10, false, nullptr, false},
    {IDOK, K::Button, "OK", 183, 5, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 183, 22, 50, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 183, 39, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kBat5Template = {ACD_BAT5_TEMPLATE, "手動配置と用途種別配置の設定", 240, 61, "ＭＳ Ｐゴシック", 9,
                                       kBat5Controls, static_cast<int>(sizeof(kBat5Controls) / sizeof(kBat5Controls[0]))};
}  // namespace

ACD_BAT5::ACD_BAT5(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kBat5Template, parent) {}

BOOL ACD_BAT5::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  // Any value other than 1 selects the plain click, and OnOK then returns it as 0.
  CheckRadio(IDC_BAT5_CTRL_CLICK, IDC_BAT5_CLICK, trigger == 1 ? IDC_BAT5_CTRL_CLICK : IDC_BAT5_CLICK);
  return TRUE;
}

void ACD_BAT5::OnOK() {
  trigger = IsCtlChecked(IDC_BAT5_CTRL_CLICK) ? 1 : 0;
  ADL_CDialog::OnOK();
}

int acdBatcPlaceSetDialog() {
  ACD_BAT5 dlg(bwndGetMainFrame(nullptr));
  dlg.trigger = AGB_sCSys.placementTrigger;
  if (dlg.DoModal() != IDCANCEL) AGB_sCSys.placementTrigger = dlg.trigger;
  // The answer is 1 after a cancel too, so it does not tell whether the setting changed.
  return 1;
}
