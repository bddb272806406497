// "機器レイヤ移動" (template 4407) of "adisp 506": where the picked equipment figures go, the layer
// of the equipment's detail figures ("機器詳細図形") or of its base lines ("機器基準線").
#pragma once
#include <string>

#include "adl_dialog.h"

constexpr int ACD_SELKIKI_LAYER_TEMPLATE = 4407;
enum : int {
  IDC_SELKIKI_DETAIL = 1002,   // 機器詳細図形レイヤへ移動
  IDC_SELKIKI_BASE = 1003,     // 機器基準線レイヤへ移動
};

class ACD_SelKikiLayerDlg : public ADL_CDialog {
 public:
  explicit ACD_SelKikiLayerDlg(HWND parent);
  // The chosen layer's name after OK.
  std::string m_layer;

 protected:
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
};
