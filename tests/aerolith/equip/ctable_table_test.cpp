// The outlet and fixture tables of "ctable": the horizontal and vertical forms laid out from
// their rows, the blocks that move with a picked cell and the moves themselves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ACD_ClSt.h"
#include "Acl_List.h"
#include "win32/winsys.h"

namespace {

tagACD_SeikikoList row(const std::string& room, const std::string& type, int count) {
  tagACD_SeikikoList r;
  r.room = room;
  r.name = "アネモ";
  r.type = type;
  r.size = "#20";
  r.key = room + "/" + type;
  for (int i = 0; i < count; ++i) r.outlets.push_back(nullptr);
  return r;
}

// The rows are filed in the order of their keys: rooms before rows without a room, then by room,
// usage (a row without one, 128, after the others), name, type, size and the air volume
// right-aligned (95.0 before 100.0).
TEST(CtableTable, RowsFiledInKeyOrder) {
  auto make = [](const char* room, int usage, const char* air) {
    tagACD_SeikikoList r;
    r.room = room;
    r.usageIndex = usage;
    r.name = "アネモ";
    r.type = "C-2#20";
    r.air = air;
    r.key = acdSeikikoKey(r);
    return r;
  };
  ACL_CSeikikoListCellArr t;
  for (const auto& r : {make("", 0, "10.0"), make("B", 0, "100.0"), make("B", 128, "1.0"), make("B", 0, "95.0"),
                        make("A", 5, "1.0"), make("B", 0, "95.0")})
    t.Insert(r);
  struct Want {
    const char* room;
    int usage;
    const char* air;
  };
  const Want want[] = {{"A", 5, "1.0"}, {"B", 0, "95.0"}, {"B", 0, "100.0"}, {"B", 128, "1.0"}, {"", 0, "10.0"}};
  ASSERT_EQ(t.rows.size(), 5u) << "the two equal rows are one";
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(t.rows[i].room, want[i].room) << i;
    EXPECT_EQ(t.rows[i].usageIndex, want[i].usage) << i;
    EXPECT_EQ(t.rows[i].air, want[i].air) << i;
  }
}

TEST(CtableTable, HorizontalRoomShownOnItsFirstRow) {
  ACL_CSeikikoListCellArr t;
  for (const char* room : {"", "", "A", "A", "B"}) t.rows.push_back(row(room, std::string("C-2") + room, 1));
  t.rows[1].type = "E-2";
  t.rows[3].type = "P-C";
  ASSERT_EQ(t.Build(0, ACL_TABLE_HORIZONTAL), 0);
  EXPECT_EQ(t.nRows, 6);
  EXPECT_EQ(t.nCols, 6);
  const char* rooms[6] = {"室名", "", "", "A", "", "B"};
  for (int r = 0; r < 6; ++r) EXPECT_EQ(t.TextAt(r, 0), rooms[r]) << r;
  EXPECT_EQ(t.TextAt(0, 4), "風量(m^U3/h)");
  EXPECT_EQ(t.TextAt(3, 2), "アネモ C-2A");
  EXPECT_EQ(t.TextAt(5, 5), "1");
}

TEST(CtableTable, VerticalRowsPerRoomAndOutlet) {
  ACL_CSeikikoListCellArr t;
  t.rows = {row("A", "C-2", 2), row("A", "P-C", 1), row("B", "E-2", 4)};
  ASSERT_EQ(t.Build(0, ACL_TABLE_VERTICAL), 0);
  // title, two outlets of two rows, separator, title, one outlet of two rows
  EXPECT_EQ(t.nRows, 2 * 3 + 2 * 2 - 1);
  EXPECT_EQ(t.nCols, 3);
  const int records[9] = {0, 0, 0, 1, 1, -1, 2, 2, 2};
  for (int r = 0; r < 9; ++r) EXPECT_EQ(t.RecordOfRow(r), records[r]) << r;
  EXPECT_EQ(t.TextAt(0, 0), "A");
  EXPECT_EQ(t.TextAt(1, 0), "C-2");   // an "アネモ" shows its type alone
  EXPECT_EQ(t.TextAt(1, 2), "2");
  EXPECT_EQ(t.TextAt(6, 0), "B");
  EXPECT_EQ(t.TextAt(7, 2), "4");
}

TEST(CtableTable, MoveRangesAndMoves) {
  ACL_CSeikikoListCellArr t;
  t.rows = {row("A", "C-2", 1), row("A", "P-C", 1), row("B", "E-2", 1)};
  ASSERT_EQ(t.Build(0, ACL_TABLE_HORIZONTAL), 0);
  struct Case {
    int row, column;
    int result, canUp, canDown, group, first, last;
  };
  const Case cases[] = {
      {1, 0, 1, 0, 1, 1, 1, 2},    // room A: the first room moves only down
      {3, 0, 1, 1, 0, 1, 3, 3},    // room B: only up
      {1, 2, 1, 0, 1, 0, 1, 1},    // the first row of A: down within its room
      {2, 3, 1, 1, 0, 0, 2, 2},    // the second: up
      {3, 2, 0, 0, 0, 0, -1, -1},  // the only row of B cannot move
      {0, 1, 0, 0, 0, 0, -1, -1},  // the heading
  };
  for (const Case& c : cases) {
    tagACL_ListSel sel;
    sel.row = c.row;
    sel.column = c.column;
    EXPECT_EQ(t.GetMoveRange(sel), c.result) << c.row << "," << c.column;
    EXPECT_EQ(sel.canUp, c.canUp) << c.row << "," << c.column;
    EXPECT_EQ(sel.canDown, c.canDown) << c.row << "," << c.column;
    EXPECT_EQ(sel.group, c.group) << c.row << "," << c.column;
    EXPECT_EQ(sel.firstRow, c.first) << c.row << "," << c.column;
    EXPECT_EQ(sel.lastRow, c.last) << c.row << "," << c.column;
  }
  tagACL_ListSel sel;
  sel.row = 3;
  sel.column = 0;
  ASSERT_EQ(t.GetMoveRange(sel), 1);
  ASSERT_EQ(t.MoveUp(sel), 1);
  EXPECT_EQ(t.pendingRow, 1);
  EXPECT_EQ(t.rows[0].room, "B");
  EXPECT_EQ(t.rows[1].type, "C-2");
  EXPECT_EQ(t.rows[2].type, "P-C");
  // Laid out again, the moved room is picked at the pending cell: first now, it moves only down.
  ASSERT_EQ(t.Rebuild(), 0);
  tagACL_ListSel again;
  again.row = t.pendingRow;
  again.column = 0;
  EXPECT_EQ(t.GetMoveRange(again), 1);
  EXPECT_EQ(again.canUp, 0);
  EXPECT_EQ(again.canDown, 1);
  EXPECT_EQ(t.MoveUp(again), 0);
}

TEST(CtableTable, FixtureRowsAndCountsInFullWidth) {
  ACL_CKiguListCellArr t;
  for (auto [cls, name, count] : {std::tuple{"", "便器", 12}, std::tuple{"X", "洗面器", 1}, std::tuple{"X", "手洗器", 2}}) {
    tagACL_KiguListItem r;
    r.classification = cls;
    r.name = name;
    r.count = count;
    t.rows.push_back(r);
  }
  const int counts[4] = {16, 16, 3, 10};
  ASSERT_EQ(t.Build(0, counts), 0);
  EXPECT_EQ(t.nRows, 5);
  EXPECT_EQ(t.TextAt(0, 0), "衛生器具表");
  EXPECT_EQ(t.TextAt(1, 1), "器具名称");
  EXPECT_EQ(t.TextAt(2, 0), "その他の部品");
  EXPECT_EQ(t.TextAt(2, 2), "１２");
  EXPECT_EQ(t.TextAt(3, 0), "X");
  EXPECT_EQ(t.TextAt(4, 0), "");
  // The rows' texts are fitted to their columns' lines (n characters of 3.5, no spacing); the
  // headings and "その他の部品" are plain texts of their natural length.
  B_CListForm lines;
  std::vector<B_CFormString> texts;
  ASSERT_EQ(t.CreateFigure(0, 0, &lines, &texts), 0);
  auto lineOf = [&](const std::string& text) {
    for (const B_CFormString& s : texts)
      if (s.text == text) return s.lineSize;
    return -1.0;
  };
  EXPECT_DOUBLE_EQ(lineOf("便器"), 16 * 3.5);
  EXPECT_DOUBLE_EQ(lineOf("X"), 16 * 3.5);
  EXPECT_DOUBLE_EQ(lineOf("１２"), 3 * 3.5);
  EXPECT_DOUBLE_EQ(lineOf("分類"), 0);
  EXPECT_DOUBLE_EQ(lineOf("その他の部品"), 0);
  tagACL_ListSel sel;
  sel.row = 3;
  sel.column = 0;
  ASSERT_EQ(t.GetMoveRange(sel), 1);
  EXPECT_EQ(sel.canUp, 1);
  EXPECT_EQ(sel.canDown, 0);
  EXPECT_EQ(sel.firstRow, 3);
  EXPECT_EQ(sel.lastRow, 4);
  EXPECT_EQ(t.MoveUp(sel), 1);
  EXPECT_EQ(t.rows[0].name, "洗面器");
  EXPECT_EQ(t.rows[1].name, "手洗器");
  EXPECT_EQ(t.rows[2].name, "便器");
}

}  // namespace

// One room with one outlet in the vertical form, at the default column counts (room 12, usage 3,
// name 13, size 12, air volume 5, count 3), text 3.5 wide and high with a margin of 1 on paper:
// columns of 2 + 3.5 x 13 = 47.5, 2 + 3.5 x 12 = 44 and 2 + 3.5 x 3 = 12.5 (104 in all), rows of
// 5.5 (16.5 in all). Each line of the grid is drawn once: left edges down each column, the right
// edge, then the top edges along each row and the bottom edge.
TEST(CtableTable, VerticalLinesEachDrawnOnceAndJoined) {
  ACL_CSeikikoListCellArr t;
  t.rows = {row("A", "C-2", 2)};
  t.rows[0].usage = "SA";
  ASSERT_EQ(t.Build(0, ACL_TABLE_VERTICAL), 0);
  B_CListForm lines;
  std::vector<B_CFormString> texts;
  ASSERT_EQ(t.CreateFigure(0, 0, &lines, &texts), 0);
  const double want[][4] = {
      {0, 16.5, 0, 0},          // the left side
      {91.5, 11, 91.5, 0},      // the count's left side, under the room title only
      {104, 16.5, 104, 0},      // the right side
      {0, 16.5, 104, 16.5},     // the top
      {0, 11, 104, 11},         // under the room title
      {0, 5.5, 91.5, 5.5},      // between type and usage rows, not through the merged count
      {0, 0, 104, 0},           // the bottom
  };
  ASSERT_EQ(lines.GetEntryNum(), 7u);
  size_t i = 0;
  for (B_CListForm::Node* n = lines.GetFirstNode(); n; n = lines.GetNextNode(n), ++i) {
    const tagRPT3 a = n->form->GetPt(0), b = n->form->GetPt(1);
    EXPECT_DOUBLE_EQ(a.x, want[i][0]) << "line " << i;
    EXPECT_DOUBLE_EQ(a.y, want[i][1]) << "line " << i;
    EXPECT_DOUBLE_EQ(b.x, want[i][2]) << "line " << i;
    EXPECT_DOUBLE_EQ(b.y, want[i][3]) << "line " << i;
  }
  // the room title centred over the table, the count right-aligned in the middle of its two rows
  ASSERT_EQ(texts.size(), 5u);   // room, type, size, count, usage (no air volume)
  EXPECT_EQ(texts[0].text, "A");
  EXPECT_DOUBLE_EQ(texts[0].str.x, 52);
  EXPECT_DOUBLE_EQ(texts[0].str.y, 13.75);
  const B_CFormString* count = nullptr;
  for (const B_CFormString& s : texts)
    if (s.text == "2") count = &s;
  ASSERT_NE(count, nullptr);
  EXPECT_DOUBLE_EQ(count->str.x, 103);
  EXPECT_DOUBLE_EQ(count->str.y, 5.5);
}

// The resource module switch lasts as long as its object: the pages of the usage dialogs are
// made from their own module's templates, and the module before comes back afterwards, also
// when switches nest.
TEST(CtableTable, ResourceModuleSwitchPutsThePreviousBack) {
  const HINSTANCE before = AfxGetResourceHandle();
  HINSTANCE outer = reinterpret_cast<HINSTANCE>(uintptr_t(0x1234));
  AfxSetResourceHandle(outer);
  {
    ACD_CResHandleSwitch aero("aerolith.DLL");
    EXPECT_EQ(AfxGetResourceHandle(), GetModuleHandleA("aerolith.DLL"));
    {
      ACD_CResHandleSwitch none("no such module.dll");
      EXPECT_EQ(AfxGetResourceHandle(), HINSTANCE(nullptr));
    }
    EXPECT_EQ(AfxGetResourceHandle(), GetModuleHandleA("aerolith.DLL"));
  }
  EXPECT_EQ(AfxGetResourceHandle(), outer);
  AfxSetResourceHandle(before);
}
