// "寄寸法設定": whether an offset dimension line goes together with a deleted part or member. The
// dialog edits the part system's switch and stores it only through OK.
#pragma once
#include "adl_dialog.h"

constexpr int ACD_DIMSET_TEMPLATE = 4651;
enum : int { IDC_DIMSET_GROUP = 3773, IDC_DIMSET_DELETE = 3774 };

class ACD_CDimSetDlg : public ADL_CDialog {
 public:
  explicit ACD_CDimSetDlg(HWND parent = nullptr);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
};
