// The table choice bar of the pipe-size change (template 4417): it shows which pipe-size
// selection table is in force, keeps the list of known tables (most recently used first) and the
// history of used tables, and holds the table built into the program.
#pragma once
#include <vector>
#include "ACD_FlowSizeTable.h"
#include "adl_dialog.h"

constexpr int ACD_FLOW_SIZE_TABLE_TEMPLATE = 4417;
enum : int {
  IDC_FLOWTBL_COMBO = 1084,    // titles of the known tables
  IDC_FLOWTBL_BROWSE = 1085,   // 参照(&S)
  IDC_FLOWTBL_EDIT = 1093,     // 編集(&U)...
  IDC_FLOWTBL_JYOGAI = 1142,   // ｻｲｽﾞ変更除外設定(&E)...
};

// The known tables of the module, most recently used first; kept for the life of the module.
extern FLOW_MasterFileInfoArray acmdFlowKnownTables;

// True when the title is one of the tables that come with the system.
bool acmdFlowIsSystemTitle(const CString& title);

// Inserts each size not yet in the rows as a row without flow, before the first row of a larger
// size (or at the end); sizes already there are left as they are.
void acmdFlowMergeSizes(FLOW_SizeTableRows& rows, const std::vector<int>& sizes);

class ACD_FlowSizeTableDlg : public ADL_CDialog {
 public:
  ACD_FlowSizeTableDlg();

  // Fills the list of known tables and makes its first entry the current table (see the
  // source); the bar's combo follows when the window exists.
  void FillTableList();
  // Reads a table into the bar: its rows, notes, path and title become current. False, with
  // the bar unchanged, when the file cannot be opened; a table with faulty rows is shown with
  // its fault and used.
  bool ReadTable(const CString& path);
  // Puts the table at the front of the known tables (one entry per path, compared without
  // case) and selects it.
  void MoveToFront(const tagFLOW_MasterFileInfo& info);
  // Drops entries whose file is gone, lists the titles and makes the first entry current; an
  // empty list is filled again.
  void RefillCombo();
  // Writes the paths of the known tables, in list order, to the history (nothing when empty).
  void SaveHistory() const;

  // "編集(&U)...": the table editor on the current table. When it was closed with "属性取得(&G)"
  // the bar waits for a pipe picked in the drawing: it hides itself and the step hands it the
  // sizes found (HandSizes), which it merges into the editor's rows before it opens the editor
  // again on them.
  void OnEdit();
  bool WaitingForSizes() const { return m_waitSizes; }
  // The wait ends: the bar shows itself again (without activation), merges the sizes into the
  // rows the editor left and opens the editor on them.
  void HandSizes(const std::vector<int>& sizes);

  const tagFLOW_MasterFileInfo& Current() const { return m_current; }
  const FLOW_SizeTableRows& Rows() const { return m_rows; }
  const CStringArray& Notes() const { return m_notes; }

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  // "ｻｲｽﾞ変更除外設定(&E)...": the exclusion settings on the exclusion master, saved after OK.
  void OnExclusions();

 private:
  void OnSelectTable();
  void OnBrowse();
  void DropMissing();
  void ShowCombo();

  // Runs the editor on the table (rows handed in, or null for the file's) and follows its end.
  void RunEditor(const tagFLOW_MasterFileInfo& table, const FLOW_SizeTableRows* rows);

  tagFLOW_MasterFileInfo m_current;
  FLOW_SizeTableRows m_rows;
  CStringArray m_notes;
  bool m_waitSizes = false;
  tagFLOW_MasterFileInfo m_editTable;   // what the editor showed when it asked for sizes
  FLOW_SizeTableRows m_editRows;
};
