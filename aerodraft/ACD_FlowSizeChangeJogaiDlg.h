// The size-change exclusion settings (template 4416 "サイズ変更除外設定"): a grid of the exclusion
// master's rows (insertion member, two classes, the hidden part code and a tick "変更ｻｲｽﾞ除外"),
// "初期化(&S)" to tick exactly the rows of the default exclusion list, OK to take the ticks into the
// rows' flags. Rows of a linked code (one part fitted in several places) are ticked together.
#pragma once
#include <string>
#include <vector>

#include "ACD_FlowSizeTable.h"
#include "adl_spreadsheet.h"
#include "bdl_dialog.h"
#include "mfc/afxwin.h"

constexpr int ACD_FLOW_JYOGAI_TEMPLATE = 4416;
enum : int { IDC_JYOGAI_GRID = 1114, IDC_JYOGAI_INIT = 1132, IDC_JYOGAI_HELP = 57670 };

// The part codes excluded from the size change when the settings are initialised, and the codes
// whose rows are ticked together.
const std::vector<std::string>& acmdFlowDefaultExclusionCodes();
const std::vector<std::string>& acmdFlowLinkedExclusionCodes();

class ACD_FlowSizeChangeJogaiDlg : public BDL_CDialog {
 public:
  ACD_FlowSizeChangeJogaiDlg(CWnd* parent, FLOW_SizeHenkoJyogaiMasterArray* rows);

  ADL_CSpreadSheet m_grid;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  void FillGrid();
  // Gives every row of the code (when it is a linked code) the tick.
  void ApplyLinked(const CString& code, bool ticked);

  FLOW_SizeHenkoJyogaiMasterArray* m_rows;
  bool m_filling = false;
};
