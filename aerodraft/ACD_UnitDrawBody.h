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

struct ZCO_UnitBody;
class ACD_CCompDrawBody;

// The FL operations of the bar on the unit being placed (its body, whose level is its FL):
// a new unit: its own FL, its FL value that FL rounded; 1, 0 without a bar.
int acdUnitBarInitFL(ACD_CCompDrawBody* bar, const ZCO_UnitBody& unit);
// The same unit again: the remembered FL when it differs from the unit's own FL rounded (the bar
// then counts as changed), else the unit's FL cut toward zero; 1, 0 without a bar.
int acdUnitBarRestoreFL(ACD_CCompDrawBody* bar, const ZCO_UnitBody& unit, int remembered);
// The bar's FL value into `out`; 1, 0 without a bar.
int acdUnitBarFL(const ACD_CCompDrawBody* bar, int* out);
// The edit's text taken when it is digits (a leading minus allowed) from -99999 to 999999;
// otherwise the FL stays as it was. Always 1.
int acdUnitBarReadFL(ACD_CCompDrawBody* bar);
// The FL the unit is drawn at: its own FL while the bar's FL value is that FL rounded, else the
// bar's value; it becomes the level of `unit`. 1, 0 without a bar or unit.
int acdUnitBarApplyFL(const ACD_CCompDrawBody* bar, ZCO_UnitBody* unit);

class ACD_CCompDrawBody : public ADL_CDialog {
 public:
  ACD_CCompDrawBody();
  int m_nFL = 0;          // the FL value
  int m_nChanged = 0;     // the FL was typed since it was last read
  double m_dUnitFL = 0;   // the unit's own FL

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  bool m_guard = false;
};
