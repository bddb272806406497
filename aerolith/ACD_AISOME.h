// The isometric settings bar: a captionless panel in the command bar with the two isometric
// angles, the rotation of the view (turned by the step of its combo), the scale of the members,
// the fitting scale and the layer of the isometric (the drawing's current layer, or one chosen
// from the drawing's layers). It never changes the drawing: each button stores its action and posts
// message 1500 (wParam 13) to the main window, and the step reads the bar when the host calls it
// again.
#pragma once
#include <cstdint>

#include "adl_dialog.h"
#include "agb_aisome.h"
#include "bif_layercombo.h"

constexpr int ACD_AISOME_TEMPLATE = 4538;
enum : int {
  IDC_AISOME_RIGHT = 3185, IDC_AISOME_LEFT = 3186, IDC_AISOME_RIGHT_SPIN = 3187, IDC_AISOME_LEFT_SPIN = 3188,
  IDC_AISOME_STEP = 3209, IDC_AISOME_TURN_RIGHT = 1519, IDC_AISOME_TURN_LEFT = 1518,
  IDC_AISOME_SCALE = 1015, IDC_AISOME_FITTING = 3232, IDC_AISOME_INITIAL = 1521, IDC_AISOME_APPLY = 1520,
  IDC_AISOME_DRAWING_LAYER = 1000, IDC_AISOME_SPECIFIED_LAYER = 1285, IDC_AISOME_LAYER = 3729,
  IDC_AISOME_LAYER_CHOOSER = 1286, IDC_AISOME_UNIFORM = 3163, IDC_AISOME_PER_AXIS = 3182, IDC_AISOME_X = 3183,
  IDC_AISOME_Y = 1014, IDC_AISOME_Z = 3184, IDC_AISOME_X_LABEL = 3189, IDC_AISOME_Y_LABEL = 3453,
  IDC_AISOME_Z_LABEL = 3454, IDC_AISOME_LEGS = 1095, IDC_AISOME_MEMBER_SCALE = 3890,
  IDC_AISOME_MEMBER_SCALE_LABEL = 3904, IDC_AISOME_LAYER_PANE = 3451, IDC_AISOME_LAYER_MARK = 3452,
};

// Actions of the bar's buttons.
enum : int32_t { ACD_AISOME_CLOSE = -1, ACD_AISOME_CANCEL = -2, ACD_AISOME_ROTATE = 0, ACD_AISOME_INITIAL = 1,
                 ACD_AISOME_APPLY = 2 };

class ACD_AISOME : public ADL_CDialog {
 public:
  ACD_AISOME();
  int32_t leftAngle = 30, rightAngle = 30;
  double scale = 1.0;                       // the uniform scale
  double scaleX = 1.0, scaleY = 1.0, scaleZ = 1.0;
  double fittingScale = 0.8;
  int32_t perAxis = 0;                      // 0 one scale for all axes, 1 a scale per axis
  int32_t rotation = 45;     // kept between 0 and 360
  int32_t action = ACD_AISOME_CLOSE;
  int32_t rotateStep = 10;
  int32_t layerChoice = 0;   // 0 the drawing's layer, 1 the layer chosen
  int32_t layerWord = 0;     // the layer chosen (0 with the drawing's layer)
  int16_t layerZid = 0;      // the drawing whose layers the bar lists

  // The right and left angle as typed: -1 for an empty edit, the stored angle for a text with a
  // character other than a digit (an empty left edit gives 0).
  int32_t GetRightAngle();
  int32_t GetLeftAngle();
  // The X, Y and Z scale and the fitting scale as typed: the uniform scale for all three, or the
  // three per-axis edits. -1 for the three when an edit is empty (the fitting value then left
  // alone); the stored values for a text that is no number; 0 for the three when a scale is not
  // above 0. Not created: all four 0.
  void GetScales(double* x, double* y, double* z, double* fitting);
  // 1 valid; 0 an angle above 90 (or negative) or both 0; -2 their sum above 90; 2 a scale not above
  // 0; -1 an empty angle or scale.
  int CheckValues();
  // The step of the combo, 1 to 90; -1 for another value.
  int32_t GetRotateStep() const;
  // The bar's values into the stored settings (after the controls were read), and back.
  void SaveTo(tagAGB_AisomeCreate* out);
  void LoadFrom(const tagAGB_AisomeCreate& in);
  // The layer the choice of a layer of its own names: the combo's current layer; -1 with the drawing's
  // layer (or when the combo names none).
  int32_t GetChosenLayer() const;

  // The handlers of the bar's controls.
  void OnUniformScale();
  void OnAxisScale();
  void OnDeltaposLeftSpin(int delta);
  void OnDeltaposRightSpin(int delta);
  void OnSpecifiedLayer();
  void OnDrawingLayer();
  void OnLayerDialog();
  void OnLayerChange();
  void OnRotateLeft();
  void OnRotateRight();
  void OnToggleLayerPane();
  void OnApply();
  void OnInitialView();
  bool LayerPaneShown() const { return m_layerPane != 0; }

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void post(int32_t a);
  void show();
  void showLayer();
  void showScaleMode();
  void rotate(int sign);
  void spin(int edit, int delta, int emptyBelow, int emptyAbove);
  BIF_CLayerComboBox m_layers{true};
  int32_t m_layerPane = 1;           // the layer pane is shown (folded at start)
  RECT m_fullRect{};                 // the bar's size with the layer pane
};
