// The member conversion settings dialog (see ACD_ImpS.h).
#include "ACD_ImpS.h"

namespace {

using K = ADL_CtlKind;
// Lays out the dialog as a table of controls and ties the radio group to m_nChoice and the check
// box to m_nCheck. DoDataExchange carries both values in either direction, and OnInitDialog
// triggers the first transfer to the controls.
const ADL_CtlDef kControls[] = {
    {-1, K::Group, "部材変換方法", 7, 4, 180, 50, false, nullptr, false},
    {IDC_IMPS_ALL_COMPOSITE, K::Radio, "部材は全て複合図形に変換(&1)", 14, 16, 160, 10, false, nullptr, false},
    {IDC_IMPS_MEMBERS, K::Radio, "変換可能な部材はRILL部材に変換(&2)", 14, 28, 160, 10, false, nullptr, false},
    {IDC_IMPS_ASK, K::Radio, "読込時に選択する(&3)", 14, 40, 160, 10, false, nullptr, false},
    {-1, K::Group, "配管用途変換方法", 7, 58, 180, 24, false, nullptr, false},
    {IDC_IMPS_PIPE_ORDER, K::Check, "Check", 14, 68, 160, 10, false, nullptr, false},
    {IDOK, K::Button, "OK", 194, 6, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 194, 23, 50, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 194, 40, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_IMPS_TEMPLATE, "Ambrel図面読込時の部材変換設定", 250, 88, "ＭＳ Ｐゴシック", 9,
                                   kControls, static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

}  // namespace

ACD_CImpSet::ACD_CImpSet(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent) {}

BOOL ACD_CImpSet::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  // The table gives this box only the text "Check"; its real caption is set here.
  SetCtlText(IDC_IMPS_PIPE_ORDER, "管３・管２・管１の順に設定する(&Y)");
  UpdateData(FALSE);
  return TRUE;
}

void ACD_CImpSet::DoDataExchange(CDataExchange* pDX) {
  ADL_CDialog::DoDataExchange(pDX);
  // The value counts from the first radio of the group, so 1094 gives 1; with -1 no radio is
  // checked.
  DDX_Radio(pDX, IDC_IMPS_ALL_COMPOSITE, m_nChoice);
  DDX_Check(pDX, IDC_IMPS_PIPE_ORDER, m_nCheck);
}
