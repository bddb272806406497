// The sleeve placement panel (see ACD_SlbIDlg.h).
#include "ACD_SlbIDlg.h"

#include "ACD_CDrawSheet.h"
#include "framekit.h"

#include <cstdlib>
#include <string>

namespace {

using K = ADL_CtlKind;
// The panel uses the control ids of the sheet pages, which lets ACD_CSlbChoice drive both. The W
// and A edits share one place, as do the two unit texts, and Refresh decides which of them is
// visible.
const ADL_CtlDef kControls[] = {
    {-1, K::Static, "形状", 4, 4, 24, 10, false, nullptr, false},
    {IDC_SLBA_SHAPE, K::ComboList, "", 30, 2, 36, 60, false, nullptr, false},
    {-1, K::Static, "分類", 72, 4, 24, 10, false, nullptr, false},
    {IDC_SLBA_CLASS, K::ComboList, "", 98, 2, 120, 80, false, nullptr, false},
    {IDC_SLBA_FOLLOW, K::Check, "直管サイズに依存", 224, 4, 80, 10, false, nullptr, false},
    {1042, K::Static, "W：", 310, 4, 14, 10, false, nullptr, false},
    {IDC_SLBA_W, K::Edit, "", 326, 2, 32, 12, false, nullptr, true},
    {IDC_SLBA_W_SPIN, K::Spin, "", 358, 2, 8, 12, false, nullptr, false},
    {3665, K::Static, "Ａ：", 310, 4, 14, 10, true, nullptr, false},
    {IDC_SLBA_A, K::Edit, "", 326, 2, 32, 12, true, nullptr, true},
    {IDC_SLBA_A_SPIN, K::Spin, "", 358, 2, 8, 12, true, nullptr, false},
    {1043, K::Static, "H：", 366, 4, 14, 10, false, nullptr, false},
    {IDC_SLBA_H, K::Edit, "", 382, 2, 32, 12, false, nullptr, true},
    {IDC_SLBA_H_SPIN, K::Spin, "", 414, 2, 8, 12, false, nullptr, false},
    {-1, K::Static, "ふかし", 424, 4, 26, 10, false, nullptr, false},
    {IDC_SLBA_CLEARANCE, K::Edit, "", 452, 2, 26, 12, false, nullptr, true},
    {IDC_SLBI_CLEARANCE_SPIN, K::Spin, "", 478, 2, 10, 12, false, nullptr, false},
    {IDC_SLBA_UNIT, K::Static, "[mm]", 490, 4, 40, 10, false, nullptr, false},
    {IDC_SLBA_SIZEUP, K::Static, "ｻｲｽﾞｱｯﾌﾟ", 490, 4, 40, 10, true, nullptr, false},
    {IDC_SLBA_ANNOTATE, K::Check, "傍記付加", 534, 4, 50, 10, false, nullptr, false},
    {IDC_SLBI_SETTINGS, K::Button, "設定...", 588, 2, 36, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 626, 2, 40, 14, false, nullptr, false},
    {IDC_SLBA_PICTURE, K::Static, "", 670, 0, 18, 18, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_SLBI_TEMPLATE, nullptr, 690, 18, "ＭＳ Ｐゴシック", 9, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

}  // namespace

ACD_SlbIDlg::ACD_SlbIDlg() : ADL_CDialog("aerolith.DLL", 1, &kTemplate, nullptr) {}

// The limits are tested before the step, so the result stays in range even for a typed value
// outside it. In millimetres 394 steps up to 399 and 397 to 400, while 5 steps down to 0 and 6 to
// 1. In size-up steps 99 goes up to 100, and 150 comes down to 100.
int32_t ACD_SlbIDlg::SpinClearance(int32_t v, int delta, bool sizeUp) {
  if (sizeUp) {
    if (delta < 0) return v > 98 ? 100 : v + 1;
    return v < 2 ? 0 : v > 100 ? 100 : v - 1;
  }
  if (delta < 0) return v > 394 ? 400 : v + 5;
  return v <= 5 ? 0 : v > 400 ? 400 : v - 5;
}

// The base call comes first because Init works on the controls. FromSpec has to be called before
// this for its values to be shown.
BOOL ACD_SlbIDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  choice.Init(*this);
  return TRUE;
}

void ACD_SlbIDlg::DoDataExchange(CDataExchange* pDX) { choice.Exchange(pDX); }

// The panel handles its own clearance spin and settings button, then offers the rest to the shared
// choice and last to the base class.
bool ACD_SlbIDlg::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id == IDC_SLBI_CLEARANCE_SPIN && code == ADL_UDN_DELTAPOS) {
    // Steps from the text shown, so a typed clearance is the starting point.
    const int32_t v = std::atoi(CtlText(IDC_SLBA_CLEARANCE).c_str());
    // Goes straight into the choice, without the detour through xClearance and TakeSizes, so
    // ToSpec gives the stepped value at once.
    choice.clearance = SpinClearance(v, static_cast<int>(arg), choice.SizeUpClass());
    SetCtlText(IDC_SLBA_CLEARANCE, std::to_string(choice.clearance));
    return true;
  }
  if (id == IDC_SLBI_SETTINGS && code == BN_CLICKED) {
    // The drawing settings at their sleeve page; then the class's clearance is shown again and
    // the host gets its guidance back.
    acdOpenDrawSheet(5, 0, 0, 0, nullptr);
    // Refresh takes the clearance from the table, so the table must be read again first. A
    // clearance set by hand is replaced by the drawing's value.
    choice.LoadTable();
    choice.Refresh(*this);
    bguiChg(guidance);
    return true;
  }
  return choice.Notify(*this, id, code, arg) || ADL_CDialog::OnCtlNotify(id, code, arg);
}
