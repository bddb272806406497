// The value dialog of a design-data (仕様) item, "仕様属性 項目編集" (template 4282): the item and
// its unit shown, the value edited on one or several lines and stored as one line.
#pragma once
#include "adl_dialog.h"
#include "bdl_dialog.h"
#include "zsa_siyoattr.h"

constexpr int ACD_SIYOEDIT_TEMPLATE = 4282;
enum : int { IDC_SIYOEDIT_UNIT = 2008, IDC_SIYOEDIT_VALUE = 3014, IDC_SIYOEDIT_ITEM = 3017 };
constexpr uint32_t ACD_SIYOEDIT_MSG_TOO_LONG = 0x50040090;
constexpr int ACD_SIYOEDIT_VALUE_LIMIT = 80;

class ACD_CSiyoEditDlg : public ADL_CDialog {
 public:
  explicit ACD_CSiyoEditDlg(HWND parent = nullptr);
  ZSA_CAttrRec m_attr;   // the record edited; after OK it holds the new value

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  BDL_CEdit m_editUnit;    // 2008: the unit, read only
  BDL_CEdit m_editValue;   // 3014: the value, on one or several lines
  BDL_CEdit m_editItem;    // 3017: the item, read only
};
