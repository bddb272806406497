// The route spacing bar: the new spacing of parallel runs (route step 505), in real size or at
// the output scale.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Acd_Rot2.h"

// The record exchanged with the spacing step.
struct tagACD_RouteSpacePanelState {
  uint8_t keepSpacing = 0;       // keep the current spacing
  uint8_t realSize = 0;          // 1 real size, 0 size at output scale
  std::vector<double> spacings;  // spacings, in output size
  int32_t selIndex = -1;         // -1 = the typed text
  int32_t pickSpacing = 0;       // 1: measure the spacing in the drawing
  std::string spacingText;
};

enum : int {
  IDC_ROT5_SPACING = 3178,
  IDC_ROT5_KEEP = 3179,
  IDC_ROT5_UNIT = 3180,
  IDC_ROT5_ACQUIRE = 3181,
};
constexpr int ACD_ROT5_TEMPLATE = 4556;

// A text of digits and points only (not empty).
bool acdIsDecimalText(const char* text);
// The number rounded to hundredths, then divided (mode 0) or multiplied (mode 1) by the scale
// of the member's sheet.
double acdRoundToScale(const char* text, int mode, const tagACD_MemberRef* member);

class ACD_CDlgRot5 : public ADL_CDialog {
 public:
  explicit ACD_CDlgRot5(HWND parent = nullptr);
  ~ACD_CDlgRot5() override;

  bool ShowBar(int templateId, HWND parent, const tagACD_RouteSpacePanelState* parm);
  void GetResult(tagACD_RouteSpacePanelState* out);
  void UpdateKeepState();
  void ToggleUnits();
  void OnAcquire();
  void DoDataExchange(CDataExchange* pDX) override;

  uint8_t keep = 0, unitMode = 0;
  std::vector<double> list;
  int32_t selection = -1, acquire = 0;
  tagACD_MemberRef* member = nullptr;
  std::string text;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void FillList();
  double SheetScale() const;
};
