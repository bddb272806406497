// The insulation thickness method dialog.
#include "ACD_KadaiRoute_GetHoon.h"

#include <string>

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kHoonControls[] = {
    {IDC_HOON_USAGE, K::Radio, "用途設定の保温厚を考慮する", 8, 8, 140, 12, false, nullptr, false},
    {IDC_HOON_FIXED, K::Radio, "保温厚", 8, 24, 40, 12, false, nullptr, false},
    {IDC_HOON_THICKNESS, K::Edit, "", 50, 22, 30, 13, false, nullptr, false},
    {-1, K::Static, "mmを考慮する", 84, 24, 60, 10, false, nullptr, false},
    {IDC_HOON_NONE, K::Radio, "保温厚を考慮しない", 8, 40, 140, 12, false, nullptr, false},
    {IDOK, K::Button, "OK", 8, 60, 40, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 56, 60, 40, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 104, 60, 44, 14, false, nullptr, false},
};

const ADL_DlgTemplate kHoonTemplate = {
    ACD_HOON_TEMPLATE, "保温厚取得方法設定", 155, 81, "ＭＳ Ｐゴシック", 10, kHoonControls,
    static_cast<int>(sizeof(kHoonControls) / sizeof(kHoonControls[0]))};

}  // namespace

ACD_KadaiRoute_GetHoon::ACD_KadaiRoute_GetHoon(HWND parent)
    : ADL_CDialog("aerolith.DLL", 0, &kHoonTemplate, parent) {}

ACD_KadaiRoute_GetHoon::~ACD_KadaiRoute_GetHoon() = default;

// An unset method (-1) opens as 0 and an unset thickness as 0. The edit box is enabled only for
// method 1, and a method above 2 leaves the radio buttons unchecked.
bool ACD_KadaiRoute_GetHoon::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  if (method < 0) method = 0;
  if (thickness < 0) thickness = 0;
  SetCtlText(IDC_HOON_THICKNESS, std::to_string(thickness));
  // The three radio ids are consecutive in method order, so adding the method gives the button:
  // method 1 checks 3845 + 1 = 3846. Renumbering one of them breaks this line and OnCtlNotify.
  if (method <= 2) CheckRadio(IDC_HOON_USAGE, IDC_HOON_NONE, IDC_HOON_USAGE + method);
  EnableCtl(IDC_HOON_THICKNESS, method == 1);
  return true;
}

// Takes only clicks on the three radio buttons; false leaves OK, cancel and the rest unhandled
// here.
bool ACD_KadaiRoute_GetHoon::OnCtlNotify(int id, int code, intptr_t) {
  if (code != BN_CLICKED || id < IDC_HOON_USAGE || id > IDC_HOON_NONE) return false;
  method = id - IDC_HOON_USAGE;
  EnableCtl(IDC_HOON_THICKNESS, method == 1);
  return true;
}

void ACD_KadaiRoute_GetHoon::DoDataExchange(ADL_CDataExchange* dx) {
  ADL_CDialog::DoDataExchange(dx);
  // For methods 0 and 2 the edit box is not exchanged, so thickness keeps its value and its text
  // cannot fail the 0 to 9999 range test.
  if (method != 1) return;
  ADL_DDX_Text(dx, IDC_HOON_THICKNESS, thickness);
  ADL_DDV_MinMaxInt(dx, IDC_HOON_THICKNESS, thickness, 0, 9999);
}
