// The size-change tab panel of "slattr" step 502: one page per member kind of the selection, each
// with up to four rows (one per member end) for the new sizes. An empty row (a stored value below
// 0) keeps the end's size. The pages share one set of row fields that shows the page of the
// selected tab; leaving a tab checks and stores its page, and a bad entry keeps the tab.
#pragma once
#include <cstdint>

#include "mfc/afxcmn.h"

#include "adl_dialog.h"
#include "aif_forward.h"
#include "figstore.h"

struct B_FigNode;

constexpr int ACD_SZCHSEL_TEMPLATE = 4571;
constexpr int ACD_SZCH_PAGES = 12;

enum : int {
  IDC_SZCH_TAB = 1962,
  IDC_SZCH_CANCEL = 3304,
  IDC_SZCH_BS = 1776,
  IDC_SZCH_SIZE_GET = 3303,
  IDC_SZCH_FIRST = 3305,    // rows 1 to 4: 3305 to 3308
  IDC_SZCH_SECOND = 3309,   // rows 1 to 4: 3309 to 3312
  IDC_SZCH_ROW = 3334,      // row labels "①" to "④"
  IDC_SZCH_HBASE = 1085,
  IDC_SZCH_CONVERT = 3321,
  IDC_SZCH_LABEL1 = 1099,
  IDC_SZCH_LABEL2 = 1100,
};

// Pages (0-based): 0 rectangular duct, 1 round duct, 2 pipe, 3 refrigerant gas only, 4 liquid
// only, 5 gas and liquid, 6 rectangular sleeve, 7 round sleeve, 8 flexible tube, 9 pair tube,
// 10 single tube, 11 coated copper tube.
enum : int {
  ACD_SZCH_RECT = 0, ACD_SZCH_ROUND = 1, ACD_SZCH_PIPE = 2, ACD_SZCH_REIB_GAS = 3, ACD_SZCH_REIB_LIQ = 4,
  ACD_SZCH_REIB_BOTH = 5, ACD_SZCH_RECT_SLEEVE = 6, ACD_SZCH_ROUND_SLEEVE = 7, ACD_SZCH_FLEX = 8,
  ACD_SZCH_PAIR = 9, ACD_SZCH_SINGLE = 10, ACD_SZCH_COPPER = 11,
};
// Results of the panel.
enum : int32_t { ACD_SZCH_OK = 0, ACD_SZCH_SIZE_GET = 1, ACD_SZCH_BACK = 2, ACD_SZCH_CANCELLED = 3 };

// The stored values of one page.
struct ACD_SzChPage {
  double first[4] = {-1, -1, -1, -1};
  double second[4] = {-1, -1, -1, -1};
  uint8_t heightBase = 2;
  uint8_t convert = 0;
  uint8_t convertDisabled = 0;
  int32_t keepFlange = 0;
  int32_t keepCurvature = 1;
  int32_t bendFlag = 0;
  int32_t rows = 0;
  int32_t sizedRows = 0;
  B_FigNode* single = nullptr;
  void Reset();
};

class ACD_SzChSel : public AIF_CForWardDialog {
 public:
  ACD_SzChSel();
  bool Open(HWND parent);
  // Checks and stores the shown page's values; false (after a message) when a field is bad.
  bool GetValues();
  // The page kind a size pick must take (remembers the shown tab).
  int GetSizeGetKind();
  void ResetAll();
  void ForWardSize(tagAIF_ForWardParm* parm) override;
  int CurrentPage() const { return m_shown; }
  bool SelectPage(int page);
  // The end numbers go with the window.
  BOOL DestroyWindow() override;

  ACD_SzChPage pages[ACD_SZCH_PAGES];
  uint8_t present[ACD_SZCH_PAGES] = {};
  int32_t sizeGetKind = -1;
  int32_t rememberedTab = -1;
  int32_t result = ACD_SZCH_OK;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnTabChanging(NMHDR* nm, LRESULT* result);
  afx_msg void OnTabChanged(NMHDR* nm, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  void ShowPage(int page);
  void Close(int32_t r);
  bool CheckPage(int page);
  CTabCtrl m_tab;
  int m_tabPage[ACD_SZCH_PAGES] = {};   // page of each tab item
  int m_tabs = 0;
  int m_shown = -1;
  // The end numbers of the pages' single members, shown while the window exists.
  void ShowEndNumbers();
  BDP_HTEMP m_endNumbers = 0;
};
