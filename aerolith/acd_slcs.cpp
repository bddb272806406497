// The level-setting dialog of "slchang" step 501 (see acd_slcs.h).
#include "acd_slcs.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ACD/acmdslch_ref.h"
#include "acd_slch.h"

namespace {

using K = ADL_CtlKind;

// Several rows share one place on the dialog: the ＦＬ and 移動量 buttons, the level-step label, the UP
// and DOWN radios over the value edit, and the レベル取得 and 移動量取得 buttons. ShowEntry picks which of
// them is visible, so a control moved here has to be moved with its partner.
const ADL_CtlDef kControls[] = {
    {IDC_SLCS_KIND, K::Static, "部材種", 4, 4, 50, 10, false, nullptr, false},
    {IDC_SLCS_FL, K::Button, "ＦＬ：", 4, 17, 34, 12, false, nullptr, false},
    {IDC_SLCS_MOVE, K::Button, "移動量：", 4, 17, 34, 12, false, nullptr, false},
    {IDC_SLCS_VALUE, K::Edit, nullptr, 40, 17, 50, 12, false, nullptr, false},
    {IDC_SLCS_STEP_LABEL, K::Static, "ＦＬ：", 4, 19, 34, 10, true, nullptr, false},
    {IDC_SLCS_UP, K::Radio, "UP", 40, 18, 24, 10, true, nullptr, false},
    {IDC_SLCS_DOWN, K::Radio, "DOWN", 66, 18, 30, 10, true, nullptr, false},
    {IDC_SLCS_FITTING, K::ComboList, nullptr, 96, 17, 50, 60, false, nullptr, false},
    {IDC_SLCS_BASE, K::ComboList, nullptr, 150, 17, 36, 60, false, nullptr, false},
    {IDC_SLCS_BOKI, K::Check, "傍記を表示", 60, 4, 52, 10, false, nullptr, false},
    {IDC_SLCS_PRIORITY, K::Check, "指示位置優先", 116, 4, 60, 10, false, nullptr, false},
    {IDC_SLCS_RISE_POS, K::Check, "立上り・立下り位置指定", 180, 4, 100, 10, false, nullptr, false},
    {IDOK, K::Button, "OK", 4, 36, 30, 13, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 36, 36, 30, 13, false, nullptr, false},
    {IDC_SLCS_BS, K::Button, "BS", 68, 36, 24, 13, false, nullptr, false},
    {IDC_SLCS_LEVEL_GET, K::Button, "レベル取得", 190, 17, 46, 13, false, nullptr, false},
    {IDC_SLCS_MOVE_GET, K::Button, "移動量取得", 190, 17, 46, 13, false, nullptr, false},
    {IDC_SLCS_REF_POINT, K::Button, "基準点指定", 240, 17, 46, 13, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ", 262, 36, 30, 13, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_SLCHG_SET_TEMPLATE, nullptr, 299, 55, "ＭＳ Ｐゴシック", 10, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

// Rounds by way of the printed text, so the number kept equals the number the edit displays:
// 12.3456 with "%.3f" becomes "12.346" and then 12.346.
double rounded(double v, const char* fmt) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, v);
  return std::atof(buf);
}
std::string shown(double v, const char* fmt) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, v);
  return buf;
}

}  // namespace

ACD_SLCHG_SET::ACD_SLCHG_SET(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent) {}

// Rectangular ducts and sleeves choose their base; a round-duct run only when it offers one.
bool ACD_SLCHG_SET::HasBase() const {
  return kindCode == 0x0000 || kindCode == 0x4000 || (kindCode == 0x1000 && roundBase);
}

BOOL ACD_SLCHG_SET::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  // The position of an item is its fitting code, because OnOK stores the selected index as it
  // stands. A new fitting therefore belongs at the end of the list.
  ComboReset(IDC_SLCS_FITTING);
  for (const char* t : {"９０返し", "４５返し"}) ComboAdd(IDC_SLCS_FITTING, t);
  int help = 4184;
  // kindCode is a signed 16-bit field, so 0x8000 is held as -32768; without the cast to unsigned
  // it would not match its case label.
  switch (static_cast<uint16_t>(kindCode)) {
    case 0x1000: help = 4203; break;
    case 0x2000: help = 4204; break;
    case 0x3000: case 0x7000: case 0x8000: help = 4234; break;
    case 0x4000: help = 4512; break;
    case 0x5000: help = 4513; break;
    default: break;
  }
  // These two kinds offer four fittings, the others two, so the valid range of `fitting` depends
  // on the kind.
  if (kindCode == 0x0000 || kindCode == 0x4000)
    for (const char* t : {"Ｓカーブ", "梁巻き"}) ComboAdd(IDC_SLCS_FITTING, t);
  SetCtlText(IDC_SLCS_KIND, acdSlchKindText(kindCode));
  SetHelpId(help);
  ComboReset(IDC_SLCS_BASE);
  // The order follows the base codes: centre 0, top 1, bottom 2. baseCode is used directly as the
  // index below.
  for (const char* t : {"中心", "上端", "下端"}) ComboAdd(IDC_SLCS_BASE, t);
  ComboSetCurSel(IDC_SLCS_BASE, baseCode);
  ShowCtl(IDC_SLCS_BASE, HasBase());
  // A fitting kept from another kind may not exist here: code 3 on a round duct, whose list has
  // two items, falls back to 0.
  if (fitting >= ComboCount(IDC_SLCS_FITTING)) fitting = 0;
  ComboSetCurSel(IDC_SLCS_FITTING, fitting);
  CheckCtl(IDC_SLCS_BOKI, showBoki ? BST_CHECKED : BST_UNCHECKED);
  CheckCtl(IDC_SLCS_PRIORITY, pickPriority ? BST_CHECKED : BST_UNCHECKED);
  CheckCtl(IDC_SLCS_RISE_POS, risePosPick ? BST_CHECKED : BST_UNCHECKED);
  EnableCtl(IDC_SLCS_RISE_POS, risePosEnabled != 0);
  EnableCtl(IDC_SLCS_VALUE, valueEditable != 0);
  if (acdSlchLevelStepMode()) {
    // The level-step mode: the stretch moves one level step up or down.
    mode = 1;
    const double step = acdSlchLevelStep();
    // The sign carries the direction: a step of 100 gives 100 for UP and -100 for DOWN. This
    // branch returns early, so floorLevel stays as the step filled it.
    value = moveAmount = upDown ? -step : step;
    CheckRadio(IDC_SLCS_UP, IDC_SLCS_DOWN, upDown ? IDC_SLCS_DOWN : IDC_SLCS_UP);
    ShowEntry();
    return TRUE;
  }
  // `value` comes in as the floor level in both modes, so it has to be saved before the move
  // amount replaces it. With value 2500 and moveAmount 300, floorLevel becomes 2500 and value 300;
  // in the reverse order the 2500 would be lost.
  if (mode == 1) {
    floorLevel = value;
    value = moveAmount;
  } else {
    floorLevel = value;
  }
  ShowEntry();
  return TRUE;
}

// Brings the visible and enabled controls, the value text and the reference mark into line with
// `mode`. It reads the members, so callers set mode and value first.
void ACD_SLCHG_SET::ShowEntry() {
  if (acdSlchLevelStepMode()) {
    for (int id : {IDC_SLCS_STEP_LABEL, IDC_SLCS_UP, IDC_SLCS_DOWN}) ShowCtl(id, true);
    for (int id : {IDC_SLCS_FL, IDC_SLCS_MOVE, IDC_SLCS_VALUE, IDC_SLCS_MOVE_GET}) ShowCtl(id, false);
    ShowCtl(IDC_SLCS_LEVEL_GET, true);
    for (int id : {IDC_SLCS_LEVEL_GET, IDC_SLCS_REF_POINT, IDC_SLCS_BASE}) EnableCtl(id, false);
    return;
  }
  const bool move = mode == 1;
  ShowCtl(IDC_SLCS_FL, !move);
  ShowCtl(IDC_SLCS_MOVE, move);
  ShowCtl(IDC_SLCS_LEVEL_GET, !move);
  EnableCtl(IDC_SLCS_LEVEL_GET, !move);
  ShowCtl(IDC_SLCS_MOVE_GET, move);
  EnableCtl(IDC_SLCS_MOVE_GET, move);
  // The reference point serves floor-level entry, and just for a stretch whose refPointWord is 1.
  EnableCtl(IDC_SLCS_REF_POINT, !move && refPointWord == 1);
  EnableCtl(IDC_SLCS_BASE, !move);
  // A move amount shows three decimals, a floor level none, so 2500.4 appears as 2500.
  SetCtlText(IDC_SLCS_VALUE, shown(value, move ? "%.3f" : "%.0f"));
  if (move) DeleteMark(); else ShowMark();
}

void ACD_SLCHG_SET::ShowMark() {
  // m_mark holds a single handle; the old mark has to go before a new one overwrites it, or
  // nothing could delete it later.
  DeleteMark();
  if (refPointWord == 1) m_mark = acmdSlchShowRefMark(markZid, refPoint);
}

void ACD_SLCHG_SET::DeleteMark() { acdSlchTempDel(&m_mark); }

// The value is a number from -1000000 to 1000000; anything else is refused with its prompt.
void ACD_SLCHG_SET::DoDataExchange(CDataExchange* pDX) {
  // Data moves one way here, from the edit to m_typed. ShowEntry and OnBaseChange write the edit
  // themselves.
  if (!pDX->m_bSaveAndValidate) return;
  DDX_Text(pDX, IDC_SLCS_VALUE, m_typed);
  DDV_MinMaxDouble(pDX, m_typed, -1000000, 1000000);
}

// Reads and checks the edit, then stores the number in `value` and in the field of the current
// mode. On a refused value it returns false before a member is changed, and callers stop there.
bool ACD_SLCHG_SET::Exchange() {
  if (!UpdateData(TRUE)) return false;
  value = m_typed;
  if (mode == 1) moveAmount = value; else floorLevel = value;
  return true;
}

void ACD_SLCHG_SET::OnBaseChange() {
  // The mode tests come before Exchange, so a base change that has no effect does not raise a
  // range prompt either.
  if (mode == 1 || acdSlchLevelStepMode() || !Exchange()) return;
  const int16_t now = static_cast<int16_t>(ComboGetCurSel(IDC_SLCS_BASE));
  // A negative index means that nothing is selected.
  if (now < 0) return;
  // The value is brought back to the centre from the old base and out to the new one.
  value = value - acdSlchBaseOffset(baseCode, sizeH) + acdSlchBaseOffset(now, sizeH);
  // The old base is needed by the calculation above, so it is replaced afterwards. If the old base
  // has offset 0 and the new one 150, a level of 2500 becomes 2650.
  baseCode = now;
  floorLevel = value;
  SetCtlText(IDC_SLCS_VALUE, shown(value, "%.0f"));
}

void ACD_SLCHG_SET::OnOK() {
  // In the level-step mode the value is the step chosen, not the hidden edit's text.
  if (!acdSlchLevelStepMode() && !Exchange()) return;
  fitting = static_cast<int16_t>(ComboGetCurSel(IDC_SLCS_FITTING));
  showBoki = IsCtlChecked(IDC_SLCS_BOKI) == BST_CHECKED ? 1 : 0;
  pickPriority = IsCtlChecked(IDC_SLCS_PRIORITY) == BST_CHECKED ? 1 : 0;
  risePosPick = IsCtlChecked(IDC_SLCS_RISE_POS) == BST_CHECKED ? 1 : 0;
  EndDialog(IDOK);
}

void ACD_SLCHG_SET::OnMoveMode() {
  // Exchange has to run while mode still names the old entry; otherwise the floor level typed
  // would land in moveAmount.
  if (!Exchange()) return;
  mode = 1;
  // Rounded to the three decimals shown, so the kept value and the text agree.
  value = rounded(moveAmount, "%.3f");
  ShowEntry();
}

void ACD_SLCHG_SET::OnFlMode() {
  if (!Exchange()) return;
  mode = 0;
  value = floorLevel;
  ShowEntry();
}

void ACD_SLCHG_SET::OnChangeValue() {
  // The text typed is kept for the entry it belongs to, so that switching the entry and back
  // finds it again.
  const double typed = std::atof(CtlText(IDC_SLCS_VALUE).c_str());
  // The text is taken unchecked while it is being typed, and text that is no number counts as 0.
  // The range is tested later, by Exchange.
  if (mode == 1) moveAmount = typed; else floorLevel = typed;
}

bool ACD_SLCHG_SET::OnCtlNotify(int id, int code, intptr_t) {
  if (id == IDC_SLCS_BASE && code == CBN_SELCHANGE) {
    OnBaseChange();
    return true;
  }
  if (id == IDC_SLCS_VALUE && code == EN_CHANGE) {
    // In the level-step mode the edit is hidden, and its text would overwrite the move amount
    // taken from the step.
    if (!acdSlchLevelStepMode()) OnChangeValue();
    return false;
  }
  if (code != BN_CLICKED) return false;
  switch (id) {
    case IDC_SLCS_UP:
    case IDC_SLCS_DOWN:
      upDown = id == IDC_SLCS_DOWN ? 1 : 0;
      // Going through the absolute value lets the same button be pressed twice without flipping
      // the sign: a step of 100 stays -100 however often DOWN is clicked.
      value = moveAmount = upDown ? -std::fabs(value) : std::fabs(value);
      return true;
    case IDC_SLCS_FL: OnMoveMode(); return true;     // floor level → move amount
    case IDC_SLCS_MOVE: OnFlMode(); return true;     // move amount → floor level
    case IDC_SLCS_BS: EndDialog(IDC_SLCS_BS); return true;
    case IDC_SLCS_LEVEL_GET:
    case IDC_SLCS_REF_POINT:
    case IDC_SLCS_MOVE_GET:
      // These buttons leave the dialog with their own id as its result, so the step can tell which
      // was pressed. The value is checked first, and a refused one keeps the dialog open.
      if (!Exchange()) return true;
      fitting = static_cast<int16_t>(ComboGetCurSel(IDC_SLCS_FITTING));
      showBoki = IsCtlChecked(IDC_SLCS_BOKI) == BST_CHECKED ? 1 : 0;
      pickPriority = IsCtlChecked(IDC_SLCS_PRIORITY) == BST_CHECKED ? 1 : 0;
      EndDialog(id);
      return true;
    default: return false;
  }
}
