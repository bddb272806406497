// The table choice bar over table files on disk: which tables it lists and in which order, the
// built-in table written when none is there, the history, and a table chosen in its combo.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include "ACD_FlowSizeTableDlg.h"
#include "bfiledlg.h"
#include "framekit.h"
#include "hostapp.h"
#include "platform/mfc/session.h"
#include "host_test.h"
#include "table_folder.h"

namespace {

namespace fs = std::filesystem;

#if defined(ADFT_SANITARY)
// Writes small size tables to disk, then drives ACD_FlowSizeTableDlg and FlowSizeFileOpen over
// them and checks the list, the current table and its rows. The list is the global
// acmdFlowKnownTables, which the bar fills, reorders and shows in its combo, and which outlives a
// single bar. After a fill or a successful choice its first entry is the current table. Answers to
// the file dialog are queued on the session before the call that opens it.
constexpr uint32_t kOrder = 0x6004880B;
#else
constexpr uint32_t kOrder = 0x5004880B;
#endif

const std::string k300 = "[システム標準]SGP_300Pa／m";
const std::string k400 = "[システム標準]SGP_400Pa／m";
const std::string k500 = "[システム標準]SGP_500Pa／m";

class TableBar : public TableFolderTest {
 protected:
  // A table file with one row of this size; in the default folder for a system title.
  std::string table(const std::string& title, int size, bool system = false) {
    // The common folder is where the bar finds the standard tables and where the file dialog
    // starts while no table is known.
    std::string path = dir + (system ? "/common/" : "/") + title + ".csv";
    CStringArray none;
    FLOW_SizeTableRows rows(50, 10);
    // The flow is the same in every file, so the size is what tells a test which table was loaded.
    rows.Add(tagFLOW_SizeTableMaster{uint16_t(size), 10.0});
    EXPECT_EQ(acmdFlowSaveSizeTableMaster(path.c_str(), &rows, &none), 0u);
    return path;
  }
  // Copies the titles in list order, so a comparison checks the order as well as the content.
  static std::vector<std::string> titles() {
    std::vector<std::string> out;
    for (INT_PTR i = 0; i < acmdFlowKnownTables.GetSize(); ++i) out.push_back(acmdFlowKnownTables[i].title.str());
    return out;
  }
};

// Starting with no table, FillTableList has to write the 400 table, list it and load it. The file
// is then read back separately, so the 17 rows are proved on disk and not just in the bar's
// memory.
TEST_F(TableBar, WithoutAnyTableTheBuiltInTableIsWrittenAndCurrent) {
  ACD_FlowSizeTableDlg bar;
  bar.FillTableList();
  EXPECT_EQ(titles(), (std::vector<std::string>{k400}));
  EXPECT_EQ(std::string(bar.Current().title), k400);
  const std::string path = dir + "/common/" + k400 + ".csv";
  EXPECT_EQ(std::string(bar.Current().path), path);
  ASSERT_EQ(bar.Rows().GetSize(), 17u);
  // The file holds the table: it reads back faultless with its notes.
  FLOW_SizeTableRows rows(50, 10);
  CStringArray notes;
  ASSERT_EQ(acmdFlowReadSizeTableMaster(&rows, path.c_str(), &notes), 0u);
  EXPECT_EQ(rows.GetSize(), 17u);
  EXPECT_EQ(rows[16].size, 500);
  EXPECT_EQ(notes.GetSize(), 6);
}

TEST_F(TableBar, TheSystemTablesThatArePresentAreListed400Then300Then500) {
  struct Case {
    std::vector<std::string> present;
    std::vector<std::string> listed;
  };
  const Case cases[] = {
      {{k300, k400, k500}, {k400, k300, k500}},
      {{k300, k500}, {k300, k500}},
      {{k500}, {k500}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listed.front());
    // The global list survives the bar of the previous case, whose entries would otherwise mix
    // with the tables of this one.
    acmdFlowKnownTables.RemoveAll();
    // Names are CP932 here: the platform's file calls find the files.
    for (const std::string& t : {k300, k400, k500}) DeleteFileA((dir + "/common/" + t + ".csv").c_str());
    // Counts up with each file, so the tables of one case differ in their single row.
    int size = 20;
    for (const std::string& t : c.present) table(t, size++, true);
    ACD_FlowSizeTableDlg bar;
    bar.FillTableList();
    EXPECT_EQ(titles(), c.listed);
    EXPECT_EQ(std::string(bar.Current().title), c.listed.front());
    ASSERT_EQ(bar.Rows().GetSize(), 1u);
  }
}

TEST_F(TableBar, TheHistoryComesFirstAndMissingSystemTablesFollowIt) {
  // The history names the vanished table, then this one, then the 500 table. Filling skips the
  // first, keeps the other two in order and appends the 300 table, which the history lacks. The
  // built-in 400 table is not written, because other tables are present.
  const std::string mine = table("自分の表", 40);
  const std::string gone = table("消えた表", 50);
  table(k300, 20, true);
  table(k500, 25, true);
  CStringArray history;
  history.Add(gone.c_str());
  history.Add(mine.c_str());
  history.Add((dir + "/common/" + k500 + ".csv").c_str());
  ASSERT_EQ(SaveFlowSizeTblHistoryInFile(&history), 0u);
  // Deleted only after the history was saved, so the saved history still names a file that no
  // longer exists.
  ASSERT_TRUE(DeleteFileA(gone.c_str()));

  ACD_FlowSizeTableDlg bar;
  bar.FillTableList();
  EXPECT_EQ(titles(), (std::vector<std::string>{"自分の表", k500, k300}));
  EXPECT_EQ(std::string(bar.Current().path), mine);
  ASSERT_EQ(bar.Rows().GetSize(), 1u);
  EXPECT_EQ(bar.Rows()[0].size, 40);

  // The list is kept for the next run; the history is written back in list order.
  bar.SaveHistory();
  // Three paths come back, though not the three that were saved: the vanished table has dropped
  // out and the 300 table has joined at the end.
  CStringArray back;
  ASSERT_EQ(GetFlowSizeTblHistoryFromFile(&back), 0u);
  ASSERT_EQ(back.GetSize(), 3);
  EXPECT_EQ(std::string(back[0]), mine);
  EXPECT_EQ(std::string(back[2]), dir + "/common/" + k300 + ".csv");
}

TEST_F(TableBar, ATableMovedToTheFrontReplacesItsEntryWhateverTheCase) {
  const std::string a = table("a", 20), b = table("b", 25);
  ACD_FlowSizeTableDlg bar;
  tagFLOW_MasterFileInfo ia, ib;
  CreateFlowMasterFileInfoFromPath(a.c_str(), &ia);
  CreateFlowMasterFileInfoFromPath(b.c_str(), &ib);
  acmdFlowKnownTables.Add(ia);
  acmdFlowKnownTables.Add(ib);
  tagFLOW_MasterFileInfo upper = ib;
  upper.path = CString((dir + "/B.csv").c_str());
  // Paths are matched without regard to case, so the list goes from a, b to B, a and stays at two
  // entries. The entry takes the new spelling of the path.
  bar.MoveToFront(upper);
  ASSERT_EQ(acmdFlowKnownTables.GetSize(), 2);
  EXPECT_EQ(std::string(acmdFlowKnownTables[0].path), dir + "/B.csv");
  EXPECT_EQ(std::string(acmdFlowKnownTables[1].path), a);
}

TEST_F(TableBar, ChoosingATableInTheComboMakesItCurrentOrDropsAVanishedOne) {
  const std::string a = table("a", 20), b = table("b", 25), c = table("c", 32);
  for (const std::string& p : {a, b, c}) {
    tagFLOW_MasterFileInfo info;
    CreateFlowMasterFileInfoFromPath(p.c_str(), &info);
    // Filling the known list by hand takes the place of a history and fixes the starting order a,
    // b, c.
    acmdFlowKnownTables.Add(info);
  }
  ACD_FlowSizeTableDlg bar;
  ASSERT_TRUE(bar.Create(ACD_FLOW_SIZE_TABLE_TEMPLATE, hs::app::mainFrame()));
  bar.FillTableList();
  ASSERT_EQ(bar.ComboCount(IDC_FLOWTBL_COMBO), 3);
  EXPECT_EQ(bar.ComboItemText(IDC_FLOWTBL_COMBO, 0), "a");

  // Index 2 is c. Choosing it moves it to the front, and the combo is filled again to match, so
  // the indexes shift: 0 is now c, 1 is a and 2 is b.
  bar.UserSelect(IDC_FLOWTBL_COMBO, 2);
  EXPECT_EQ(std::string(bar.Current().path), c);
  EXPECT_EQ(bar.Rows()[0].size, 32);
  EXPECT_EQ(titles(), (std::vector<std::string>{"c", "a", "b"}));
  EXPECT_EQ(bar.ComboItemText(IDC_FLOWTBL_COMBO, 0), "c");
  EXPECT_EQ(BGB_sCSys.interactionFlag, 1);

  // A table deleted behind the bar's back is reported and leaves the list.
  fs::remove(b);
  hs::clearEvents();
  // The same index now means b, the file just removed.
  bar.UserSelect(IDC_FLOWTBL_COMBO, 2);
  const std::vector<hs::Event> boxes = eventsOf("msgbox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("配管サイズ選定テーブルファイルが存在しません。"), std::string::npos);
  EXPECT_EQ(titles(), (std::vector<std::string>{"c", "a"}));
  // A choice that fails leaves the earlier table current.
  EXPECT_EQ(std::string(bar.Current().path), c);
  bar.DestroyWindow();
}

TEST_F(TableBar, AFaultyTableIsShownWithItsFaultAndUsed) {
  const std::string path = dir + "/faulty.csv";
  // The sizes fall from 25 to 20, which is the fault reported as kOrder. Both rows are loaded all
  // the same.
  std::ofstream(path, std::ios::binary) << "x,KOVO_SIZETABLE\r\n;h\r\n25,30\r\n20,40\r\n";
  ACD_FlowSizeTableDlg bar;
  ASSERT_TRUE(bar.ReadTable(path.c_str()));
  EXPECT_EQ(bar.Rows().GetSize(), 2u);
  std::vector<uint32_t> codes;
  for (const hs::Event& e : eventsOf("keyed")) codes.push_back(uint32_t(e.code));
  EXPECT_EQ(codes, (std::vector<uint32_t>{kOrder}));
  EXPECT_FALSE(bar.ReadTable((dir + "/none.csv").c_str()));
  EXPECT_EQ(std::string(bar.Current().path), path);   // unchanged
}

TEST(TableMerge, NewSizesAreInsertedInOrderWithoutFlow) {
  // This test has no fixture, so it resets the host itself, before and after.
  hs::resetAll();
  FLOW_SizeTableRows rows(50, 10);
  for (auto r : {tagFLOW_SizeTableMaster{20, 13}, {25, 26}, {40, 77}}) rows.Add(r);
  // 20 is already there and keeps its flow of 13. 32 is given twice but inserted once, 15 goes
  // before the first row and 50 after the last, each new one with flow 0.
  acmdFlowMergeSizes(rows, {32, 20, 15, 50, 32});
  std::vector<std::pair<int, double>> got;
  for (uint32_t i = 0; i < rows.GetSize(); ++i) got.emplace_back(rows[i].size, rows[i].flow);
  EXPECT_EQ(got, (std::vector<std::pair<int, double>>{{15, 0}, {20, 13}, {25, 26}, {32, 0}, {40, 77}, {50, 0}}));
  hs::resetAll();
}

}  // namespace

namespace {

class TableFileChoice : public TableBar {
 protected:
  // The session types a name into the file dialog and presses OK, then (if it stays open)
  // cancels.
  void choose(const std::string& name) {
    session.set(BFL_FILEDLG_TEMPLATE, BFL_FILEDLG_NAME, name);
    session.ok(BFL_FILEDLG_TEMPLATE);
    // These actions wait until a file dialog opens. When OK closes the dialog this cancel is left
    // over, and whoever opened the dialog has to clear it.
    session.cancel(BFL_FILEDLG_TEMPLATE);
  }
  uint32_t open(int allowNew) {
    rows.RemoveAll();
    notes.RemoveAll();
    info = tagFLOW_MasterFileInfo{};
    // A marker that shows whether the call filled in a path. The result alone cannot tell, since 0
    // is returned both for a file taken and for a cancelled dialog.
    info.path = "untouched";
    uint32_t r = FlowSizeFileOpen(&acmdFlowKnownTables, &info, &rows, &notes, allowNew);
    // Drops an unused cancel, which would otherwise still be queued ahead of the next choose().
    session.actions.clear();
    return r;
  }
  tagFLOW_MasterFileInfo info;
  FLOW_SizeTableRows rows{50, 10};
  CStringArray notes;
};

TEST_F(TableFileChoice, AChosenCsvFileIsReadFromTheDefaultFolder) {
  table("t", 20, true);
  choose("t.csv");
  EXPECT_EQ(open(0), 0u);
  EXPECT_EQ(std::string(info.path), dir + "/common/t.csv");
  EXPECT_EQ(std::string(info.title), "t");
  ASSERT_EQ(rows.GetSize(), 1u);
  EXPECT_EQ(rows[0].size, 20);

  choose("t");   // the default extension
  EXPECT_EQ(open(0), 0u);
  EXPECT_EQ(std::string(info.path), dir + "/common/t.csv");

  // With known tables the dialog starts in the first one's folder.
  const std::string other = table("u", 25);
  tagFLOW_MasterFileInfo known;
  CreateFlowMasterFileInfoFromPath(other.c_str(), &known);
  acmdFlowKnownTables.Add(known);
  // The bare name is now looked up beside the known table, in dir and no longer in its common
  // folder.
  choose("u.csv");
  EXPECT_EQ(open(0), 0u);
  EXPECT_EQ(std::string(info.path), other);
  EXPECT_EQ(rows[0].size, 25);
}

TEST_F(TableFileChoice, CancelOrAnotherExtensionChangesNothing) {
  std::ofstream(dir + "/common/t.txt") << "x";
  std::ofstream(dir + "/common/T.CSV") << "ファイル識別子,KOVO_SIZETABLE\n";
  struct Case {
    const char* name;   // null: cancel
    uint32_t result;
  };
#if defined(ADFT_SANITARY)
  constexpr uint32_t kFormat = 0x60048809;
#else
  constexpr uint32_t kFormat = 0x50048809;
#endif
  // The upper-case extension is refused with the same code as .txt, although that file carries an
  // identifier line.
  const Case cases[] = {{nullptr, 0}, {"t.txt", kFormat}, {"T.CSV", kFormat}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name ? c.name : "cancel");
    if (c.name) {
      choose(c.name);
    } else {
      session.cancel(BFL_FILEDLG_TEMPLATE);
    }
    EXPECT_EQ(open(0), c.result);
    EXPECT_EQ(std::string(info.path), "untouched");
    EXPECT_EQ(rows.GetSize(), 0u);
  }
}

TEST_F(TableFileChoice, AMissingFileIsRefusedOrOfferedAsANewTable) {
  choose("new.csv");
  EXPECT_EQ(open(0), 0u);   // must exist: the dialog stays open, then is cancelled
  EXPECT_EQ(std::string(info.path), "untouched");
  ASSERT_EQ(eventsOf("msgbox").size(), 1u);

  // With allowNew set, a missing name raises a question. Yes hands back the path and title of the
  // new table with no rows.
  session.answers.push_back(IDYES);   // create it
  choose("new.csv");
  EXPECT_EQ(open(1), 0u);
  EXPECT_EQ(std::string(info.path), dir + "/common/new.csv");
  EXPECT_EQ(std::string(info.title), "new");
  EXPECT_EQ(rows.GetSize(), 0u);

  // A file of zero bytes exists, so it opens without a question and without a format fault, even
  // though it has no identifier line.
  std::ofstream(dir + "/common/empty.csv").flush();
  choose("empty.csv");
  EXPECT_EQ(open(0), 0u);
  EXPECT_EQ(std::string(info.path), dir + "/common/empty.csv");
}

TEST_F(TableFileChoice, TheBarsBrowseButtonMakesTheChosenTableCurrent) {
  const std::string a = table("a", 20);
  table("b", 32, true);
  tagFLOW_MasterFileInfo known;
  CreateFlowMasterFileInfoFromPath(a.c_str(), &known);
  acmdFlowKnownTables.Add(known);
  ACD_FlowSizeTableDlg bar;
  ASSERT_TRUE(bar.Create(ACD_FLOW_SIZE_TABLE_TEMPLATE, hs::app::mainFrame()));
  bar.FillTableList();
  EXPECT_EQ(std::string(bar.Current().path), a);

  // The full path is needed here: the dialog starts in the folder of a, while b lies in the common
  // folder.
  choose(dir + "/common/b.csv");
  bar.UserClick(IDC_FLOWTBL_BROWSE);
  EXPECT_EQ(std::string(bar.Current().path), dir + "/common/b.csv");
  EXPECT_EQ(bar.Rows()[0].size, 32);
  EXPECT_EQ(titles(), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(bar.ComboItemText(IDC_FLOWTBL_COMBO, 0), "b");

  // The click does not go through open(), so the cancel left over from choose() has to be cleared
  // here.
  session.actions.clear();
  session.cancel(BFL_FILEDLG_TEMPLATE);
  bar.UserClick(IDC_FLOWTBL_BROWSE);
  EXPECT_EQ(std::string(bar.Current().path), dir + "/common/b.csv");
  bar.DestroyWindow();
}

}  // namespace
