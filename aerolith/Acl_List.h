// The outlet table ("制気口表") of "ctable": its rows (outlets of one kind and size in one room,
// with their count), the grid of cells it lays out in the horizontal or vertical form, and the
// lines and texts of the laid-out grid placed at an origin.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "bform.h"
#include "forms.h"

struct B_FigNode;
struct BGB_CSheet;

// One row of the outlet table.
struct tagACD_SeikikoList {
  std::string key;            // room, name, type and size: rows of one key are merged
  std::string room;
  int32_t usageIndex = 128;   // usage row of the drawing's settings, 128 when none was found
  std::string usage, name, type, size, air, box;
  std::vector<B_FigNode*> outlets;   // the picked outlets the row counts
  std::vector<B_FigNode*> boxes;     // outlets counted through their box, and box rows
  int Count() const { return int(outlets.size() + boxes.size()); }
};

// The table forms.
enum : int { ACL_TABLE_HORIZONTAL = 0, ACL_TABLE_VERTICAL = 1, ACL_TABLE_INDIVIDUAL = 2 };

// One cell of the grid: its text and its place in the cell (base position 1 left, 2 centre,
// 3 and 9 right), the sides it draws (left, top, right, bottom) and its merge span (a covered
// cell has spans -1).
struct ACL_Cell {
  std::string text;
  int base = 1;
  bool sides[4] = {true, true, true, true};
  int rowSpan = 1, colSpan = 1;
};

class ACL_CSeikikoTable {
 public:
  // Adds a row to the rows of its room (after the room's last row), or counts the figures into
  // the row of the same key.
  void Insert(const tagACD_SeikikoList& row);
  // Lays the grid out for the drawing in a form; 0, or -1 for an empty table or a form that is
  // not built.
  int Layout(int16_t zid, int format);
  // The lines and texts of the laid-out grid with its bottom-left corner at (x, y); 0, or -1
  // before the table is laid out.
  int MakeForm(double x, double y, B_CListForm* lines, std::vector<B_CFormString>* texts) const;
  // The table's figures in the sheet; the number made, -1 before the table is laid out.
  int CreateFigures(BGB_CSheet* sheet, double x, double y) const;

  std::vector<tagACD_SeikikoList> rows;
  bool laidOut = false;
  int nRows = 0, nCols = 0;

 private:
  ACL_Cell& At(int r, int c) { return m_cells[size_t(r * nCols + c)]; }
  const ACL_Cell& At(int r, int c) const { return m_cells[size_t(r * nCols + c)]; }
  void Init(int rows, int cols);
  void Merge(int r0, int c0, int r1, int c1);
  void SetColumnWidth(int c, int chars);
  bool SideOn(int r, int c, int side) const;

  std::vector<ACL_Cell> m_cells;
  std::vector<double> m_colW, m_rowH;
  double m_scale = 1, m_textH = 3.5, m_textW = 3.5, m_spacing = 0, m_margin = 1;
  int16_t m_zid = 0;
};
