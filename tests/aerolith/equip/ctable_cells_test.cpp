// The picked cells of a shown "ctable" table: which cell a point falls on (a merged cell by its
// whole span), the outline of a picked block, and a cell stored into a grid with its span.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Acl_List.h"

namespace {

// One room with one outlet row in the vertical form, placed at (0, 0): the room title over the
// three columns (16.5 to 11), the type and size row (11 to 5.5) and the usage row (5.5 to 0)
// in the first two columns, the count (91.5 to 104) merged over both rows.
ACL_CSeikikoListCellArr verticalTable() {
  ACL_CSeikikoListCellArr t;
  tagACD_SeikikoList r;
  r.room = "A";
  r.name = "アネモ";
  r.type = "C-2";
  r.size = "#20";
  r.usage = "SA";
  r.key = "A/C-2";
  r.outlets = {nullptr, nullptr};
  t.rows = {r};
  return t;
}

struct Line {
  double x0, y0, x1, y1;
};
std::vector<Line> linesOf(const B_CListForm& form) {
  std::vector<Line> out;
  for (B_CListForm::Node* n = form.GetFirstNode(); n; n = form.GetNextNode(n)) {
    const tagRPT3 a = n->form->GetPt(0), b = n->form->GetPt(n->form->count - 1);
    out.push_back({a.x, a.y, b.x, b.y});
  }
  return out;
}

TEST(CtableCells, PointsFallOnTheCellsTheLinesBound) {
  ACL_CSeikikoListCellArr t = verticalTable();
  ASSERT_EQ(t.Build(0, ACL_TABLE_VERTICAL), 0);
  struct Case {
    double x, y;
    int row, column;
  };
  const Case cases[] = {
      {52, 14, 0, 0},     // the room title over all three columns
      {2, 14, 0, 0},
      {2, 8, 1, 0},       // the type
      {90, 8, 1, 1},      // the size beside it (no line between them)
      {2, 3, 2, 0},       // the usage
      {100, 3, 1, 2},     // the count, merged over both rows, by its head
      {100, 9, 1, 2},
      {91.5, 3, 1, 2},    // on the line between usage and count: the count, scanned first
      {-1, 3, -1, -1},    // left of the table
      {50, 17, -1, -1},   // above it
      {105, 3, -1, -1},   // right of it
  };
  for (const Case& c : cases) {
    int row = 7, column = 7;
    EXPECT_EQ(t.HitCell(0, 0, tagRPT{c.x, c.y}, &row, &column), c.row >= 0 ? 1 : 0) << c.x << "," << c.y;
    EXPECT_EQ(row, c.row) << c.x << "," << c.y;
    EXPECT_EQ(column, c.column) << c.x << "," << c.y;
  }
  // the same table shown elsewhere is hit at the shifted point
  int row = -1, column = -1;
  EXPECT_EQ(t.HitCell(1000, -500, tagRPT{1100, -497}, &row, &column), 1);
  EXPECT_EQ(row, 1);
  EXPECT_EQ(column, 2);
}

TEST(CtableCells, BlockOutlineIsTheBorderOfTheBlock) {
  ACL_CSeikikoListCellArr t = verticalTable();
  ASSERT_EQ(t.Build(0, ACL_TABLE_VERTICAL), 0);
  tagACL_ListSel sel;
  sel.x = 0;
  sel.y = 0;
  // one merged cell: the closed outline of its whole span
  sel.firstRow = 1;
  sel.firstColumn = 2;
  B_CListForm one;
  ASSERT_TRUE(t.BlockOutline(sel, &one));
  ASSERT_EQ(one.GetEntryNum(), 1u);
  const B_CFormVctPt& poly = *one.GetFirstNode()->form;
  const double corners[][2] = {{91.5, 11}, {104, 11}, {104, 0}, {91.5, 0}, {91.5, 11}};
  ASSERT_EQ(poly.count, 5u);
  for (uint32_t i = 0; i < 5; ++i) {
    EXPECT_DOUBLE_EQ(poly.GetPt(i).x, corners[i][0]) << i;
    EXPECT_DOUBLE_EQ(poly.GetPt(i).y, corners[i][1]) << i;
  }
  // the body of the table (rows 1 and 2, all columns, picked from its last cell): its four
  // border lines only, none of the lines inside it
  sel.firstRow = 2;
  sel.firstColumn = 2;
  sel.lastRow = 1;
  sel.lastColumn = 0;
  B_CListForm body;
  ASSERT_TRUE(t.BlockOutline(sel, &body));
  const std::vector<Line> lines = linesOf(body);
  const Line want[] = {{0, 11, 0, 0}, {104, 11, 104, 0}, {0, 11, 104, 11}, {0, 0, 104, 0}};
  ASSERT_EQ(lines.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(lines[i].x0, want[i].x0) << i;
    EXPECT_DOUBLE_EQ(lines[i].y0, want[i].y0) << i;
    EXPECT_DOUBLE_EQ(lines[i].x1, want[i].x1) << i;
    EXPECT_DOUBLE_EQ(lines[i].y1, want[i].y1) << i;
  }
  // no cell picked, or a block past the grid: no outline
  tagACL_ListSel none;
  B_CListForm empty;
  EXPECT_FALSE(t.BlockOutline(none, &empty));
  sel.lastRow = 3;
  EXPECT_FALSE(t.BlockOutline(sel, &empty));
}

TEST(CtableCells, StoredCellGivesItsSpanItsLines) {
  CCLB_CCellArr<CCLB_CCell> grid;
  grid.Init(3, 3, nullptr);
  CCLB_CCell head;
  head.SetLine(1, 1, 1, 1);
  head.lineType[0] = 3;
  head.color[2] = 7;
  head.rowSpan = 2;
  head.colSpan = 3;
  head.SetDisplay(false);
  head.text = "x";
  EXPECT_EQ(acmdCellArrSetCell(grid, 3, 0, head), 0);
  EXPECT_EQ(acmdCellArrSetCell(grid, 0, -1, head), 0);
  ASSERT_EQ(acmdCellArrSetCell(grid, 1, 1, head), 1);
  // the span is cut to the grid: rows 1-2, columns 1-2
  EXPECT_EQ(grid.GetCell(1, 1).rowSpan, 2);
  EXPECT_EQ(grid.GetCell(1, 1).colSpan, 2);
  EXPECT_EQ(grid.GetCell(1, 1).text, "x");
  struct Want {
    int row, column, left, top, right, bottom;
  };
  const Want want[] = {{1, 2, 0, 1, 1, 0}, {2, 1, 1, 0, 0, 1}, {2, 2, 0, 0, 1, 1}};
  for (const Want& w : want) {
    const CCLB_CCell& c = grid.GetCell(w.row, w.column);
    EXPECT_EQ(c.left, w.left) << w.row << "," << w.column;
    EXPECT_EQ(c.top, w.top) << w.row << "," << w.column;
    EXPECT_EQ(c.right, w.right) << w.row << "," << w.column;
    EXPECT_EQ(c.bottom, w.bottom) << w.row << "," << w.column;
    EXPECT_EQ(c.lineType[0], 3);
    EXPECT_EQ(c.color[2], 7u);
    EXPECT_FALSE(c.GetDisplay());
    EXPECT_TRUE(c.text.empty()) << "only the head holds the data";
  }
  // cells outside the span keep their own state
  EXPECT_TRUE(grid.GetCell(0, 1).GetDisplay());
  EXPECT_EQ(grid.GetCell(1, 0).lineType[0], 0);
  // a span without lines is stored alone
  CCLB_CCell bare;
  bare.rowSpan = 2;
  bare.SetDisplay(false);
  ASSERT_EQ(acmdCellArrSetCell(grid, 0, 0, bare), 1);
  EXPECT_TRUE(grid.GetCell(1, 0).GetDisplay());
}

}  // namespace
