// The outlet table ("制気口表") of "ctable": its rows (outlets of one kind and size in one room,
// with their count), the grid of cells it lays out in the horizontal or vertical form, and the
// lines and texts of the laid-out grid placed at an origin.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "bform.h"
#include "cclb_cellarr.h"
#include "forms.h"

struct B_FigNode;
struct BGB_CSheet;
struct BGB_CZum;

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

// The key that orders the rows: rows with a room before those without, then by room, usage,
// name, type, size, air volume (right-aligned) and box.
std::string acdSeikikoKey(const tagACD_SeikikoList& row);

// The table forms.
enum : int { ACL_TABLE_HORIZONTAL = 0, ACL_TABLE_VERTICAL = 1, ACL_TABLE_INDIVIDUAL = 2 };

// A picked cell of a shown table and the block of rows that can move with it.
struct tagACL_ListSel {
  int row = -1, column = -1;
  int firstRow = -1, firstColumn = -1, lastRow = -1, lastColumn = -1;
  double x = 0, y = 0;   // the table's bottom-left corner
  int canUp = 0, canDown = 0;
  int group = 0;         // 1 a whole room or classification, 0 one row
  // The block and the flags cleared; the picked cell stays.
  void Reset() {
    firstRow = firstColumn = lastRow = lastColumn = -1;
    canUp = canDown = group = 0;
  }
};

// The grid of a list table: cells laid out in rows and columns of the drawing's text size, and its
// lines and texts placed at an origin.
class ACL_CListCellArr : public CCLB_CCellArr<CCLB_CCell> {
 public:
  virtual ~ACL_CListCellArr() = default;
  // The lines and texts of the laid-out grid with its bottom-left corner at (x, y); 0, or -1
  // before the table is laid out.
  int CreateFigure(double x, double y, B_CListForm* lines, std::vector<B_CFormString>* texts) const;
  // The table's figures in the sheet; the number made, -1 before the table is laid out.
  int CreateFigures(BGB_CSheet* sheet, double x, double y) const;
  // The cell under a point of the table placed at (x, y) (a merged cell by its whole span): 1 and
  // the cell's row and column, else 0 and -1.
  int HitCell(double x, double y, const tagRPT& at, int* row, int* column) const;
  // The outline of the block of `sel` in the table placed at (sel.x, sel.y), as lines of the
  // form: one cell's outline of its span, a larger block's border; false without one.
  bool BlockOutline(const tagACL_ListSel& sel, B_CListForm* outline) const;
  // A working copy of the grid placed with its bottom-left corner at (x, y), as its figures are.
  void PlaceAt(double x, double y, CCLB_CCellArr<CCLB_CCell>* placed) const;
  // The text of a cell (empty for a covered cell or one outside the grid).
  std::string TextAt(int r, int c) const {
    return r >= 0 && c >= 0 && r < nRows && c < nCols ? At(r, c).text : std::string();
  }
  // The record a grid row shows, -1 for a heading or separator row.
  int RecordOfRow(int r) const { return r >= 0 && r < int(m_rowMap.size()) ? m_rowMap[size_t(r)] : -1; }
  // The block that moves with the picked cell of `sel` and whether it can move; 1 when it can.
  virtual int GetMoveRange(tagACL_ListSel& sel) const = 0;
  // The block one place up or down (a group before or after the group next to it, a row within
  // its group); 1 when it moved, with the pending cell set.
  int MoveUp(const tagACL_ListSel& sel);
  int MoveDown(const tagACL_ListSel& sel);

  bool ready = false;
  int nRows = 0, nCols = 0;
  // After a move: the cell that shows the moved block again, until the caller has shown it.
  int pendingRow = -1, pendingColumn = -1, pending = 0;
  // Marks the cell to pick again once the moved table is shown.
  void SetPending(int row, int column) {
    pendingRow = row;
    pendingColumn = column;
    pending = 1;
  }

 protected:
  void Edges(double x, double y, std::vector<double>* xs, std::vector<double>* ys) const;
  // The records behind the rows: their number, the key of their group (room or classification)
  // and a record taken out and put in again at another place.
  virtual int Records() const = 0;
  virtual const std::string& KeyOf(int record) const = 0;
  virtual void MoveRecord(int from, int to) = 0;
  // The move range of a table of one row per record whose records start at grid row `first`,
  // the group picked in column 0.
  int RowRange(tagACL_ListSel& sel, int first) const;
  // An empty grid of the table's drawing (the sheet id set by the build): every cell with its
  // four sides, rows of the text height and columns of the margins; 0.
  int InitGrid(int rows, int cols);
  // Column c as wide as `chars` full-width characters of the table's text and its margins.
  void SetColumnChars(int c, int chars);
  // A cell's text: plain, in the cell's own text record, or formatted, in a copy of the table's
  // text fitted to the line of a column `chars` characters wide.
  void Plain(int r, int c, const std::string& text);
  void Formatted(int r, int c, const std::string& text, int chars);

  std::vector<int> m_rowMap;
  double m_scale = 1, m_textH = 3.5, m_textW = 3.5, m_spacing = 0;
  // Paper margins between a cell's text and its sides, left and right and above and below: the
  // user's text attribute's (BGB_CSys_UserSet::GetStringAttr).
  double m_marginH = 1, m_marginV = 1;
  B_CFormString m_proto;   // the table's text, which every cell's text is a copy of
  int16_t m_zid = 0;
};

class ACL_CSeikikoListCellArr : public ACL_CListCellArr {
 public:
  // Files a row in key order, or counts its figures into the row of the same key.
  void Insert(const tagACD_SeikikoList& row) { Insert(row, &rows); }
  static void Insert(const tagACD_SeikikoList& row, std::vector<tagACD_SeikikoList>* into);
  // The rows of the individual form from the grouped rows of the drawing's sheet: each outlet with
  // its box on its row.
  void PrepareIndividual(int16_t zid);
  // Lays the grid out for the drawing in a form; 0, or -1 for an empty table or a form that is
  // not built.
  int Build(int16_t zid, int format);
  // Lays the table out again in its last form (after a move).
  int Rebuild() { return Build(m_zid, m_format); }
  int GetMoveRange(tagACL_ListSel& sel) const override;

  std::vector<tagACD_SeikikoList> rows;         // the grouped rows
  std::vector<tagACD_SeikikoList> individual;   // the rows of the individual form
  int boxRows = 0;                               // individual rows that carry a box

 protected:
  std::vector<tagACD_SeikikoList>& List() { return m_format == ACL_TABLE_INDIVIDUAL ? individual : rows; }
  const std::vector<tagACD_SeikikoList>& List() const {
    return m_format == ACL_TABLE_INDIVIDUAL ? individual : rows;
  }
  int Records() const override { return int(List().size()); }
  const std::string& KeyOf(int record) const override { return List()[size_t(record)].room; }
  void MoveRecord(int from, int to) override;

 private:
  int m_format = 0;
};

// One row of the fixture table: fixtures of one classification and name, with their count.
struct tagACL_KiguListItem {
  std::string classification, name, remarks;
  int count = 1;
  std::vector<B_FigNode*> nodes;
};

// The sanitary fixture table ("衛生器具表").
class ACL_CKiguListCellArr : public ACL_CListCellArr {
 public:
  // Rows grouped by classification and name: the classified rows first, each group in the
  // order of its key, then the rows without classification.
  void Gather(const std::vector<B_FigNode*>& fixtures);
  // Lays the grid out with the column counts (classification, name, count, remarks in full-width
  // characters); 0, or -1 without rows.
  int Build(int16_t zid, const int counts[4]);
  // Drops figures that are gone or no longer stand in their drawing's selection (the fixtures
  // the table lists), and rows left without figures; true when rows remain.
  bool Refresh();
  // Whether the figure is among the selected figures of the drawing that holds it; 0 also when
  // that selection cannot be read.
  static int IsFigureInSheet(B_FigNode* figure);
  int GetMoveRange(tagACL_ListSel& sel) const override { return RowRange(sel, 2); }

  std::vector<tagACL_KiguListItem> rows;

 protected:
  int Records() const override { return int(rows.size()); }
  const std::string& KeyOf(int record) const override { return rows[size_t(record)].classification; }
  void MoveRecord(int from, int to) override;
};

// Stores a cell at (row, column) of a grid; a cell with lines that spans more rows or columns
// gives every cell of its span its line attributes, its outer lines (inner edges cleared) and its
// display. 1, or 0 outside the grid.
int acmdCellArrSetCell(CCLB_CCellArr<CCLB_CCell>& grid, int row, int column, const CCLB_CCell& cell);

// Whether a figure counts as a fixture (a part figure of sub-kind 5 or 0).
bool acdCtableIsFixture(B_FigNode* figure);
