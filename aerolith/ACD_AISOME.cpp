// The isometric settings bar (see ACD_AISOME.h).
#include "ACD_AISOME.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ACC_FigNode.h"
#include "AcmdAiso.h"
#include "framekit.h"

namespace {
using K = ADL_CtlKind;
// Rows with id -1 are never addressed by the code. The uniform scale edit spans x 218 to 248 and
// the X edit with its label spans 214 to 244 on the same line, so the two sets must not be shown
// together; showScaleMode switches between them.
const ADL_CtlDef kControls[] = {
    {-1, K::Group, "アイソメ角度", 4, 2, 120, 40, false, nullptr, false},
    {IDC_AISOME_RIGHT, K::Edit, nullptr, 50, 12, 24, 12, false, nullptr, false},
    {IDC_AISOME_RIGHT_SPIN, K::Spin, "Spin1", 74, 12, 10, 12, false, nullptr, false},
    {IDC_AISOME_LEFT, K::Edit, nullptr, 50, 26, 24, 12, false, nullptr, false},
    {IDC_AISOME_LEFT_SPIN, K::Spin, "Spin2", 74, 26, 10, 12, false, nullptr, false},
    {-1, K::Group, "刻み", 128, 2, 80, 40, false, nullptr, false},
    {IDC_AISOME_STEP, K::ComboEdit, nullptr, 134, 12, 30, 60, false, "10\n30\n45\n90", false},
    {IDC_AISOME_TURN_RIGHT, K::Button, "右回転(&M)", 170, 12, 36, 12, false, nullptr, false},
    {IDC_AISOME_TURN_LEFT, K::Button, "左回転(&W)", 170, 26, 36, 12, false, nullptr, false},
    {-1, K::Group, "倍率", 212, 2, 80, 40, false, nullptr, false},
    {IDC_AISOME_LEGS, K::Check, "継手のヒゲ表示(&D)", 4, 44, 80, 10, false, nullptr, false},
    {IDC_AISOME_UNIFORM, K::Radio, "等倍(&E)", 214, 10, 36, 10, false, nullptr, false},
    {IDC_AISOME_PER_AXIS, K::Radio, "XYZ変倍(&C)", 250, 10, 40, 10, false, nullptr, false},
    {IDC_AISOME_SCALE, K::Edit, nullptr, 218, 22, 30, 12, false, nullptr, false},
    {IDC_AISOME_X_LABEL, K::Static, "X =", 214, 22, 10, 10, false, nullptr, false},
    {IDC_AISOME_X, K::Edit, nullptr, 224, 22, 20, 12, false, nullptr, false},
    {IDC_AISOME_Y_LABEL, K::Static, "Y =", 244, 22, 10, 10, false, nullptr, false},
    {IDC_AISOME_Y, K::Edit, nullptr, 254, 22, 20, 12, false, nullptr, false},
    {IDC_AISOME_Z_LABEL, K::Static, "Z =", 274, 22, 10, 10, false, nullptr, false},
    {IDC_AISOME_Z, K::Edit, nullptr, 284, 22, 20, 12, false, nullptr, false},
    {-1, K::Static, "継手倍率(&T)：", 214, 36, 40, 10, false, nullptr, false},
    {IDC_AISOME_FITTING, K::Edit, nullptr, 256, 34, 30, 12, false, nullptr, false},
    {IDC_AISOME_MEMBER_SCALE_LABEL, K::Static, "部材倍率(&B)：", 214, 48, 40, 10, false, nullptr, false},
    {IDC_AISOME_MEMBER_SCALE, K::Edit, nullptr, 256, 46, 30, 12, false, nullptr, false},
    {IDC_AISOME_INITIAL, K::Button, "初期表示(&I)", 296, 4, 44, 14, false, nullptr, false},
    {IDC_AISOME_APPLY, K::Button, "適用(&A)", 296, 20, 44, 14, false, nullptr, false},
    {IDOK, K::Button, "終了", 344, 4, 44, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 344, 20, 44, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 344, 36, 44, 14, false, nullptr, false},
    {IDC_AISOME_LAYER_PANE, K::Button, "ﾚｲﾔ(&Y)<<", 344, 52, 44, 14, false, nullptr, false},
    {IDC_AISOME_LAYER_MARK, K::Group, nullptr, 292, 46, 1, 40, false, nullptr, false},
    {-1, K::Group, "レイヤ指定(&S)", 4, 46, 288, 40, false, nullptr, false},
    {IDC_AISOME_DRAWING_LAYER, K::Radio, "作図レイヤ", 10, 58, 50, 10, false, nullptr, false},
    {IDC_AISOME_SPECIFIED_LAYER, K::Radio, "指定レイヤ", 10, 72, 50, 10, false, nullptr, false},
    {IDC_AISOME_LAYER, K::ComboList, nullptr, 64, 70, 120, 80, false, nullptr, false},
    {IDC_AISOME_LAYER_CHOOSER, K::Button, "...", 188, 70, 16, 12, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_AISOME_TEMPLATE, nullptr, 399, 91, "ＭＳ Ｐゴシック", 10, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

// An empty text passes, so the callers test for empty first. A sign, blank or decimal point fails,
// so "-5" or "4.5" is not read as an angle. The cast is needed because isdigit is undefined for
// negative char values, which the bytes of Japanese text can give.
bool digitsOnly(const std::string& s) {
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string fmt(const char* f, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, f, v);
  return buf;
}
}  // namespace

ACD_AISOME::ACD_AISOME() : ADL_CDialog("aerolith.DLL", 1, &kTemplate, nullptr) {}

// The base call comes first because the lines after it work on the controls. The layer combo is
// attached before show(), since showLayer fills it through m_layers.
BOOL ACD_AISOME::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  LimitCtlText(IDC_AISOME_RIGHT, 4);
  LimitCtlText(IDC_AISOME_LEFT, 4);
  LimitCtlText(IDC_AISOME_STEP, 3);
  LimitCtlText(IDC_AISOME_SCALE, 5);
  for (int id : {IDC_AISOME_X, IDC_AISOME_Y, IDC_AISOME_Z}) LimitCtlText(id, 5);
  m_layers.Attach(CtlHwnd(IDC_AISOME_LAYER));
  show();
  // the layer pane starts folded; the check box of the fittings' whiskers and the member scale
  // are not offered
  m_layerPane = 1;
  // The toggle acts on the current state, so the state is set to shown just before. This first
  // fold also records the full rectangle that unfolding needs later.
  OnToggleLayerPane();
  ShowCtl(IDC_AISOME_MEMBER_SCALE, false);
  ShowCtl(IDC_AISOME_MEMBER_SCALE_LABEL, false);
  ShowCtl(IDC_AISOME_LEGS, false);
  ShowCtl(IDC_AISOME_LAYER_MARK, false);
  return TRUE;
}

// The radio of the scale mode, with the uniform edit or the three per-axis edits and labels.
void ACD_AISOME::showScaleMode() {
  CheckRadio(IDC_AISOME_UNIFORM, IDC_AISOME_PER_AXIS, perAxis ? IDC_AISOME_PER_AXIS : IDC_AISOME_UNIFORM);
  // Only visibility changes here. The texts of the hidden edits stay, and GetScales reads the set
  // that belongs to perAxis.
  ShowCtl(IDC_AISOME_SCALE, perAxis == 0);
  for (int id : {IDC_AISOME_X, IDC_AISOME_Y, IDC_AISOME_Z, IDC_AISOME_X_LABEL, IDC_AISOME_Y_LABEL, IDC_AISOME_Z_LABEL})
    ShowCtl(id, perAxis != 0);
}

// The layer pane: the radio of the choice, the drawing's layers with the chosen one current, the
// list and its chooser usable for a chosen layer only.
void ACD_AISOME::showLayer() {
  // The drawing may be missing: then -1 is passed as the current layer unless a layer was chosen.
  // layerZid is refreshed with each call, so it names the drawing that was current when the list
  // was last filled.
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  layerZid = BGB_sCSys.curZid;
  m_layers.Init(0, zum, layerChoice == 1 ? layerWord : (zum ? acdLayerOfZum(zum).GetNumber() : -1), 0);
  CheckRadio(IDC_AISOME_DRAWING_LAYER, IDC_AISOME_SPECIFIED_LAYER,
             layerChoice == 1 ? IDC_AISOME_SPECIFIED_LAYER : IDC_AISOME_DRAWING_LAYER);
  EnableCtl(IDC_AISOME_LAYER, layerChoice == 1);
  EnableCtl(IDC_AISOME_LAYER_CHOOSER, layerChoice == 1);
}

// Stored values are rounded for display, and a later read stores what the edit shows: a scale of
// 1.234 appears as 1.23 and becomes 1.23 at the next GetScales.
void ACD_AISOME::show() {
  SetCtlText(IDC_AISOME_RIGHT, std::to_string(rightAngle));
  SetCtlText(IDC_AISOME_LEFT, std::to_string(leftAngle));
  SetCtlText(IDC_AISOME_STEP, std::to_string(rotateStep));
  SetCtlText(IDC_AISOME_SCALE, fmt("%.2f", scale));
  SetCtlText(IDC_AISOME_X, fmt("%.2f", scaleX));
  SetCtlText(IDC_AISOME_Y, fmt("%.2f", scaleY));
  SetCtlText(IDC_AISOME_Z, fmt("%.2f", scaleZ));
  SetCtlText(IDC_AISOME_FITTING, fmt("%.1f", fittingScale));
  showScaleMode();
  showLayer();
}

// A readable angle is stored as well as returned, with no range test: a typed 95 is already in
// rightAngle when CheckValues refuses it. An empty edit returns -1 and leaves the stored angle
// alone.
int32_t ACD_AISOME::GetRightAngle() {
  if (!HasWindow()) return rightAngle;
  const std::string t = CtlText(IDC_AISOME_RIGHT);
  if (t.empty()) return -1;
  if (!digitsOnly(t)) return rightAngle;
  rightAngle = std::atoi(t.c_str());
  return rightAngle;
}

int32_t ACD_AISOME::GetLeftAngle() {
  if (!HasWindow()) return leftAngle;
  const std::string t = CtlText(IDC_AISOME_LEFT);
  // Empty means 0 here and is stored as such, unlike on the right side. That is why CheckValues
  // tests only the right angle for -1.
  if (t.empty()) return leftAngle = 0;
  if (!digitsOnly(t)) return leftAngle;
  leftAngle = std::atoi(t.c_str());
  return leftAngle;
}

// Accepted numbers are also written to the members. SaveTo depends on this: it calls the method
// for that effect and ignores the four results.
void ACD_AISOME::GetScales(double* x, double* y, double* z, double* fitting) {
  if (!HasWindow()) {
    *x = *y = *z = *fitting = 0;
    return;
  }
  // A number as typed; false for a text that is no number.
  auto number = [this](int id, double* v) {
    // The whole text must be used up by strtod, so "1.5x" fails. An empty text would count as 0,
    // because the end is reached at once; each use below therefore tests for empty first.
    const std::string t = CtlText(id);
    char* end = nullptr;
    *v = std::strtod(t.c_str(), &end);
    return end && *end == '\0';
  };
  // Hands out the stored values when a text is no number. If the fitting text is the bad one, the
  // scales typed beside it have been stored by then, so the caller gets the new scales with the
  // old fitting scale.
  auto stored = [&] {
    if (perAxis) *x = scaleX, *y = scaleY, *z = scaleZ;
    else *x = *y = *z = scale;
    *fitting = fittingScale;
  };
  if (perAxis) {
    if (CtlText(IDC_AISOME_X).empty() || CtlText(IDC_AISOME_Y).empty() || CtlText(IDC_AISOME_Z).empty()) {
      *x = *y = *z = -1;
      return;
    }
    double vx = 0, vy = 0, vz = 0;
    if (!number(IDC_AISOME_X, &vx) || !number(IDC_AISOME_Y, &vy) || !number(IDC_AISOME_Z, &vz)) return stored();
    // The three are taken together or not at all: 1, 2 and 0 give 0, 0, 0 and leave the stored
    // scales unchanged.
    if (vx > 0 && vy > 0 && vz > 0) scaleX = *x = vx, scaleY = *y = vy, scaleZ = *z = vz;
    else *x = *y = *z = 0;
  } else {
    if (CtlText(IDC_AISOME_SCALE).empty()) {
      *x = *y = *z = -1;
      return;
    }
    double v = 0;
    if (!number(IDC_AISOME_SCALE, &v)) return stored();
    // A uniform scale is copied to the axis members too, so 1.5 makes scale, scaleX, scaleY and
    // scaleZ all 1.5 and SaveTo hands out matching values.
    if (v > 0) scale = scaleX = scaleY = scaleZ = *x = *y = *z = v;
    else *x = *y = *z = 0;
  }
  if (CtlText(IDC_AISOME_FITTING).empty()) {
    *fitting = -1;
    return;
  }
  double f = 0;
  if (!number(IDC_AISOME_FITTING, &f)) return stored();
  // A value of 0 or below is returned but not stored, so CheckValues can refuse it while the last
  // good fitting scale survives.
  if (f > 0) fittingScale = f;
  *fitting = f;
}

// The order decides which result is given: angles come before scales, and an empty edit before a
// scale that is not above 0. Without a window GetScales yields zeros, so valid stored angles still
// end in 2.
int ACD_AISOME::CheckValues() {
  const int32_t r = GetRightAngle(), l = GetLeftAngle();
  if (r == -1) return -1;
  // The cast turns a negative angle into a very large number, so one comparison covers both ends
  // of 0 to 90.
  if (static_cast<uint32_t>(r) > 90 || static_cast<uint32_t>(l) > 90) return 0;
  // The limit itself is allowed: 45 and 45 pass, 50 and 45 give -2.
  if (r + l > 90) return -2;
  if (r == 0 && l == 0) return 0;
  double x = 0, y = 0, z = 0, f = 0;
  GetScales(&x, &y, &z, &f);
  if (x == -1 || f == -1) return -1;
  if (x <= 0 || y <= 0 || z <= 0 || f <= 0) return 2;
  return 1;
}

// The step is returned without being stored; rotateStep changes in SaveTo and LoadFrom. The caller
// has to test for -1 before using it.
int32_t ACD_AISOME::GetRotateStep() const {
  if (!HasWindow()) return -1;
  const std::string t = CtlText(IDC_AISOME_STEP);
  if (t.empty() || !digitsOnly(t)) return -1;
  const int v = std::atoi(t.c_str());
  return v >= 1 && v <= 90 ? v : -1;
}

void ACD_AISOME::SaveTo(tagAGB_AisomeCreate* out) {
  if (!out) return;
  if (HasWindow()) {
    // The getters are called for what they store. An edit that is empty or unreadable leaves its
    // member as it was, except the left angle, which becomes 0 when empty.
    GetRightAngle();
    GetLeftAngle();
    double x = 0, y = 0, z = 0, f = 0;
    GetScales(&x, &y, &z, &f);
    const int32_t step = GetRotateStep();
    if (step > 0) rotateStep = step;
  }
  *out = tagAGB_AisomeCreate{};
  out->leftAngle = leftAngle;
  out->rightAngle = rightAngle;
  out->scale = scale;
  out->scaleX = scaleX, out->scaleY = scaleY, out->scaleZ = scaleZ;
  out->perAxis = perAxis;
  out->fittingScale = fittingScale;
  out->rotateStep = rotateStep;
  out->layerChoice = layerChoice;
  out->layerWord = layerChoice == 1 ? layerWord : 0;
}

void ACD_AISOME::LoadFrom(const tagAGB_AisomeCreate& in) {
  leftAngle = in.leftAngle;
  rightAngle = in.rightAngle;
  perAxis = in.perAxis ? 1 : 0;
  // The uniform scale is settled before the axis scales because they copy it when perAxis is 0. A
  // scale of 0 or below becomes 1.0, so all four are then 1.0.
  scale = in.scale > 0 ? in.scale : 1.0;
  scaleX = in.perAxis ? in.scaleX : scale;
  scaleY = in.perAxis ? in.scaleY : scale;
  scaleZ = in.perAxis ? in.scaleZ : scale;
  fittingScale = in.fittingScale;
  rotateStep = in.rotateStep;
  layerChoice = in.layerChoice == 1 ? 1 : 0;
  layerWord = layerChoice == 1 ? in.layerWord : 0;
  // Without a window the members are enough, since OnInitDialog calls show() itself.
  if (HasWindow()) show();
}

// The action is stored before the message is posted, because the receiver finds out from it which
// button was pressed. PostMessage does not wait, so a second press before the message is handled
// replaces the first action.
void ACD_AISOME::post(int32_t a) {
  action = a;
  if (HWND main = bwndGetMainFrame(nullptr)) ::PostMessageA(main, 1500, 13, 0);
  accFocusMainWnd();
}

// Neither handler calls the base class, so the buttons do not close the bar themselves; they leave
// that to whoever receives the message.
void ACD_AISOME::OnOK() { post(ACD_AISOME_CLOSE); }
void ACD_AISOME::OnCancel() { post(ACD_AISOME_CANCEL); }

int32_t ACD_AISOME::GetChosenLayer() const {
  if (layerChoice != 1) return -1;
  return m_layers.GetCurLayer();
}

void ACD_AISOME::OnUniformScale() {
  perAxis = 0;
  showScaleMode();
}

void ACD_AISOME::OnAxisScale() {
  perAxis = 1;
  showScaleMode();
}

// An angle's spin: an empty edit starts from `emptyBelow` when turned down and `emptyAbove` when
// turned up; the angle stays within 0 to 90.
void ACD_AISOME::spin(int edit, int delta, int emptyBelow, int emptyAbove) {
  const std::string t = CtlText(edit);
  // With a delta of 1, an empty left edit goes to 0 when turned down (1 - 1) and to 1 when turned
  // up. An empty right edit goes to 0 (-1 clamped) or to 90 (91 clamped).
  const int base = t.empty() ? (delta < 0 ? emptyBelow : emptyAbove) : std::atoi(t.c_str());
  SetCtlText(edit, std::to_string(std::clamp(base + delta, 0, 90)));
}

void ACD_AISOME::OnDeltaposLeftSpin(int delta) { spin(IDC_AISOME_LEFT, delta, 1, 0); }
void ACD_AISOME::OnDeltaposRightSpin(int delta) { spin(IDC_AISOME_RIGHT, delta, 0, 90); }

void ACD_AISOME::OnSpecifiedLayer() {
  EnableCtl(IDC_AISOME_LAYER, true);
  EnableCtl(IDC_AISOME_LAYER_CHOOSER, true);
  layerChoice = 1;
  // layerChoice has to be 1 before this call, as GetChosenLayer returns -1 otherwise and layerWord
  // would become 0.
  const int32_t l = GetChosenLayer();
  layerWord = l >= 0 ? l : 0;
}

void ACD_AISOME::OnDrawingLayer() {
  EnableCtl(IDC_AISOME_LAYER, false);
  EnableCtl(IDC_AISOME_LAYER_CHOOSER, false);
  layerChoice = 0;
  layerWord = 0;
}

void ACD_AISOME::OnLayerDialog() {
  if (m_layers.SelectLayer()) {
    const int32_t l = m_layers.GetCurLayer();
    if (l >= 0) layerWord = l;
  }
}

void ACD_AISOME::OnLayerChange() {
  const int32_t l = GetChosenLayer();
  if (l >= 0) layerWord = l;
}

// A turn of the view by the step: to the left adds it (less 360 above 360), to the right takes it
// off (plus 360 below 0). A step outside 1 to 90 turns nothing and says so.
void ACD_AISOME::rotate(int sign) {
  const int32_t step = GetRotateStep();
  if (step == -1) {
    // These bounds repeat the range tested in GetRotateStep and must change with it. The null ends
    // the list.
    const char* inserts[3] = {"1", "90", nullptr};
    bmsgSet(0x404B2, 4, inserts, 0);
    bmsgDispMsgBox(0);
    return;
  }
  // The step is at most 90, so one correction is enough: 350 turned left by 30 gives 380, then 20;
  // 10 turned right by 30 gives -20, then 340. Exactly 360 stays 360.
  rotation += sign * step;
  if (rotation > 360) rotation -= 360;
  if (rotation < 0) rotation += 360;
  post(ACD_AISOME_ROTATE);
}

void ACD_AISOME::OnRotateLeft() { rotate(1); }
void ACD_AISOME::OnRotateRight() { rotate(-1); }

// The layer pane folds away to the right edge of its mark, and unfolds to the bar's full size.
void ACD_AISOME::OnToggleLayerPane() {
  if (!HasWindow()) return;
  if (m_layerPane) {
    // The rectangle is taken anew at each fold, so unfolding returns to the place and size of the
    // last fold.
    m_fullRect = WindowRect();
    const RECT mark = CtlScreenRect(IDC_AISOME_LAYER_MARK);
    RECT folded = m_fullRect;
    // The mark is used only when its right edge lies inside the bar; otherwise the width stays as
    // it is.
    if (mark.right > folded.left && mark.right < folded.right) folded.right = mark.right;
    MoveDialog(folded);
    SetCtlText(IDC_AISOME_LAYER_PANE, "ﾚｲﾔ(&Y)>>");
    m_layerPane = 0;
  } else {
    if (m_fullRect.right > m_fullRect.left) MoveDialog(m_fullRect);
    SetCtlText(IDC_AISOME_LAYER_PANE, "ﾚｲﾔ(&Y)<<");
    m_layerPane = 1;
  }
}

void ACD_AISOME::OnApply() { post(ACD_AISOME_APPLY); }

void ACD_AISOME::OnInitialView() {
  // Only the rotation goes back to its start value. Angles, scales and layer keep what they hold.
  rotation = 45;
  post(ACD_AISOME_INITIAL);
}

// Typing in the edits is not handled here: their texts are read when a getter is called. The spin
// and combo notifications carry other codes than BN_CLICKED, so they must be tested before the
// filter below. For the spins, arg is the delta.
bool ACD_AISOME::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == ADL_UDN_DELTAPOS && (id == IDC_AISOME_LEFT_SPIN || id == IDC_AISOME_RIGHT_SPIN)) {
    if (id == IDC_AISOME_LEFT_SPIN) OnDeltaposLeftSpin(static_cast<int>(arg));
    else OnDeltaposRightSpin(static_cast<int>(arg));
    return true;
  }
  if (id == IDC_AISOME_LAYER && code == CBN_SELCHANGE) {
    OnLayerChange();
    return true;
  }
  if (code != BN_CLICKED) return false;
  switch (id) {
    case IDC_AISOME_UNIFORM: OnUniformScale(); return true;
    case IDC_AISOME_PER_AXIS: OnAxisScale(); return true;
    case IDC_AISOME_SPECIFIED_LAYER: OnSpecifiedLayer(); return true;
    case IDC_AISOME_DRAWING_LAYER: OnDrawingLayer(); return true;
    case IDC_AISOME_LAYER_CHOOSER: OnLayerDialog(); return true;
    case IDC_AISOME_TURN_LEFT: OnRotateLeft(); return true;
    case IDC_AISOME_TURN_RIGHT: OnRotateRight(); return true;
    case IDC_AISOME_LAYER_PANE: OnToggleLayerPane(); return true;
    case IDC_AISOME_INITIAL: OnInitialView(); return true;
    case IDC_AISOME_APPLY: OnApply(); return true;
    default: return false;
  }
}
