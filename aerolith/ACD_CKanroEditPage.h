// The run editing page "管路編集" of the drawing-settings sheet (with the machine-room option):
// how duct and pipe runs follow moved equipment, and the shortest straights the equipment linkage
// and the reconnection of runs may leave. Eight whole numbers of the run editing block.
#pragma once

#include "ACD_CDrawPropertyPage.h"

struct ZGB_CKanroEdit;

constexpr int ACD_KANROPAGE_TEMPLATE = 4661;
// The edits of words 0 to 7 (each with its up-down control at the next id).
constexpr int ACD_KANRO_EDITS[8] = {3813, 3816, 3819, 3822, 3801, 3804, 3807, 3810};
// A value outside 0 to 99999.
constexpr uint32_t ACD_MSG_KANRO_RANGE = 0x5009013A;

class ACD_CKanroEditPage : public ACD_CDrawPropertyPage {
 public:
  ACD_CKanroEditPage();
  void SetWorking(ZGB_CKanroEdit* block) { m_block = block; }

  int StoreSettings() override;
  void LoadSettings(ZGB_CShoki* record) override;

  double values[8] = {};

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  ZGB_CKanroEdit* m_block = nullptr;
};
