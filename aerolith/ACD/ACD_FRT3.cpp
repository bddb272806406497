// The spacing panel of "froute" (see ACD_FRT3.h).
#include "ACD_FRT3.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ACC_FigNode.h"
#include "framekit.h"
#include "ventui.h"

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {IDC_FRT3_LABEL, K::Static, "ルート間隔:", 4, 6, 44, 10, false, nullptr, false},
    {IDC_FRT3_SPACING, K::ComboEdit, nullptr, 50, 4, 50, 80, false, nullptr, false},
    {IDC_FRT3_MM, K::Static, "mm", 102, 6, 12, 10, false, nullptr, false},
    {IDC_FRT3_REAL, K::Button, "実寸法", 116, 4, 30, 13, false, nullptr, false},
    {IDC_FRT3_ACQUIRE, K::Button, "取得", 148, 4, 30, 13, false, nullptr, false},
    {IDC_FRT3_UP, K::Button, "UP", 180, 4, 24, 13, false, nullptr, false},
    {IDC_FRT3_FL, K::Static, "FL：", 206, 6, 16, 10, false, nullptr, false},
    {IDC_FRT3_DOWN, K::Button, "DOWN", 224, 4, 28, 13, false, nullptr, false},
    {57670, K::Button, "ヘルプ(&H)", 254, 4, 40, 13, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_FRT3_TEMPLATE, nullptr, 298, 22, "ＭＳ Ｐゴシック", 9, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

// Values that are not finite or exceed 1e15 print as "0.00", which also keeps the text well inside
// the buffer.
std::string fmt2(double v) {
  char buf[64];
  if (!std::isfinite(v) || std::fabs(v) > 1e15) v = 0;
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

// The whole text has to be a number: "12.5" passes, "12mm" does not. Empty text is refused first,
// because strtod would stop at the terminator at once and it would pass as 0. After a refusal, v
// may still have been overwritten.
bool isNumber(const std::string& t, double* v) {
  if (t.empty()) return false;
  char* end = nullptr;
  *v = std::strtod(t.c_str(), &end);
  return end && *end == '\0' && std::isfinite(*v);
}

const char* realCaption(int32_t real) { return real == 1 ? "実寸法" : "出力時"; }

}  // namespace

ACD_FRT3::ACD_FRT3(HWND parent) : ADL_CDialog("aerolith.DLL", 1, &kTemplate, parent) {}

// The caption follows a realSize set before the window existed. The spacing list is not filled
// here; accFRutPanelSet does that once there is a window.
BOOL ACD_FRT3::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  SetCtlText(IDC_FRT3_REAL, realCaption(realSize));
  shown = 5;
  BGB_sCSys.cmdBarWord = 1;
  acquire = 0;
  return TRUE;
}

// realSize must already hold the new mode. With a negative pos, a selected entry is selected again
// by position, while typed text is converted: at ratio 50, "10" becomes "500.00" in real size and
// returns to "10.00" on the way back.
void ACD_FRT3::FillSpacings(int pos) {
  std::string held;
  bool keepText = false;
  if (pos < 0) {
    pos = ComboGetCurSel(IDC_FRT3_SPACING);
    double v = 0;
    if (pos < 0 && isNumber(CtlText(IDC_FRT3_SPACING), &v)) {
      // A ratio of 0 counts as 1 here, so the conversion never divides by zero.
      const double r = scaleRatio != 0 ? scaleRatio : 1.0;
      held = fmt2(realSize == 1 ? v * r : v / r);
      keepText = true;
    }
  }
  // Selection and text have to be read before this reset, which empties the list.
  ComboReset(IDC_FRT3_SPACING);
  // Entries are computed from the stored paper values each time, so repeated toggling adds no
  // rounding error to them.
  for (double v : values) ComboAdd(IDC_FRT3_SPACING, fmt2(realSize == 1 ? v * scaleRatio : v));
  if (keepText) SetCtlText(IDC_FRT3_SPACING, held);
  else if (pos >= 0) ComboSetCurSel(IDC_FRT3_SPACING, pos);
  if (!AGB_sCSys.GetSekkeiMode()) ShowLevelControls(false);
}

void ACD_FRT3::ShowLevelControls(bool show) {
  for (int id : {IDC_FRT3_UP, IDC_FRT3_DOWN, IDC_FRT3_FL}) ShowCtl(id, show);
}

// The step stops at 1, and StepDown stops at -1. The focus goes back to the main window even when
// the step was already at its limit.
void ACD_FRT3::StepUp() {
  if (levelStep < 1) ++levelStep;
  accFocusMainWnd();
}

void ACD_FRT3::StepDown() {
  if (levelStep > -1) --levelStep;
  accFocusMainWnd();
}

// Outside design mode the controls are just hidden and their enabled state is left as it was.
int ACD_FRT3::EnableLevelControls(int enable) {
  const bool design = AGB_sCSys.GetSekkeiMode() != 0;
  ShowLevelControls(design);
  if (design)
    for (int id : {IDC_FRT3_UP, IDC_FRT3_DOWN, IDC_FRT3_FL}) EnableCtl(id, enable != 0);
  return 1;
}

// The acquire mark stays 1 until accFRutPanelShow or OnInitDialog clears it.
void ACD_FRT3::OnAcquire() {
  ::ShowWindow(m_hWnd, SW_HIDE);
  shown = 0;
  acquire = 1;
  bguiChg(17462);
}

void ACD_FRT3::OnRealSize() {
  // The mode has to flip before FillSpacings, which converts typed text into the mode it finds
  // set.
  realSize = realSize == 1 ? 0 : 1;
  FillSpacings(-1);
  SetCtlText(IDC_FRT3_REAL, realCaption(realSize));
}

void ACD_FRT3::OnUp() { StepUp(); }
void ACD_FRT3::OnDown() { StepDown(); }

// Only button clicks are handled. The spacing box has no handler, since accFRutPanelReadSpacing
// reads its text when it is needed.
bool ACD_FRT3::OnCtlNotify(int id, int code, intptr_t) {
  if (code != BN_CLICKED) return false;
  switch (id) {
    case IDC_FRT3_ACQUIRE: OnAcquire(); return true;
    case IDC_FRT3_REAL: OnRealSize(); return true;
    case IDC_FRT3_UP: OnUp(); return true;
    case IDC_FRT3_DOWN: OnDown(); return true;
    default: return false;
  }
}

// In real-size mode the shown number is divided back to paper size: 500 at ratio 50 gives 10. A
// null argument returns 0 and leaves the caller's spacing unwritten.
int32_t accFRutPanelReadSpacing(ACD_FRT3* panel, double* spacing) {
  if (!panel || !spacing) return 0;
  double v = 0;
  if (panel->HasWindow() && isNumber(panel->CtlText(IDC_FRT3_SPACING), &v)) {
    *spacing = panel->realSize == 1 && panel->scaleRatio != 0 ? v / panel->scaleRatio : v;
  } else {
    *spacing = panel->values.empty() ? 0 : panel->values.front();
  }
  return panel->realSize;
}

// Flag and list are kept even without a window, so accFRutPanelReadSpacing can fall back on the
// first value.
void accFRutPanelSet(ACD_FRT3* panel, int32_t realSize, const std::vector<double>& values, int32_t index) {
  if (!panel) return;
  panel->realSize = realSize;
  panel->values = values;
  if (!panel->HasWindow()) return;
  panel->SetCtlText(IDC_FRT3_REAL, realCaption(realSize));
  panel->FillSpacings(index);
}

void accFRutPanelEnable(ACD_FRT3* panel, bool on) {
  if (!panel || !panel->HasWindow()) return;
  // UP, DOWN and the FL label are left out; EnableLevelControls looks after them.
  for (int id : {IDC_FRT3_SPACING, IDC_FRT3_REAL, IDC_FRT3_ACQUIRE, IDC_FRT3_LABEL, IDC_FRT3_MM}) panel->EnableCtl(id, on);
}

// In design mode an argument of 0 shows the panel disabled; otherwise 0 leaves it as it is. It is
// shown without activation, so the focus stays where it was.
void accFRutPanelShow(ACD_FRT3* panel, int a) {
  if (!panel || !panel->HasWindow()) return;
  if (!AGB_sCSys.GetSekkeiMode() && a == 0) return;
  ::ShowWindow(panel->GetSafeHwnd(), SW_SHOWNOACTIVATE);
  panel->shown = 5;
  BGB_sCSys.cmdBarWord = 1;
  panel->acquire = 0;
  accFRutPanelEnable(panel, a != 0);
}

// The panel is hidden only when design mode is off and the argument is 0; in the other cases it
// stays as it is and is just enabled or disabled.
void accFRutPanelHideOrEnable(ACD_FRT3* panel, int a) {
  if (!panel || !panel->HasWindow()) return;
  if (AGB_sCSys.GetSekkeiMode() || a != 0) {
    accFRutPanelEnable(panel, a != 0);
    return;
  }
  accFRutPanelHide(panel);
}

void accFRutPanelHide(ACD_FRT3* panel) {
  if (!panel || !panel->HasWindow()) return;
  ::ShowWindow(panel->GetSafeHwnd(), SW_HIDE);
  panel->shown = 0;
}
