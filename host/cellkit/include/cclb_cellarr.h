// The cell grid of the host's cell library: a table of cells laid out in rows and columns, each
// cell with its corner, size, four side lines, merge span and text alignment; merged areas, the
// shared side lines owned once, and the side lines entered into a list form as joined runs.
// List tables of the plug-ins (outlet and fixture tables) are built on it.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "bform.h"
#include "forms.h"

struct BGB_CZum;
struct BGB_CSheet;
struct B_FigNode;

// A size on paper in the sheet's drawing units (mode 1: times the sheet's scale; a sheet without
// a scale leaves the size as it is).
double clbConvSize(double value, int mode, const BGB_CSheet* sheet);

// One cell. Sides are numbered as SetLine's arguments: 0 left, 1 top, 2 right, 3 bottom.
class CCLB_CCell {
 public:
  double x = 0, y = 0;              // top-left corner; y grows upward
  int top = 0, left = 0, bottom = 0, right = 0;
  int lineType[4] = {0, 0, 0, 0};
  int lineWidth[4] = {0, 0, 0, 0};
  uint32_t color[4] = {0, 0, 0, 0};
  int colSpan = 1, rowSpan = 1;     // spans of a merge head, -1 and -1 for a covered cell
  double width = 0, height = 0;
  int dataKind = 0;                 // 1 or 2 a text cell, 3 a figure cell
  B_FigNode* node = nullptr;        // the figure a figure cell shows
  int basePos = 1;
  BGB_CZum* zum = nullptr;
  int extra = 0;
  std::string text;
  // The text record a text cell is written with: a cell given a plain text writes it with the
  // record it holds (the template's), a formatted text brings its own.
  B_CFormString data;
  // How far a text aligned to the left or right side stands in from it (drawing units).
  double margin = 0;

  virtual ~CCLB_CCell() = default;
  // Each argument 1 draws the side, -1 takes it off, 0 leaves it.
  void SetLine(int l, int t, int r, int b);
  // The cell's outline as a closed polygon in the form, from its top-left corner, `w` wide and
  // `h` high (0: the cell's own width or height; a merged cell passes its whole span), with the
  // drawing's current attribute when a drawing is given. 1, or 0 without a form.
  int CreateFormPoly(BGB_CZum* zum, B_CFormVctPt* form, double w, double h) const;
  int Side(int side) const { return side == 0 ? left : side == 1 ? top : side == 2 ? right : bottom; }
  void SetBasePos(int pos) { basePos = pos; }
  // A plain text, written with the record the cell holds.
  void SetStringData(const char* s) {
    text = s ? s : "";
    data.SetBuffData(text.c_str());
    dataKind = 1;
  }
  // A text record of its own (a formatted text); an empty one only gives the record later plain
  // texts are written with.
  void SetStringData(const B_CFormString& s, BGB_CZum* window, int) {
    data = s;
    text = s.text;
    if (!text.empty()) dataKind = 2;
    if (window) zum = window;
  }
  // The cell's text entered into `texts` at the cell's top-left corner (CreateBasePt puts it at
  // its base position); 1, or 0 for a cell without a text. `w` and `h` are those of a merged
  // area (0: the cell's own).
  int CreateData(BGB_CZum* window, std::vector<B_CFormString>* texts, double w, double h);
  // A figure cell: it shows a copy of the figure's form.
  void SetNodeData(B_FigNode* figure) {
    node = figure;
    text.clear();
    dataKind = 3;
  }
  // A figure cell's figure form entered into `form`, moved so that the middle of its extent
  // stands at the middle of the cell (`w` and `h` as for CreateData). 1, or 0 for a cell that
  // shows no figure or one that is gone.
  int CreateDataNode(BGB_CZum* window, B_CListForm* form, double w, double h) const;
  // The text CreateData entered put at the cell's base position inside the cell (w and h as
  // there): 2 centred, 3 and 9 against the right side, any other against the left side, each
  // across the middle of the cell's height. 1, or 0 when the cell entered no text.
  int CreateBasePt(BGB_CZum* window, std::vector<B_CFormString>* texts, double w, double h) const;
  // Width and height; a negative value leaves that one as it is.
  void SetSize(double w, double h) {
    if (w >= 0) width = w;
    if (h >= 0) height = h;
  }
  void SetWidth(double w) { width = w; }
  void SetDisplay(bool on) { m_display = on; }
  bool GetDisplay() const { return m_display; }
  int GetLineTypeIf(int side) const { return side >= 0 && side < 4 ? lineType[side] : 0; }
  void SetAllColorIf(uint32_t c) {
    for (uint32_t& v : color) v = c;
  }
  void SetAllLineWidthIf(int w) {
    for (int& v : lineWidth) v = w;
  }
  void SetAllLineTypeIf(int t) {
    for (int& v : lineType) v = t;
  }
  // A cell taken into a merged area lets its own data go.
  virtual void ClearData() {
    text.clear();
    data.SetBuffData("");
    dataKind = 0;
    node = nullptr;
  }

 private:
  bool m_display = true;
  int m_entered = -1;   // the text CreateData entered, by its place in the list
};

// The grid, stored column by column: the cell of row r and column c is element r + c * rows.
template <class CELL>
class CCLB_CCellArr {
 public:
  virtual ~CCLB_CCellArr() = default;

  int Rows() const { return m_rows; }
  int Columns() const { return m_cols; }
  // The cell at (row, column), each index clamped into the grid.
  CELL& GetCell(int row, int column) { return m_cells[Index(row, column)]; }
  const CELL& GetCell(int row, int column) const { return m_cells[Index(row, column)]; }

  // rows x columns copies of the template (or of a default cell); 1.
  int Init(int rows, int columns, const CELL* tmpl) {
    m_cells.clear();
    m_rows = rows > 0 ? rows : 0;
    m_cols = columns > 0 ? columns : 0;
    m_cells.assign(size_t(m_rows) * size_t(m_cols), tmpl ? *tmpl : CELL());
    return 1;
  }
  void Offset(double dx, double dy) {
    for (CELL& c : m_cells) {
      c.x += dx;
      c.y -= dy;
    }
  }
  int SetLines(int r0, int c0, int r1, int c1, int l, int t, int r, int b, int outline) {
    if (!GoodRange(r0, c0, r1, c1)) return 0;
    if (outline) {
      const CELL& head = GetCell(r0, c0);
      if (head.rowSpan > 1 || head.colSpan > 1) {
        r1 = std::max(r1, r0 + head.rowSpan - 1);
        c1 = std::max(c1, c0 + head.colSpan - 1);
      }
      for (int row = r0; row <= r1; ++row) {
        At(row, c0).SetLine(l, 0, 0, 0);
        At(row, c1).SetLine(0, 0, r, 0);
        if (c0 > 0) At(row, c0 - 1).SetLine(0, 0, l, 0);
        if (c1 < m_cols - 1) At(row, c1 + 1).SetLine(r, 0, 0, 0);
      }
      for (int col = c0; col <= c1; ++col) {
        At(r0, col).SetLine(0, t, 0, 0);
        At(r1, col).SetLine(0, 0, 0, b);
        if (r0 > 0) At(r0 - 1, col).SetLine(0, 0, 0, t);
        if (r1 < m_rows - 1) At(r1 + 1, col).SetLine(0, b, 0, 0);
      }
      return 1;
    }
    for (int col = c0; col <= c1; ++col)
      for (int row = r0; row <= r1; ++row) {
        CELL& cell = At(row, col);
        if (cell.rowSpan > 1 || cell.colSpan > 1) {
          SetLines(row, col, row + cell.rowSpan - 1, col + cell.colSpan - 1, l, t, r, b, 1);
          continue;
        }
        if (cell.rowSpan < 0) continue;
        int sl = l, st = t, sr = r, sb = b;
        // a line the neighbour draws already is not drawn twice; -1 takes the neighbour's off too
        auto shared = [&](int* v, int nr, int nc, int nside) {
          if (nr < 0 || nc < 0 || nr >= m_rows || nc >= m_cols) return;
          CELL& n = At(nr, nc);
          if (*v == 1 && n.Side(nside) == 1) *v = 0;
          if (*v == -1 && n.Side(nside) == 1)
            n.SetLine(nside == 0 ? -1 : 0, nside == 1 ? -1 : 0, nside == 2 ? -1 : 0, nside == 3 ? -1 : 0);
        };
        shared(&sl, row, col - 1, 2);
        shared(&st, row - 1, col, 3);
        shared(&sr, row, col + 1, 0);
        shared(&sb, row + 1, col, 1);
        cell.SetLine(sl, st, sr, sb);
      }
    return 1;
  }
  // Every shared line owned by the right or lower cell.
  void NormalizeLines() {
    for (int col = 0; col < m_cols; ++col)
      for (int row = 0; row < m_rows; ++row) {
        CELL& cell = At(row, col);
        if (!cell.GetDisplay()) continue;
        if (cell.right == 1 && col < m_cols - 1 && At(row, col + 1).GetDisplay()) {
          cell.SetLine(0, 0, -1, 0);
          At(row, col + 1).SetLine(1, 0, 0, 0);
        }
        if (cell.bottom == 1 && row < m_rows - 1 && At(row + 1, col).GetDisplay()) {
          cell.SetLine(0, 0, 0, -1);
          At(row + 1, col).SetLine(0, 1, 0, 0);
        }
      }
  }
  int Merge(int r0, int c0, int r1, int c1) {
    if (!GoodRange(r0, c0, r1, c1)) return 0;
    for (int col = c0; col <= c1; ++col)
      for (int row = r0; row <= r1; ++row)
        At(row, col).SetLine(col == c0 ? 0 : -1, row == r0 ? 0 : -1, col == c1 ? 0 : -1, row == r1 ? 0 : -1);
    for (int col = c0; col <= c1; ++col)
      for (int row = r0; row <= r1; ++row) {
        if (row == r0 && col == c0) continue;
        CELL& cell = At(row, col);
        if (cell.rowSpan > 1 || cell.colSpan > 1) Unmerge(row, col);
        cell.ClearData();
        cell.rowSpan = cell.colSpan = -1;
      }
    At(r0, c0).rowSpan = r1 - r0 + 1;
    At(r0, c0).colSpan = c1 - c0 + 1;
    return 1;
  }
  int Unmerge(int row, int column) {
    int hr = 0, hc = 0;
    if (!FindMergeHead(row, column, &hr, &hc)) return 0;
    const CELL head = At(hr, hc);
    for (int col = hc; col < hc + head.colSpan; ++col)
      for (int r = hr; r < hr + head.rowSpan; ++r) {
        CELL& cell = At(r, col);
        cell.rowSpan = cell.colSpan = 1;
        cell.extra = head.extra;
        cell.SetBasePos(head.basePos);
      }
    return 1;
  }
  int FindMergeHead(int row, int column, int* headRow, int* headColumn) const {
    if (row < 0 || column < 0 || row >= m_rows || column >= m_cols) return 0;
    const CELL& cell = At(row, column);
    if (cell.rowSpan == -1 && cell.colSpan == -1) {
      for (int r = row; r >= 0; --r)
        for (int c = column; c >= 0; --c) {
          const CELL& h = At(r, c);
          if ((h.rowSpan > 1 || h.colSpan > 1) && row < r + h.rowSpan && column < c + h.colSpan) {
            *headRow = r;
            *headColumn = c;
            return 1;
          }
        }
      return 0;
    }
    if (cell.rowSpan > 1 || cell.colSpan > 1) {
      *headRow = row;
      *headColumn = column;
      return 1;
    }
    return 0;
  }
  // The widths of the displayed cells of a row from c0 to c1 (-1: the first, the last column).
  double GetRowWidth(int row, int c0, int c1) const {
    if (c0 == -1) c0 = 0;
    if (c1 == -1) c1 = m_cols - 1;
    if (row < 0 || row >= m_rows || c0 < 0 || c0 >= m_cols || c1 >= m_cols) return -1.0;
    double w = 0;
    for (int c = c0; c <= c1; ++c)
      if (At(row, c).GetDisplay()) w += At(row, c).width;
    return w;
  }
  double GetColumnHeight(int column, int r0, int r1) const {
    if (r0 == -1) r0 = 0;
    if (r1 == -1) r1 = m_rows - 1;
    if (column < 0 || column >= m_cols || r0 < 0 || r0 >= m_rows || r1 >= m_rows) return -1.0;
    double h = 0;
    for (int r = r0; r <= r1; ++r)
      if (At(r, column).GetDisplay()) h += At(r, column).height;
    return h;
  }
  void SetColumnWidth(int column, double w) {
    if (column < 0 || column >= m_cols) return;
    for (int row = 0; row < m_rows; ++row) {
      const double old = At(row, column).width;
      At(row, column).SetWidth(w);
      for (int c = column + 1; c < m_cols; ++c) At(row, c).x += w - old;
    }
  }
  void SetRowHeight(int row, double h) {
    if (row < 0 || row >= m_rows) return;
    for (int col = 0; col < m_cols; ++col) {
      const double old = At(row, col).height;
      At(row, col).SetSize(-1, h);
      for (int r = row + 1; r < m_rows; ++r) At(r, col).y -= h - old;
    }
  }
  // A point of the grid's outline: 1 to 3 along the bottom, 5 to 7 along the top (left, middle,
  // right), 4 the centre, 8 and 9 the middles of the left and right sides.
  tagRPT GetBasePoint(int kind) const {
    if (m_cells.empty()) return tagRPT{0, 0};
    const double W = GetRowWidth(0, -1, -1), H = GetColumnHeight(0, -1, -1);
    const double x = At(0, 0).x, y = At(0, 0).y;
    switch (kind) {
      case 1: return {x, y - H};
      case 2: return {x + W / 2, y - H};
      case 3: return {x + W, y - H};
      case 4: return {x + W / 2, y - H / 2};
      case 6: return {x + W / 2, y};
      case 7: return {x + W, y};
      case 8: return {x, y - H / 2};
      case 9: return {x + W, y - H / 2};
      default: return {x, y};
    }
  }
  void Copy(const CCLB_CCellArr& src) {
    if (&src == this) return;
    m_cells = src.m_cells;
    m_rows = src.m_rows;
    m_cols = src.m_cols;
  }
  // The cell operations of one cell at (row, column): a merge head passes the width and height
  // of its whole area, any other cell 0 (its own). CreateFormPoly enters the cell's outline;
  // CreateData its text; CreateDataNode its figure; CreateBasePt puts the text at its base position, for every cell when row
  // or column is -1 (then 1).
  virtual int CreateFormPoly(int row, int column, BGB_CZum* zum, B_CFormVctPt* form) {
    double w = 0, h = 0;
    SpanSize(row, column, &w, &h);
    return GetCell(row, column).CreateFormPoly(zum, form, w, h);
  }
  virtual int CreateData(int row, int column, BGB_CZum* zum, std::vector<B_CFormString>* texts) {
    double w = 0, h = 0;
    SpanSize(row, column, &w, &h);
    return GetCell(row, column).CreateData(zum, texts, w, h);
  }
  virtual int CreateDataNode(int row, int column, BGB_CZum* zum, B_CListForm* form) {
    double w = 0, h = 0;
    SpanSize(row, column, &w, &h);
    return GetCell(row, column).CreateDataNode(zum, form, w, h);
  }
  virtual int CreateBasePt(int row, int column, BGB_CZum* zum, std::vector<B_CFormString>* texts) {
    if (row == -1 || column == -1) {
      for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < m_cols; ++c) CreateBasePt(r, c, zum, texts);
      return 1;
    }
    double w = 0, h = 0;
    SpanSize(row, column, &w, &h);
    return GetCell(row, column).CreateBasePt(zum, texts, w, h);
  }

  // Whether two cells draw that side with the same line type, width and colour.
  static bool IsSameSideLine(const CELL& a, const CELL& b, int side) {
    return a.lineType[side] == b.lineType[side] && a.lineWidth[side] == b.lineWidth[side] &&
           a.color[side] == b.color[side];
  }
  // The side lines as lines of the form: left edges down each column, right edges down each
  // column, top edges along each row, bottom edges along each row, each run of like lines of one
  // edge joined into one line. 1 when a line was entered.
  virtual int CreateLines(BGB_CZum* zum, B_CListForm* form) {
    B_CStdAttr current(0);
    if (zum) current.SetCurrent(zum, 0);
    int made = 0;
    for (int side : {0, 2, 1, 3}) {
      const bool vertical = side == 0 || side == 2;
      const int outer = vertical ? m_cols : m_rows, inner = vertical ? m_rows : m_cols;
      for (int o = 0; o < outer; ++o) {
        int k = 0;
        while (k < inner) {
          const CELL& first = vertical ? At(k, o) : At(o, k);
          if (!first.GetDisplay() || first.Side(side) != 1) {
            ++k;
            continue;
          }
          double run = 0;
          int e = k;
          while (e < inner) {
            const CELL& c = vertical ? At(e, o) : At(o, e);
            if (!c.GetDisplay() || c.Side(side) != 1 || !IsSameSideLine(first, c, side)) break;
            run += vertical ? c.height : c.width;
            ++e;
          }
          B_CFormVctPt line;
          line.SetDefault(16);
          line.layer = current.layer;
          line.flags = current.flags;
          line.lineType = first.GetLineTypeIf(side);
          line.lineWidth = first.lineWidth[side];
          line.color = first.color[side];
          const double x0 = side == 2 ? first.x + first.width : first.x;
          const double y0 = side == 3 ? first.y - first.height : first.y;
          line.Add(tagRPT3{x0, y0, 0});
          line.Add(vertical ? tagRPT3{x0, y0 - run, 0} : tagRPT3{x0 + run, y0, 0});
          form->Entry(line);
          made = 1;
          k = e;
        }
      }
    }
    return made;
  }

 protected:
  CELL& At(int row, int column) { return m_cells[size_t(row) + size_t(column) * size_t(m_rows)]; }
  const CELL& At(int row, int column) const { return m_cells[size_t(row) + size_t(column) * size_t(m_rows)]; }
  // The width and height of the merged area a head cell starts, 0 where it spans one cell.
  void SpanSize(int row, int column, double* w, double* h) const {
    const CELL& cell = GetCell(row, column);
    *w = cell.colSpan > 1 ? GetRowWidth(row, column, column + cell.colSpan - 1) : 0;
    *h = cell.rowSpan > 1 ? GetColumnHeight(column, row, row + cell.rowSpan - 1) : 0;
  }
  bool GoodRange(int r0, int c0, int r1, int c1) const {
    return r0 >= 0 && c0 >= 0 && r0 < m_rows && r1 < m_rows && c0 < m_cols && c1 < m_cols && r1 >= r0 && c1 >= c0;
  }

 private:
  size_t Index(int row, int column) const {
    row = row < 0 ? 0 : row >= m_rows ? m_rows - 1 : row;
    column = column < 0 ? 0 : column >= m_cols ? m_cols - 1 : column;
    return size_t(row) + size_t(column) * size_t(m_rows);
  }

  std::vector<CELL> m_cells;
  int m_rows = 0, m_cols = 0;
};
