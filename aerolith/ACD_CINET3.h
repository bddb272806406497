// The maker attributes of an imported part ("属性", "cinet 503"): a read-only list of the
// attributes with their values and units, filled by the caller.
#pragma once
#include <string>
#include <vector>

#include "adl_dialog.h"
#include "bdl_listctrl.h"
#include "mfc/afxstr.h"

constexpr int ACD_CINET3_TEMPLATE = 4258;
constexpr int IDC_CINET3_LIST = 1000;

class ACD_CINET3 : public ADL_CDialog {
 public:
  explicit ACD_CINET3(HWND parent = nullptr);
  // One element per attribute, in the same order.
  std::vector<CString> m_names, m_units, m_values;
  const BIF_CListCtrl& List() const { return m_list; }

 protected:
  BOOL OnInitDialog() override;
  std::string GetLogDetail() const override;

 private:
  BIF_CListCtrl m_list;
};
