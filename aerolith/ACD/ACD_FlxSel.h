// "置換部材の選択": the flexible member that replaces or continues a run, and its length when it
// is a long flexible duct.
#pragma once
#include <cstdint>
#include <string>

#include "ACD_FxLn.h"
#include "adl_dialog.h"
#include "zmfmaster.h"

constexpr int ACD_FLXSEL_TEMPLATE = 4170;
enum : int {
  IDC_FLXSEL_LIST = 1001,
  IDC_FLX_LENGTH = 1016,
  IDC_FLX_SPIN = 1821,
  IDC_FLX_LABEL = 1048,
};

class ACD_FlxSel : public ADL_CDialog {
 public:
  explicit ACD_FlxSel(HWND parent = nullptr);
  int32_t mode = 0;          // 0 round-duct members, length follows the member; else pipe members
  int32_t chosen = 0;        // in: the position to preselect; out: the position chosen
  std::string code;          // out: the chosen member's part code

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void TakeChoice();
  void MemberChanged();
  ZbaSupportBzi m_search;
  ACD_CFlexLenEdit m_length;
};
