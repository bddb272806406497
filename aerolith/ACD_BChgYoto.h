// The use-selection bar "選択対象用途設定": a captionless panel of the command bar with two
// choices, every use ("全用途", 0) or the use of the reference member ("基準部材用途", 1), which
// commands that select members by use read.
#pragma once
#include <cstdint>

#include "adl_dialog.h"

constexpr int ACD_BCHG_YOTO_TEMPLATE = 4664;
enum : int {
  IDC_BCHG_YOTO_ALL = 3842,
  IDC_BCHG_YOTO_REFERENCE = 3843,
};

class ACD_CBChgYotoDlg : public ADL_CDialog {
 public:
  ACD_CBChgYotoDlg();
  // The same bar in another module, on that module's template of the same controls.
  ACD_CBChgYotoDlg(const char* moduleName, int templateId);
  // Enables or disables both choices.
  void EnableTargets(int on);
  // The choice shown (0 every use, 1 the reference member's use), and the choice read back.
  void SetTarget(int choice);
  int GetTarget();
  int32_t m_nChoice = 0;   // 0 every use, 1 the reference member's use

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
};
