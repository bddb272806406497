// The dialog "省略端作図設定" of "bomit" step 506: the omission settings of each kind of member and
// of bulk omission, one tab each. Six tabs share the page ACD_Omt1 (its kind chosen by the tab);
// the double-line rectangular ducts' tab has its own page ACD_Omt2, whose symbol has a size rule
// instead of an ellipse ratio. A tab change takes the fields of the page left into the dialog's
// copy of the settings (a value out of range keeps the tab), and OK gives the whole copy back to
// the host; Cancel writes nothing.
#pragma once
#include <cstdint>

#include "ACD_Omt1.h"
#include "ACD_Omt2.h"
#include "adl_dialog.h"
#include "agb_omit.h"
#include "mfc/afxcmn.h"

constexpr int ACD_OMIT_TEMPLATE = 4549;
constexpr int IDC_OMIT_TAB = 3166;

class ACD_OMIT : public ADL_CDialog {
 public:
  explicit ACD_OMIT(HWND parent);
  int32_t currentPage = 0;   // set by the step before the dialog opens, read back after
  tagZGB_Omit data;          // the dialog's copy

  ACD_Omt1& Page1() { return m_omt1; }
  ACD_Omt2& Page2() { return m_omt2; }
  // The help topic of each tab.
  static int HelpOfTab(int tab);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnTabChanging(NMHDR* nm, LRESULT* result);
  afx_msg void OnTabChanged(NMHDR* nm, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  // Validates the page of the tab and takes its blocks into the dialog's copy.
  bool collect(int tab);
  void showPage(int tab);
  CTabCtrl m_tab;
  ACD_Omt1 m_omt1;
  ACD_Omt2 m_omt2;
};
