// The bar of the dimension change command (see ACD_CBDm.h).
#include "ACD_CBDm.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "figstore.h"
#include "geomkit.h"
#include "lschk.h"
#include "stepkit.h"

namespace {

using K = ADL_CtlKind;
// Controls with id -1 are never addressed by the code. The "×" and the multiplier start hidden,
// and OnInitDialog shows them only for a multiplier above 0.
const ADL_CtlDef kControls[] = {
    {-1, K::Static, "変更後の寸法値(&L)：", 4, 6, 70, 10, false, nullptr, false},
    {IDC_CHBDIM_VALUE, K::Edit, "", 76, 4, 50, 12, false, nullptr, false},
    {IDC_CHBDIM_TIMES, K::Static, "×", 128, 6, 8, 10, true, nullptr, false},
    {IDC_CHBDIM_MULTIPLIER, K::Static, "", 136, 6, 20, 10, true, nullptr, false},
    {-1, K::Group, "移動方法選択", 160, 0, 200, 48, false, nullptr, false},
    {IDC_CHBDIM_ALONG_SLOPE, K::Radio, "勾配に沿って移動", 166, 10, 120, 10, false, nullptr, false},
    {IDC_CHBDIM_KEEP_SLOPE, K::Radio, "水平移動（接続部材の勾配を保持する）", 166, 22, 190, 10, false, nullptr, false},
    {IDC_CHBDIM_KEEP_END_FL, K::Radio, "水平移動（接続部材の端末部FLを保持する）", 166, 34, 190, 10, false, nullptr, false},
    {IDC_CHBDIM_SWITCH, K::Button, "切替(&C)", 364, 4, 40, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_CHBDIM_TEMPLATE, nullptr, 410, 50, "ＭＳ Ｐゴシック", 9, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

}  // namespace

// Positive formats round to tens, hundreds or thousands, negative ones to one, two or three
// decimals, and any other value to a whole number. For 1267, format 1 gives "1270", format 2
// "1300", format 3 "1000" and format -1 "1267.0".
void acdChbdimenFormatValue(double x, int16_t format, char* out, size_t size) {
  switch (format) {
    case 1: std::snprintf(out, size, "%d", int(lcalcRoundDouble(x * 0.1, 0)) * 10); return;
    case 2: std::snprintf(out, size, "%d", int(lcalcRoundDouble(x * 0.01, 0)) * 100); return;
    case 3: std::snprintf(out, size, "%d", int(lcalcRoundDouble(x * 0.001, 0)) * 1000); return;
    case -1: std::snprintf(out, size, "%.1f", lcalcRoundDouble(x, 1)); return;
    case -2: std::snprintf(out, size, "%.2f", lcalcRoundDouble(x, 2)); return;
    case -3: std::snprintf(out, size, "%.3f", lcalcRoundDouble(x, 3)); return;
    default: std::snprintf(out, size, "%d", int(lcalcRoundDouble(x, 0))); return;
  }
}

ACD_CChBDim::ACD_CChBDim() : ADL_CDialog("aerolith.DLL", 1, &kTemplate, nullptr) {}

bool ACD_CChBDim::Open(int templateId, HWND parent, const tagACD_ChBDimData& data, int initialise) {
  m_dMultiplier = data.multiplier;
  m_nMode = data.mode;
  m_nFormat = data.format;
  // Without initialise the value and the chosen side of the earlier opening stay, while
  // multiplier, mode and format are taken each time. All of it must be set before Create, because
  // OnInitDialog fills the controls from these fields.
  if (initialise) {
    m_dOpening = m_dValue = data.value;
    m_side = 0;
  }
  if (!HasWindow() && !Create(templateId, parent)) return false;
  ShowWindow(SW_SHOW);
  return true;
}

// Only the value and the mode are written; the caller's format and multiplier stay as they were.
void ACD_CChBDim::GetData(tagACD_ChBDimData* out) {
  if (!out) return;
  out->value = m_dValue;
  out->mode = m_nMode;
}

// The enabled state of the button is the one record of whether a switch is possible. SwitchSide
// does not check it, so a caller that does not come from the button should ask here first.
int ACD_CChBDim::CanSwitch() const { return HasWindow() && IsCtlEnabled(IDC_CHBDIM_SWITCH) ? 1 : 0; }

void ACD_CChBDim::SwitchSide() {
  m_side = m_side == 0 ? 1 : 0;
  HighlightCandidate();
}

void ACD_CChBDim::ShowValue(double x) {
  char text[64];
  acdChbdimenFormatValue(x, m_nFormat, text, sizeof text);
  SetCtlText(IDC_CHBDIM_VALUE, text);
  // The value is read back from the text, so the bar holds what the user sees: 1267 in format 1
  // shows "1270" and m_dValue becomes 1270. m_dOpening keeps the unrounded value.
  m_dValue = std::atof(text);
}

BOOL ACD_CChBDim::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  LimitCtlText(IDC_CHBDIM_VALUE, 9);
  ShowValue(m_dValue);
  if (m_dMultiplier > 0) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", m_dMultiplier);
    ShowCtl(IDC_CHBDIM_TIMES, true);
    ShowCtl(IDC_CHBDIM_MULTIPLIER, true);
    SetCtlText(IDC_CHBDIM_MULTIPLIER, text);
  }
  // The radios come first, because HighlightCandidate reads their checks to decide whether to
  // highlight at all.
  InitModeRadios();
  HighlightCandidate();
  return TRUE;
}

void ACD_CChBDim::InitModeRadios() {
  CheckCtl(IDC_CHBDIM_ALONG_SLOPE, m_nMode == 0 ? 1 : 0);
  CheckCtl(IDC_CHBDIM_KEEP_SLOPE, m_nMode == 1 ? 1 : 0);
  CheckCtl(IDC_CHBDIM_KEEP_END_FL, m_nMode == 2 ? 1 : 0);
  EnableCtl(IDC_CHBDIM_SWITCH, m_nMode == 0 && CandidatesDiffer());
}

// The four slots are two pairs, 0 and 1 for one end, 2 and 3 for the other. A switch makes sense
// as soon as one pair holds two different members.
bool ACD_CChBDim::CandidatesDiffer() const { return m_member[0] != m_member[1] || m_member[2] != m_member[3]; }

void ACD_CChBDim::ClearCandidates() {
  // The highlight goes off before the slots are emptied, as the member and its id are needed to
  // find it.
  if (m_highlighted) ClearHighlight(m_highlighted, m_highlightedId);
  m_count = 0;
  for (int i = 0; i < 4; ++i) {
    m_member[i] = nullptr;
    m_id[i] = 0;
    m_vect[i] = tagRVCT3{};
  }
  m_level[0] = m_level[1] = 0;
  m_highlighted = nullptr;
  m_highlightedId = 0;
}

// The member is looked up again by its id in its drawing, so nothing happens for a null member, an
// id of 0 or an id the drawing no longer holds.
void ACD_CChBDim::ClearHighlight(B_FigNode* member, uint32_t id) {
  BGB_CZum* zum = member ? bfigGetNodeZum(member) : nullptr;
  if (!zum || id == 0 || !bfigNode(zum, id)) return;
  bdspVivid(bfigNode(zum, id), 0x10000, 0);
}

// Moves the highlight to the candidate of the current side and end. It does nothing without
// candidates or while a horizontal move is checked; before the window exists the radios are not
// asked.
void ACD_CChBDim::HighlightCandidate() {
  if (m_count <= 0 || (HasWindow() && (IsCtlChecked(IDC_CHBDIM_KEEP_SLOPE) || IsCtlChecked(IDC_CHBDIM_KEEP_END_FL))))
    return;
  // Side 1 at end 1 gives 1 + 2 * 1 = 3, the last slot.
  const int index = m_side + 2 * m_end;
  if (index > 3) return;
  for (int i = 0; i < 4; ++i)
    if (i != index && m_member[i] && m_id[i] && m_member[i] != m_member[index]) ClearHighlight(m_member[i], m_id[i]);
  m_highlighted = m_member[index];
  m_highlightedId = m_id[index];
  if (m_highlighted && m_highlightedId) bdspVivid(m_highlighted, 0x10001, 0);
}

BOOL ACD_CChBDim::DestroyWindow() {
  // The drawing may have been closed while the bar was open, so its existence is checked before
  // the member pointer is used.
  if (m_highlighted && bclbZidExistChk(m_zid)) ClearHighlight(m_highlighted, m_highlightedId);
  return ADL_CDialog::DestroyWindow();
}

// Text that does not start with a number, or an empty field, gives 0.
void ACD_CChBDim::OnValueChange() { m_dValue = std::atof(CtlText(IDC_CHBDIM_VALUE).c_str()); }

void ACD_CChBDim::OnSwitch() { SwitchSide(); }

void ACD_CChBDim::OnMoveAlongSlope() {
  m_nMode = 0;
  HighlightCandidate();
  EnableCtl(IDC_CHBDIM_SWITCH, CandidatesDiffer());
}

// A horizontal move: no candidate follows the slope, so none is highlighted and the switch has
// nothing to switch.
void ACD_CChBDim::OnMoveKeepSlope() {
  // m_side is left as it is, so a return to the move along the slope highlights the same candidate
  // again.
  m_nMode = 1;
  if (m_highlighted) ClearHighlight(m_highlighted, m_highlightedId);
  EnableCtl(IDC_CHBDIM_SWITCH, false);
}

void ACD_CChBDim::OnMoveKeepEndFL() {
  m_nMode = 2;
  if (m_highlighted) ClearHighlight(m_highlighted, m_highlightedId);
  EnableCtl(IDC_CHBDIM_SWITCH, false);
}

bool ACD_CChBDim::OnCtlNotify(int id, int code, intptr_t) {
  if (id == IDC_CHBDIM_VALUE && code == EN_CHANGE) {
    OnValueChange();
    return true;
  }
  if (code != BN_CLICKED) return false;
  switch (id) {
    case IDC_CHBDIM_ALONG_SLOPE: OnMoveAlongSlope(); return true;
    case IDC_CHBDIM_KEEP_SLOPE: OnMoveKeepSlope(); return true;
    case IDC_CHBDIM_KEEP_END_FL: OnMoveKeepEndFL(); return true;
    case IDC_CHBDIM_SWITCH: OnSwitch(); return true;
    default: return false;
  }
}

// Leaves the horizontal move that keeps the slope as the only choice. Checking a radio from code
// sends no click, so m_nMode is set here by hand.
void acdChbdimenBarHorizontalOnly(ACD_CChBDim* bar) {
  bar->CheckCtl(IDC_CHBDIM_ALONG_SLOPE, 0);
  bar->EnableCtl(IDC_CHBDIM_ALONG_SLOPE, false);
  bar->EnableCtl(IDC_CHBDIM_SWITCH, false);
  bar->EnableCtl(IDC_CHBDIM_KEEP_SLOPE, true);
  bar->CheckCtl(IDC_CHBDIM_KEEP_SLOPE, 1);
  bar->CheckCtl(IDC_CHBDIM_KEEP_END_FL, 0);
  bar->EnableCtl(IDC_CHBDIM_KEEP_END_FL, false);
  bar->m_nMode = 1;
}

// levels is 1 when an end level is known, else 0. Without one the move that keeps the end level is
// disabled, and if it was chosen, both the radio and m_nMode fall back to the move along the
// slope.
void acdChbdimenBarEnableModes(ACD_CChBDim* bar, int levels) {
  bar->EnableCtl(IDC_CHBDIM_ALONG_SLOPE, true);
  bar->EnableCtl(IDC_CHBDIM_KEEP_SLOPE, true);
  if (levels == 0 && bar->IsCtlChecked(IDC_CHBDIM_KEEP_END_FL)) {
    bar->CheckCtl(IDC_CHBDIM_KEEP_END_FL, 0);
    bar->CheckCtl(IDC_CHBDIM_ALONG_SLOPE, 1);
  }
  bar->EnableCtl(IDC_CHBDIM_KEEP_END_FL, levels == 1);
  if (levels == 0 && bar->m_nMode == 2) bar->m_nMode = 0;
}

// One sloping member among the four slots is enough to offer all slope modes. A vertical member
// yields slope 0 and so does not count.
void acdChbdimenBarSetModes(ACD_CChBDim* bar) {
  bool any = false;
  for (int i = 0; i < 4; ++i) {
    double slope = 0;
    if (bar->m_member[i]) acdSlopeOfVector(bar->m_vect[i], &slope);
    any = any || slope != 0;
  }
  if (!any) acdChbdimenBarHorizontalOnly(bar);
  else acdChbdimenBarEnableModes(bar, bar->m_level[0] || bar->m_level[1] ? 1 : 0);
}

// Gives the slope as rise over run, cut to four decimals and negative when falling. A vertical
// vector has no finite slope: it gives 0 and the return value 1. A vector without length gives 0
// and returns 0.
int acdSlopeOfVector(const tagRVCT3& v, double* out) {
  const double dx = v.e.x - v.s.x, dy = v.e.y - v.s.y, dz = v.e.z - v.s.z;
  const double e = std::atan2(dz, std::hypot(dx, dy)) * 180.0 / M_PI;
  if (std::fabs(std::fabs(e) - 90.0) < 1e-9) {
    *out = 0;
    return 1;
  }
  double t = std::tan(e * M_PI / 180.0);
  // The small push away from zero keeps the cut from losing a digit to floating-point error. A run
  // of 100 with a rise of 10 may come out as 0.0999999; with the push it is 0.1000099, times 10000
  // is 1000.099, cut to 1000, so 0.1.
  if (t > 0) t += 0.00001;
  else if (t < 0) t -= 0.00001;
  *out = std::trunc(t * 10000) / 10000;
  return 0;
}
