// The equipment layer display of "cinet 504" ("表示設定"): ten check boxes, one per equipment
// layer, set from the layers' display states and applied after OK by the caller.
#pragma once
#include <cstdint>
#include <string>

#include "AcmdCINE.h"
#include "adl_dialog.h"

constexpr int ACD_CINET2_TEMPLATE = 4257;
constexpr int IDC_CINET2_LAYER0 = 1689;   // ... 1698

class ACD_CINET2 : public ADL_CDialog {
 public:
  explicit ACD_CINET2(HWND parent = nullptr);
  int32_t m_layerOn[ACMD_CINET_LAYERS] = {};

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  std::string GetLogDetail() const override;

 private:
  int32_t m_shown[ACMD_CINET_LAYERS] = {};
};
