// The dialog "省略端作図設定" of "bomit" step 506: the omission settings of each kind of member and
// of bulk omission, one tab each. The tabs' fields (the two pages of the settings) stand in the
// dialog itself; a tab change takes the fields of the tab left into the dialog's copy of the
// settings, and OK gives the whole copy back to the host. A member kind's symbol takes the
// straight's colour and width ("直管と同じ") or the ones chosen in its lists; bulk omission has
// its own lists.
#pragma once
#include <cstdint>

#include "adl_dialog.h"
#include "agb_omit.h"
#include "bbatrif_color.h"
#include "mfc/afxcmn.h"

constexpr int ACD_OMIT_TEMPLATE = 4549;
enum : int {
  IDC_OMIT_TAB = 3166,
  IDC_OMIT_PROTRUSION = 1014,
  IDC_OMIT_ANGLE = 3247,
  IDC_OMIT_RATIO = 1012,
  IDC_OMIT_LINE_1 = 3243, IDC_OMIT_EAR_1 = 3244,     // single-line kinds
  IDC_OMIT_LINE_2 = 3255, IDC_OMIT_EAR_2 = 3256,     // double-line kinds
  IDC_OMIT_LINE_ALL = 3257, IDC_OMIT_EAR_ALL = 3258, // bulk omission
  IDC_OMIT_SAME_COLOR = 3270, IDC_OMIT_SAME_WIDTH = 3271,
  IDC_OMIT_SHOW_SYMBOL = 3252,                       // double-line rectangular ducts
  // The colour and width of a member kind's symbol (the disabled placeholders stand in their
  // place while "直管と同じ" is ticked), and those of bulk omission.
  IDC_OMIT_COLOR = 3237, IDC_OMIT_WIDTH = 3239,
  IDC_OMIT_COLOR_SAME = 1141, IDC_OMIT_WIDTH_SAME = 1142,
  IDC_OMIT_BULK_COLOR = 3241, IDC_OMIT_BULK_WIDTH = 3242,
  // Double-line rectangular ducts: the symbol's size below the duct size limit (edit 1012 on
  // that tab) as a ratio of the duct's size, and its size at and above the limit.
  IDC_OMIT_SIZE_RATIO = 3253, IDC_OMIT_SIZE_ABOVE = 3254,
};
// A length, angle or ratio out of its range (with its two bounds).
constexpr uint32_t ACD_MSG_OMIT_RANGE = 0x404B2;
constexpr uint32_t ACD_MSG_OMIT_RATIO = 0x4002A;

class ACD_OMIT : public ADL_CDialog {
 public:
  explicit ACD_OMIT(HWND parent);
  int32_t currentPage = 0;   // set by the step before the dialog opens, read back after
  tagZGB_Omit data;          // the dialog's copy

  // The block a tab edits (tab 1 the double-line rectangular ducts, 6 bulk omission).
  static tagZGB_OmitBlock* BlockOfTab(tagZGB_Omit* s, int tab);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  afx_msg void OnTabChanging(NMHDR* nm, LRESULT* result);
  afx_msg void OnTabChanged(NMHDR* nm, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  void load(int tab);
  bool collect(int tab);
  void setSymbol(int kind);
  void showPickers(int tab);
  void enableSizeRule();
  CTabCtrl m_tab;
  BBATRIF_CColorComboBoxEx m_color, m_bulkColor;
  uint8_t m_symbol = 0;
};
