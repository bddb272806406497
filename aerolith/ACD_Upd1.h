// The rise/drop arrow panel: the captionless command-bar panel that sets how automatic and
// manual rise/drop arrows are laid out (length, order, horizontal line, tip colour and width,
// the arrow angle and the lead line's colour, spacing and width).
#pragma once
#include <cstdint>

#include "adl_dialog.h"
#include "agb_updn.h"
#include "figstore.h"

constexpr int ACD_UPD1_TEMPLATE = 4529;
enum : int {
  IDC_UPD1_LENGTH = 1063,
  IDC_UPD1_LENGTH_SPIN = 1064,
  IDC_UPD1_ORDER = 3152,
  IDC_UPD1_HLINE_ON = 3501,
  IDC_UPD1_HLINE_OFF = 3502,
  IDC_UPD1_TIP_COLOR_SAME = 1096,
  IDC_UPD1_TIP_COLOR = 3122,
  IDC_UPD1_TIP_COLOR_HOLDER = 1141,
  IDC_UPD1_TIP_WIDTH_SAME = 1095,
  IDC_UPD1_TIP_WIDTH = 3121,
  IDC_UPD1_TIP_WIDTH_HOLDER = 1142,
  IDC_UPD1_ANGLE0 = 1067,
  IDC_UPD1_ANGLE2 = 1069,
  IDC_UPD1_ANGLE4 = 3504,
  IDC_UPD1_ANGLE6 = 3506,
  IDC_UPD1_LEAD_COLOR = 3119,
  IDC_UPD1_SPACING = 3151,
  IDC_UPD1_SPACING_SPIN = 1065,
  IDC_UPD1_LEAD_WIDTH = 3120,
};

class ACD_UpDown : public ADL_CDialog {
 public:
  explicit ACD_UpDown(HWND parent = nullptr);
  ~ACD_UpDown() override;

  int CreatePanel(HWND parent);
  BOOL DestroyWindow() override;
  void SetValues(const tagACD_UpDownArrowSetting* v);
  void GetValues(tagACD_UpDownArrowSetting* v) const;
  void Open(HWND parent, const tagACD_UpDownArrowSetting* v, BGB_CZum* zum, int32_t layer);
  // 0 valid; 1 the length, 2 the spacing is out of range (the focus goes to its edit).
  int Validate();
  int IsThroughKind() const { return m_angle >= 4 && m_angle <= 7 ? 1 : 0; }
  double GetLength();
  double GetSpacing();
  void ShowAngleButtons(uint32_t angle);
  void RequestInputRestart();

  double m_length = 0, m_spacing = 0;
  uint32_t m_angle = 0;
  uint32_t m_leftToRight = 0;
  uint32_t m_tipColor = 0;
  int16_t m_tipWidth = 0;
  uint32_t m_leadColor = 0;
  int16_t m_leadWidth = 0;
  uint32_t m_tipColorSame = 0, m_tipWidthSame = 0;
  uint32_t m_horizontalLine = 1;
  int m_bOpen = 0;
  int m_bRestart = 0;
  BGB_CZum* m_pZum = nullptr;
  int32_t m_layer = 0;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void showTipPickers();
  void chooseAngle(uint32_t angle);
  // Takes the two edits when their values lie in their spins' ranges.
  void readEdits();
};
