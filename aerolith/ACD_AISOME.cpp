// The isometric settings bar (see ACD_AISOME.h).
#include "ACD_AISOME.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ACC_FigNode.h"
#include "framekit.h"

namespace {
using K = ADL_CtlKind;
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
    {IDC_AISOME_SCALE, K::Edit, nullptr, 218, 12, 30, 12, false, nullptr, false},
    {IDC_AISOME_FITTING, K::Edit, nullptr, 218, 26, 30, 12, false, nullptr, false},
    {IDC_AISOME_INITIAL, K::Button, "初期表示(&I)", 296, 4, 44, 14, false, nullptr, false},
    {IDC_AISOME_APPLY, K::Button, "適用(&A)", 296, 20, 44, 14, false, nullptr, false},
    {IDOK, K::Button, "終了", 344, 4, 44, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 344, 20, 44, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 344, 36, 44, 14, false, nullptr, false},
    {-1, K::Group, "レイヤ指定(&S)", 4, 46, 288, 40, false, nullptr, false},
    {IDC_AISOME_DRAWING_LAYER, K::Radio, "作図レイヤ", 10, 58, 50, 10, false, nullptr, false},
    {IDC_AISOME_SPECIFIED_LAYER, K::Radio, "指定レイヤ", 10, 72, 50, 10, false, nullptr, false},
    {IDC_AISOME_LAYER, K::ComboList, nullptr, 64, 70, 120, 80, false, nullptr, false},
    {IDC_AISOME_LAYER_CHOOSER, K::Button, "...", 188, 70, 16, 12, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_AISOME_TEMPLATE, nullptr, 399, 91, "ＭＳ Ｐゴシック", 10, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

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

BOOL ACD_AISOME::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  LimitCtlText(IDC_AISOME_RIGHT, 4);
  LimitCtlText(IDC_AISOME_LEFT, 4);
  LimitCtlText(IDC_AISOME_STEP, 3);
  LimitCtlText(IDC_AISOME_SCALE, 5);
  m_layers.Attach(CtlHwnd(IDC_AISOME_LAYER));
  show();
  return TRUE;
}

// The layer pane: the radio of the choice, the drawing's layers with the chosen one current, the
// list and its chooser usable for a chosen layer only.
void ACD_AISOME::showLayer() {
  m_layers.Init(0, bgbZidToPtr(BGB_sCSys.curZid), layerChoice == 1 ? layerWord : -1, 0);
  CheckRadio(IDC_AISOME_DRAWING_LAYER, IDC_AISOME_SPECIFIED_LAYER,
             layerChoice == 1 ? IDC_AISOME_SPECIFIED_LAYER : IDC_AISOME_DRAWING_LAYER);
  EnableCtl(IDC_AISOME_LAYER, layerChoice == 1);
  EnableCtl(IDC_AISOME_LAYER_CHOOSER, layerChoice == 1);
}

void ACD_AISOME::show() {
  SetCtlText(IDC_AISOME_RIGHT, std::to_string(rightAngle));
  SetCtlText(IDC_AISOME_LEFT, std::to_string(leftAngle));
  SetCtlText(IDC_AISOME_STEP, std::to_string(rotateStep));
  SetCtlText(IDC_AISOME_SCALE, fmt("%g", scale));
  SetCtlText(IDC_AISOME_FITTING, fmt("%g", fittingScale));
  showLayer();
}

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
  if (t.empty()) return leftAngle = 0;
  if (!digitsOnly(t)) return leftAngle;
  leftAngle = std::atoi(t.c_str());
  return leftAngle;
}

void ACD_AISOME::GetScales(double* scaleOut, double* fittingOut) {
  if (!HasWindow()) {
    *scaleOut = scale, *fittingOut = fittingScale;
    return;
  }
  auto read = [this](int id, double& kept) {
    const std::string t = CtlText(id);
    if (t.empty()) return -1.0;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    if (!end || *end != '\0') return kept;
    if (v > 0) kept = v;
    return v;
  };
  *scaleOut = read(IDC_AISOME_SCALE, scale);
  *fittingOut = read(IDC_AISOME_FITTING, fittingScale);
}

int ACD_AISOME::CheckValues() {
  const int32_t r = GetRightAngle(), l = GetLeftAngle();
  if (r == -1) return -1;
  if (static_cast<uint32_t>(r) > 90 || static_cast<uint32_t>(l) > 90) return 0;
  if (r + l > 90) return -2;
  if (r == 0 && l == 0) return 0;
  double s = 0, f = 0;
  GetScales(&s, &f);
  if (s == -1 || f == -1) return -1;
  if (s <= 0 || f <= 0) return 2;
  return 1;
}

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
    GetRightAngle();
    GetLeftAngle();
    double s = 0, f = 0;
    GetScales(&s, &f);
    const int32_t step = GetRotateStep();
    if (step > 0) rotateStep = step;
  }
  *out = tagAGB_AisomeCreate{};
  out->leftAngle = leftAngle;
  out->rightAngle = rightAngle;
  out->scale = out->scaleX = out->scaleY = out->scaleZ = scale;
  out->fittingScale = fittingScale;
  out->rotateStep = rotateStep;
  out->layerChoice = layerChoice;
  out->layerWord = layerChoice == 1 ? layerWord : 0;
}

void ACD_AISOME::LoadFrom(const tagAGB_AisomeCreate& in) {
  leftAngle = in.leftAngle;
  rightAngle = in.rightAngle;
  scale = in.perAxis ? in.scaleX : in.scale;
  fittingScale = in.fittingScale;
  rotateStep = in.rotateStep;
  layerChoice = in.layerChoice == 1 ? 1 : 0;
  layerWord = layerChoice == 1 ? in.layerWord : 0;
  if (HasWindow()) show();
}

void ACD_AISOME::post(int32_t a) {
  action = a;
  if (HWND main = bwndGetMainFrame(nullptr)) ::PostMessageA(main, 1500, 13, 0);
  accFocusMainWnd();
}

void ACD_AISOME::OnOK() { post(ACD_AISOME_CLOSE); }
void ACD_AISOME::OnCancel() { post(ACD_AISOME_CANCEL); }

bool ACD_AISOME::OnCtlNotify(int id, int code, intptr_t) {
  if (id == IDC_AISOME_LAYER && code == CBN_SELCHANGE) {
    const int32_t l = m_layers.GetCurLayer();
    if (l >= 0) layerWord = l;
    return true;
  }
  if (code != BN_CLICKED) return false;
  switch (id) {
    case IDC_AISOME_SPECIFIED_LAYER: {
      layerChoice = 1;
      EnableCtl(IDC_AISOME_LAYER, true);
      EnableCtl(IDC_AISOME_LAYER_CHOOSER, true);
      const int32_t l = m_layers.GetCurLayer();
      layerWord = l >= 0 ? l : 0;
      return true;
    }
    case IDC_AISOME_DRAWING_LAYER:
      layerChoice = 0;
      layerWord = 0;
      EnableCtl(IDC_AISOME_LAYER, false);
      EnableCtl(IDC_AISOME_LAYER_CHOOSER, false);
      return true;
    case IDC_AISOME_LAYER_CHOOSER:
      if (m_layers.SelectLayer()) {
        const int32_t l = m_layers.GetCurLayer();
        if (l >= 0) layerWord = l;
      }
      return true;
    case IDC_AISOME_TURN_LEFT:
    case IDC_AISOME_TURN_RIGHT: {
      const int32_t step = GetRotateStep();
      if (step == -1) {
        const char* inserts[3] = {"1", "90", nullptr};
        bmsgSet(0x404B2, 4, inserts, 0);
        bmsgDispMsgBox(0);
        return true;
      }
      if (id == IDC_AISOME_TURN_LEFT) {
        rotation += step;
        if (rotation > 360) rotation -= 360;
      } else {
        rotation -= step;
        if (rotation < 0) rotation += 360;
      }
      post(ACD_AISOME_ROTATE);
      return true;
    }
    case IDC_AISOME_INITIAL:
      rotation = 45;
      post(ACD_AISOME_INITIAL);
      return true;
    case IDC_AISOME_APPLY: post(ACD_AISOME_APPLY); return true;
    default: return false;
  }
}
