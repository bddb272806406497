// The usage dialog of the rise/drop command: the usage symbol of a picked figure, a pipe or a
// duct symbol chosen from a list or typed.
#pragma once
#include <cstdint>

#include "adl_dialog.h"
#include "acd_updw.h"

constexpr int ACD_YOTO_TEMPLATE = 4530;
enum : int {
  IDC_YOTO_PIPE = 3145,
  IDC_YOTO_DUCT = 3146,
  IDC_YOTO_DUCT_LIST = 3144,
  IDC_YOTO_PIPE_LIST = 3148,
};

class ACD_YotoSet : public ADL_CDialog {
 public:
  explicit ACD_YotoSet(HWND parent);
  ~ACD_YotoSet() override;

  uint8_t m_nKind = 0;        // 0 pipe, 1 duct
  char m_szSymbol[9] = {};
  ACD_UpdnSymbolList m_DuctSymbols{10, 10};
  ACD_UpdnSymbolList m_PipeSymbols{10, 10};

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void FillLists();
  void showKind();
};
