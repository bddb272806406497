// The Other page "その他" of the drawing-settings sheet: display units, the dimension text of
// rectangular ducts and the layer members are drawn on.
#pragma once
#include <cstdint>

#include "ACD_CDrawPropertyPage.h"

struct ZGB_CGeneral;
struct ZGB_CBziDisp;

constexpr int ACD_SONOTAPAGE_TEMPLATE = 4165;
enum : int {
  IDC_SONOTA_SI = 1093,
  IDC_SONOTA_CONVENTIONAL = 1094,
  IDC_SONOTA_W_ONLY = 1237,
  IDC_SONOTA_LAYER_USAGE = 3730,
  IDC_SONOTA_LAYER_GIVEN = 3731,
};

class ACD_CSonotaPage : public ACD_CDrawPropertyPage {
 public:
  ACD_CSonotaPage();
  void SetWorking(ZGB_CGeneral* general, ZGB_CBziDisp* disp) {
    m_general = general;
    m_disp = disp;
  }
  int StoreSettings() override;
  void LoadSettings(ZGB_CShoki* record) override;
  // 1 members are drawn on the layer named after their usage, 0 on the specified layer; with
  // `radios` and a window, the radios follow.
  void SetLayerChoice(int choice, bool radios);
  int LayerChoice() const { return m_layerChoice; }

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  ZGB_CGeneral* m_general = nullptr;
  ZGB_CBziDisp* m_disp = nullptr;
  int32_t m_layerChoice = 0;
};
