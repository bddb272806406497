// The overwrite question of the maker data import (see ACD_OvWt.h).
#include "ACD_OvWt.h"

#include "ACC_SourceInfo.h"

ACMD_SOURCE_INFO(".\\ACD_OvWt");

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kOverControls[] = {
    {IDC_OVERWRITE_TEXT, K::Static, "", 6, 6, 200, 10, false, nullptr, false},
    {-1, K::Static, "この部品は既に存在しています。上書きしますか？", 6, 20, 200, 10, false, nullptr, false},
    {IDOK, K::Button, "上書きする(&O)", 6, 36, 48, 14, false, nullptr, false},
    {IDC_OVERWRITE_ALL, K::Button, "全て上書き(&A)", 58, 36, 48, 14, false, nullptr, false},
    {IDC_OVERWRITE_NONE, K::Button, "上書きしない(&N)", 110, 36, 48, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "処理中止(&E)", 162, 36, 48, 14, false, nullptr, false},
};
const ADL_DlgTemplate kOverTemplate = {ACD_OVERWRITE_TEMPLATE, "部品の上書き", 216, 56, "ＭＳ Ｐゴシック", 9,
                                       kOverControls, int(sizeof(kOverControls) / sizeof(kOverControls[0]))};

}  // namespace

ACD_COverWrite::ACD_COverWrite(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kOverTemplate, parent) {}

BOOL ACD_COverWrite::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  SetCtlText(IDC_OVERWRITE_TEXT, m_text.str());
  return TRUE;
}

void ACD_COverWrite::OnOK() {
  m_answer = 1;
  EndDialog(IDOK);
}

void ACD_COverWrite::OnCancel() {
  m_answer = 2;
  EndDialog(IDCANCEL);
}

bool ACD_COverWrite::OnCtlNotify(int id, int code, intptr_t arg) {
  if ((id == IDC_OVERWRITE_ALL || id == IDC_OVERWRITE_NONE) && code == BN_CLICKED) {
    m_answer = id == IDC_OVERWRITE_ALL ? 0 : 3;
    EndDialog(IDOK);
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}
