// "設計作図用隠線設定": the hidden-line rules of design drawings, opened from the hidden-line page:
// whether members are hidden by the priority of their usages, and whether by the priority of
// vertical or horizontal routes (which of the two). The dialog edits a copy of the hidden-line
// settings and gives it back on OK.
#pragma once

#include "adl_dialog.h"
#include "zgb_hideset.h"

struct ZGB_CShoki;

constexpr int ACD_HIDESEKKEI_TEMPLATE = 4547;
enum : int {
  IDC_HIDESEKKEI_BY_USAGE = 3239,
  IDC_HIDESEKKEI_DETAIL = 3240,
  IDC_HIDESEKKEI_BY_ROUTE = 3242,
  IDC_HIDESEKKEI_VERTICAL = 3241,
  IDC_HIDESEKKEI_HORIZONTAL = 3243,
};

class ACD_CHideSekkei : public ADL_CDialog {
 public:
  explicit ACD_CHideSekkei(HWND parent);
  // The settings edited; written back on OK only.
  ZGB_CHideSet* block = nullptr;
  // The drawing settings whose usage rows the usage priorities list.
  const ZGB_CShoki* rows = nullptr;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void enable();
  ZGB_CHideSet m_copy{};
};
