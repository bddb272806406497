// The free and stamp placement panels of the parts placement and their shared size section.
#include "ACD_SBDR.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ACC_MainDataGuard.h"
#include "figplace.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "ventui.h"
#include "zco_compdisp.h"

namespace {

using K = ADL_CtlKind;

// The floor-level edit and IDC_SBS_FL_NONE share one rectangle, the second starting hidden.
// OnInitDialog swaps them in design mode, so a move of one has to be made to the other as well.
const ADL_CtlDef kFreeControls[] = {
    {IDC_SBS_GROUP, K::Group, "", 2, 0, 200, 26, false, nullptr, false},
    {IDC_SBS_SIZE_GROUP, K::Group, "サイズ(&S)", 4, 2, 120, 22, false, nullptr, false},
    {IDC_SBS_L, K::Edit, "", 18, 8, 24, 12, false, nullptr, false},
    {IDC_SBS_W, K::Edit, "", 56, 8, 24, 12, false, nullptr, false},
    {IDC_SBS_H, K::Edit, "", 94, 8, 24, 12, false, nullptr, false},
    {IDC_SBS_FL_LABEL, K::Static, "FL(&F)：", 126, 10, 24, 10, false, nullptr, false},
    {IDC_SBS_FL, K::Edit, "", 150, 8, 30, 12, false, nullptr, false},
    {IDC_SBS_FL_NONE, K::Edit, "", 150, 8, 30, 12, true, nullptr, false},
    {IDC_SBS_BASE_LABEL, K::Static, "切替(&B)：", 204, 10, 30, 10, false, nullptr, false},
    {IDC_SBS_BASE, K::ComboList, nullptr, 234, 8, 44, 60, false, nullptr, false},
    {IDC_SBS_POPIN, K::Check, "ﾎﾟｯﾌﾟｲﾝ", 282, 4, 40, 10, false, nullptr, false},
    {IDC_SBS_MIRROR, K::Check, "ﾐﾗｰ反転(&M)", 282, 14, 50, 10, false, nullptr, false},
};

// The same size section with the rotation controls to the right of the line at x 204. The entries
// of the step list are read back as numbers by stepValue, so each has to stay a plain number of
// degrees.
const ADL_CtlDef kStampControls[] = {
    {IDC_SBS_GROUP, K::Group, "", 2, 0, 200, 26, false, nullptr, false},
    {IDC_SBS_SIZE_GROUP, K::Group, "サイズ(&S)", 4, 2, 120, 22, false, nullptr, false},
    {IDC_SBS_L, K::Edit, "", 18, 8, 24, 12, false, nullptr, false},
    {IDC_SBS_W, K::Edit, "", 56, 8, 24, 12, false, nullptr, false},
    {IDC_SBS_H, K::Edit, "", 94, 8, 24, 12, false, nullptr, false},
    {IDC_SBS_FL_LABEL, K::Static, "FL(&F)：", 126, 10, 24, 10, false, nullptr, false},
    {IDC_SBS_FL, K::Edit, "", 150, 8, 30, 12, false, nullptr, false},
    {IDC_SBS_FL_NONE, K::Edit, "", 150, 8, 30, 12, true, nullptr, false},
    {IDC_SBS_BASE_LABEL, K::Static, "切替(&B)：", 126, 30, 30, 10, false, nullptr, false},
    {IDC_SBS_BASE, K::ComboList, nullptr, 156, 28, 44, 60, false, nullptr, false},
    {IDC_SBS_POPIN, K::Check, "ﾎﾟｯﾌﾟｲﾝ", 4, 30, 40, 10, false, nullptr, false},
    {IDC_SBS_LINE, K::Static, "", 204, 0, 1, 60, true, nullptr, false},
    {IDC_SBS_ANGLE_LABEL, K::Static, "ﾃﾞﾌｫﾙﾄ角度(&D)", 208, 4, 50, 10, false, nullptr, false},
    {IDC_SBS_ANGLE, K::ComboEdit, nullptr, 258, 2, 30, 80, false, "0\n45\n90\n135\n180\n225\n270\n315", false},
    {IDC_SBS_ANGLE_UNIT, K::Static, "[°]", 290, 4, 12, 10, false, nullptr, false},
    {IDC_SBS_STEP_LABEL, K::Static, "刻み(&K)", 208, 18, 50, 10, false, nullptr, false},
    {IDC_SBS_STEP, K::ComboList, nullptr, 258, 16, 30, 60, false, "45\n90\n180", false},
    {IDC_SBS_STEP_UNIT, K::Static, "[°]", 290, 18, 12, 10, false, nullptr, false},
    {IDC_SBS_ANGLE_PICK, K::Button, "角度取得(&A)", 208, 32, 44, 12, false, nullptr, false},
    {IDC_SBS_MIRROR, K::Check, "ﾐﾗｰ反転(&M)", 256, 32, 46, 10, false, nullptr, false},
    {IDC_SBS_LEFT, K::Button, "左回転(&L)", 208, 46, 44, 12, false, nullptr, false},
    {IDC_SBS_RIGHT, K::Button, "右回転(&R)", 256, 46, 44, 12, false, nullptr, false},
};

const ADL_DlgTemplate kFreeTemplate = {ACD_COMPDRAWBODY_TEMPLATE, nullptr, 340, 28, "ＭＳ Ｐゴシック", 10,
                                       kFreeControls, int(sizeof(kFreeControls) / sizeof(kFreeControls[0]))};
const ADL_DlgTemplate kStampTemplate = {ACD_SBDR_TEMPLATE, nullptr, 303, 62, "ＭＳ Ｐゴシック", 10, kStampControls,
                                        int(sizeof(kStampControls) / sizeof(kStampControls[0]))};

// False for an empty text and for a lone minus sign, which is what the floor edit holds while a
// negative level is being typed. The limit of 9 characters, sign included, keeps the value within
// 999999999, so strtol cannot overflow a 32-bit long.
bool allDigits(const std::string& s, bool sign) {
  size_t i = sign && !s.empty() && s[0] == '-' ? 1 : 0;
  if (i >= s.size()) return false;
  for (; i < s.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  return s.size() <= 9;
}

// The cast to int cuts toward zero, so half is added on the side of the sign: 2.5 becomes 3.0 and
// gives 3, -2.5 becomes -3.0 and gives -3. Adding 0.5 to both would turn -2.5 into -2.
int roundHalfAway(double v) {
  return int(lfigCmpr0D(v) >= 0 ? v + 0.5 : v - 0.5);
}

// The level starts at 0, so a null part, or one that does not write a level in answer to the
// message, counts as level 0.
double partLevel(B_FigNode* part) {
  double level = 0;
  if (part) bobjSend(part, ZCO_MSG_LEVEL_GET, &level);
  return level;
}

}  // namespace

// ---- size section ---------------------------------------------------------------------------

ACD_CSubsetSizePanel::ACD_CSubsetSizePanel(const ADL_DlgTemplate* tmpl) : ADL_CDialog("aerolith.DLL", 1, tmpl, nullptr) {}

// A derived panel calls this first and then shows its values. The text limits go with the ranges
// ReadSizeEdits takes: five characters for sizes up to 99999, six for levels from -99999 to
// 999999. The floor-level ids come from members, so they must be set before the window is created.
BOOL ACD_CSubsetSizePanel::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  LimitCtlText(IDC_SBS_L, 5);
  LimitCtlText(IDC_SBS_W, 5);
  LimitCtlText(IDC_SBS_H, 5);
  LimitCtlText(m_idFL, 6);
  // In design mode there is no floor level to edit: the field is set to 0 and the fixed text takes
  // the place of the edit. The hidden edit still exists and is still filled by ShowValues.
  if (AGB_sCSys.GetSekkeiMode()) {
    m_FL = 0;
    ShowCtl(m_idFL, false);
    SetCtlText(m_idFLNone, "設定なし");
    ShowCtl(m_idFLNone, true);
  }
  // The order of the entries is the meaning of the selection: 0 base point, 1 connection ports, 2
  // outline points. GetBaseSel hands out the bare index and the saved set stores it, so entries
  // must not be reordered.
  ComboReset(IDC_SBS_BASE);
  for (const char* item : {"基準点", "接続口", "外周点"}) ComboAdd(IDC_SBS_BASE, item);
  ComboSetCurSel(IDC_SBS_BASE, 0);
  return TRUE;
}

// Without a window this does nothing, so the fields may be loaded before the panel opens; the
// OnInitDialog of the derived panels calls it again to bring them into the controls.
void ACD_CSubsetSizePanel::ShowValues() {
  if (!HasWindow()) return;
  // The program's own writes are no user change: the edits' notifications are not taken.
  m_filling = true;
  SetCtlText(IDC_SBS_L, std::to_string(m_L));
  SetCtlText(IDC_SBS_W, std::to_string(m_W));
  SetCtlText(IDC_SBS_H, std::to_string(m_H));
  SetCtlText(m_idFL, std::to_string(m_FL));
  CheckCtl(IDC_SBS_POPIN, m_popIn ? 1 : 0);
  CheckCtl(IDC_SBS_MIRROR, m_mirror ? 1 : 0);
  m_filling = false;
}

// Keeps each size twice: exact in m_extent and rounded in the field the user sees. ApplyPartSize
// compares the two to tell an edited field from an untouched one. A length of 249.6 is shown as
// 250 and still counts as 249.6 until another number is entered.
void ACD_CSubsetSizePanel::ReadPartSize(B_FigNode* part, ZCO_CCompDisp* display) {
  ZCO_CCompArea area(part, display);
  m_extent[0] = area.Length();
  m_extent[1] = area.Width();
  m_extent[2] = area.Height();
  m_L = int32_t(m_extent[0] + 0.5);
  m_W = int32_t(m_extent[1] + 0.5);
  m_H = int32_t(m_extent[2] + 0.5);
  m_partLevel = partLevel(part);
  m_FL = roundHalfAway(m_partLevel);
  ShowValues();
}

// When the part gives no valid area, m_extent keeps its earlier values and the saved sizes are
// compared with those. m_changed is raised here but not cleared, so a mark set before the call
// stays.
void ACD_CSubsetSizePanel::RestorePartSize(B_FigNode* part, ZCO_CCompDisp* display, const tagACD_SubsetSizeSet* saved) {
  ZCO_CCompArea area(part, display);
  if (area.IsValid()) {
    m_extent[0] = area.Length();
    m_extent[1] = area.Width();
    m_extent[2] = area.Height();
  }
  int32_t* fields[3] = {&m_L, &m_W, &m_H};
  const int32_t wanted[3] = {saved->length, saved->width, saved->height};
  for (int i = 0; i < 3; ++i) {
    // The comparison is made on the rounded size, since the saved set holds whole numbers. With an
    // extent of 249.6 a saved 250 is no change, while a saved 300 goes into the field and marks
    // the panel changed.
    const int32_t rounded = int32_t(m_extent[i] + 0.5);
    if (rounded == wanted[i]) {
      *fields[i] = rounded;
    } else {
      *fields[i] = wanted[i];
      m_changed = 1;
    }
  }
  m_partLevel = partLevel(part);
  const int rl = roundHalfAway(m_partLevel);
  if (saved->floorLevel != rl) {
    m_FL = saved->floorLevel;
    m_changed = 1;
  } else {
    m_FL = rl;
  }
  ShowValues();
  // ShowValues does not touch the base-point list, so its selection is restored separately.
  if (saved->baseSel != 0) {
    ComboSetCurSel(IDC_SBS_BASE, saved->baseSel);
    m_changed = 1;
  } else {
    ComboSetCurSel(IDC_SBS_BASE, 0);
  }
}

void ACD_CSubsetSizePanel::GetSizeSet(tagACD_SubsetSizeSet* out) const {
  out->length = m_L;
  out->width = m_W;
  out->height = m_H;
  out->floorLevel = m_FL;
  out->baseSel = GetBaseSel();
}

// The fields must be loaded before this call, because a size that is 0 or less is what disables
// its edit. A part of fixed size has all three edits disabled, and the focus goes to the floor
// level, the edit still open.
void ACD_CSubsetSizePanel::EnableSizeEdits(B_FigNode* part) {
  const int ids[3] = {IDC_SBS_L, IDC_SBS_W, IDC_SBS_H};
  if (part && bobjSend(part, ZCO_MSG_SIZE_FIXED, nullptr) == ZCO_SIZE_FIXED) {
    for (int id : ids) EnableCtl(id, false);
    SetFocusCtl(m_idFL);
    return;
  }
  int32_t* fields[3] = {&m_L, &m_W, &m_H};
  for (int i = 0; i < 3; ++i) {
    EnableCtl(ids[i], true);
    if (*fields[i] <= 0) {
      EnableCtl(ids[i], false);
      *fields[i] = 0;
      // The zero written here would otherwise arrive as a user's change, set m_changed and read
      // the edits again.
      m_filling = true;
      SetCtlText(ids[i], "0");
      m_filling = false;
    }
  }
}

// Runs on each change of an edit, so it meets half-typed text. An empty, non-numeric or
// out-of-range text leaves the field at its last good value and gives no message; the return value
// is 1 in every case.
int ACD_CSubsetSizePanel::ReadSizeEdits() {
  const int ids[3] = {IDC_SBS_L, IDC_SBS_W, IDC_SBS_H};
  int32_t* fields[3] = {&m_L, &m_W, &m_H};
  for (int i = 0; i < 3; ++i) {
    const std::string t = CtlText(ids[i]);
    if (t.empty()) continue;
    // An enabled edit must hold 1 to 99999. A disabled one shows what the panel wrote, which may
    // be the 0 of EnableSizeEdits, so its number is taken without the range check.
    if (IsCtlEnabled(ids[i])) {
      if (!allDigits(t, false)) continue;
      const long v = std::strtol(t.c_str(), nullptr, 10);
      if (v > 0 && v <= 99999) *fields[i] = int32_t(v);
    } else {
      *fields[i] = int32_t(std::strtol(t.c_str(), nullptr, 10));
    }
  }
  const std::string fl = CtlText(m_idFL);
  if (!fl.empty() && allDigits(fl, true)) {
    const long v = std::strtol(fl.c_str(), nullptr, 10);
    if (v >= -99999 && v <= 999999) m_FL = int32_t(v);
  }
  m_popIn = IsCtlChecked(IDC_SBS_POPIN) ? 1 : 0;
  m_mirror = IsCtlChecked(IDC_SBS_MIRROR) ? 1 : 0;
  return 1;
}

// Scaling is relative: each factor is the wanted size over the size the part has now, so the part
// is measured again here instead of relying on m_extent.
void ACD_CSubsetSizePanel::ApplyPartSize(B_FigNode* part, ZCO_CCompDisp* display, bool withLevel) {
  if (!part) return;
  ZCO_CCompArea area(part, display);
  const double present[3] = {area.Length(), area.Width(), area.Height()};
  const int32_t fields[3] = {m_L, m_W, m_H};
  double factor[3];
  for (int i = 0; i < 3; ++i) {
    // An untouched field stands for the exact size. With an extent of 249.6 and a field of 250 the
    // wanted size is 249.6 and the factor stays 1; a field of 300 gives 300 / 249.6, about 1.202.
    const double wanted = fields[i] == int32_t(m_extent[i] + 0.5) ? m_extent[i] : double(fields[i]);
    // A direction without extent cannot be scaled and would divide by zero, so it gets the factor
    // 1, as does a field of 0.
    factor[i] = present[i] <= 0 || wanted <= 0 ? 1.0 : wanted / present[i];
  }
  ZCO_ScaleRec scale{factor[0], factor[1], factor[2], 0};
  bobjSend(part, ZCO_MSG_SCALE, &scale);
  ZCO_LevelRec level;
  // The level follows the same rule as the sizes: a part at 2700.4 shows 2700, and 2700.4 is sent
  // back unless the number was edited.
  level.level = m_FL == roundHalfAway(m_partLevel) ? m_partLevel : double(m_FL);
  level.flag = 1;
  if (withLevel) bobjSend(part, ZCO_MSG_LEVEL_SET, &level);
  else level.level = m_partLevel;
  // The part's sizes are what the panel now shows.
  ZCO_CCompArea after(part, display);
  // The part is measured after scaling, because these extents are what the next call compares the
  // fields with. The old ones would make an already applied size look like a new edit.
  m_extent[0] = after.Length();
  m_extent[1] = after.Width();
  m_extent[2] = after.Height();
  m_partLevel = level.level;
}

int ACD_CSubsetSizePanel::GetBaseSel() const { return HasWindow() ? ComboGetCurSel(IDC_SBS_BASE) : 0; }

// Gives the keyboard back to the drawing after a click on the panel; the main frame stands in
// while there is no view window.
void ACD_CSubsetSizePanel::FocusDrawing() {
  HWND target = BGB_sCSys.viewWnd ? BGB_sCSys.viewWnd : bwndGetMainFrame();
  if (target) ::SetFocus(target);
}

// The check is stored even without a live part. The figure is reflected when its own state differs
// from the check, not on every click, since reflecting a part that already agrees would turn it
// back.
void ACD_CSubsetSizePanel::OnMirror() {
  m_mirror = IsCtlChecked(IDC_SBS_MIRROR) ? 1 : 0;
  if (!m_part || !bfigIsAlive(m_part)) return;
  ACC_CMainDataGuard guard(0, 1);
  if (acdSubsetIsMirrored(m_part) != m_mirror) {
    acdSubsetReflect(m_part);
    m_changed = 1;
  }
}

bool ACD_CSubsetSizePanel::OnCtlNotify(int id, int code, intptr_t arg) {
  // The floor-level id is a member that a derived panel may change, so it cannot be a case label
  // and is tested ahead of the switch.
  if (id == m_idFL) {
    if (code == EN_CHANGE && !m_filling) {
      m_changed = 1;
      ReadSizeEdits();
    }
    return true;
  }
  switch (id) {
    case IDC_SBS_MIRROR:
      if (code == BN_CLICKED) OnMirror();
      return true;
    case IDC_SBS_BASE:
      if (code == CBN_SELCHANGE) m_changed = 1;
      return true;
    case IDC_SBS_L:
    case IDC_SBS_W:
    case IDC_SBS_H:
      if (code == EN_CHANGE && !m_filling) {
        m_changed = 1;
        ReadSizeEdits();
      }
      return true;
    case IDC_SBS_POPIN:
      if (code == BN_CLICKED) m_popIn = IsCtlChecked(IDC_SBS_POPIN) ? 1 : 0;
      return true;
    default:
      return ADL_CDialog::OnCtlNotify(id, code, arg);
  }
}

// ---- the free panel -------------------------------------------------------------------------

ACD_CCompDrawBody::ACD_CCompDrawBody() : ACD_CSubsetSizePanel(&kFreeTemplate) {}

BOOL ACD_CCompDrawBody::OnInitDialog() {
  ACD_CSubsetSizePanel::OnInitDialog();
  ShowValues();
  return TRUE;
}

// ---- the stamp panel ------------------------------------------------------------------------

ACD_CSubsetDrag::ACD_CSubsetDrag(CWnd*) : ACD_CSubsetSizePanel(&kStampTemplate) {}

BOOL ACD_CSubsetDrag::OnInitDialog() {
  ACD_CSubsetSizePanel::OnInitDialog();
  // m_mode has to be set before the window is created. The outlet placement hides the whole size
  // section, including the text the base class may just have shown in design mode.
  if (m_mode == 0) {
    ShowCtl(IDC_SBS_LINE, true);
    ShowCtl(IDC_SBS_MIRROR, true);
    SetHelpId(4569);
  } else if (m_mode == 1) {
    for (int id : {IDC_SBS_SIZE_GROUP, IDC_SBS_L, IDC_SBS_W, IDC_SBS_H, IDC_SBS_FL, IDC_SBS_FL_LABEL, IDC_SBS_BASE,
                   IDC_SBS_BASE_LABEL, IDC_SBS_FL_NONE, IDC_SBS_POPIN})
      ShowCtl(id, false);
    ShowCtl(IDC_SBS_MIRROR, true);
    SetHelpId(4534);
  }
  ShowValues();
  SetAngle(m_defAngle, m_stepSel);
  return TRUE;
}

// Sets the current and the default angle together. The text is rounded to whole degrees while the
// members keep the value as given.
void ACD_CSubsetDrag::SetAngle(double angle, int stepSel) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", angle);
  SetCtlText(IDC_SBS_ANGLE, buf);
  ComboSetCurSel(IDC_SBS_STEP, stepSel);
  m_curAngle = m_defAngle = angle;
  m_stepSel = stepSel;
}

// The step is parsed from the list entry, with the first entry standing in for no selection and 45
// for a text that gives no positive number.
double ACD_CSubsetDrag::stepValue() const {
  const int sel = ComboGetCurSel(IDC_SBS_STEP);
  const std::string t = ComboItemText(IDC_SBS_STEP, sel < 0 ? 0 : sel);
  const double v = std::strtod(t.c_str(), nullptr);
  return v > 0 ? v : 45.0;
}

// Left adds and right subtracts, so angles grow counter to the right button. The default angle
// stays as it was; from 350 a step of 45 hands 395 to lfigNormlzAng.
void ACD_CSubsetDrag::RotateLeft() { m_curAngle = lfigNormlzAng(m_curAngle + stepValue()); }
void ACD_CSubsetDrag::RotateRight() { m_curAngle = lfigNormlzAng(m_curAngle - stepValue()); }

void ACD_CSubsetDrag::EnableAngleControls(BOOL on) {
  for (int id : {IDC_SBS_ANGLE, IDC_SBS_ANGLE_LABEL, IDC_SBS_ANGLE_UNIT, IDC_SBS_STEP, IDC_SBS_STEP_LABEL,
                 IDC_SBS_STEP_UNIT, IDC_SBS_LEFT, IDC_SBS_RIGHT, IDC_SBS_ANGLE_PICK})
    EnableCtl(id, on != FALSE);
}

// An empty text is refused silently with the focus put back. A sign, a decimal point or a number
// above 360 brings the message, and the default angle is written back and selected for retyping.
// 360 itself passes and is normalized by the caller.
bool ACD_CSubsetDrag::CheckAngleText(double* value) {
  const std::string t = CtlText(IDC_SBS_ANGLE);
  if (t.empty()) {
    SetFocusCtl(IDC_SBS_ANGLE);
    return false;
  }
  if (!allDigits(t, false) || std::strtol(t.c_str(), nullptr, 10) > 360) {
    bmsgSet(0x500400CF, 4, nullptr, 0);
    bmsgDispMsgBox(0);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", m_defAngle);
    SetCtlText(IDC_SBS_ANGLE, buf);
    SetFocusCtl(IDC_SBS_ANGLE);
    SetEditSel(IDC_SBS_ANGLE, 0, -1);
    return false;
  }
  *value = std::strtod(t.c_str(), nullptr);
  return true;
}

bool ACD_CSubsetDrag::OnCtlNotify(int id, int code, intptr_t arg) {
  switch (id) {
    case IDC_SBS_LEFT:
      if (code == BN_CLICKED) {
        RotateLeft();
        FocusDrawing();
      }
      return true;
    case IDC_SBS_RIGHT:
      if (code == BN_CLICKED) {
        RotateRight();
        FocusDrawing();
      }
      return true;
    case IDC_SBS_ANGLE:
      if (code == CBN_SELCHANGE) {
        const int sel = ComboGetCurSel(IDC_SBS_ANGLE);
        m_curAngle = m_defAngle = lfigNormlzAng(std::strtod(ComboItemText(IDC_SBS_ANGLE, sel).c_str(), nullptr));
        FocusDrawing();
      } else if (code == ADL_CBN_KILLFOCUS) {
        double v = 0;
        if (CheckAngleText(&v)) m_curAngle = m_defAngle = lfigNormlzAng(v);
      }
      return true;
    case IDC_SBS_STEP:
      if (code == CBN_SELCHANGE) {
        m_stepSel = ComboGetCurSel(IDC_SBS_STEP);
        FocusDrawing();
      }
      return true;
    case IDC_SBS_ANGLE_PICK:
      if (code == BN_CLICKED) {
        m_anglePick = 1;
        FocusDrawing();
        // The command is posted, not sent, so the main window handles it after this notification
        // has returned and with m_anglePick already set.
        if (CWnd* main = AfxGetMainWnd()) ::PostMessageA(main->m_hWnd, WM_COMMAND, 35592, 0);
      }
      return true;
    default:
      return ACD_CSubsetSizePanel::OnCtlNotify(id, code, arg);
  }
}

// ---- mirroring ------------------------------------------------------------------------------

int acdSubsetIsMirrored(B_FigNode* part) {
  B_CFormVctPt form;
  // The first three form points are the base point and the ends of the axes; their orientation
  // tells a mirrored part by a normal of 0. A part with fewer points, or without a form, counts as
  // not mirrored.
  if (!bobjGetForm(part, &form) || form.GetNum() < 3) return 0;
  const tagRPT pts[3] = {{form.GetPt(0).x, form.GetPt(0).y}, {form.GetPt(1).x, form.GetPt(1).y},
                         {form.GetPt(2).x, form.GetPt(2).y}};
  tagBCO_DisposInfo info;
  return bcompDispositionInfo(pts, &info) && info.normal == 0 ? 1 : 0;
}

void acdSubsetReflect(B_FigNode* part) {
  B_CFormVctPt form;
  if (!bobjGetForm(part, &form) || form.GetNum() < 3) return;
  // The axis through the part's base point and the end of its y axis.
  const tagRLINE axis{{form.GetPt(0).x, form.GetPt(0).y}, {form.GetPt(2).x, form.GetPt(2).y}};
  // The message carries no argument, so the reflection has to be set before it is sent. Applying
  // it twice brings the part back.
  LFG_CMtrans scope;
  lmtransSetRev(&axis);
  bobjSend(part, FIG_MSG_TRANSFORM, nullptr);
}
