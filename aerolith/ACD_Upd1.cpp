// The rise/drop arrow panel.
#include "ACD_Upd1.h"

#include <cstdio>
#include <cstdlib>

#include "ACD/AcmdCmdLine.h"
#include "acd_updw.h"

namespace {

using K = ADL_CtlKind;
// Each tip picker shares its rectangle with a holder combo that starts hidden; showTipPickers
// keeps just one of the two visible. The entry order of the display-order list matters, since its
// index is translated to m_leftToRight.
const ADL_CtlDef kControls[] = {
    {1060, K::Group, "矢印(&A)", 4, 2, 150, 56, false, nullptr, false},
    {1062, K::Static, "長さ（&L）：", 10, 14, 36, 10, false, nullptr, false},
    {IDC_UPD1_LENGTH, K::Edit, "", 48, 12, 32, 12, false, nullptr, false},
    {IDC_UPD1_LENGTH_SPIN, K::Spin, "", 80, 12, 10, 12, false, nullptr, false},
    {-1, K::Static, "表示順(&R)：", 10, 28, 36, 10, false, nullptr, false},
    {IDC_UPD1_ORDER, K::ComboList, "", 48, 26, 50, 40, false, "左から右\n右から左", false},
    {-1, K::Static, "に作図", 100, 28, 30, 10, false, nullptr, false},
    {-1, K::Static, "水平線(&S)：", 10, 42, 36, 10, false, nullptr, false},
    {IDC_UPD1_HLINE_ON, K::Radio, "有", 48, 42, 24, 10, false, nullptr, false},
    {IDC_UPD1_HLINE_OFF, K::Radio, "無", 76, 42, 24, 10, false, nullptr, false},
    {-1, K::Group, "矢印先端", 158, 2, 100, 56, false, nullptr, false},
    {1076, K::Static, "色（&C）：", 162, 14, 30, 10, false, nullptr, false},
    {IDC_UPD1_TIP_COLOR_SAME, K::Check, "矢印本体と同じ", 194, 12, 60, 10, false, nullptr, false},
    {IDC_UPD1_TIP_COLOR, K::ComboList, "", 194, 24, 60, 60, false, nullptr, false},
    {IDC_UPD1_TIP_COLOR_HOLDER, K::ComboList, "", 194, 24, 60, 60, true, nullptr, false},
    {1075, K::Static, "線幅（&X）：", 162, 38, 30, 10, false, nullptr, false},
    {IDC_UPD1_TIP_WIDTH_SAME, K::Check, "矢印本体と同じ", 194, 36, 60, 10, false, nullptr, false},
    {IDC_UPD1_TIP_WIDTH, K::ComboList, "", 194, 46, 60, 60, false, nullptr, false},
    {IDC_UPD1_TIP_WIDTH_HOLDER, K::ComboList, "", 194, 46, 60, 60, true, nullptr, false},
    {1061, K::Group, "矢印角度(&D)", 262, 2, 60, 56, false, nullptr, false},
    {IDC_UPD1_ANGLE0, K::Button, "Arrow_01", 266, 12, 24, 20, false, nullptr, false},
    {IDC_UPD1_ANGLE2, K::Button, "Arrow_03", 292, 12, 24, 20, false, nullptr, false},
    {IDC_UPD1_ANGLE4, K::Button, "Arrow_05", 266, 34, 24, 20, false, nullptr, false},
    {IDC_UPD1_ANGLE6, K::Button, "Arrow_07", 292, 34, 24, 20, false, nullptr, false},
    {3118, K::Group, "引出線（&B）", 326, 2, 96, 56, false, nullptr, false},
    {1073, K::Static, "色（&I）：", 330, 14, 30, 10, false, nullptr, false},
    {IDC_UPD1_LEAD_COLOR, K::ComboList, "", 362, 12, 56, 60, false, nullptr, false},
    {3150, K::Static, "間隔(&K)：", 330, 28, 30, 10, false, nullptr, false},
    {IDC_UPD1_SPACING, K::Edit, "", 362, 26, 44, 12, false, nullptr, false},
    {IDC_UPD1_SPACING_SPIN, K::Spin, "", 406, 26, 10, 12, false, nullptr, false},
    {1074, K::Static, "線幅（&W）：", 330, 42, 30, 10, false, nullptr, false},
    {IDC_UPD1_LEAD_WIDTH, K::ComboList, "", 362, 40, 56, 60, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 426, 40, 40, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_UPD1_TEMPLATE, nullptr, 470, 62, "ＭＳ Ｐゴシック", 9, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

// Limits are in tenths, matching the one decimal shown in the edits: length runs from 10.0 to
// 1000.0 and spacing from 0.0 to 1000.0. Values are multiplied by 10 before they are compared with
// them.
constexpr int kLengthLo = 100, kLengthHi = 10000, kSpacingLo = 0, kSpacingHi = 10000;

CString oneDecimal(double v) {
  CString s;
  s.Format("%.1f", v);
  return s;
}

}  // namespace

ACD_UpDown::ACD_UpDown(HWND parent) : ADL_CDialog("aerolith.DLL", 1, &kTemplate, parent) {}

ACD_UpDown::~ACD_UpDown() {
  if (HasWindow()) DestroyWindow();
}

// Returns 1 only when this call created the window; a panel that is already open gives 0 and stays
// as it is. m_bOpen is raised before Create and taken back if creation fails, so a later call can
// try again.
int ACD_UpDown::CreatePanel(HWND parent) {
  if (m_bOpen || HasWindow()) return 0;
  m_bOpen = 1;
  if (!Create(ACD_UPD1_TEMPLATE, parent)) {
    m_bOpen = 0;
    return 0;
  }
  ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
  return 1;
}

// The edits are read first because their text is gone once the window is destroyed, and the
// getters must still return the last valid entries afterwards. m_bOpen is cleared before the base
// call and restored if that call fails, which keeps the flag in step with the window.
BOOL ACD_UpDown::DestroyWindow() {
  if (!m_bOpen || !HasWindow()) return FALSE;
  readEdits();
  m_bOpen = 0;
  if (!ADL_CDialog::DestroyWindow()) {
    m_bOpen = 1;
    return FALSE;
  }
  return TRUE;
}

// Copies into the fields only and does not touch the controls. OnInitDialog carries the fields to
// the screen, so values have to be set before the panel is created. The throughKind member is not
// taken over, because GetValues derives it anew. A null pointer changes nothing.
void ACD_UpDown::SetValues(const tagACD_UpDownArrowSetting* v) {
  if (!v) return;
  m_length = v->length;
  m_spacing = v->spacing;
  m_angle = v->angle;
  m_leftToRight = v->leftToRight;
  m_tipColor = v->tipColor;
  m_tipWidth = v->tipWidth;
  m_leadColor = v->leadColor;
  m_leadWidth = v->leadWidth;
  m_tipColorSame = v->tipColorSame;
  m_tipWidthSame = v->tipWidthSame;
  m_horizontalLine = v->horizontalLine;
}

// Hands out the fields without reading the edits. While the panel is open, a length or spacing
// just typed appears here only after GetLength, GetSpacing, a successful Validate or DestroyWindow
// has run readEdits. The lists, angle buttons and check boxes update their fields at once.
void ACD_UpDown::GetValues(tagACD_UpDownArrowSetting* v) const {
  if (!v) return;
  v->length = m_length;
  v->spacing = m_spacing;
  v->angle = m_angle;
  v->leftToRight = m_leftToRight;
  v->tipColor = m_tipColor;
  v->tipWidth = m_tipWidth;
  v->leadColor = m_leadColor;
  v->leadWidth = m_leadWidth;
  v->tipColorSame = m_tipColorSame;
  v->tipWidthSame = m_tipWidthSame;
  v->horizontalLine = m_horizontalLine;
  v->throughKind = static_cast<uint32_t>(IsThroughKind());
}

void ACD_UpDown::Open(HWND parent, const tagACD_UpDownArrowSetting* v, BGB_CZum* zum, int32_t layer) {
  SetValues(v);
  m_pZum = zum;
  m_layer = layer;
  CreatePanel(parent);
}

// Takes each edit separately and silently keeps the previous value when the text is out of range.
// For example, "5" as length gives 50 tenths, below 100, so m_length stays as it was, while "25.5"
// gives 255 and is stored. Text that is not a number reads as 0. Without a window the fields stand
// unchanged.
void ACD_UpDown::readEdits() {
  if (!HasWindow()) return;
  const double l = std::atof(CtlText(IDC_UPD1_LENGTH).c_str());
  if (l * 10 >= kLengthLo && l * 10 <= kLengthHi) m_length = l;
  const double s = std::atof(CtlText(IDC_UPD1_SPACING).c_str());
  if (s * 10 >= kSpacingLo && s * 10 <= kSpacingHi) m_spacing = s;
}

double ACD_UpDown::GetLength() {
  readEdits();
  return m_length;
}

double ACD_UpDown::GetSpacing() {
  readEdits();
  return m_spacing;
}

// Returns 0 when both entries are usable, 1 for a bad length and 2 for a bad spacing, with the
// focus put on the offending edit. Length is tested first, so with two bad entries only the length
// is reported. Without a window there is nothing to check and the result is 0.
int ACD_UpDown::Validate() {
  if (!HasWindow()) return 0;
  const double l = std::atof(CtlText(IDC_UPD1_LENGTH).c_str());
  if (l * 10 < kLengthLo || l * 10 > kLengthHi) {
    SetFocusCtl(IDC_UPD1_LENGTH);
    return 1;
  }
  const double s = std::atof(CtlText(IDC_UPD1_SPACING).c_str());
  // kSpacingLo is 0, so the limits alone would let a zero spacing through; the test s <= 0 is what
  // rejects it here.
  if (s * 10 < kSpacingLo || s * 10 > kSpacingHi || s <= 0 || s > 1000) {
    SetFocusCtl(IDC_UPD1_SPACING);
    return 2;
  }
  // Reached only when both texts are in range, so this call stores both of them.
  readEdits();
  return 0;
}

// Shows one button as pressed and releases the other three. Button i stands for angle i * 2, so
// angle 4 presses the third one. Odd angles and those above 6 have no button and leave the present
// display alone.
void ACD_UpDown::ShowAngleButtons(uint32_t angle) {
  const int ids[4] = {IDC_UPD1_ANGLE0, IDC_UPD1_ANGLE2, IDC_UPD1_ANGLE4, IDC_UPD1_ANGLE6};
  if (angle > 6 || angle % 2 != 0 || !HasWindow()) return;
  for (int i = 0; i < 4; ++i) ::SendMessageA(CtlHwnd(ids[i]), BM_SETSTATE, static_cast<WPARAM>(i * 2 == int(angle)), 0);
}

void ACD_UpDown::RequestInputRestart() {
  // Set before the command line is sent, so that code running during the send already finds the
  // request.
  m_bRestart = 1;
  acmdSendCommandLine("\r", true);
}

// Swaps each tip picker with the holder in the same place: with "same as the arrow body" on, the
// disabled holder covers the spot, otherwise the live picker does. It must run after every change
// of m_tipColorSame or m_tipWidthSame.
void ACD_UpDown::showTipPickers() {
  ShowCtl(IDC_UPD1_TIP_COLOR_HOLDER, m_tipColorSame != 0);
  ShowCtl(IDC_UPD1_TIP_COLOR, m_tipColorSame == 0);
  EnableCtl(IDC_UPD1_TIP_COLOR, m_tipColorSame == 0);
  ShowCtl(IDC_UPD1_TIP_WIDTH_HOLDER, m_tipWidthSame != 0);
  ShowCtl(IDC_UPD1_TIP_WIDTH, m_tipWidthSame == 0);
  EnableCtl(IDC_UPD1_TIP_WIDTH, m_tipWidthSame == 0);
}

BOOL ACD_UpDown::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  // The holders are display only and stay disabled for the life of the panel; showTipPickers
  // changes just their visibility.
  EnableCtl(IDC_UPD1_TIP_COLOR_HOLDER, false);
  EnableCtl(IDC_UPD1_TIP_WIDTH_HOLDER, false);
  SetCtlText(IDC_UPD1_LENGTH, oneDecimal(m_length).GetString());
  SetCtlText(IDC_UPD1_SPACING, oneDecimal(m_spacing).GetString());
  ShowAngleButtons(m_angle);
  acdUpdnFillColorPicker(this, IDC_UPD1_LEAD_COLOR, m_leadColor);
  acdUpdnFillWidthPicker(this, IDC_UPD1_LEAD_WIDTH, m_leadWidth);
  // The tip pickers are filled even if they are about to be hidden, so clearing a "same" box later
  // reveals a ready list.
  acdUpdnFillColorPicker(this, IDC_UPD1_TIP_COLOR, m_tipColor);
  acdUpdnFillWidthPicker(this, IDC_UPD1_TIP_WIDTH, m_tipWidth);
  // Entry 0 is left to right, the reverse of the field's value; anything other than 1 selects
  // right to left.
  ComboSetCurSel(IDC_UPD1_ORDER, m_leftToRight == 1 ? 0 : 1);
  CheckCtl(IDC_UPD1_TIP_COLOR_SAME, m_tipColorSame ? 1 : 0);
  CheckCtl(IDC_UPD1_TIP_WIDTH_SAME, m_tipWidthSame ? 1 : 0);
  showTipPickers();
  CheckRadio(IDC_UPD1_HLINE_ON, IDC_UPD1_HLINE_OFF, m_horizontalLine == 1 ? IDC_UPD1_HLINE_ON : IDC_UPD1_HLINE_OFF);
  return TRUE;
}

// Angles 4 to 7 form the through group. Crossing its border in either direction, such as 0 to 4,
// restarts the input; 0 to 2 or 4 to 6 only changes the angle. The old group has to be worked out
// before m_angle is overwritten.
void ACD_UpDown::chooseAngle(uint32_t angle) {
  const bool through = angle >= 4, wasThrough = m_angle >= 4 && m_angle <= 7;
  if (through != wasThrough) RequestInputRestart();
  m_angle = angle;
  ShowAngleButtons(angle);
}

bool ACD_UpDown::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == ADL_UDN_DELTAPOS) {
    // The arrows work on the edit text; m_length and m_spacing follow at the next readEdits.
    if (id == IDC_UPD1_LENGTH_SPIN) acdUpdnSpinEdit(this, IDC_UPD1_LENGTH, static_cast<int>(arg), kLengthLo, kLengthHi);
    else if (id == IDC_UPD1_SPACING_SPIN)
      acdUpdnSpinEdit(this, IDC_UPD1_SPACING, static_cast<int>(arg), kSpacingLo, kSpacingHi);
    else return false;
    return true;
  }
  if (code == CBN_SELCHANGE) {
    const int sel = ComboGetCurSel(id);
    if (sel < 0) return false;
    const uintptr_t v = ComboItemData(id, sel);
    switch (id) {
      // The order list is judged by its index, while the colour and width lists supply their value
      // through the item data.
      case IDC_UPD1_ORDER: m_leftToRight = sel == 0 ? 1 : 0; return true;
      case IDC_UPD1_TIP_COLOR: m_tipColor = static_cast<uint32_t>(v); return true;
      case IDC_UPD1_TIP_WIDTH: m_tipWidth = static_cast<int16_t>(v); return true;
      case IDC_UPD1_LEAD_COLOR: m_leadColor = static_cast<uint32_t>(v); return true;
      case IDC_UPD1_LEAD_WIDTH: m_leadWidth = static_cast<int16_t>(v); return true;
      default: return false;
    }
  }
  if (code != BN_CLICKED) return false;
  switch (id) {
    case IDC_UPD1_ANGLE0: chooseAngle(0); return true;
    case IDC_UPD1_ANGLE2: chooseAngle(2); return true;
    case IDC_UPD1_ANGLE4: chooseAngle(4); return true;
    case IDC_UPD1_ANGLE6: chooseAngle(6); return true;
    case IDC_UPD1_HLINE_ON: m_horizontalLine = 1; return true;
    case IDC_UPD1_HLINE_OFF: m_horizontalLine = 0; return true;
    case IDC_UPD1_TIP_COLOR_SAME:
      // The field is toggled without asking the check box, which works because OnInitDialog starts
      // both in the same state and each click flips both.
      m_tipColorSame = m_tipColorSame ? 0 : 1;
      showTipPickers();
      return true;
    case IDC_UPD1_TIP_WIDTH_SAME:
      m_tipWidthSame = m_tipWidthSame ? 0 : 1;
      showTipPickers();
      return true;
    default: return false;
  }
}
