// The name dialog of a unit registration ("ユニット登録", template 4405): the classification it
// goes under (shown), the unit's name (at most 100 bytes) and its code (at most 21 single-byte
// characters).
#pragma once
#include <cstdint>

#include "ACC_DraftProfile.h"
#include "adl_dialog.h"

constexpr int ACD_UNIT_STD_TEMPLATE = 4405;
enum : int {
  IDC_UNIT_STD_CLASS = 1004,
  IDC_UNIT_STD_NAME = 1005,
  IDC_UNIT_STD_CODE = 1006,
  IDC_UNIT_STD_HELP = 57670,
};

// A name made only of blanks and full-width blanks is empty.
bool acdUnitNameIsBlank(const char* name);

class ACD_UnitStd : public ADL_CDialog {
 public:
  explicit ACD_UnitStd(HWND parent);
  CString m_strClass, m_strName, m_strCode;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  // A blank name (0x50098804) or a code that is empty or holds a double-byte character
  // (0x50098805) keeps the dialog open.
  void OnOK() override;
};

// Shows a keyed message of the product (air-conditioning number) with an insert; the answer.
int acdUnitMessage(uint32_t airConditioningCode, const char* insert = nullptr, const char* second = nullptr);
