// The dialog "立て管中心線長さ変更": how far the centre line of risers sticks out beyond them, in
// millimetres with one decimal, from 0.0 to 50.0.
#pragma once
#include <cstdint>

#include "adl_dialog.h"

constexpr int ACD_BZI_CENTER_TEMPLATE = 4283;
enum : int {
  IDC_BZI_CENTER_EDIT = 3294,
  IDC_BZI_CENTER_SPIN = 1173,
};
// A value that is no number or lies outside 0.0 to 50.0 (the two bounds are its texts).
constexpr uint32_t ACD_BZI_CENTER_MSG_RANGE = 0x4004A;

class ACD_CBziCenter : public ADL_CDialog {
 public:
  explicit ACD_CBziCenter(HWND parent);
  double* m_pValue = nullptr;   // in: the common overhang; after OK: the value entered
  int32_t m_bNoCommon = 0;      // 1: the selected risers differ, the edit opens empty

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
};
