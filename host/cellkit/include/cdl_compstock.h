// cellkit: the new user-stock dialog of the parts library (template 4104 "ﾕｰｻﾞｽﾄｯｸ追加"): the
// stock's name, its permitted number of registrations (1 to 99999) and the folder of its files.
// The headless host shows the folder as an edit (in place of the folder tree and drive list);
// a product derives from it to preset values and check the name.
#pragma once
#include "mfc/afxstr.h"
#include "mfc/afxwin.h"

constexpr int CDL_COMPSTOCK_TEMPLATE = 4104;
enum : int {
  IDC_CDL_STOCK_NAME = 1001,
  IDC_CDL_STOCK_COUNT = 1002,
  IDC_CDL_STOCK_FOLDER = 1003,
};

class CDL_CCompStock : public CDialog {
 public:
  explicit CDL_CCompStock(CWnd* parent = nullptr);

  CString m_strStockName;     // the new stock's name (at most 36 bytes)
  int m_nCount = 0;           // permitted number of registrations
  CString m_strFolder;        // folder of the stock's files
  int m_nType = 0;            // 1 the system library is edited
  int m_nHelpId = 0;

 protected:
  // Name, count (1 to 99999) and folder; a count out of range fails the exchange with the
  // host's range message.
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
};
