// The usage priorities of design drawings' hidden lines ("詳細設定..." of the design hidden-line
// dialog): one grid row per usage in use, ducts first, then pipes, with its priority (1 to 100)
// and whether equipment hides it. OK writes the grid into the hidden-line settings it edits.
// A click on the head of the usage column lists the rows in their first order (ducts first), on
// that of the priority column by priority; a second click on the same head turns the order round.
#pragma once

#include "adl_spreadsheet.h"
#include "bdl_dialog.h"
#include "mfc/afxwin.h"

struct ZGB_CHideSet;
struct ZGB_CShoki;

constexpr int ACD_HIDEYOTO_TEMPLATE = 4548;
enum : int { IDC_HIDEYOTO_GRID = 3245, IDC_HIDEYOTO_HELP = 57670 };
// Grid columns: the usage's name, its priority, hidden with equipment ("1" or "0"), and the
// usage's kind (0 duct, 1 pipe) and row among its kind, which the grid only carries.
enum : int { ACD_HIDEYOTO_COL_NAME = 1, ACD_HIDEYOTO_COL_PRIORITY, ACD_HIDEYOTO_COL_EQUIP, ACD_HIDEYOTO_COL_KIND,
             ACD_HIDEYOTO_COL_INDEX };

class ACD_CHideYoto : public BDL_CDialog {
 public:
  // The settings edited and the usage rows listed (the drawing settings holding them).
  ACD_CHideYoto(CWnd* parent, ZGB_CHideSet* block, const ZGB_CShoki* rows);

  ADL_CSpreadSheet m_grid;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  ZGB_CHideSet* m_block;
  const ZGB_CShoki* m_rows;
  // The columns the rows are sorted by (0: none) and whether the order is descending.
  int m_sortCols[3] = {ACD_HIDEYOTO_COL_KIND, 0, 0};
  bool m_sortDescending = false;
};
