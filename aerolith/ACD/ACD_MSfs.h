// The flexible-pipe size page of the master maintenance and its add dialog: per flexible-pipe
// kind its annotation name, maximum bend radius and sizes (nominal size, outer diameter,
// minimum bend radius).
#pragma once
#include <vector>

#include "ACD_MSMT_Files.h"
#include "adl_spreadsheet.h"
#include "bdl_dialog.h"
#include "mfc/afxwin.h"

constexpr UINT ACD_TMPL_FLEXKAN = 4553;
constexpr UINT ACD_TMPL_FLEXKAN_ADD = 4554;

class ACD_CFlexkansizeMS : public CDialog {
 public:
  explicit ACD_CFlexkansizeMS(CWnd* parent = nullptr);
  ~ACD_CFlexkansizeMS() override;

  void SetData(const ZMF_CMsFlex& master) { m_master = master; }
  BOOL CreatePage(CWnd* parent);
  void PlaceInFrame(int placeholderId);
  // The edits into the members; false when a value is out of its range.
  bool Refresh() { return UpdateData(TRUE) != FALSE; }
  // 0 accepted; 1 nominal size out of range, 2 outer diameter, 3 minimum R above 3000, 4 a
  // nominal size twice, 5 minimum R above the maximum R.
  int CheckRange();
  // 0 accepted, else refused (with its message for sizes out of range).
  int CheckEntries(const ZMF_CMsFlex& master);
  int GetData(ZMF_CMsFlex& target);
  void AddRow();
  void DeleteRow();
  bool ResetToDefault();
  void ShowData();
  ADL_CSpreadSheet& Grid() { return m_grid; }
  const ZMF_CMsFlex& Master() const { return m_master; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  tagZMF_CMsFlexData* Shown();
  void FillGrid();
  void OnCellChange(int col, int row);
  void EnableApply();
  void StoreEdits();

  ZMF_CMsFlex m_master;
  std::vector<int> m_listed;   // the entries of the name list, by list position
  CWnd* m_parent = nullptr;
  int m_shown = 1;
  CComboBox m_list;
  ADL_CSpreadSheet m_grid;
  unsigned int m_maxR = 1;
  CString m_boki;
  BDL_CEdit m_bokiEdit;
};

class ACD_CFlexkansizeADD : public BDL_CDialog {
 public:
  ACD_CFlexkansizeADD(CWnd* parent, tagZMF_CMsFlexData* entry);
  double outer = 0;
  int minR = 0;
  int size = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  tagZMF_CMsFlexData* m_entry;
};

// Shows the message of a range code of the flexible-pipe page (the outer diameter's with its
// range texts); `leaving` gives the outer diameter the message of a page change.
void acdFlexRangeMessage(int code, bool leaving);
