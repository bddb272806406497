// The end panel of the rectangular-duct end move ("ddcattri" 501): a captionless bar in the
// command bar with the bend-radius choice (fixed or free), the floor-level height the end goes
// to (applied while "FL" is ticked) and what part of the duct the height gives (centre, top,
// bottom).
#pragma once
#include <cstdint>

#include "adl_dialog.h"
#include "aif_flspin.h"

struct B_FigNode;

constexpr int ACD_DDCAT_TEMPLATE = 4611;
enum : int {
  IDC_DDCAT_RADIUS_FIXED = 3558,
  IDC_DDCAT_RADIUS_FREE = 3559,
  IDC_DDCAT_FL = 3573,
  IDC_DDCAT_HEIGHT = 1006,
  IDC_DDCAT_SPIN = 1951,
  IDC_DDCAT_REF = 3561,
};

class ACD_CDdcAtDlg : public ADL_CDialog {
 public:
  ACD_CDdcAtDlg(HWND parent, B_FigNode* node, int16_t end);
  B_FigNode* GetBzi() const { return m_node; }
  // Half the duct's height at the end when the end is level, else 0.
  double GetHalfHeight() const;
  // What the reference adds to the centre's height: + half height for the top, - for the bottom.
  double GetRefOffset() const;
  void GetChoices(uint8_t* radius, int* index);
  void SetChoices(uint8_t radius, int index);
  // Makes the end current and shows its height (FL cleared).
  void ShowEnd(int16_t end);
  // Shows a height the end is fixed to (FL ticked, the height controls disabled).
  void FixHeight(double z);
  // The height the end goes to (model units); noHeight 1 when FL is not ticked.
  double GetHeight(int* noHeight);

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  // Typing in the height ticks FL.
  void OnFlEdited();
  // The shown height re-based from the last reference to the new one (a level end only).
  void OnRefChanged();
  // The arrows: the height stepped by the drawing's level pitch (up for a negative delta).
  void OnSpin(int delta);

 private:
  double EndZ() const;
  AIF_CFloorLevelSpinButton m_spin;
  B_FigNode* m_node;
  int16_t m_end;
  int m_refIndex = 0;
  int32_t m_bFixed = 0;
  double m_fixedHeight = 0;
  bool m_showing = false;
};
