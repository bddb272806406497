// cellkit: the grid class over the spreadsheet control of the host's dialogs. Cells are numbered
// from 1 (row 1 and column 1 the first); the current cell is set with SetRow and SetCol, and the
// cell calls act on it.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "mfc/afxwin.h"

// Cell types of the control.
constexpr int SS_CELL_TYPE_EDIT = 1;
constexpr int SS_CELL_TYPE_STATIC_TEXT = 5;

class C_CSpreadSheet : public CWnd {
 public:
  void SetMaxRows(int rows);
  void SetMaxCols(int cols);
  int GetMaxRows() const { return m_rows; }
  int GetMaxCols() const { return m_cols; }
  void SetRowsFrozen(int rows) { m_rowsFrozen = rows; }
  void SetColsFrozen(int cols) { m_colsFrozen = cols; }
  int GetRowsFrozen() const { return m_rowsFrozen; }
  int GetColsFrozen() const { return m_colsFrozen; }
  // Width of a column in the control's width units.
  void SetColWidth(int col, double width);
  double GetColWidth(int col) const;
  void SetRow(int row) { m_row = row; }
  void SetCol(int col) { m_col = col; }
  void SetCellType(int type);
  void SetBackColor(uint32_t colour);
  void SetText(const char* text);

  // The cells as they stand (empty text, type edit, white for a cell never set).
  std::string GetCellText(int row, int col) const;
  int GetCellType(int row, int col) const;
  uint32_t GetCellBackColor(int row, int col) const;

 private:
  struct Cell {
    std::string text;
    int type = SS_CELL_TYPE_EDIT;
    uint32_t back = 0xFFFFFF;
  };
  Cell* current();
  const Cell* at(int row, int col) const;
  int m_rows = 0, m_cols = 0, m_rowsFrozen = 0, m_colsFrozen = 0, m_row = 0, m_col = 0;
  std::map<int, double> m_widths;
  std::map<std::pair<int, int>, Cell> m_cells;
};
