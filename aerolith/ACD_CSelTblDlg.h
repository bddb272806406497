// "図面変換ﾃｰﾌﾞﾙ選択" (dialog 4618): the choice of the conversion table that the equipment
// wizard's DXF intake converts its files with. The combo lists the tables of the host's
// conversion folder; the title of the table chosen shows beside it. "戻る(&B)" goes back one
// input of the running step (the file choice) and ends the dialog as cancelled.
#pragma once
#include <cstdint>
#include <string>

#include "bdl_dialog.h"

constexpr int ACD_SELTBL_TEMPLATE = 4618;
enum : int {
  IDC_SELTBL_LABEL = 1086,
  IDC_SELTBL_TABLE = 1087,
  IDC_SELTBL_TITLE = 1020,
  IDC_SELTBL_BACK = 3,
};

class ACD_CSelTblDlg : public BDL_CDialog {
 public:
  explicit ACD_CSelTblDlg(CWnd* parent = nullptr);
  void SetTableName(const char* name) { m_tableName = name ? name : ""; }
  const char* GetTableName() const { return m_tableName.c_str(); }
  // Whether "戻る(&B)" ended the dialog.
  bool WentBack() const { return m_back != 0; }

  BDL_CComboBox m_cmbTable;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnSelChangeTable();
  void OnBack();
  DECLARE_MESSAGE_MAP()

 private:
  std::string m_tableName;
  uint8_t m_back = 0;
};
