// The spreadsheet grid.
#include "cspreadsheet.h"

#include <algorithm>
#include <cstdlib>

#include "win32/win32.h"

#include "win32/win32_internal.h"

// Keeps a sparse grid of cells keyed by row and then column, with one data value per row beside
// it, and reports user actions to the parent window by WM_NOTIFY. Rows and columns count from 1,
// and row 1 is kept apart: sorting, ClearData and UserEdit work from row 2 on. A session message
// enters through WindowProc and becomes a click, a head click or a UserEdit, which checks the text
// before storing it. SetMaxRows keeps at least one row and drops the cells and row data below the
// new end.
void C_CSpreadSheet::SetMaxRows(int rows) {
  m_maxRows = rows < 1 ? 1 : rows;
  for (auto it = m_cells.begin(); it != m_cells.end();) it = it->first.first > m_maxRows ? m_cells.erase(it) : ++it;
  for (auto it = m_rowData.begin(); it != m_rowData.end();) it = it->first > m_maxRows ? m_rowData.erase(it) : ++it;
}

// Null means the cell was never written; the getters then answer with defaults and do not create
// it.
const C_CSpreadSheet::Cell* C_CSpreadSheet::find(int col, int row) const {
  auto it = m_cells.find({row, col});
  return it == m_cells.end() ? nullptr : &it->second;
}

void C_CSpreadSheet::SetText(int col, int row, const std::string& text) {
  if (col < 1 || row < 1 || row > m_maxRows) return;
  // Columns grow with the text written, whereas a row past m_maxRows is refused above.
  if (col > m_maxCols) m_maxCols = col;
  m_cells[{row, col}].text = text;
}

std::string C_CSpreadSheet::GetText(int col, int row) const {
  const Cell* c = find(col, row);
  return c ? c->text : std::string();
}

// Moves the active cell silently; moveActive is the way that tells the parent.
void C_CSpreadSheet::SetActiveCell(int col, int row) {
  m_activeCol = col;
  m_activeRow = row;
}

void C_CSpreadSheet::GetActiveCell(int* col, int* row) const {
  if (col) *col = m_activeCol;
  if (row) *row = m_activeRow;
}

// Sets the type and limits only: text, lock, colour and combo items of an existing cell stay.
void C_CSpreadSheet::SetCellType(int col, int row, CSS_CellType type, double min, double max, int decimals) {
  if (col < 1 || row < 1) return;
  Cell& c = m_cells[{row, col}];
  c.type = type;
  c.min = min;
  c.max = max;
  c.decimals = decimals;
}

void C_CSpreadSheet::SetComboCell(int col, int row, const std::vector<std::string>& items, bool editable, int current) {
  if (col < 1 || row < 1) return;
  Cell& c = m_cells[{row, col}];
  c.type = CSS_CellType::ComboList;
  c.items = items;
  c.editable = editable;
  // An index outside the list becomes -1: with three items, 3 is already out. Without an entry, a
  // list that takes no typing loses its text, while an editable one keeps it.
  c.current = current >= 0 && size_t(current) < items.size() ? current : -1;
  if (c.current >= 0) c.text = items[size_t(c.current)];
  else if (!editable) c.text.clear();
}

std::vector<std::string> C_CSpreadSheet::GetComboItems(int col, int row) const {
  const Cell* c = find(col, row);
  return c && c->type == CSS_CellType::ComboList ? c->items : std::vector<std::string>{};
}

int C_CSpreadSheet::GetComboIndex(int col, int row) const {
  const Cell* c = find(col, row);
  return c && c->type == CSS_CellType::ComboList ? c->current : -1;
}

// Does nothing on a cell that is not a combo list. An index outside the list clears the choice but
// leaves the shown text, unlike SetComboCell.
void C_CSpreadSheet::SetComboIndex(int col, int row, int index) {
  auto it = m_cells.find({row, col});
  if (it == m_cells.end() || it->second.type != CSS_CellType::ComboList) return;
  Cell& c = it->second;
  c.current = index >= 0 && size_t(index) < c.items.size() ? index : -1;
  if (c.current >= 0) c.text = c.items[size_t(c.current)];
}

void C_CSpreadSheet::SetRowItemData(int row, intptr_t data) {
  if (row >= 1) m_rowData[row] = data;
}

intptr_t C_CSpreadSheet::GetRowItemData(int row) const {
  auto it = m_rowData.find(row);
  return it == m_rowData.end() ? 0 : it->second;
}

// Only the delete-row action is known, and it works on the active row. With row 3 active, rows 1
// and 2 stay, row 3 goes and row 4 becomes 3. The row count and the active cell do not change.
void C_CSpreadSheet::SetAction(int action) {
  if (action != SS_ACTION_DELETE_ROW || m_activeRow < 1 || m_activeRow > m_maxRows) return;
  const int gone = m_activeRow;
  // Map keys cannot be changed in place, so the moved rows are built into new maps and swapped in.
  std::map<std::pair<int, int>, Cell> cells;
  for (auto& [at, cell] : m_cells)
    if (at.first != gone) cells[{at.first > gone ? at.first - 1 : at.first, at.second}] = std::move(cell);
  m_cells = std::move(cells);
  std::map<int, intptr_t> data;
  for (const auto& [row, value] : m_rowData)
    if (row != gone) data[row > gone ? row - 1 : row] = value;
  m_rowData = std::move(data);
}

void C_CSpreadSheet::moveActive(int col, int row) {
  const int oldCol = m_activeCol, oldRow = m_activeRow;
  // The new position is stored before the parent is told, so a handler that asks for the active
  // cell gets the new one. Moving to the same cell sends nothing.
  m_activeCol = col;
  m_activeRow = row;
  if (oldCol != col || oldRow != row) notify(CSS_EVENT_LEAVECELL, oldCol, oldRow, 0, 0, col, row);
}

CSS_CellType C_CSpreadSheet::GetCellType(int col, int row) const {
  const Cell* c = find(col, row);
  return c ? c->type : CSS_CellType::Text;
}

// Works on the active cell and makes it a text cell in either case; static text is expressed as a
// lock, and any other type takes the lock off.
void C_CSpreadSheet::SetCellType(int type) {
  if (m_activeCol < 1 || m_activeRow < 1) return;
  SetCellType(m_activeCol, m_activeRow, CSS_CellType::Text);
  SetLock(m_activeCol, m_activeRow, type == SS_CELL_TYPE_STATIC_TEXT);
}

double C_CSpreadSheet::GetColWidth(int col) const {
  auto it = m_widths.find(col);
  return it == m_widths.end() ? 0.0 : it->second;
}

void C_CSpreadSheet::SetLock(int col, int row, bool locked) {
  if (col >= 1 && row >= 1) m_cells[{row, col}].locked = locked;
}

bool C_CSpreadSheet::GetLock(int col, int row) const {
  const Cell* c = find(col, row);
  return c && c->locked;
}

void C_CSpreadSheet::SetAlign(int col, int row, int align) {
  if (col >= 1 && row >= 1) m_cells[{row, col}].align = align;
}

void C_CSpreadSheet::SetBackColor(int col, int row, COLORREF colour) {
  if (col >= 1 && row >= 1) m_cells[{row, col}].back = colour;
}

COLORREF C_CSpreadSheet::GetBackColor(int col, int row) const {
  const Cell* c = find(col, row);
  // White, for a cell that was never written.
  return c ? c->back : 0xFFFFFF;
}

void C_CSpreadSheet::SetBorder(int col, int row, int border) {
  if (col >= 1 && row >= 1) m_cells[{row, col}].border = border;
}

void C_CSpreadSheet::SetUpperCase(int col, int row, bool on) {
  if (col >= 1 && row >= 1) m_cells[{row, col}].upper = on;
}

// Row 1 and its row data survive, and the row count stays.
void C_CSpreadSheet::ClearData() {
  for (auto it = m_cells.begin(); it != m_cells.end();) it = it->first.first > 1 ? m_cells.erase(it) : ++it;
  for (auto it = m_rowData.begin(); it != m_rowData.end();) it = it->first > 1 ? m_rowData.erase(it) : ++it;
}

namespace {

// The value of a cell text that is a whole decimal number, else nothing.
bool cellNumber(const std::string& t, double* v) {
  if (t.empty()) return false;
  char* end = nullptr;
  *v = std::strtod(t.c_str(), &end);
  // The whole text must be used up: "1.5" counts as a number, "12mm" does not.
  return end && !*end;
}

// Two numbers compare by value, so "9" comes before "10"; as strings they would stand the other
// way round.
int compareCells(const std::string& a, const std::string& b) {
  double x = 0, y = 0;
  if (cellNumber(a, &x) && cellNumber(b, &y)) return x < y ? -1 : x > y ? 1 : 0;
  return a < b ? -1 : a > b ? 1 : 0;
}

}  // namespace

void C_CSpreadSheet::SortRows(const std::vector<CSS_SortKey>& keys) {
  std::vector<int> order;
  for (int r = 2; r <= m_maxRows; ++r) order.push_back(r);
  // The sort is stable, so rows equal in all keys keep their present order. The first key that
  // differs decides, and later keys are not looked at.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    for (const CSS_SortKey& k : keys) {
      if (k.col < 1) continue;
      const int c = compareCells(GetText(k.col, a), GetText(k.col, b));
      if (c != 0) return k.descending ? c > 0 : c < 0;
    }
    return false;
  });
  std::map<std::pair<int, int>, Cell> sorted;
  std::map<int, intptr_t> data;
  for (auto& [key, cell] : m_cells)
    if (key.first < 2) sorted.emplace(key, std::move(cell));
  for (const auto& [row, value] : m_rowData)
    if (row < 2) data[row] = value;
  for (size_t i = 0; i < order.size(); ++i) {
    const int to = int(i) + 2;
    // The row leads the key, so the cells of a row lie side by side, and column 0 lies before the
    // first of them. If order is {4, 2, 3}, the cells of row 4 land in row 2, those of 2 in 3 and
    // those of 3 in 4.
    for (auto it = m_cells.lower_bound({order[i], 0}); it != m_cells.end() && it->first.first == order[i]; ++it)
      sorted.emplace(std::make_pair(to, it->first.second), std::move(it->second));
    // The row data moves with its row, so it still belongs to the same cells after the sort.
    auto d = m_rowData.find(order[i]);
    if (d != m_rowData.end()) data[to] = d->second;
  }
  m_cells = std::move(sorted);
  m_rowData = std::move(data);
}

// SendMessageA returns only after the parent has handled the message, so the record can live on
// the stack. Without a window or a parent nothing is sent.
void C_CSpreadSheet::notify(UINT code, int col, int row, int mode, int changed, int newCol, int newRow) {
  tagCSS_NOTIFY nm{};
  nm.hdr.hwndFrom = m_hWnd;
  nm.hdr.idFrom = static_cast<UINT_PTR>(m_hWnd ? GetDlgCtrlID() : 0);
  nm.hdr.code = code;
  nm.col = col;
  nm.row = row;
  nm.mode = mode;
  nm.changed = changed;
  nm.newCol = newCol;
  nm.newRow = newRow;
  if (HWND parent = m_hWnd ? ::GetParent(m_hWnd) : nullptr)
    ::SendMessageA(parent, WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
}

// A taken text sends leave-cell if the active cell moves, edit mode on, edit mode off, then
// change. A cell out of range or locked at the start sends nothing; a text refused later still
// gets the edit mode closed, but no change.
bool C_CSpreadSheet::UserEdit(int col, int row, const std::string& text) {
  if (col < 1 || row < 2 || row > m_maxRows || col > m_maxCols) return false;
  if (const Cell* c = find(col, row); c && c->locked) return false;
  moveActive(col, row);
  notify(CSS_EVENT_EDITMODE, col, row, 1, 0);
  // the parent may have changed the cell on its way into edit mode
  const Cell* c = find(col, row);
  bool taken = !(c && c->locked);
  if (taken && c && c->type == CSS_CellType::Integer && !text.empty()) {
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    // Both limits are included. An empty text skips this check and can clear the cell.
    taken = !*end && v >= c->min && v <= c->max;
  }
  if (taken && c && c->type == CSS_CellType::Float && !text.empty()) {
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    taken = !*end;
  }
  int entry = -1;
  if (taken && c && c->type == CSS_CellType::ComboList) {
    // An entry by its text or by "#n"; a list that takes no typing takes nothing else.
    if (text.size() > 1 && text[0] == '#') {
      // n counts from 0, so "#2" picks the third item.
      char* end = nullptr;
      const long n = std::strtol(text.c_str() + 1, &end, 10);
      if (!*end && n >= 0 && size_t(n) < c->items.size()) entry = int(n);
    }
    // Runs only when "#n" found no entry, so an item whose own text starts with '#' can still be
    // matched.
    for (size_t i = 0; entry < 0 && i < c->items.size(); ++i)
      if (c->items[i] == text) entry = int(i);
    taken = entry >= 0 || c->editable;
  }
  std::string shown = entry >= 0 ? c->items[size_t(entry)] : text;
  if (c && c->upper)
    for (size_t i = 0; i < shown.size(); ++i) {
      // A trail byte can have the value of a small letter, and changing it would turn the
      // character into another one.
      if (IsDBCSLeadByte(static_cast<BYTE>(shown[i]))) {
        ++i;   // the trail byte of a double-byte character stays
        continue;
      }
      if (shown[i] >= 'a' && shown[i] <= 'z') shown[i] = static_cast<char>(shown[i] - 'a' + 'A');
    }
  // Compared after the upper-casing: "abc" typed over "ABC" in an upper-case cell counts as
  // unchanged.
  const bool changed = taken && (c ? c->text : std::string()) != shown;
  if (taken) {
    // A cell never written before is created here, only once the text is taken.
    Cell& cell = m_cells[{row, col}];
    cell.text = shown;
    // A free text in an editable list leaves entry at -1, so no old choice stays marked.
    if (cell.type == CSS_CellType::ComboList) cell.current = entry;
  }
  notify(CSS_EVENT_EDITMODE, col, row, 0, changed ? 1 : 0);
  // a text taken is reported as an edit, also when it is the one the cell held
  if (taken) notify(CSS_EVENT_CHANGE, col, row, 0, 0);
  return taken;
}

LRESULT C_CSpreadSheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // lParam must point to a zero-terminated string. "2 3 abc" edits row 2, column 3; "2 3 " with
  // its second blank empties that cell; "2 3" only clicks it.
  if (message == hs::WM_HS_SESSION_VALUE) {
    // "ROW COL TEXT": the text is everything after the second blank (it may be empty);
    // "ROW COL" alone makes the cell the active one, as a click on it does.
    std::string v = reinterpret_cast<const char*>(lParam);
    size_t a = v.find(' ');
    if (a == std::string::npos) return 0;
    size_t b = v.find(' ', a + 1);
    const bool click = b == std::string::npos;
    // Without a second blank the column runs to the end of the text: for "12 3", a is 2 and b is
    // 4, which leaves "3".
    if (click) b = v.size();
    const std::string rowText = v.substr(0, a), colText = v.substr(a + 1, b - a - 1);
    char* end = nullptr;
    long row = std::strtol(rowText.c_str(), &end, 10);
    if (*end || rowText.empty()) return 0;
    long col = std::strtol(colText.c_str(), &end, 10);
    if (*end || colText.empty()) return 0;
    ::SetFocus(m_hWnd);
    // Row 0 stands for the column heads, so "0 2" is a head click on column 2 and leaves the
    // active cell alone.
    if (click && row == 0) {
      if (col < 1 || col > m_maxCols) return 0;
      notify(CSS_EVENT_HEADCLICK, static_cast<int>(col), 0, 0, 0);
      return 1;
    }
    if (click) {
      if (col < 1 || row < 1 || row > m_maxRows || col > m_maxCols) return 0;
      moveActive(static_cast<int>(col), static_cast<int>(row));
      notify(CSS_EVENT_CLICK, static_cast<int>(col), static_cast<int>(row), 0, 0);
      return 1;
    }
    return UserEdit(static_cast<int>(col), static_cast<int>(row), v.substr(b + 1)) ? 1 : 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
