// The import log of a parts library: a modal list of the parts taken into the library, with an
// export of the list to a CSV file.
#pragma once
#include "bdl_dialog.h"
#include "bdl_listctrl.h"
#include "mfc/afxstr.h"

constexpr int AIF_SUBSET_LOG_TEMPLATE = 4607;
enum : int {
  IDC_AIF_LOG_LIST = 3510,
  IDC_AIF_LOG_CSV = 3511,
};

class AIF_CSubsetLogDlg : public BDL_CDialog {
 public:
  AIF_CSubsetLogDlg();
  CString m_strPath;   // the library file whose log is shown

  const BIF_CListCtrl& List() const { return m_List; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnButtonCsv();
  std::string GetLogDetail() const override;
  DECLARE_MESSAGE_MAP()

 private:
  BIF_CListCtrl m_List;
};
