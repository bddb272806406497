// The bar of the dimension change command: a captionless panel of the command bar that shows
// the picked segment's value for editing ("変更後の寸法値(&L)："), the multiplier of a repeated
// dimension, and how the members that follow the change move ("移動方法選択").
#pragma once
#include <cstdint>

#include "adl_dialog.h"
#include "geomtypes.h"

struct B_FigNode;

constexpr int ACD_CHBDIM_TEMPLATE = 4133;
enum : int {
  IDC_CHBDIM_VALUE = 1090,
  IDC_CHBDIM_TIMES = 1121,        // "×", shown with a multiplier
  IDC_CHBDIM_MULTIPLIER = 1122,
  IDC_CHBDIM_ALONG_SLOPE = 3675,
  IDC_CHBDIM_KEEP_SLOPE = 3676,
  IDC_CHBDIM_KEEP_END_FL = 3677,
  IDC_CHBDIM_SWITCH = 3678,
};

// The exchange record of the bar: the value, the multiplier (0 none), the move mode (0 along the
// slope, 1 horizontal keeping the connected members' slope, 2 horizontal keeping their end
// levels) and the dimension's number format code.
struct tagACD_ChBDimData {
  double value = 0;
  double multiplier = 0;
  int32_t mode = 0;
  int16_t format = 0;
};

class ACD_CChBDim : public ADL_CDialog {
 public:
  ACD_CChBDim();
  // Takes the multiplier, mode and format of the record (with `initialise` also its value as
  // the opening value) and creates the panel in the command bar.
  bool Open(int templateId, HWND parent, const tagACD_ChBDimData& data, int initialise);
  void GetData(tagACD_ChBDimData* out);
  int CanSwitch() const;
  // The other flange's candidate of the moving end (button 3678 or the switch key).
  void SwitchSide();
  // The value written as the format code asks.
  void ShowValue(double x);
  // The candidate of slot side + 2 x end highlighted (the others not), while the move follows
  // the slope.
  void HighlightCandidate();
  BOOL DestroyWindow() override;
  // Whether one end has two different candidates (the switch has something to switch).
  bool CandidatesDiffer() const;
  // Empties the candidate slots (and clears the highlight).
  void ClearCandidates();
  // The handlers of the bar's controls: the value typed, the switch of the flange, and the three
  // move methods (along the slope; horizontal keeping the connected members' slope; horizontal
  // keeping their end levels).
  void OnValueChange();
  void OnSwitch();
  void OnMoveAlongSlope();
  void OnMoveKeepSlope();
  void OnMoveKeepEndFL();

  double m_dOpening = 0;
  double m_dValue = 0;
  double m_dMultiplier = 0;
  int32_t m_nMode = 0;
  int16_t m_nFormat = 0;
  uint8_t m_side = 0;
  uint8_t m_end = 0;

  // The candidates of the members that follow the slope, by slot k + 2 x end (k the end
  // member's flange they are joined through): the member, its figure id and its centre line
  // at the joint; per end whether the end levels of the joined members can be kept.
  int m_count = 0;
  B_FigNode* m_member[4] = {};
  uint32_t m_id[4] = {};
  tagRVCT3 m_vect[4] = {};
  uint8_t m_level[2] = {};
  B_FigNode* m_highlighted = nullptr;
  uint32_t m_highlightedId = 0;
  int16_t m_zid = 0;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void InitModeRadios();
  void ClearHighlight(B_FigNode* member, uint32_t id);
};

// The move choices the candidates allow: only the horizontal move keeping the slopes when no
// candidate rises or falls, else all three (keeping the end levels only when an end can).
void acdChbdimenBarSetModes(ACD_CChBDim* bar);
void acdChbdimenBarHorizontalOnly(ACD_CChBDim* bar);
void acdChbdimenBarEnableModes(ACD_CChBDim* bar, int levels);
// The slope of a centre line (rise over plan run, truncated to four decimals): 1 with *out 0 for
// a vertical line, else 0.
int acdSlopeOfVector(const tagRVCT3& v, double* out);

// The text of a value by a dimension's number format code.
void acdChbdimenFormatValue(double x, int16_t format, char* out, size_t size);
