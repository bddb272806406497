// The placement bar of a unit (`ACD_CCompDrawBody`, template 4409, a captionless panel of the
// command bar): the unit's floor level (FL, edit 1023); the size, switch, mirror and pop-in
// controls are shown disabled.
#pragma once
#include "ACC_DraftProfile.h"
#include "adl_dialog.h"

constexpr int ACD_UNIT_BAR_TEMPLATE = 4409;
enum : int {
  IDC_UNIT_BAR_L = 1020,
  IDC_UNIT_BAR_W = 1021,
  IDC_UNIT_BAR_H = 1022,
  IDC_UNIT_BAR_FL = 1023,
  IDC_UNIT_BAR_SWITCH = 1024,
  IDC_UNIT_BAR_SWITCH_LABEL = 1025,
  IDC_UNIT_BAR_POPIN = 1026,
  IDC_UNIT_BAR_MIRROR = 1027,
  IDC_UNIT_BAR_NONE = 1028,
};

// A value rounded half away from zero.
int acdUnitRoundFL(double fl);

class ACD_CCompDrawBody : public ADL_CDialog {
 public:
  ACD_CCompDrawBody();
  int m_nFL = 0;          // the FL value
  int m_nChanged = 0;     // the FL was typed since it was last read
  double m_dUnitFL = 0;   // the unit's own FL

  // A new unit: its own FL, rounded.
  void InitFL(double unitFL);
  // The same unit again: the remembered FL when it differs from the unit's own, rounded.
  void RestoreFL(double unitFL, int remembered);
  // The edit's text taken when it is digits (a leading minus allowed) from -99999 to 999999;
  // otherwise the FL stays as it was. Always 1.
  int ReadFL();
  // The FL the unit is placed at: its own FL while the bar shows that FL rounded, else the bar's.
  double PlaceFL() const;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  bool m_guard = false;
};
