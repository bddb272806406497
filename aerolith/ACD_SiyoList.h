// The list of design-data (仕様) items of a part: columns item, value and unit, with an editor in
// place for the value. Each click on a row selects it or lets it go, so that several rows may be
// selected. F2, or a double click (without Ctrl) on that row, opens the editor over the value
// of the selected row while exactly one is;
// Enter writes the text into the row's value and tells the list's parent with message
// ACD_SIYO_EDITED; Esc closes the editor without writing.
#pragma once
#include <vector>

#include "bdl_listctrl.h"
#include "mfc/afxwin.h"

constexpr UINT ACD_SIYO_EDITED = WM_USER + 100;   // 1124, to the list's parent after an edit

class ACD_CSiyoListCtrl;

class ACD_CMoveEdit : public CEdit {
 public:
  int m_row = -1;   // the row being edited, -1 none
  ACD_CSiyoListCtrl* m_owner = nullptr;
  BOOL PreTranslateMessage(MSG* msg) override;
};

class ACD_CSiyoListCtrl : public BIF_CListCtrl {
 public:
  // The editor's control id and two values kept for the list.
  ACD_CSiyoListCtrl(int editId, int a, int b);
  ~ACD_CSiyoListCtrl() override;
  // Subclasses the dialog's list box and makes the editor as its hidden child.
  BOOL Attach(UINT id, CWnd* parent);
  // The editor over the row's value, shown with the value's text; FALSE for no such row.
  BOOL StartEdit(int row);
  // Ends an edit in place: with write, the editor's text becomes the row's value and the parent
  // is told.
  void EndEdit(bool write);
  // The selected rows in list order.
  std::vector<int> SelectedRows() const;
  // The selected row when exactly one is selected, else -1.
  int GetSelectedRow() const;
  ACD_CMoveEdit& Editor() { return m_edit; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  ACD_CMoveEdit m_edit;
  int m_editId;
};
