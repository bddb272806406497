// The annotation page "傍記" of the drawing-settings sheet: which annotation items stand in which
// of six fields (two rows of three; an item button arms an item, a field button places it, picks
// a field up or swaps two), the detail settings of the items, whether annotations hide the
// members under them and by how much, and how annotations are shown.
#pragma once
#include <cstdint>

#include "ACD_CDrawPropertyPage.h"
#include "zgb_bokiset.h"

constexpr int ACD_DRAWBATPAGE_TEMPLATE = 4161;
enum : int {
  IDC_DRAWBAT_FLOW = 1247,     // the item buttons 1247 to 1252
  IDC_DRAWBAT_LDIM = 1248,
  IDC_DRAWBAT_NAME = 1249,
  IDC_DRAWBAT_YOTO = 1250,
  IDC_DRAWBAT_SIZE = 1251,
  IDC_DRAWBAT_LEVEL = 1252,
  IDC_DRAWBAT_FIELD1 = 1253,   // the field buttons 1253 to 1258
  IDC_DRAWBAT_CLEAR = 1259,
  IDC_DRAWBAT_DETAIL = 1260,
  IDC_DRAWBAT_LEADER = 3786,
  IDC_DRAWBAT_TEXT = 3591,
  IDC_DRAWBAT_MODE = 3639,
  IDC_DRAWBAT_KEEP = 3160,
  IDC_DRAWBAT_NO_BACKGROUND = 3158,
  IDC_DRAWBAT_HIDE = 3159,
  IDC_DRAWBAT_HIDE_FIXED = 3782,
  IDC_DRAWBAT_HIDE_SET = 3783,
  IDC_DRAWBAT_WIDTH = 3633,
  IDC_DRAWBAT_WIDTH_SPIN = 3634,
};

// The field slots packed: each row to the front, a lone lower row's first item up.
void acdPackBokiSlots(uint8_t slot[ZGB_BOKI_SLOT_COUNT]);

class ACD_CDrawBatPage : public ACD_CDrawPropertyPage {
 public:
  ACD_CDrawBatPage();
  void SetWorking(ZGB_CShoki* whole) { m_whole = whole; }

  int StoreSettings() override;
  void OnReset() override;
  BOOL OnApply() override;
  BOOL OnKillActive() override;

  int32_t armed = 0;      // 1-6 an item armed; 11-16 the field of slot (armed - 11) picked up
  int32_t lastClicked = 0;
  double width = 0, startWidth = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  // The mouse over the page shows the cursor of the armed item or of the picked-up field.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void showSlots();
  void showSettings(bool init);
  void enableHide(bool init);
  void onItem(int code, int id);
  void onField(int slot, int id);
  void onDetail();
  ZGB_CShoki* m_whole = nullptr;
};
