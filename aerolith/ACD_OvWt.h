// The overwrite question of the maker data import ("部品の上書き", template 4275): the part already
// stored is named, and the answer tells the import whether to overwrite it, to overwrite it and
// every later one without asking, to keep it, or to stop.
#pragma once
#include <cstdint>

#include "adl_dialog.h"
#include "mfc/afxstr.h"

constexpr int ACD_OVERWRITE_TEMPLATE = 4275;
enum : int { IDC_OVERWRITE_TEXT = 1009, IDC_OVERWRITE_ALL = 1010, IDC_OVERWRITE_NONE = 1011 };

class ACD_COverWrite : public ADL_CDialog {
 public:
  explicit ACD_COverWrite(HWND parent);
  CString m_text;        // the part shown: its name and code
  int32_t m_answer = 2;  // 1 overwrite, 0 overwrite all, 3 keep the stored part, 2 stop

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
};
