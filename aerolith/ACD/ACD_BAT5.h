// "手動配置と用途種別配置の設定": whether the manual annotation steps add an annotation when a
// member is Ctrl+left-clicked (trigger flag 1) or plainly left-clicked (0).
#pragma once
#include <cstdint>
#include "adl_dialog.h"

constexpr int ACD_BAT5_TEMPLATE = 4532;
enum : int { IDC_BAT5_CTRL_CLICK = 1269, IDC_BAT5_CLICK = 1270 };

class ACD_BAT5 : public ADL_CDialog {
 public:
  explicit ACD_BAT5(HWND parent = nullptr);
  uint8_t trigger = 0;   // in and out: 1 Ctrl+left click, else plain left click

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
};

// Runs the dialog on the placement-trigger byte of the air-conditioning system record and stores
// the choice unless it was cancelled; 1.
int acdBatcPlaceSetDialog();
