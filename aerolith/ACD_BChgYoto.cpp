// The use-selection bar (see ACD_BChgYoto.h).
#include "ACD_BChgYoto.h"

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {-1, K::Group, "選択対象用途設定", 2, 2, 120, 36, false, nullptr, false},
    {IDC_BCHG_YOTO_ALL, K::Radio, "全用途", 8, 12, 50, 10, false, nullptr, false},
    {IDC_BCHG_YOTO_REFERENCE, K::Radio, "基準部材用途", 8, 24, 70, 10, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_BCHG_YOTO_TEMPLATE, nullptr, 126, 40, "ＭＳ Ｐゴシック", 9, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

}  // namespace

ACD_CBChgYotoDlg::ACD_CBChgYotoDlg() : ADL_CDialog("aerolith.DLL", 1, &kTemplate, nullptr) {}

void ACD_CBChgYotoDlg::DoDataExchange(CDataExchange* pDX) {
  ADL_CDialog::DoDataExchange(pDX);
  int choice = m_nChoice;
  DDX_Radio(pDX, IDC_BCHG_YOTO_ALL, choice);
  m_nChoice = choice;
}
