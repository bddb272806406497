// The name dialog of the group naming (template 4431): one edit for the name, at most 20 bytes.
#pragma once
#include "adl_dialog.h"
#include "mfc/afxstr.h"

constexpr int ACD_SETNAME_TEMPLATE = 4431;
enum : int { IDC_SETNAME_NAME = 1005, IDC_SETNAME_HELP = 57670 };

class ACD_CSetName : public ADL_CDialog {
 public:
  explicit ACD_CSetName(HWND parent);
  CString m_strName;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
};
