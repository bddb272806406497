// cellkit: the spreadsheet grid's cells.
#include "spreadsheet.h"

#include <iterator>

// Holds a sparse grid in which the setters write to the current cell and the getters read by row
// and column. SetMaxRows and SetMaxCols drop the cells beyond the new size, and a setter does
// nothing while the current cell lies outside it, so the size has to be set before cells are
// filled.
void C_CSpreadSheet::SetMaxRows(int rows) {
  m_rows = rows < 0 ? 0 : rows;
  std::erase_if(m_cells, [this](const auto& c) { return c.first.first > m_rows; });
}

void C_CSpreadSheet::SetMaxCols(int cols) {
  m_cols = cols < 0 ? 0 : cols;
  std::erase_if(m_cells, [this](const auto& c) { return c.first.second > m_cols; });
}

void C_CSpreadSheet::SetColWidth(int col, double width) { m_widths[col] = width; }

double C_CSpreadSheet::GetColWidth(int col) const {
  auto it = m_widths.find(col);
  return it == m_widths.end() ? 0.0 : it->second;
}

// Creates the cell on first use, so only setters should call it; the getters go through at(),
// which adds nothing.
C_CSpreadSheet::Cell* C_CSpreadSheet::current() {
  if (m_row < 1 || m_col < 1 || m_row > m_rows || m_col > m_cols) return nullptr;
  return &m_cells[{m_row, m_col}];
}

const C_CSpreadSheet::Cell* C_CSpreadSheet::at(int row, int col) const {
  auto it = m_cells.find({row, col});
  return it == m_cells.end() ? nullptr : &it->second;
}

void C_CSpreadSheet::SetCellType(int type) {
  if (Cell* c = current()) c->type = type;
}

void C_CSpreadSheet::SetBackColor(uint32_t colour) {
  if (Cell* c = current()) c->back = colour;
}

void C_CSpreadSheet::SetText(const char* text) {
  if (Cell* c = current()) c->text = text ? text : "";
}

std::string C_CSpreadSheet::GetCellText(int row, int col) const {
  const Cell* c = at(row, col);
  return c ? c->text : std::string();
}

int C_CSpreadSheet::GetCellType(int row, int col) const {
  const Cell* c = at(row, col);
  // A cell never written reads as an edit cell.
  return c ? c->type : SS_CELL_TYPE_EDIT;
}

uint32_t C_CSpreadSheet::GetCellBackColor(int row, int col) const {
  const Cell* c = at(row, col);
  return c ? c->back : 0xFFFFFFu;
}
