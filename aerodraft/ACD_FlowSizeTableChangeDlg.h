// The pipe-size table editor (template 4418 "配管サイズ選定テーブル編集"), opened from the table choice bar of the pipe-size
// change. The editor shows one table as a grid of nominal sizes and flows with its notes, lets the
// user choose another table (also through the file dialog, where a new name makes a new table),
// add, delete and edit rows, save the table (never over a table that comes with the system or a
// read-only file), and "属性取得(&G)": close to take sizes from pipes in the drawing, which the bar
// merges into the rows before it opens the editor again.
#pragma once
#include <map>

#include "ACD_FlowSizeTable.h"
#include "adl_spreadsheet.h"
#include "bdl_dialog.h"
#include "mfc/afxwin.h"

constexpr int ACD_FLOW_TABLE_EDIT_TEMPLATE = 4418;
enum : int {
  IDC_FLOWEDIT_ADD = 1095,      // 追加(&A)...
  IDC_FLOWEDIT_DELETE = 1096,   // 削除(&D)
  IDC_FLOWEDIT_COMBO = 1097,    // titles of the known tables
  IDC_FLOWEDIT_BROWSE = 1099,   // 参照(&S)
  IDC_FLOWEDIT_SAVE = 1100,     // 保存(&N)
  IDC_FLOWEDIT_GRID = 1101,
  IDC_FLOWEDIT_TAKE = 1116,     // 属性取得(&G)
  IDC_FLOWEDIT_NOTES = 1143,    // 備考欄(&R)：
};

class ACD_FlowSizeTableChangeDlg : public BDL_CDialog {
 public:
  // The table to show (path and title); rows handed in are shown instead of the file's.
  ACD_FlowSizeTableChangeDlg(CWnd* parent, const tagFLOW_MasterFileInfo& table, const FLOW_SizeTableRows* rows,
                             const CStringArray* notes);

  ADL_CSpreadSheet m_grid;
  // Set by "属性取得(&G)", with the table as the editor showed it.
  bool m_takeSizes = false;
  tagFLOW_MasterFileInfo m_outTable;
  FLOW_SizeTableRows m_outRows;

  const tagFLOW_MasterFileInfo& Current() const { return m_current; }
  const FLOW_SizeTableRows& Rows() const { return m_rows; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  enum class Leave { Stay, Go };
  void LoadCurrent();
  void FillGrid();
  void FillNotes();
  void FillCombo();
  void EnableButtons();
  void RebuildMap();
  // The grid's rows into m_rows (sorted ascending first when asked); with the order test, false
  // (with its message) when a size does not rise or a flow falls.
  bool ReadGrid(bool sorted, bool orderTest);
  bool Changed();
  Leave AskBeforeLeaving();
  bool Save();
  bool SaveAs();
  void MoveToFront();
  void RemoveEntry(const CString& path);
  void OnSelectTable();
  void OnBrowse();
  void OnAdd();
  void OnDelete();
  void OnTake();
  void OnHeaderClick();
  CString NotesText() const;

  tagFLOW_MasterFileInfo m_current;
  FLOW_SizeTableRows m_rows;
  CStringArray m_notes;
  CString m_savedNotes;
  std::map<int, double> m_map;        // size -> flow of the table as last loaded or saved
  FLOW_MasterFileInfoArray m_known;   // the editor's copy of the known tables
  bool m_loadFromFile = true;
  bool m_readFaults = false;
  int m_sortOrder = 1;                // of the grid by size: 1 ascending, 2 descending
  bool m_filling = false;
};
