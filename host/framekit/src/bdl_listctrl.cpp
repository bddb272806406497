/*
 * Builds a list with columns on top of a plain list box. The cells live in m_rows and the item
 * data in m_data, while the list box holds just one tab-joined line per row. Changes go into these
 * vectors first, and showRow then rewrites the line, taking it from DrawItem when owner drawing is
 * on. The two vectors and the list box must keep the same rows in the same order, since one index
 * serves all three. Double clicks are passed to the parent as list-view notifications with row and
 * column.
 */
#include "bdl_listctrl.h"

#include <cstring>

#include "win32/listbox_sel.h"

// Unlike DeleteAllItems this drops the columns as well, so they have to be added again afterwards.
void BDL_CListCtrl::InitNewCtrl() {
  m_columns.clear();
  m_rows.clear();
  m_data.clear();
  m_sortColumn = -1;
  if (m_hWnd) ResetContent();
}

LRESULT BDL_CListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The list box handles the message first, so its selection is up to date when the parent is
  // notified.
  const LRESULT result = CListBox::WindowProc(message, wParam, lParam);
  if (message != WM_LBUTTONDBLCLK || !m_hWnd) return result;
  // The row and the column under the point: rows from LB_ITEMFROMPOINT, columns by their widths.
  const LRESULT hit = ::SendMessageA(m_hWnd, LB_ITEMFROMPOINT, 0, lParam);
  // The casts to short keep coordinates left of or above the window negative.
  const int x = static_cast<short>(LOWORD(lParam)), y = static_cast<short>(HIWORD(lParam));
  int column = -1;
  // Adds up the widths to find each column's left edge: with widths 50 and 80, x 60 falls in
  // column 1.
  for (int c = 0, left = 0; c < static_cast<int>(m_columns.size()); left += m_columns[size_t(c)].width, ++c)
    if (x >= left && x < left + m_columns[size_t(c)].width) column = c;
  NMITEMACTIVATE nm{};
  nm.hdr.hwndFrom = m_hWnd;
  nm.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
  nm.hdr.code = NM_DBLCLK;
  // A non-zero high word means the point was outside the client area, reported as row -1.
  nm.iItem = HIWORD(hit) == 0 ? static_cast<int>(LOWORD(hit)) : -1;
  nm.iSubItem = nm.iItem >= 0 && column >= 0 ? column : 0;
  nm.ptAction = POINT{x, y};
  if (HWND parent = ::GetParent(m_hWnd))
    ::SendMessageA(parent, WM_NOTIFY, static_cast<WPARAM>(nm.hdr.idFrom), reinterpret_cast<LPARAM>(&nm));
  return result;
}

int BIF_CListCtrl::AddColumn(const char* title, int width, int format) {
  m_columns.push_back({title ? title : "", width, format});
  // Rows already present get an empty cell, so that every row is as long as the column list.
  for (auto& row : m_rows) row.resize(m_columns.size());
  return GetColumnCount() - 1;
}

CString BIF_CListCtrl::GetColumnTitle(int column) const {
  if (column < 0 || column >= GetColumnCount()) return CString();
  return CString(m_columns[column].title.c_str());
}

int BIF_CListCtrl::GetColumnWidth(int column) const {
  if (column < 0 || column >= GetColumnCount()) return 0;
  return m_columns[column].width;
}

int BIF_CListCtrl::InsertItem(int item, const char* text) {
  if (!m_hWnd) return -1;
  // An index out of range appends; the caller learns the real position from the result.
  if (item < 0 || item > GetItemCount()) item = GetItemCount();
  // Without columns a row still has one cell to take the text.
  std::vector<std::string> row(m_columns.empty() ? 1 : m_columns.size());
  row[0] = text ? text : "";
  m_rows.insert(m_rows.begin() + item, std::move(row));
  m_data.insert(m_data.begin() + item, 0);
  // A placeholder for showRow, which deletes the line at this index before inserting the new one
  // and would otherwise remove a neighbour's.
  InsertString(item, "");
  showRow(item);
  return item;
}

BOOL BIF_CListCtrl::SetItemText(int item, int column, const char* text) {
  if (item < 0 || item >= GetItemCount() || column < 0 || column >= static_cast<int>(m_rows[item].size()))
    return FALSE;
  m_rows[item][column] = text ? text : "";
  showRow(item);
  return TRUE;
}

CString BIF_CListCtrl::GetItemText(int item, int column) const {
  if (item < 0 || item >= GetItemCount() || column < 0 || column >= static_cast<int>(m_rows[item].size()))
    return CString();
  return CString(m_rows[item][column].c_str());
}

BOOL BIF_CListCtrl::DeleteItem(int item) {
  if (item < 0 || item >= GetItemCount()) return FALSE;
  m_rows.erase(m_rows.begin() + item);
  m_data.erase(m_data.begin() + item);
  if (m_hWnd) DeleteString(static_cast<UINT>(item));
  return TRUE;
}

void BIF_CListCtrl::DeleteAllItems() {
  m_rows.clear();
  m_data.clear();
  if (m_hWnd) ResetContent();
}

// Lines already shown were made in the other mode, so all of them are rewritten.
void BIF_CListCtrl::SetOwnerDraw(bool on) {
  m_ownerDraw = on;
  if (m_hWnd)
    for (int i = 0; i < GetItemCount(); ++i) showRow(i);
}

int BIF_CListCtrl::GetStringWidth(const char* text) const {
  // An estimate of 6 per byte, not per character: "abc" gives 18, and a two-byte character counts
  // 12.
  return text ? 6 * static_cast<int>(std::strlen(text)) : 0;
}

void BIF_CListCtrl::RedrawItem(int item) {
  if (m_hWnd && item >= 0 && item < GetItemCount()) showRow(item);
}

// Hands the cells over from left to right and stops at the first one DrawTextA returns 0 for. An
// override decides what showRow puts in the line.
void BIF_CListCtrl::DrawItem(BBATRIF_DrawItem* item) {
  BBATRIF_CDrawItemWrapper draw(item, 0);
  for (const std::string& cell : m_rows[static_cast<size_t>(item->row)])
    if (!draw.DrawTextA(cell.c_str(), 0x25)) break;
}

// Rewrites one line of the list box from m_rows, which has to be up to date before the call.
void BIF_CListCtrl::showRow(int item) {
  if (!m_hWnd) return;
  std::string line;
  if (m_ownerDraw) {
    BBATRIF_DrawItem drawn;
    drawn.itemId = GetDlgCtrlID();
    drawn.row = item;
    DrawItem(&drawn);
    for (size_t c = 0; c < drawn.cells.size(); ++c) line += (c ? "\t" : "") + drawn.cells[c];
  } else {
    for (size_t c = 0; c < m_rows[item].size(); ++c) line += (c ? "\t" : "") + m_rows[item][c];
  }
  // A list box cannot change a line's text in place, so the line is deleted and inserted again.
  // That loses the selection if it was on this row, hence it is read first and put back.
  const int sel = GetCurSel();
  DeleteString(item);
  InsertString(item, line.c_str());
  if (sel == item) SetCurSel(item);
}

// Kept in m_data and not in the list box, where showRow's delete and insert would lose it.
BOOL BIF_CListCtrl::SetItemData(int item, DWORD_PTR data) {
  if (item < 0 || item >= GetItemCount()) return FALSE;
  m_data[size_t(item)] = data;
  return TRUE;
}

DWORD_PTR BIF_CListCtrl::GetItemData(int item) const {
  return item < 0 || item >= GetItemCount() ? 0 : m_data[size_t(item)];
}

int BIF_CListCtrl::GetSelectedItem() const {
  if (!m_hWnd) return -1;
  const int sel = GetCurSel();
  return sel >= 0 && sel < GetItemCount() ? sel : -1;
}

BOOL BIF_CListCtrl::SetSelectedItem(int item) {
  // -1 is allowed and clears the selection.
  if (!m_hWnd || item < -1 || item >= GetItemCount()) return FALSE;
  SetCurSel(item);
  return TRUE;
}
