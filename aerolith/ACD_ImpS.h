// The dialog "Ambrel図面読込時の部材変換設定": how the members of drawings of the Ambrel product
// family are converted when such a drawing is read (all to composite figures, the convertible
// ones to members, or chosen while reading) and whether pipe uses are set in the order
// 管３・管２・管１.
#pragma once
#include "adl_dialog.h"

constexpr int ACD_IMPS_TEMPLATE = 4238;
enum : int {
  IDC_IMPS_ALL_COMPOSITE = 1093,
  IDC_IMPS_MEMBERS = 1094,
  IDC_IMPS_ASK = 1095,
  IDC_IMPS_PIPE_ORDER = 1946,
};

class ACD_CImpSet : public ADL_CDialog {
 public:
  explicit ACD_CImpSet(HWND parent);
  int m_nChoice = -1;   // 0, 1 or 2 (the radios from 1093)
  int m_nCheck = 0;     // the check box 1946

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
};
