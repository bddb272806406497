// The dialog "ダンパハンドル寸法変更": the handle dimension of dampers in millimetres (0.1 to 100,
// two decimals), typed, stepped by tenths, or taken from a damper picked ("寸法取得").
#pragma once
#include <cstdint>

#include "adl_dialog.h"

constexpr int ACD_DCA2_TEMPLATE = 4619;
enum : int {
  IDC_DCA2_VALUE = 3643,
  IDC_DCA2_SPIN = 3644,
  IDC_DCA2_TAKE = 3642,
};
// A value outside 0.10 to 100.00 (the two bounds are its texts).
constexpr uint32_t ACD_DCA2_MSG_RANGE = 0x404F2;

class ACD_CDuctAttrib2Dlg : public ADL_CDialog {
 public:
  // `value`: the dimension shown (rounded to two decimals; 0 shows an empty field).
  ACD_CDuctAttrib2Dlg(HWND parent, double value);
  double m_dValue;   // after OK or "寸法取得": the dimension typed

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  // The field's value rounded to two decimals; false for a text that is no number.
  bool ReadValue(double* out) const;
};
