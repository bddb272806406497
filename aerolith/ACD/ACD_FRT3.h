// The spacing panel of "froute": the spacing between neighbouring routes, a toggle between real
// size and output size, the acquire button and, in design mode, UP and DOWN for the floor-level
// step of the next run.
#pragma once
#include <cstdint>
#include <vector>

#include "adl_dialog.h"

constexpr int ACD_FRT3_TEMPLATE = 4541;
enum : int {
  IDC_FRT3_SPACING = 3202,
  IDC_FRT3_ACQUIRE = 3205,
  IDC_FRT3_REAL = 3206,
  IDC_FRT3_LABEL = 3274,
  IDC_FRT3_MM = 3273,
  IDC_FRT3_UP = 1819,
  IDC_FRT3_FL = 1044,
  IDC_FRT3_DOWN = 1820,
};

class ACD_FRT3 : public ADL_CDialog {
 public:
  explicit ACD_FRT3(HWND parent = nullptr);
  double scaleRatio = 0;
  int32_t acquire = 0;
  int32_t shown = 0;            // 5 shown, 0 hidden
  int32_t realSize = 0;
  std::vector<double> values;   // paper millimetres
  int32_t levelStep = 0;        // -1, 0 or 1

  // Refills the spacing box and selects `pos` (negative: keeps the typed text, converted into the
  // mode now shown).
  void FillSpacings(int pos);
  void StepUp();
  void StepDown();
  // Enables or disables UP, DOWN and "FL：" in design mode; hides them otherwise. 1.
  int EnableLevelControls(int enable);
  // Shows or hides UP, DOWN and the label "FL：".
  void ShowLevelControls(bool show);
  // The handlers: acquire a spacing in the drawing, the real-size toggle, UP and DOWN.
  void OnAcquire();
  void OnRealSize();
  void OnUp();
  void OnDown();

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
};

// The panel helpers of the command.
// The spacing the panel shows, in paper millimetres (the first value of the list when the box
// holds no number); answers the real-size flag.
int32_t accFRutPanelReadSpacing(ACD_FRT3* panel, double* spacing);
void accFRutPanelSet(ACD_FRT3* panel, int32_t realSize, const std::vector<double>& values, int32_t index);
void accFRutPanelEnable(ACD_FRT3* panel, bool on);
void accFRutPanelShow(ACD_FRT3* panel, int a);
void accFRutPanelHideOrEnable(ACD_FRT3* panel, int a);
void accFRutPanelHide(ACD_FRT3* panel);
