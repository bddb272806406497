// The cell grid: cells placed by their column widths and row heights, merged areas, shared side
// lines owned once and entered as joined runs, and the grid's outline points.
#include <gtest/gtest.h>

#include <vector>

#include "cclb_cellarr.h"
#include "figstore.h"

namespace {

using Grid = CCLB_CCellArr<CCLB_CCell>;

// rows x columns cells of 10 x 5 with all four sides drawn, the top-left corner at (0, 0).
Grid MakeGrid(int rows, int cols) {
  CCLB_CCell tmpl;
  tmpl.SetLine(1, 1, 1, 1);
  Grid g;
  g.Init(rows, cols, &tmpl);
  for (int c = 0; c < cols; ++c) g.SetColumnWidth(c, 10);
  for (int r = 0; r < rows; ++r) g.SetRowHeight(r, 5);
  return g;
}

struct Seg {
  double x0, y0, x1, y1;
};

std::vector<Seg> Lines(Grid& g) {
  B_CListForm form;
  g.CreateLines(nullptr, &form);
  std::vector<Seg> out;
  for (B_CListForm::Node* n = form.GetFirstNode(); n; n = form.GetNextNode(n)) {
    const tagRPT3 a = n->form->GetPt(0), b = n->form->GetPt(1);
    out.push_back({a.x, a.y, b.x, b.y});
  }
  return out;
}

void ExpectLines(const std::vector<Seg>& got, const std::vector<Seg>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_DOUBLE_EQ(got[i].x0, want[i].x0) << "line " << i;
    EXPECT_DOUBLE_EQ(got[i].y0, want[i].y0) << "line " << i;
    EXPECT_DOUBLE_EQ(got[i].x1, want[i].x1) << "line " << i;
    EXPECT_DOUBLE_EQ(got[i].y1, want[i].y1) << "line " << i;
  }
}

}  // namespace

TEST(CellGrid, CellsArePlacedByTheWidthsAndHeightsBeforeThem) {
  Grid g = MakeGrid(3, 3);
  g.SetColumnWidth(1, 20);
  g.SetRowHeight(0, 8);
  // columns at 0, 10, 30; rows at 0, -8, -13
  EXPECT_DOUBLE_EQ(g.GetCell(2, 2).x, 30);
  EXPECT_DOUBLE_EQ(g.GetCell(2, 2).y, -13);
  EXPECT_DOUBLE_EQ(g.GetCell(1, 0).y, -8);
  EXPECT_DOUBLE_EQ(g.GetRowWidth(0, -1, -1), 40);
  EXPECT_DOUBLE_EQ(g.GetRowWidth(0, 1, 2), 30);
  EXPECT_DOUBLE_EQ(g.GetColumnHeight(0, -1, -1), 18);
  EXPECT_DOUBLE_EQ(g.GetRowWidth(0, 0, 3), -1.0);   // past the last column
  EXPECT_DOUBLE_EQ(g.GetColumnHeight(3, 0, 1), -1.0);
  // a cell not displayed adds nothing
  g.GetCell(0, 1).SetDisplay(false);
  EXPECT_DOUBLE_EQ(g.GetRowWidth(0, -1, -1), 20);
  // indexes outside are clamped to the grid
  EXPECT_EQ(&g.GetCell(-1, 7), &g.GetCell(0, 2));
  EXPECT_EQ(&g.GetCell(9, -2), &g.GetCell(2, 0));
}

TEST(CellGrid, BasePointsOfTheOutline) {
  Grid g = MakeGrid(2, 2);   // 20 x 10
  g.Offset(100, 50);         // top-left now (100, -50)
  const struct {
    int kind;
    double x, y;
  } cases[] = {{1, 100, -60}, {2, 110, -60}, {3, 120, -60}, {4, 110, -55}, {5, 100, -50},
               {6, 110, -50}, {7, 120, -50}, {8, 100, -55}, {9, 120, -55}, {0, 100, -50}};
  for (const auto& c : cases) {
    const tagRPT p = g.GetBasePoint(c.kind);
    EXPECT_DOUBLE_EQ(p.x, c.x) << "kind " << c.kind;
    EXPECT_DOUBLE_EQ(p.y, c.y) << "kind " << c.kind;
  }
}

TEST(CellGrid, EachSharedLineIsDrawnOnceAndRunsAreJoined) {
  Grid g = MakeGrid(2, 2);
  g.NormalizeLines();
  // the inner lines belong to the right and the lower cells
  EXPECT_EQ(g.GetCell(0, 0).right, 0);
  EXPECT_EQ(g.GetCell(0, 1).left, 1);
  EXPECT_EQ(g.GetCell(0, 0).bottom, 0);
  EXPECT_EQ(g.GetCell(1, 0).top, 1);
  // left edges per column, right edges, top edges per row, bottom edges
  ExpectLines(Lines(g), {{0, 0, 0, -10}, {10, 0, 10, -10}, {20, 0, 20, -10},
                         {0, 0, 20, 0}, {0, -5, 20, -5}, {0, -10, 20, -10}});
  // a side of another line type breaks its run
  g.GetCell(1, 0).lineType[0] = 2;
  const std::vector<Seg> split = Lines(g);
  ASSERT_EQ(split.size(), 7u);
  ExpectLines({split[0], split[1]}, {{0, 0, 0, -5}, {0, -5, 0, -10}});
}

TEST(CellGrid, AMergedAreaHasNoInnerLinesAndKnowsItsHead) {
  Grid g = MakeGrid(2, 2);
  g.GetCell(0, 1).SetStringData("gone");
  ASSERT_EQ(g.Merge(0, 0, 0, 1), 1);
  EXPECT_EQ(g.GetCell(0, 0).colSpan, 2);
  EXPECT_EQ(g.GetCell(0, 1).colSpan, -1);
  EXPECT_EQ(g.GetCell(0, 1).text, "");
  int hr = -1, hc = -1;
  ASSERT_EQ(g.FindMergeHead(0, 1, &hr, &hc), 1);
  EXPECT_EQ(hr, 0);
  EXPECT_EQ(hc, 0);
  EXPECT_EQ(g.FindMergeHead(1, 1, &hr, &hc), 0);   // a plain cell
  EXPECT_EQ(g.FindMergeHead(2, 0, &hr, &hc), 0);   // outside
  g.NormalizeLines();
  // the line between the merged cells is gone: column 1's left edge starts in row 1
  ExpectLines(Lines(g), {{0, 0, 0, -10}, {10, -5, 10, -10}, {20, 0, 20, -10},
                         {0, 0, 20, 0}, {0, -5, 20, -5}, {0, -10, 20, -10}});
  EXPECT_EQ(g.Merge(1, 1, 0, 1), 0);   // rows the wrong way
  EXPECT_EQ(g.Merge(0, 0, 0, 2), 0);   // past the last column
  ASSERT_EQ(g.Unmerge(0, 1), 1);
  EXPECT_EQ(g.GetCell(0, 0).colSpan, 1);
  EXPECT_EQ(g.GetCell(0, 1).rowSpan, 1);
  EXPECT_EQ(g.Unmerge(0, 1), 0);
}

TEST(CellGrid, SideLinesOfAnAreaAndOfEachCell) {
  // outline mode: the area's outline, on its cells and the neighbours that share it
  CCLB_CCell bare;
  Grid g;
  g.Init(3, 3, &bare);
  ASSERT_EQ(g.SetLines(1, 1, 1, 1, 1, 1, 1, 1, 1), 1);
  EXPECT_EQ(g.GetCell(1, 1).left + g.GetCell(1, 1).top + g.GetCell(1, 1).right + g.GetCell(1, 1).bottom, 4);
  EXPECT_EQ(g.GetCell(1, 0).right, 1);
  EXPECT_EQ(g.GetCell(0, 1).bottom, 1);
  EXPECT_EQ(g.GetCell(1, 2).left, 1);
  EXPECT_EQ(g.GetCell(2, 1).top, 1);
  EXPECT_EQ(g.GetCell(0, 0).right, 0);
  // per cell: a line the neighbour draws already is not drawn again
  Grid h;
  h.Init(1, 2, &bare);
  h.GetCell(0, 0).SetLine(0, 0, 1, 0);
  ASSERT_EQ(h.SetLines(0, 1, 0, 1, 1, 1, 1, 1, 0), 1);
  EXPECT_EQ(h.GetCell(0, 1).left, 0);
  EXPECT_EQ(h.GetCell(0, 1).top, 1);
  // a separator row (-1 left and right) also takes the neighbours' shared sides off
  Grid s = MakeGrid(1, 3);
  ASSERT_EQ(s.SetLines(0, 0, 0, 1, -1, 0, -1, 0, 0), 1);
  EXPECT_EQ(s.GetCell(0, 0).left, 0);
  EXPECT_EQ(s.GetCell(0, 0).right, 0);
  EXPECT_EQ(s.GetCell(0, 1).left, 0);
  EXPECT_EQ(s.GetCell(0, 2).left, 0);   // the right neighbour's shared side went too
  EXPECT_EQ(s.GetCell(0, 0).top, 1);
  EXPECT_EQ(s.SetLines(0, 0, 1, 0, 1, 1, 1, 1, 0), 0);   // past the last row
}

// Texts are entered at their cells' corners and then put at their base positions: across the
// middle of the cell (of a merged area's whole span), against the left side less the margin
// (1), centred (2), against the right side (3 and 9). Cells without a text enter nothing.
TEST(CellGrid, TextsStandAtTheirCellsBasePositions) {
  Grid g = MakeGrid(3, 3);
  struct Case {
    int r, c, base;
    double x, y;
    uint32_t align;
  } cases[] = {{0, 0, 1, 1, -2.5, 0}, {0, 1, 2, 15, -2.5, BSTR_ALIGN_CENTRE}, {0, 2, 3, 29, -2.5, BSTR_ALIGN_RIGHT},
               {1, 0, 9, 19, -10, BSTR_ALIGN_RIGHT}};
  g.Merge(1, 0, 2, 1);   // the last case's cell heads a 2 x 2 area: 20 wide, 10 high
  for (const Case& c : cases) {
    g.GetCell(c.r, c.c).margin = 1;
    g.GetCell(c.r, c.c).SetBasePos(c.base);
    g.GetCell(c.r, c.c).SetStringData("t");
  }
  std::vector<B_CFormString> texts;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) g.CreateData(r, c, nullptr, &texts);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_DOUBLE_EQ(texts[1].str.x, 10);   // entered at the corner of cell (0, 1)
  EXPECT_EQ(g.CreateBasePt(-1, -1, nullptr, &texts), 1);
  for (size_t i = 0; i < texts.size(); ++i) {
    const Case& c = cases[i];   // entered row by row
    SCOPED_TRACE(c.base);
    EXPECT_DOUBLE_EQ(texts[i].str.x, c.x);
    EXPECT_DOUBLE_EQ(texts[i].str.y, c.y);
    EXPECT_EQ(texts[i].str.flags & (BSTR_ALIGN_CENTRE | BSTR_ALIGN_RIGHT), c.align);
    EXPECT_TRUE(texts[i].str.flags & BSTR_ALIGN_MIDDLE);
  }
  // A formatted text keeps its own record; an empty one only hands the cell its record.
  B_CFormString own("形式");
  own.SetLineSize(7);
  CCLB_CCell cell;
  cell.SetStringData(own, nullptr, 0);
  EXPECT_EQ(cell.dataKind, 2);
  cell.SetStringData("x");
  EXPECT_EQ(cell.dataKind, 1);
  EXPECT_DOUBLE_EQ(cell.data.lineSize, 7);
  CCLB_CCell blank;
  blank.SetStringData(B_CFormString(), nullptr, 0);
  EXPECT_EQ(blank.dataKind, 0);
}

TEST(CellGrid, PaperSizesInTheSheetsUnits) {
  BGB_CZum zum;
  zum.scaleDen = 100;
  BGB_CSheet sheet{};
  sheet.zum = &zum;
  EXPECT_DOUBLE_EQ(clbConvSize(3.5, 1, &sheet), 350);
  EXPECT_DOUBLE_EQ(clbConvSize(3.5, 1, nullptr), 3.5);
  Grid a = MakeGrid(2, 2), b;
  b.Copy(a);
  EXPECT_EQ(b.Rows(), 2);
  EXPECT_DOUBLE_EQ(b.GetCell(1, 1).x, 10);
}

#include "part_drawing.h"

namespace {

class CellGridFigure : public PartDrawing {};

// A figure cell enters a copy of its figure's form with the middle of the figure's extent at the
// middle of the cell (of its merged area for a merge head); a text cell, and a figure cell whose
// figure is gone, enter nothing.
TEST_F(CellGridFigure, AFigureCellShowsItsFigureInTheMiddleOfTheCell) {
  B_FigNode* fig = polyline({{100, 100, 0}, {104, 100, 0}, {104, 102, 0}});
  ASSERT_NE(fig, nullptr);
  Grid g = MakeGrid(2, 3);
  g.GetCell(0, 1).SetNodeData(fig);
  g.GetCell(1, 0).SetStringData("A");
  B_CListForm form;
  EXPECT_EQ(g.CreateDataNode(0, 1, nullptr, &form), 1);
  ASSERT_EQ(form.GetEntryNum(), 1);
  // Cell (0, 1): x 10..20, y 0..-5, its middle (15, -2.5); the figure's middle (102, 101).
  const B_CFormVctPt* placed = form.GetFirstNode()->form;
  ASSERT_EQ(placed->GetNum(), 3u);
  EXPECT_DOUBLE_EQ(placed->GetPt(0).x, 13);
  EXPECT_DOUBLE_EQ(placed->GetPt(0).y, -3.5);
  EXPECT_DOUBLE_EQ(placed->GetPt(2).x, 17);
  EXPECT_DOUBLE_EQ(placed->GetPt(2).y, -1.5);
  EXPECT_EQ(g.CreateDataNode(1, 0, nullptr, &form), 0);
  // Merged over two columns the middle is at x 20.
  g.Merge(0, 1, 0, 2);
  B_CListForm merged;
  EXPECT_EQ(g.CreateDataNode(0, 1, nullptr, &merged), 1);
  EXPECT_DOUBLE_EQ(merged.GetFirstNode()->form->GetPt(0).x, 18);
  bobjDelete(fig, 0);
  B_CListForm gone;
  EXPECT_EQ(g.CreateDataNode(0, 1, nullptr, &gone), 0);
  EXPECT_EQ(gone.GetEntryNum(), 0);
}

}  // namespace
