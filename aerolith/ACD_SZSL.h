// The size list "サイズ一覧" (dialog 4185): the sizes one part is made in, from its extended
// parameter table; OK writes the chosen size into the current member sizes of the application,
// from which the next placed member takes its size. The size bars of the placement open it.
#pragma once
#include <memory>

#include "bdl_dialog.h"
#include "mfc/afxstr.h"
#include "mfc/afxwin.h"

class ZbaXBziParm;

constexpr int ACD_SZSL_TEMPLATE = 4185;
enum : int {
  IDC_SZSL_NAME = 1069,
  IDC_SZSL_NAME2 = 1671,
  IDC_SZSL_LIST = 206,
};

class ACD_SZSL : public BDL_CDialog {
 public:
  ACD_SZSL(CWnd* parent, const char* code);
  ~ACD_SZSL() override;

  // Loads the part's sizes; 1 when they can be listed (the caller shows the dialog only then).
  int acdSzslLoad(const char* code);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnSelchangeList();
  void OnDblclkList();
  DECLARE_MESSAGE_MAP()

 private:
  CString m_code;
  std::unique_ptr<ZbaXBziParm> m_parm;
  CListBox m_list;
};
