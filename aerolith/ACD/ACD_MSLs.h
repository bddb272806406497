// The L-dimension page of the master maintenance: for one straight-pipe kind at a time, the ten
// standard lengths of every nominal size of the pipe-settings master, edited in the dialog's
// copy of the master (the dialog writes the file).
#pragma once
#include "ACD_MSMT_Files.h"
#include "adl_spreadsheet.h"
#include "mfc/afxwin.h"

constexpr UINT ACD_TMPL_LSUNPOU = 4294;

class ACD_CMSMInitBtn;

class ACD_CLsunpouMS : public CDialog {
 public:
  explicit ACD_CLsunpouMS(CWnd* parent = nullptr);
  ~ACD_CLsunpouMS() override;

  void SetData(ACD_TeijakBlock* table, const ZMF_CTyokukanMasterArr& kinds);
  BOOL CreatePage(CWnd* parent);
  void PlaceInFrame(int placeholderId);
  // The list position of the shown kind, and the item count and index of its block (left as
  // they are when no block carries the kind's code).
  void GetSelection(int* shown, int* rows, int* block);
  void ShowData();
  // 1 = accepted; 0 = refused, with the offending cell made the grid's active cell.
  int CheckInput();
  int CheckOrder();
  void GetData(ACD_TeijakBlock* target);
  // Copies the whole grid into the table.
  void StoreGrid();

  ADL_CSpreadSheet& Grid() { return m_grid; }
  CComboBox& KindList() { return m_list; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  void OnCellChange(int col, int row);
  void OnKindChange();
  bool InitButtonHeld() const;

  ACD_TeijakBlock* m_table = nullptr;
  int m_shown = 0;
  int m_rows = 0;
  int m_block = 0;
  ZMF_CTyokukanMasterArr m_kinds;
  CWnd* m_parent = nullptr;
  CComboBox m_list;
  ADL_CSpreadSheet m_grid;
};
