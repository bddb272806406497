// The offset dimension settings dialog (see ACD_CDimSetDlg.h).
#include "ACD_CDimSetDlg.h"

#include "zgb_offsetdim.h"

namespace {
using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {IDC_DIMSET_GROUP, K::Group, "部品・部材削除：", 7, 7, 120, 30, false, nullptr, false},
    {IDC_DIMSET_DELETE, K::Check, "寸法線を削除(&D)", 17, 19, 90, 10, false, nullptr, false},
    {IDOK, K::Button, "OK", 7, 44, 36, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "キャンセル", 49, 44, 36, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 91, 44, 36, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_DIMSET_TEMPLATE, "寄寸法設定", 134, 64, "ＭＳ Ｐゴシック", 9, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};
}  // namespace

ACD_CDimSetDlg::ACD_CDimSetDlg(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent) {}

// The box is set from the switch each time the dialog opens, and a nonzero value of any kind shows
// as checked.
BOOL ACD_CDimSetDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  CheckCtl(IDC_DIMSET_DELETE, zgbGetOffsetDimDelete() != 0 ? 1 : 0);
  return TRUE;
}

void ACD_CDimSetDlg::OnOK() {
  // The box is read and the switch stored before the base class ends the dialog. The switch is
  // always written as exactly 1 or 0, whatever nonzero value it held before; Cancel does not come
  // through here.
  zgbSetOffsetDimDelete(IsCtlChecked(IDC_DIMSET_DELETE) ? 1 : 0);
  ADL_CDialog::OnOK();
}
