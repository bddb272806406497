// The command-bar panel of "slchang" step 502 (see acd_slch2.h).
#include "acd_slch2.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "acd_slch.h"
#include "figstore.h"
#include "framekit.h"
#include "zfg_sizechg.h"

namespace {

using K = ADL_CtlKind;

// Some controls share a place, so only one set may be visible at a time: the value edit with its
// spin lies under "UP" and "DOWN", and the two fetch buttons have the same rectangle. ShowMode and
// OnInitDialog do the switching.
const ADL_CtlDef kControls[] = {
    {IDC_SLCH2_FL, K::Radio, "ＦＬ指定", 4, 4, 44, 10, false, nullptr, false},
    {IDC_SLCH2_MOVE, K::Radio, "移動量指定", 50, 4, 52, 10, false, nullptr, false},
    {IDC_SLCH2_REF, K::Radio, "基準点指定", 104, 4, 52, 10, false, nullptr, false},
    {IDC_SLCH2_LABEL, K::Static, "移動量：", 4, 18, 30, 10, false, nullptr, false},
    {IDC_SLCH2_VALUE, K::Edit, nullptr, 36, 17, 50, 11, false, nullptr, false},
    {IDC_SLCH2_SPIN, K::Spin, "Spin1", 86, 17, 9, 11, false, nullptr, false},
    {IDC_SLCH2_UP, K::Radio, "UP", 36, 17, 24, 10, true, nullptr, false},
    {IDC_SLCH2_DOWN, K::Radio, "DOWN", 62, 17, 30, 10, true, nullptr, false},
    {IDC_SLCH2_FITTING, K::ComboList, nullptr, 100, 17, 50, 60, false, nullptr, false},
    {IDC_SLCH2_BOKI, K::Check, "傍記を表示", 158, 4, 52, 10, false, nullptr, false},
    {IDC_SLCH2_BASE, K::ComboList, nullptr, 154, 17, 36, 60, false, nullptr, false},
    {IDC_SLCH2_OK, K::Button, "OK", 4, 31, 30, 13, false, nullptr, false},
    {IDC_SLCH2_CANCEL, K::Button, "ｷｬﾝｾﾙ", 36, 31, 30, 13, false, nullptr, false},
    {IDC_SLCH2_BS, K::Button, "BS", 68, 31, 24, 13, false, nullptr, false},
    {IDC_SLCH2_LEVEL_GET, K::Button, "レベル取得", 196, 17, 46, 13, false, nullptr, false},
    {IDC_SLCH2_MOVE_GET, K::Button, "移動量取得", 196, 17, 46, 13, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 246, 31, 36, 13, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_SLCHG2_TEMPLATE, nullptr, 311, 46, "ＭＳ Ｐゴシック", 9, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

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
// A move amount keeps three decimals; the floor level and reference point modes show whole
// numbers.
const char* formatOf(int32_t mode) { return mode == ACD_SLCH2_MODE_MOVE ? "%.3f" : "%.0f"; }


}  // namespace

ACD_SLCHG2::ACD_SLCHG2() : ADL_CDialog("aerolith.DLL", 1, &kTemplate, nullptr) {}

// Takes a copy of the caller's data and builds the window from it. Everything in d must be settled
// before Create, because OnInitDialog fills the controls from it. With initialise other than 1 the
// caller's mode, base and levels are kept and only the value is rounded. False without data or
// member, or when the window cannot be made.
bool ACD_SLCHG2::Open(int templateId, HWND parent, const tagACD_Slch2PanelData* data, int initialise) {
  if (!data || !data->member) return false;
  d = *data;
  d.action = ACD_SLCH2_OK;
  if (initialise == 1) {
    // The level-step mode needs the move mode, since Exchange then files the signed step as the
    // move amount.
    if (d.mode == ACD_SLCH2_MODE_REF || acdSlchLevelStepMode()) d.mode = ACD_SLCH2_MODE_MOVE;
    const bool rect = bobjSend(d.member, ZFG_MSG_IS_RECT_DUCT, nullptr) == 1 ||
                      bobjSend(d.member, ZFG_MSG_IS_RECT_SLEEVE, nullptr) == 1;
    d.base = rect ? ACD_SLCH_BASE_BOTTOM : ACD_SLCH_BASE_CENTRE;
    d.floorLevel = 0;
    d.moveAmount = 0;
    // The base has to be chosen first: for a rectangular section the point returned is already
    // half the height below the centre line. Its z is then converted with the scale of the
    // member's sheet.
    const tagRPT3 p = acdSlchLevelPoint(d.member, d.base, nullptr);
    d.floorLevel = accScaleByView2(p.z, accNodeSheet(d.member));
    d.value = d.mode == ACD_SLCH2_MODE_MOVE ? d.moveAmount : d.floorLevel;
  }
  d.value = rounded(d.value, formatOf(d.mode));
  if (HasWindow()) DestroyWindow();
  if (!Create(templateId, parent)) return false;
  ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
  accFocusMainWnd();
  return true;
}

// Reads the controls only while the window exists; after that the last values held in d are
// returned.
void ACD_SLCHG2::GetData(tagACD_Slch2PanelData* out) {
  if (!out) return;
  if (HasWindow()) {
    Exchange();
    d.fitting = ComboGetCurSel(IDC_SLCH2_FITTING);
    d.base = ComboGetCurSel(IDC_SLCH2_BASE);
  }
  // The caller's member and base permission outlive the overwrite by the panel's copy.
  B_FigNode* member = out->member;
  const int32_t enabled = out->baseEnabled;
  *out = d;
  out->member = member;
  out->baseEnabled = enabled;
}

void ACD_SLCHG2::DeleteMark() { acdSlchTempDel(&m_mark); }
// The panel holds one mark at a time, so the former figure is deleted before its handle is
// replaced. Deleting clears the handle, which makes a repeated DeleteMark harmless.
void ACD_SLCHG2::SetMark(intptr_t handle) {
  DeleteMark();
  m_mark = handle;
}

BOOL ACD_SLCHG2::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  ComboReset(IDC_SLCH2_FITTING);
  for (const char* t : {"９０返し", "４５返し", "Ｓカーブ"}) ComboAdd(IDC_SLCH2_FITTING, t);
  ComboReset(IDC_SLCH2_BASE);
  // The order must match ACD_SLCH_BASE_TOP, CENTRE and BOTTOM (0, 1, 2), as the list index is
  // stored directly as the base. The panel of step 501 lists the centre first.
  for (const char* t : {"上端", "中心", "下端"}) ComboAdd(IDC_SLCH2_BASE, t);
  ComboSetCurSel(IDC_SLCH2_FITTING, d.fitting);
  ComboSetCurSel(IDC_SLCH2_BASE, d.base);
  CheckCtl(IDC_SLCH2_BOKI, d.showBoki ? BST_CHECKED : BST_UNCHECKED);
  CheckRadio(IDC_SLCH2_UP, IDC_SLCH2_DOWN, d.upDown ? IDC_SLCH2_DOWN : IDC_SLCH2_UP);
  // Must run before the level-step settings below, which override the label and the buttons it
  // sets.
  ShowMode();
  // In the level-step mode the value is not typed: "UP" or "DOWN" steps the selection by the
  // drawing's level step.
  const bool stepped = acdSlchLevelStepMode();
  ShowCtl(IDC_SLCH2_UP, stepped);
  ShowCtl(IDC_SLCH2_DOWN, stepped);
  if (stepped) {
    SetCtlText(IDC_SLCH2_LABEL, "ＦＬ：");
    ShowCtl(IDC_SLCH2_VALUE, false);
    ShowCtl(IDC_SLCH2_SPIN, false);
    for (int id : {IDC_SLCH2_FL, IDC_SLCH2_MOVE, IDC_SLCH2_REF, IDC_SLCH2_LEVEL_GET, IDC_SLCH2_MOVE_GET})
      EnableCtl(id, false);
  }
  return TRUE;
}

void ACD_SLCHG2::ShowMode() {
  const int radio = d.mode == ACD_SLCH2_MODE_FL ? IDC_SLCH2_FL : d.mode == ACD_SLCH2_MODE_MOVE ? IDC_SLCH2_MOVE : IDC_SLCH2_REF;
  CheckRadio(IDC_SLCH2_FL, IDC_SLCH2_REF, radio);
  const bool move = d.mode == ACD_SLCH2_MODE_MOVE;
  SetCtlText(IDC_SLCH2_LABEL, move ? "移動量：" : "ＦＬ：");
  ShowCtl(IDC_SLCH2_LEVEL_GET, !move);
  EnableCtl(IDC_SLCH2_LEVEL_GET, !move);
  ShowCtl(IDC_SLCH2_MOVE_GET, move);
  EnableCtl(IDC_SLCH2_MOVE_GET, move);
  // A base matters only to a typed floor level, and the caller can still lock it.
  EnableCtl(IDC_SLCH2_BASE, d.mode == ACD_SLCH2_MODE_FL && d.baseEnabled);
  SetCtlText(IDC_SLCH2_VALUE, shown(d.value, formatOf(d.mode)));
}

// The value is read with the standard data exchange (a number from -1000000 to 1000000; anything
// else is refused with its prompt and the focus goes back to the field); it is shown by the panel
// itself, rounded as its mode shows values.
void ACD_SLCHG2::DoDataExchange(CDataExchange* pDX) {
  // Nothing is written to the field in the other direction, so the text formatted by ShowMode
  // stays.
  if (!pDX->m_bSaveAndValidate) return;
  DDX_Text(pDX, IDC_SLCH2_VALUE, m_typed);
  DDV_MinMaxDouble(pDX, m_typed, -1000000, 1000000);
}

bool ACD_SLCHG2::Exchange() {
  // A refused number leaves d untouched.
  if (!UpdateData(TRUE)) return false;
  d.showBoki = IsCtlChecked(IDC_SLCH2_BOKI) == BST_CHECKED ? 1 : 0;
  d.upDown = IsCtlChecked(IDC_SLCH2_DOWN) == BST_CHECKED ? 1 : 0;
  // In the level-step mode the move is one level step up or down, whatever the hidden value
  // edit holds.
  d.value = acdSlchLevelStepMode() ? (d.upDown ? -acdSlchLevelStep() : acdSlchLevelStep()) : m_typed;
  // The value is filed under the mode still in d, so a mode switch has to call Exchange before it
  // changes d.mode.
  if (d.mode == ACD_SLCH2_MODE_MOVE) d.moveAmount = d.value; else d.floorLevel = d.value;
  return true;
}

// Each mode keeps its own number: 250.5 typed as a move goes to moveAmount, the floor level
// appears instead, and returning to the move mode shows 250.500 again.
void ACD_SLCHG2::OnFlMode() {
  Exchange();
  d.mode = ACD_SLCH2_MODE_FL;
  d.value = rounded(d.floorLevel, "%.0f");
  ShowMode();
  DeleteMark();
}

void ACD_SLCHG2::OnMoveMode() {
  Exchange();
  d.mode = ACD_SLCH2_MODE_MOVE;
  d.value = rounded(d.moveAmount, "%.3f");
  ShowMode();
  DeleteMark();
}

void ACD_SLCHG2::OnRefPoint() {
  // The reference point is picked at once: the panel hands over to the step.
  Exchange();
  d.mode = ACD_SLCH2_MODE_REF;
  d.value = rounded(d.floorLevel, "%.0f");
  ShowMode();
  d.action = ACD_SLCH2_REF_POINT;
  NotifyStep();
}

// Changes the base without moving the member, by shifting the level by the distance between the
// two bases. With a height of 300, a bottom level of 2700 becomes 2700 + 150 - (-150) = 3000 at
// the top.
void ACD_SLCHG2::OnBaseChange() {
  Exchange();
  // Exchange does not touch d.base, so it still holds the former base for the difference below.
  const int now = ComboGetCurSel(IDC_SLCH2_BASE);
  if (now < 0) return;
  const int16_t h = acdSlchMemberHeight(d.member, acdSlchLevelConnect(d.member));
  if (h != 0) {
    // Offsets of the top, centre and bottom from the centre.
    const double off[3] = {h / 2.0, 0, -h / 2.0};
    if (d.base >= 0 && d.base < 3) d.value += off[now] - off[d.base];
  }
  d.base = now;
  d.value = rounded(d.value, "%.0f");
  if (d.mode != ACD_SLCH2_MODE_MOVE) d.floorLevel = d.value;
  SetCtlText(IDC_SLCH2_VALUE, shown(d.value, "%.0f"));
}

// Hands control to the step by a posted message, so the button handler returns before the step
// acts. Set d.action before calling.
void ACD_SLCHG2::NotifyStep() {
  d.fitting = ComboGetCurSel(IDC_SLCH2_FITTING);
  d.base = ComboGetCurSel(IDC_SLCH2_BASE);
  HWND main = accMainWnd();
  if (!main) return;
  ::PostMessageA(main, 1500, 13, 0);
  accFocusMainWnd();
}

bool ACD_SLCHG2::OnCtlNotify(int id, int code, intptr_t) {
  if (id == IDC_SLCH2_BASE && code == CBN_SELCHANGE) {
    OnBaseChange();
    return true;
  }
  if (code != BN_CLICKED) return false;
  switch (id) {
    case IDC_SLCH2_FL: OnFlMode(); return true;
    case IDC_SLCH2_MOVE: OnMoveMode(); return true;
    case IDC_SLCH2_REF: OnRefPoint(); return true;
    case IDC_SLCH2_OK:
      // With a refused number the step is not told, and the panel stays open for correction.
      if (!Exchange()) return true;
      d.action = ACD_SLCH2_OK;
      NotifyStep();
      return true;
    // Cancel and "BS" skip the exchange here, so an unacceptable number does not hold back their
    // message.
    case IDC_SLCH2_CANCEL: d.action = ACD_SLCH2_CANCEL; NotifyStep(); return true;
    case IDC_SLCH2_BS: d.action = ACD_SLCH2_BACK; NotifyStep(); return true;
    case IDC_SLCH2_LEVEL_GET: Exchange(); d.action = ACD_SLCH2_LEVEL_GET; NotifyStep(); return true;
    case IDC_SLCH2_MOVE_GET: Exchange(); d.action = ACD_SLCH2_MOVE_GET; NotifyStep(); return true;
    default: return false;
  }
}
