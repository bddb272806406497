// cellkit's spreadsheet grid: cells by column and row (both from 1; row 1 holds the titles),
// each with its text, type, lock, alignment and colour. The grid is a control window of class
// "CellSheet" in its dialog; the program reads and writes the cells. A user's edit of a cell
// tells the parent with WM_NOTIFYs that carry the column and the row: CSS_EVENT_EDITMODE when
// the cell goes into edit mode (mode 1) and when it leaves it (mode 0, changed 1 when the text
// was changed), then, for a change, CSS_EVENT_CHANGE (the grid's event 4). The parent may change
// the cell (its text, its type) while it goes into edit mode: the typed text is checked against
// the cell as it is then; a text taken is reported as a change also when the cell held it
// already. A session edits a cell with the value "ROW COL TEXT" and makes a cell the active one
// with "ROW COL". When the active cell moves to another cell (a click, or an edit of another
// cell) the parent hears CSS_EVENT_LEAVECELL (the grid's event 17) with the cell left and the new
// one first. A click on a cell (the title row's included) tells the parent CSS_EVENT_CLICK (the
// grid's event 1) with that cell, after the active cell moved. A choice-list cell offers its entries: one that takes no typing is given an entry's
// text (or "#n", entry n from 0); an editable one takes any text, an entry's becoming current.
// A click on a column's head tells the parent CSS_EVENT_HEADCLICK with the column and row 0 (the
// active cell stays); a session clicks it with "0 COL".
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "mfc/afxwin.h"

#define WC_CELLSHEETA "CellSheet"

enum : UINT {
  CSS_EVENT_CLICK = 1,       // a cell was clicked: col, row (row 1: the title row)
  CSS_EVENT_CHANGE = 4,      // a cell was edited: col, row
  CSS_EVENT_EDITMODE = 5,    // a cell goes into (mode 1) or leaves (mode 0) edit mode
  CSS_EVENT_LEAVECELL = 17,  // the active cell moves: col, row left for newCol, newRow
  CSS_EVENT_HEADCLICK = 18,  // a column's head was clicked: col, row 0
};

// A key of a row sort: the column compared and the order.
struct CSS_SortKey {
  int col = 0;
  bool descending = false;
};

// What the grid tells its parent.
struct tagCSS_NOTIFY {
  NMHDR hdr;                 // code: CSS_EVENT_...
  int col;
  int row;
  int mode;                  // CSS_EVENT_EDITMODE: 1 into edit mode, 0 out of it
  int changed;               // CSS_EVENT_EDITMODE leaving: 1 when the text was changed
  int newCol = 0;            // CSS_EVENT_LEAVECELL: the cell that becomes active
  int newRow = 0;
};

enum class CSS_CellType { Text, Integer, Float, ComboList };

// The cell type word of the current-cell calls: a static cell shows its text and takes no edit.
constexpr int SS_CELL_TYPE_STATIC_TEXT = 5;

// Grid actions (SetAction) on the active cell.
enum : int {
  SS_ACTION_DELETE_ROW = 5,   // the active row goes; the rows below move up one
};

// What Enter does after an edit.
enum : int {
  CSS_ENTER_NEXT = 0,
  CSS_ENTER_SAME = 5,
};

class __attribute__((visibility("default"))) C_CSpreadSheet : public CWnd {
 public:
  void SetMaxRows(int rows);
  int GetMaxRows() const { return m_maxRows; }
  void SetMaxCols(int cols) { m_maxCols = cols < 0 ? 0 : cols; }
  int GetMaxCols() const { return m_maxCols; }
  void SetText(int col, int row, const std::string& text);
  std::string GetText(int col, int row) const;
  void SetActiveCell(int col, int row);
  void GetActiveCell(int* col, int* row) const;
  void SetReDraw(bool on) { m_redraw = on; }
  bool GetReDraw() const { return m_redraw; }
  void SetProcessTab(bool on) { m_processTab = on; }
  void SetEditEnterAction(int action) { m_enterAction = action; }
  int GetEditEnterAction() const { return m_enterAction; }
  // Cell attributes: a type (integer cells take whole numbers between min and max), a lock
  // (a locked cell takes no user edit), alignment, colours and a border.
  void SetCellType(int col, int row, CSS_CellType type, double min = 0, double max = 0, int decimals = 0);
  CSS_CellType GetCellType(int col, int row) const;
  // A choice-list cell with its entries; `current` (-1 none) becomes the cell's text.
  void SetComboCell(int col, int row, const std::vector<std::string>& items, bool editable, int current);
  std::vector<std::string> GetComboItems(int col, int row) const;
  // The current entry of a choice-list cell, -1 for none (or another cell).
  int GetComboIndex(int col, int row) const;
  void SetComboIndex(int col, int row, int index);
  void SetLock(int col, int row, bool locked);
  bool GetLock(int col, int row) const;
  void SetAlign(int col, int row, int align);
  void SetBackColor(int col, int row, COLORREF colour);
  COLORREF GetBackColor(int col, int row) const;
  void SetBorder(int col, int row, int border);
  // A cell that shows the letters typed into it in upper case.
  void SetUpperCase(int col, int row, bool on);
  // Removes every cell below the title row.
  void ClearData();
  // Puts the rows below the title row in the order of the keys, the first deciding first: two
  // cells that both read as numbers compare by value, others by their text's bytes (an empty
  // cell first). Rows equal in every key keep their order; every cell goes with its row.
  void SortRows(const std::vector<CSS_SortKey>& keys);

  // Frozen rows and columns (kept in view while the grid scrolls) and column widths.
  void SetRowsFrozen(int rows) { m_rowsFrozen = rows; }
  void SetColsFrozen(int cols) { m_colsFrozen = cols; }
  int GetRowsFrozen() const { return m_rowsFrozen; }
  int GetColsFrozen() const { return m_colsFrozen; }
  void SetColWidth(int col, double width) { m_widths[col] = width; }
  double GetColWidth(int col) const;
  // The current cell, and the calls on it: its type word (SS_CELL_TYPE_...), colour and text.
  void SetRow(int row) { m_activeRow = row; }
  void SetCol(int col) { m_activeCol = col; }
  void SetCellType(int type);
  void SetBackColor(COLORREF colour) { SetBackColor(m_activeCol, m_activeRow, colour); }
  void SetText(const char* text) { SetText(m_activeCol, m_activeRow, text ? text : ""); }

  // A number kept with a row (0 until set); it moves with its row.
  void SetRowItemData(int row, intptr_t data);
  intptr_t GetRowItemData(int row) const;
  int GetActiveRow() const { return m_activeRow; }
  // Runs a grid action on the active cell (SS_ACTION_...); the number of rows stays as it was.
  void SetAction(int action);

  // A user's edit of a cell: refused (false) for a cell outside the grid or locked; else the
  // cell goes into edit mode, and an integer cell given text that is not a whole number in its
  // range leaves it unchanged (false); else the text is set and the parent is told.
  bool UserEdit(int col, int row, const std::string& text);

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  struct Cell {
    std::string text;
    CSS_CellType type = CSS_CellType::Text;
    double min = 0, max = 0;
    int decimals = 0;
    bool locked = false;
    int align = 0;
    COLORREF back = 0xFFFFFF;
    int border = 0;
    bool upper = false;
    std::vector<std::string> items;   // a choice-list cell's entries
    bool editable = false;
    int current = -1;
  };
  const Cell* find(int col, int row) const;
  void notify(UINT code, int col, int row, int mode, int changed, int newCol = 0, int newRow = 0);
  // The active cell moves, the parent told when it is another cell.
  void moveActive(int col, int row);
  std::map<std::pair<int, int>, Cell> m_cells;   // (row, col)
  int m_maxRows = 1, m_maxCols = 0;
  int m_activeCol = 1, m_activeRow = 1;
  bool m_redraw = true, m_processTab = false;
  int m_enterAction = CSS_ENTER_NEXT;
  int m_rowsFrozen = 0, m_colsFrozen = 0;
  std::map<int, double> m_widths;
  std::map<int, intptr_t> m_rowData;
};
