// The tree view and the spreadsheet grid in a modal dialog driven by the session: selection
// changes notify the dialog before and after, also when the dialog undoes a change from its
// handler; a grid cell takes a user's edit only where the grid allows it, and tells the dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cspreadsheet.h"
#include "host_test.h"
#include "mfc/afxcmn.h"
#include "win32/win32_internal.h"

namespace {

constexpr int kDlg = 4901, kTree = 1001, kGrid = 1002;

HS_DIALOG_TEMPLATE({kDlg, "", WS_POPUP | WS_CAPTION, {
    {kTree, WC_TREEVIEWA, ""},
    {kGrid, WC_CELLSHEETA, ""},
    {IDOK, WC_BUTTONA, "OK", BS_DEFPUSHBUTTON},
}});

class Session : public hs::UiSession {
 public:
  std::vector<hs::DialogAction> actions;
  size_t next = 0;
  int answerMessageBox(const std::string&, const std::string&, UINT) override { return 0; }
  bool nextDialogAction(int, hs::DialogAction& out) override {
    if (next >= actions.size()) return false;
    out = actions[next++];
    return true;
  }
};

class TreeGridDialog : public CDialog {
 public:
  TreeGridDialog() : CDialog(kDlg) {}
  CTreeCtrl tree;
  C_CSpreadSheet grid;
  HTREEITEM top = nullptr, a = nullptr, b = nullptr, other = nullptr;
  std::vector<std::string> log;
  std::string refuse;   // the item whose selection is undone
  bool logEditMode = false;
  bool logLeave = false;
  bool logClick = false;
  bool lists = false;   // cell (1, 3) a fixed list, cell (2, 3) an editable one
  bool markedCell = false;   // cell (1, 3) shows "40～" and takes the edit-mode handling above;
                             // cell (2, 2) holds 7

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kTree, tree);
    DDX_Control(pDX, kGrid, grid);
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    top = tree.InsertItem("配管", TVI_ROOT);
    a = tree.InsertItem("継手", top);
    b = tree.InsertItem("バルブ", top);
    other = tree.InsertItem("ダクト", TVI_ROOT);
    tree.InsertItem("継手", other);   // a second item of the same text, under another parent
    grid.SetMaxCols(2);
    grid.SetMaxRows(3);
    grid.SetText(1, 1, "呼径");
    grid.SetLock(1, 2, true);
    grid.SetCellType(2, 2, CSS_CellType::Integer, 0, 100);
    if (lists) {
      grid.SetComboCell(1, 3, {"立上り", "立下り", "任意方向"}, false, 0);
      grid.SetComboCell(2, 3, {"9.5", "12.7"}, true, -1);
    }
    if (markedCell) {
      grid.SetText(1, 3, "40～");
      grid.SetText(2, 2, "7");
    }
    return TRUE;
  }
  BOOL OnNotify(WPARAM w, LPARAM l, LRESULT* r) override {
    auto* nm = reinterpret_cast<NMHDR*>(l);
    if (nm->idFrom == kTree) {
      auto* tv = reinterpret_cast<NMTREEVIEWA*>(l);
      std::string to = tree.GetItemText(tv->itemNew.hItem).str();
      if (nm->code == TVN_SELCHANGING) log.push_back("leave->" + to);
      if (nm->code == TVN_SELCHANGED) {
        log.push_back("show " + to);
        if (to == refuse && tv->itemOld.hItem) tree.SelectItem(tv->itemOld.hItem);
      }
      return TRUE;
    }
    if (nm->idFrom == kGrid && nm->code == CSS_EVENT_EDITMODE) {
      auto* c = reinterpret_cast<tagCSS_NOTIFY*>(l);
      if (logEditMode)
        log.push_back("edit " + std::to_string(c->row) + "," + std::to_string(c->col) + " mode " + std::to_string(c->mode) +
                      " changed " + std::to_string(c->changed));
      // A cell showing "40～" edits as a whole number; left unchanged it shows its mark again.
      if (markedCell && c->col == 1 && c->row == 3) {
        std::string t = grid.GetText(1, 3);
        const std::string mark = "～";
        if (c->mode == 1 && t.size() >= mark.size() && t.compare(t.size() - mark.size(), mark.size(), mark) == 0) {
          grid.SetText(1, 3, t.substr(0, t.size() - mark.size()));
          grid.SetCellType(1, 3, CSS_CellType::Integer, 0, 9999);
        } else if (c->mode == 0 && !c->changed) {
          grid.SetText(1, 3, t + "～");
          grid.SetCellType(1, 3, CSS_CellType::Text);
        }
      }
      return TRUE;
    }
    if (nm->idFrom == kGrid && nm->code == CSS_EVENT_LEAVECELL && logLeave) {
      auto* c = reinterpret_cast<tagCSS_NOTIFY*>(l);
      log.push_back("leave " + std::to_string(c->row) + "," + std::to_string(c->col) + "->" + std::to_string(c->newRow) +
                    "," + std::to_string(c->newCol));
      return TRUE;
    }
    if (nm->idFrom == kGrid && nm->code == CSS_EVENT_CLICK && logClick) {
      auto* c = reinterpret_cast<tagCSS_NOTIFY*>(l);
      log.push_back("click " + std::to_string(c->row) + "," + std::to_string(c->col));
      return TRUE;
    }
    if (nm->idFrom == kGrid && nm->code == CSS_EVENT_CHANGE) {
      auto* c = reinterpret_cast<tagCSS_NOTIFY*>(l);
      log.push_back("cell " + std::to_string(c->row) + "," + std::to_string(c->col) + "=" + grid.GetText(c->col, c->row));
      return TRUE;
    }
    return CDialog::OnNotify(w, l, r);
  }
};

class Controls : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    hs::setUiSession(&session);
  }
  void TearDown() override {
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
  void set(int control, const std::string& v) { session.actions.push_back({hs::DialogAction::Set, control, v}); }
  std::vector<std::string> refusals() const {
    std::vector<std::string> out;
    for (const hs::Event& e : hs::events())
      if (e.kind == "note" && e.text.find("refused") != std::string::npos) out.push_back(e.detail);
    return out;
  }
  Session session;
};

TEST_F(Controls, TreeSelectsByTextOrPathAndNotifiesAroundEveryChange) {
  set(kTree, "バルブ");
  set(kTree, "ダクト/継手");
  set(kTree, "無い項目");
  session.actions.push_back({hs::DialogAction::Ok, 0, {}});
  TreeGridDialog dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.log, (std::vector<std::string>{"leave->バルブ", "show バルブ", "leave->継手", "show 継手"}));
  EXPECT_EQ(refusals().size(), 1u);
  EXPECT_EQ(dlg.tree.GetParentItem(dlg.a), dlg.top);
  EXPECT_EQ(dlg.tree.GetNextSiblingItem(dlg.top), dlg.other);
  EXPECT_TRUE(dlg.tree.ItemHasChildren(dlg.top));
  EXPECT_FALSE(dlg.tree.ItemHasChildren(dlg.b));
}

TEST_F(Controls, ASelectionUndoneByTheHandlerLeavesTheOldItem) {
  set(kTree, "継手");
  set(kTree, "バルブ");
  session.actions.push_back({hs::DialogAction::Ok, 0, {}});
  TreeGridDialog dlg;
  dlg.refuse = "バルブ";
  dlg.DoModal();
  EXPECT_EQ(dlg.log, (std::vector<std::string>{"leave->継手", "show 継手", "leave->バルブ", "show バルブ", "leave->継手",
                                               "show 継手"}));
  EXPECT_EQ(dlg.tree.GetSelectedItem(), dlg.a);
}

TEST_F(Controls, GridCellsTakeEditsWhereTheGridAllows) {
  set(kGrid, "2 2 55");    // accepted
  set(kGrid, "2 2 101");   // above the integer cell's range
  set(kGrid, "2 1 1");     // locked
  set(kGrid, "1 2 1");     // the title row
  set(kGrid, "4 2 1");     // past the last row
  set(kGrid, "3 2 ");      // an empty text is an edit too
  set(kGrid, "3 x 1");     // not a cell
  set(kGrid, "3 1");       // a click: the cell becomes the active one
  set(kGrid, "5 1");       // no such row
  session.actions.push_back({hs::DialogAction::Ok, 0, {}});
  TreeGridDialog dlg;
  dlg.DoModal();
  EXPECT_EQ(dlg.log, (std::vector<std::string>{"cell 2,2=55", "cell 3,2="}));
  EXPECT_EQ(refusals().size(), 6u);
  EXPECT_EQ(dlg.grid.GetText(1, 1), "呼径");
  int col = 0, row = 0;
  dlg.grid.GetActiveCell(&col, &row);
  EXPECT_EQ(col, 1);
  EXPECT_EQ(row, 3);
  dlg.grid.SetMaxRows(2);
  EXPECT_EQ(dlg.grid.GetText(2, 3), "");
  EXPECT_EQ(dlg.grid.GetText(2, 2), "55");
}

TEST_F(Controls, AnEditGoesIntoEditModeAndOutWithOrWithoutAChange) {
  struct Case {
    const char* what;
    const char* value;
    std::vector<std::string> log;
    std::string after;   // the text of the cell edited
    int col;
  } cases[] = {
      {"a changed text", "2 2 55", {"edit 2,2 mode 1 changed 0", "edit 2,2 mode 0 changed 1", "cell 2,2=55"}, "55", 2},
      {"the same text", "2 2 7", {"edit 2,2 mode 1 changed 0", "edit 2,2 mode 0 changed 0", "cell 2,2=7"}, "7", 2},
      {"refused by the cell's range", "2 2 101", {"edit 2,2 mode 1 changed 0", "edit 2,2 mode 0 changed 0"}, "7", 2},
      {"a locked cell never goes into edit mode", "2 1 1", {}, "", 1},
      {"the mark is taken off while editing: a number", "3 1 50",
       {"edit 3,1 mode 1 changed 0", "edit 3,1 mode 0 changed 1", "cell 3,1=50"}, "50", 1},
      {"the number shown again: the mark comes back", "3 1 40",
       {"edit 3,1 mode 1 changed 0", "edit 3,1 mode 0 changed 0", "cell 3,1=40～"}, "40～", 1},
      {"text in the whole-number cell is refused and the mark comes back", "3 1 abc",
       {"edit 3,1 mode 1 changed 0", "edit 3,1 mode 0 changed 0"}, "40～", 1},
      {"past the cell's range", "3 1 10000", {"edit 3,1 mode 1 changed 0", "edit 3,1 mode 0 changed 0"}, "40～", 1},
  };
  for (const Case& c : cases) {
    hs::clearEvents();
    session.actions.clear();
    session.next = 0;
    set(kGrid, c.value);
    session.actions.push_back({hs::DialogAction::Ok, 0, {}});
    TreeGridDialog dlg;
    dlg.logEditMode = true;
    dlg.markedCell = true;
    std::string row = std::string(c.value).substr(0, 1);
    dlg.DoModal();
    EXPECT_EQ(dlg.log, c.log) << c.what;
    EXPECT_EQ(dlg.grid.GetText(c.col, std::stoi(row)), c.after) << c.what;
  }
}

}  // namespace

TEST_F(Controls, ChoiceListCellsAndTheCellLeftTellTheParent) {
  set(kGrid, "3 1 立下り");   // an entry by its text
  set(kGrid, "3 1 #2");      // by its number
  set(kGrid, "3 1 斜め");    // not an entry: a fixed list refuses it
  set(kGrid, "3 2 10.0");    // an editable list takes any text, no entry current
  set(kGrid, "3 2 12.7");    // an entry's text makes it current
  set(kGrid, "2 2");         // a click on another cell
  set(kGrid, "2 2");         // the same cell again: nothing is left
  session.actions.push_back({hs::DialogAction::Ok, 0, {}});
  TreeGridDialog dlg;
  dlg.lists = true;
  dlg.logLeave = true;
  dlg.DoModal();
  EXPECT_EQ(dlg.log, (std::vector<std::string>{"leave 1,1->3,1", "cell 3,1=立下り", "cell 3,1=任意方向", "leave 3,1->3,2",
                                               "cell 3,2=10.0", "cell 3,2=12.7", "leave 3,2->2,2"}));
  EXPECT_EQ(refusals().size(), 1u);
  EXPECT_EQ(dlg.grid.GetComboIndex(1, 3), 2);
  EXPECT_EQ(dlg.grid.GetComboIndex(2, 3), 1);
  EXPECT_EQ(dlg.grid.GetComboItems(2, 3), (std::vector<std::string>{"9.5", "12.7"}));
  EXPECT_EQ(dlg.grid.GetComboIndex(2, 2), -1);   // no list there
  dlg.grid.SetComboIndex(1, 3, 0);
  EXPECT_EQ(dlg.grid.GetText(1, 3), "立上り");
}

// A click tells the cell clicked, the title row's too, after the cell left; a click on the active
// cell again is a click all the same. An edit is no click.
TEST_F(Controls, AClickOnACellTellsThatCellAfterTheCellLeft) {
  set(kGrid, "1 2");       // the title row
  set(kGrid, "3 1");
  set(kGrid, "3 1");
  set(kGrid, "2 2 x");
  session.actions.push_back({hs::DialogAction::Ok, 0, {}});
  TreeGridDialog dlg;
  dlg.logLeave = true;
  dlg.logClick = true;
  dlg.DoModal();
  EXPECT_EQ(dlg.log, (std::vector<std::string>{"leave 1,1->1,2", "click 1,2", "leave 1,2->3,1", "click 3,1", "click 3,1",
                                               "leave 3,1->2,2"}));
}

TEST(GridSort, RowsTakeTheOrderOfTheKeysWithTheirCells) {
  // Rows 2 to 5 of a grid of three columns: name, a number, a kind; each row's name tells it.
  struct Case {
    const char* what;
    std::vector<CSS_SortKey> keys;
    std::vector<std::string> names;   // rows 2 to 5 after the sort
  } cases[] = {
      {"numbers by value, not by text", {{2, false}}, {"b", "d", "a", "c"}},
      {"descending", {{2, true}}, {"c", "a", "d", "b"}},
      {"a second key decides between equal firsts", {{3, false}, {2, true}}, {"a", "b", "c", "d"}},
      {"equal rows keep their order", {{3, false}}, {"a", "b", "d", "c"}},
      {"text by its bytes", {{1, true}}, {"d", "c", "b", "a"}},
      {"no key: nothing moves", {}, {"a", "b", "d", "c"}},
  };
  for (const Case& c : cases) {
    C_CSpreadSheet grid;
    grid.SetMaxCols(3);
    grid.SetMaxRows(5);
    grid.SetText(1, 1, "名前");
    const char* rows[][3] = {{"a", "10", "0"}, {"b", "9", "0"}, {"d", "9.5", "1"}, {"c", "100", "1"}};
    for (int r = 0; r < 4; ++r)
      for (int col = 0; col < 3; ++col) grid.SetText(col + 1, r + 2, rows[r][col]);
    grid.SetLock(1, 3, true);   // row "b" is locked in its name cell
    grid.SortRows(c.keys);
    std::vector<std::string> names;
    for (int r = 2; r <= 5; ++r) names.push_back(grid.GetText(1, r));
    EXPECT_EQ(names, c.names) << c.what;
    EXPECT_EQ(grid.GetText(1, 1), "名前") << c.what;
    for (int r = 2; r <= 5; ++r) {
      EXPECT_EQ(grid.GetLock(1, r), grid.GetText(1, r) == "b") << c.what << " row " << r;
      const std::string n = grid.GetText(1, r);
      EXPECT_EQ(grid.GetText(2, r), n == "a" ? "10" : n == "b" ? "9" : n == "d" ? "9.5" : "100") << c.what;
    }
  }
}

// The number kept with a row goes with its row: rows below a deleted one move up with theirs, a
// sort takes them along, and rows cut off by a smaller row count lose theirs.
TEST(GridRowData, ItemDataMovesWithItsRow) {
  C_CSpreadSheet grid;
  grid.SetMaxCols(2);
  grid.SetMaxRows(5);
  const char* names[] = {"c", "a", "d", "b"};
  for (int r = 2; r <= 5; ++r) {
    grid.SetText(1, r, names[r - 2]);
    grid.SetRowItemData(r, 10 * r);
  }
  EXPECT_EQ(grid.GetRowItemData(6), 0) << "a row never set";
  grid.SetRow(3);
  grid.SetAction(SS_ACTION_DELETE_ROW);
  EXPECT_EQ(grid.GetMaxRows(), 5) << "the count is the caller's";
  grid.SetMaxRows(4);
  const std::pair<const char*, intptr_t> after[] = {{"c", 20}, {"d", 40}, {"b", 50}};
  for (int r = 2; r <= 4; ++r) {
    EXPECT_EQ(grid.GetText(1, r), after[r - 2].first) << r;
    EXPECT_EQ(grid.GetRowItemData(r), after[r - 2].second) << r;
  }
  grid.SortRows({{1, false}});
  EXPECT_EQ(grid.GetText(1, 2), "b");
  EXPECT_EQ(grid.GetRowItemData(2), 50);
  EXPECT_EQ(grid.GetRowItemData(4), 40);
  grid.SetMaxRows(3);
  grid.SetMaxRows(4);
  EXPECT_EQ(grid.GetRowItemData(4), 0) << "a row cut off keeps nothing";
  grid.SetRow(1);
  grid.SetAction(4);
  EXPECT_EQ(grid.GetText(1, 2), "b") << "an action the grid does not know changes nothing";
}
