// framekit's list control of report view: a list whose rows have a cell per column. Headless,
// it is a list box of the dialog's template whose lines show the cells of each row joined by
// tabs; the cells, the column titles and their widths are kept here as the callers set them.
// An owner-drawn list (SetOwnerDraw) draws its rows itself: whenever a row changes the list
// asks DrawItem to draw it, and the row's line shows what that drawing put down (its texts, and
// "color N" for a colour sample), cell by cell, as a user sees the row. A double click on the
// list tells the parent NM_DBLCLK with the row and the column it fell on (-1 for no row).
#pragma once
#include <string>
#include <vector>

#include "mfc/afxstr.h"
#include "mfc/afxwin.h"
#include "propkit.h"

class BDL_CListCtrl : public CListBox {
 public:
  // Prepares the control for rows (full-row selection, grid lines); clears rows and columns.
  void InitNewCtrl();
  // Shows the sort mark on the first column's header (the list is not sorted by it).
  void InitSortMark() { m_sortColumn = m_columns.empty() ? -1 : 0; }
  int GetSortColumn() const { return m_sortColumn; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  struct Column {
    std::string title;
    int width = 0;
    int format = 0;
  };
  std::vector<Column> m_columns;
  std::vector<std::vector<std::string>> m_rows;
  std::vector<DWORD_PTR> m_data;   // a data word per row
  int m_sortColumn = -1;
};

class BIF_CListCtrl : public BDL_CListCtrl {
 public:
  // Appends a column; its index.
  int AddColumn(const char* title, int width, int format);
  int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
  CString GetColumnTitle(int column) const;
  int GetColumnWidth(int column) const;
  // Inserts a row at `item` (at the end when past it) with `text` in column 0; its index, -1
  // when the control has no window.
  int InsertItem(int item, const char* text);
  // Sets one cell; FALSE for a row or column that does not exist.
  BOOL SetItemText(int item, int column, const char* text);
  CString GetItemText(int item, int column) const;
  int GetItemCount() const { return static_cast<int>(m_rows.size()); }
  // Removes a row; FALSE for a row that does not exist.
  BOOL DeleteItem(int item);
  void DeleteAllItems();
  // A row's data word; FALSE (0 read) for a row that does not exist.
  BOOL SetItemData(int item, DWORD_PTR data);
  DWORD_PTR GetItemData(int item) const;
  // The selection (one row at most): the number of selected rows, the selected row (-1 none),
  // and a row selected (-1: none); FALSE for a row that does not exist.
  int GetSelectedCount() const { return GetSelectedItem() >= 0 ? 1 : 0; }
  int GetSelectedItem() const;
  BOOL SetSelectedItem(int item);

  // Owner-drawn rows (fixed height, drawn by DrawItem); the rows shown are drawn again.
  void SetOwnerDraw(bool on);
  bool IsOwnerDraw() const { return m_ownerDraw; }
  // The width of a text in the list's font (LVM_GETSTRINGWIDTH): the headless list's font
  // gives each byte of code page 932 text 6 pixels.
  int GetStringWidth(const char* text) const;
  // Draws one row again (an owner-drawn row through DrawItem).
  void RedrawItem(int item);

 protected:
  // Draws the row `item->row` of an owner-drawn list through BBATRIF_CDrawItemWrapper over the
  // item; the list's default draws the row's cells as texts.
  virtual void DrawItem(BBATRIF_DrawItem* item);

 private:
  void showRow(int item);
  bool m_ownerDraw = false;
};
