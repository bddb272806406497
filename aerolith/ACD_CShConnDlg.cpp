// The inter-sheet connection dialogs (see ACD_CShConnDlg.h).
#include "ACD_CShConnDlg.h"

#include "framekit.h"

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kChgControls[] = {
    {IDC_SHCONN_DISCONNECT, K::Radio, "シート間接続している部材・機器器具の接続を外す", 10, 10, 220, 12, false, nullptr, false},
    {IDC_SHCONN_CONNECT, K::Radio, "シート間接続できる部材・機器器具を接続する", 10, 26, 220, 12, false, nullptr, false},
    {IDOK, K::Button, "OK", 240, 6, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "キャンセル", 240, 24, 50, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 240, 42, 50, 14, false, nullptr, false},
};
// The control count is worked out from the array, so rows can be added or removed above without
// keeping a number in step.
const ADL_DlgTemplate kChgTemplate = {ACD_SHCONN_CHG_TEMPLATE, "シート間接続付加", 296, 62, "ＭＳ Ｐゴシック", 9,
                                      kChgControls, static_cast<int>(sizeof(kChgControls) / sizeof(kChgControls[0]))};

const ADL_CtlDef kSetControls[] = {
    {IDC_SHCONN_OFF, K::Radio, "部材・機器器具をシート間接続しない", 10, 10, 240, 12, false, nullptr, false},
    {IDC_SHCONN_EDITED, K::Radio, "編集シートの部材・機器同士を接続する", 10, 26, 240, 12, true, nullptr, false},
    {IDC_SHCONN_ON, K::Radio, "部材・機器器具をシート間接続する", 10, 42, 240, 12, false, nullptr, false},
    {IDC_SHCONN_ALL, K::Radio, "すべて(編集・表示・非表示)のシートの部材・機器同士を接続する", 10, 58, 240, 12, true,
     nullptr, false},
    {IDOK, K::Button, "OK", 260, 6, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "キャンセル", 260, 24, 50, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 260, 42, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kSetTemplate = {ACD_SHCONN_SET_TEMPLATE, "シート間接続設定", 316, 78, "ＭＳ Ｐゴシック", 9,
                                      kSetControls, static_cast<int>(sizeof(kSetControls) / sizeof(kSetControls[0]))};

}  // namespace

ACD_CShConnChgDlg::ACD_CShConnChgDlg(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kChgTemplate, parent) {}

BOOL ACD_CShConnChgDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  // The ids 3916 and 3917 are the two ends of the radio range. A choice other than
  // IDC_SHCONN_CONNECT, whatever its value, starts as disconnect.
  CheckRadio(IDC_SHCONN_DISCONNECT, IDC_SHCONN_CONNECT, m_choice == IDC_SHCONN_CONNECT ? IDC_SHCONN_CONNECT : IDC_SHCONN_DISCONNECT);
  return TRUE;
}

void ACD_CShConnChgDlg::OnOK() {
  // The choice is written on OK alone, so after a cancel the member still holds what the caller
  // put in.
  m_choice = IsCtlChecked(IDC_SHCONN_CONNECT) ? IDC_SHCONN_CONNECT : IDC_SHCONN_DISCONNECT;
  EndDialog(IDOK);
}

ACD_CShConnSetDlg::ACD_CShConnSetDlg(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kSetTemplate, parent) {}

BOOL ACD_CShConnSetDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  // The radio ids follow the setting's order from 3912, so setting 2 gives 3912 + 2 = 3914. A
  // value outside 0 to 3, such as 7, shows as "do not connect"; renumbering the ids would break
  // this sum and the loop that disables them.
  const int id = m_setting >= 1 && m_setting <= 3 ? IDC_SHCONN_OFF + m_setting : IDC_SHCONN_OFF;
  CheckRadio(IDC_SHCONN_OFF, IDC_SHCONN_ALL, id);
  // Locked settings cannot be changed here.
  if (BGB_sCSys.settingsLock != 0)
    for (int r = IDC_SHCONN_OFF; r <= IDC_SHCONN_ALL; ++r) EnableCtl(r, false);
  return TRUE;
}

void ACD_CShConnSetDlg::OnOK() {
  // No radio checked counts as 0, the same as the "do not connect" radio. Disabled radios keep
  // their check, so OK under locked settings gives back the setting that was shown.
  m_setting = IsCtlChecked(IDC_SHCONN_EDITED) ? 1 : IsCtlChecked(IDC_SHCONN_ON) ? 2 : IsCtlChecked(IDC_SHCONN_ALL) ? 3 : 0;
  EndDialog(IDOK);
}

// A const at namespace scope is local to its file by default; the extern declaration in the
// included header is what lets other files link to this text.
const char acdShConnOffWarning[] =
    "「シート間接続設定」が「部材・機器器具をシート間接続しない」に変更されました。\n"
    "\n"
    "部材・機器器具を編集した時にシート間接続が外れる可能性がありますので、ご注意をお願いいたします。";
