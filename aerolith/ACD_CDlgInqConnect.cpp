// The dialog "接続離れの措置" (see ACD_CDlgInqConnect.h).
#include "ACD_CDlgInqConnect.h"

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {-1, K::Static, "接続の離れが発生しました。\nどのように措置を行いますか？", 7, 7, 112, 20, false, nullptr, false},
    {IDC_INQCONNECT_KEEP_POSITION, K::Button, "配置位置を保持する(&P)", 7, 32, 112, 14, false, nullptr, false},
    {IDC_INQCONNECT_KEEP_CONNECTION, K::Button, "接続状態を保持する(&C)", 7, 50, 112, 14, false, nullptr, false},
    {IDC_INQCONNECT_APPLY_ALL, K::Check, "これ以降にも適用する(&A)", 7, 68, 112, 10, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 69, 84, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_INQCONNECT_TEMPLATE, "接続離れの措置", 126, 103, "ＭＳ Ｐゴシック", 10,
                                   kControls, static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

}  // namespace

ACD_CDlgInqConnect::ACD_CDlgInqConnect(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent) {}

// m_answer works in both directions: on entry its bits say how to present the question, and Answer
// later overwrites it with the reply. It must therefore be set before the dialog opens.
BOOL ACD_CDlgInqConnect::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  if (m_answer & ACD_GAP_NO_APPLY_ALL) ShowCtl(IDC_INQCONNECT_APPLY_ALL, false);
  if (m_answer & ACD_GAP_APPLY_ALL) CheckCtl(IDC_INQCONNECT_APPLY_ALL, 1);
  if (m_answer & ACD_GAP_KEEP_CONNECTION) SetFocusCtl(IDC_INQCONNECT_KEEP_CONNECTION);
  return TRUE;
}

// The assignment drops the bits passed in, so the reply holds only the choice and, if ticked, the
// apply-all bit. The same value goes to m_answer and to EndDialog.
void ACD_CDlgInqConnect::Answer(int32_t choice) {
  m_answer = choice;
  // The visibility test matters when both entry bits are set: the box is then ticked but hidden,
  // and must not count.
  if (IsCtlVisible(IDC_INQCONNECT_APPLY_ALL) && IsCtlChecked(IDC_INQCONNECT_APPLY_ALL)) m_answer |= ACD_GAP_APPLY_ALL;
  EndDialog(m_answer);
}

void ACD_CDlgInqConnect::OnKeepPosition() { Answer(ACD_GAP_KEEP_POSITION); }

void ACD_CDlgInqConnect::OnKeepConnection() { Answer(ACD_GAP_KEEP_CONNECTION); }

bool ACD_CDlgInqConnect::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == BN_CLICKED && id == IDC_INQCONNECT_KEEP_POSITION) {
    OnKeepPosition();
    return true;
  }
  if (code == BN_CLICKED && id == IDC_INQCONNECT_KEEP_CONNECTION) {
    OnKeepConnection();
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

// Cancelling counts as an answer: the position is kept, and a ticked apply-all box is honoured as
// with the button.
void ACD_CDlgInqConnect::OnCancel() { OnKeepPosition(); }
