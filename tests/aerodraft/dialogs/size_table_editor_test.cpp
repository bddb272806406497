// The pipe-size table editor over table files on disk: rows added in size order (an existing size
// takes the new flow), rows sorted and checked before they are saved, the question before a
// changed table is left, tables of the system never written over, Cancel writing nothing, and the
// sizes taken from the drawing merged by the bar into the rows the editor opens again with.
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>
#include "ACD_FlowDlg.h"
#include "ACD_FlowSizeTableChangeDlg.h"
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
// Plays queued user actions into ACD_FlowSizeTableChangeDlg and checks the files left on disk, the
// rows held and the messages raised. The actions are queued first and used up while the dialog
// runs, so their order in a test is the order the user would follow. A grid edit reads "ROW COL
// TEXT": row 1 is the header, column 1 the size and column 2 the flow, so the first table row is
// grid row 2.
constexpr uint32_t kOrder = 0x6004880B, kAsk = 0x6004881B;
#else
constexpr uint32_t kOrder = 0x5004880B, kAsk = 0x5004881B;
#endif
const std::string k400 = "[システム標準]SGP_400Pa／m";
using Rows = std::vector<std::pair<int, double>>;

class TableEditor : public TableFolderTest {
 protected:
  // Saves the rows with one note and also appends the table to acmdFlowKnownTables, where the bar
  // looks for it. Calling it twice for one title adds a second entry, so a loop has to clear the
  // list first.
  std::string write(const std::string& title, const Rows& rows, bool system = false) {
    const std::string path = dir + (system ? "/common/" : "/") + title + ".csv";
    FLOW_SizeTableRows r(50, 10);
    for (const auto& [size, flow] : rows) r.Add(tagFLOW_SizeTableMaster{uint16_t(size), flow});
    CStringArray notes;
    notes.Add("note");
    EXPECT_EQ(acmdFlowSaveSizeTableMaster(path.c_str(), &r, &notes), 0u);
    tagFLOW_MasterFileInfo info;
    CreateFlowMasterFileInfoFromPath(path.c_str(), &info);
    acmdFlowKnownTables.Add(info);
    return path;
  }
  // Expects a faultless read, so comparing the rows also proves that the editor saved a valid
  // file.
  static Rows read(const std::string& path) {
    FLOW_SizeTableRows r(50, 10);
    CStringArray notes;
    EXPECT_EQ(acmdFlowReadSizeTableMaster(&r, path.c_str(), &notes), 0u) << path;
    Rows out;
    for (uint32_t i = 0; i < r.GetSize(); ++i) out.push_back({r[i].size, r[i].flow});
    return out;
  }
  static tagFLOW_MasterFileInfo info(const std::string& path) {
    tagFLOW_MasterFileInfo i;
    CreateFlowMasterFileInfoFromPath(path.c_str(), &i);
    return i;
  }
  // Message codes in the order they were raised since the events were last cleared.
  std::vector<uint32_t> keyed() const {
    std::vector<uint32_t> codes;
    for (const hs::Event& e : eventsOf("keyed")) codes.push_back(uint32_t(e.code));
    return codes;
  }
  void add(int size, const std::string& flow) {
    // The press opens the size and flow input on top of the editor. Actions are addressed by
    // template, so the ones below wait for that second dialog.
    session.press(ACD_FLOW_TABLE_EDIT_TEMPLATE, IDC_FLOWEDIT_ADD);
    session.set(ACD_FLOW_YOKEI_TEMPLATE, IDC_FLOW_YOKEI_SIZE, std::to_string(size));
    session.set(ACD_FLOW_YOKEI_TEMPLATE, IDC_FLOW_YOKEI_FLOW, flow);
    session.ok(ACD_FLOW_YOKEI_TEMPLATE);
  }
  // Queues no cancel, so a test that expects a name to be refused has to queue what the user does
  // next.
  void saveAs(const std::string& name) {
    session.set(BFL_FILEDLG_TEMPLATE, BFL_FILEDLG_NAME, name);
    session.ok(BFL_FILEDLG_TEMPLATE);
  }
};

TEST_F(TableEditor, AddedRowsGoInSizeOrderAndAnExistingSizeTakesTheNewFlow) {
  const std::string mine = write("mine", {{32, 51}, {40, 77}});
  // 32 exists and has its flow changed from 51 to 60, 35 goes between 32 and 40, and 20 goes
  // first, its empty flow taken as 0.
  add(32, "60");
  add(35, "70");
  add(20, "");
  session.press(ACD_FLOW_TABLE_EDIT_TEMPLATE, IDC_FLOWEDIT_SAVE);
  saveAs(dir + "/saved.csv");
  session.ok(ACD_FLOW_TABLE_EDIT_TEMPLATE);
  ACD_FlowSizeTableChangeDlg dlg(nullptr, info(mine), nullptr, nullptr);
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(read(dir + "/saved.csv"), (Rows{{20, 0}, {32, 60}, {35, 70}, {40, 77}}));
  EXPECT_EQ(read(mine), (Rows{{32, 51}, {40, 77}}));   // saved under the new name only
  EXPECT_EQ(std::string(dlg.Current().title), "saved");
  // A table saved under a new name becomes the first of the known tables.
  EXPECT_EQ(std::string(acmdFlowKnownTables[0].title), "saved");
  EXPECT_TRUE(keyed().empty());   // saved: OK asks nothing
}

TEST_F(TableEditor, RowsAreSortedBeforeTheyAreSavedAndARepeatedSizeIsRefused) {
  const std::string mine = write("mine", {{32, 51}, {40, 77}});
  // The grid's sizes swapped: saved in order.
  session.set(ACD_FLOW_TABLE_EDIT_TEMPLATE, IDC_FLOWEDIT_GRID, "2 1 40");
  // After the size edit above, the grid holds 40 twice. That raises no message, because sizes are
  // checked on saving and not on each edit.
  session.set(ACD_FLOW_TABLE_EDIT_TEMPLATE, IDC_FLOWEDIT_GRID, "2 2 77");
  session.set(ACD_FLOW_TABLE_EDIT_TEMPLATE, IDC_FLOWEDIT_GRID, "3 1 32");
  session.set(ACD_FLOW_TABLE_EDIT_TEMPLATE, IDC_FLOWEDIT_GRID, "3 2 51");
  session.press(ACD_FLOW_TABLE_EDIT_TEMPLATE, IDC_FLOWEDIT_SAVE);
  saveAs(dir + "/sorted.csv");
  // Two rows of 32: the save is refused and the file is not written.
  session.set(ACD_FLOW_TABLE_EDIT_TEMPLATE, IDC_FLOWEDIT_GRID, "3 1 32");
  // The first save also put the grid back in order, so row 2 holds 32 and the edit of row 3 makes
  // a second 32. In the swapped order row 3 would have been 32 already and no size would repeat.
  session.press(ACD_FLOW_TABLE_EDIT_TEMPLATE, IDC_FLOWEDIT_SAVE);
  saveAs(dir + "/twice.csv");
  session.cancel(ACD_FLOW_TABLE_EDIT_TEMPLATE);
  ACD_FlowSizeTableChangeDlg dlg(nullptr, info(mine), nullptr, nullptr);
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(read(dir + "/sorted.csv"), (Rows{{32, 51}, {40, 77}}));
  EXPECT_FALSE(fs::exists(dir + "/twice.csv"));
  // A repeated size is reported with the order code. It appears just once, because the swapped
  // rows of the first save were sorted before the check.
  EXPECT_EQ(keyed(), (std::vector<uint32_t>{kOrder}));
}

// A click on the header row turns the grid's order by size over (descending first, the rows being
// shown ascending), whichever header is clicked; a click on a row sorts nothing. The order is the
// grid's only: what is saved stays in ascending order.
TEST_F(TableEditor, AClickOnTheHeaderRowTurnsTheOrderBySizeOver) {
  const std::string mine = write("mine", {{20, 13}, {32, 51}, {40, 77}});
  struct Case {
    std::vector<const char*> clicks;
    std::vector<int> sizes;
  };
  const Case cases[] = {
      {{"1 1"}, {40, 32, 20}},
      {{"1 2"}, {40, 32, 20}},
      {{"1 1", "1 1"}, {20, 32, 40}},
      {{"1 1", "1 2", "1 1"}, {40, 32, 20}},
      {{"3 1"}, {20, 32, 40}},
      {{"2 1", "1 1", "4 2"}, {40, 32, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clicks.size());
    session.actions.clear();
    for (const char* at : c.clicks) session.set(ACD_FLOW_TABLE_EDIT_TEMPLATE, IDC_FLOWEDIT_GRID, at);
    session.cancel(ACD_FLOW_TABLE_EDIT_TEMPLATE);
    ACD_FlowSizeTableChangeDlg dlg(nullptr, info(mine), nullptr, nullptr);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    std::vector<int> sizes, shown;
    // Rows and grid are read after DoModal has returned. Both are compared, since the rows held by
    // the dialog turn together with the grid.
    for (uint32_t i = 0; i < dlg.Rows().GetSize(); ++i) sizes.push_back(dlg.Rows()[i].size);
    for (int r = 2; r <= 4; ++r) shown.push_back(std::atoi(dlg.m_grid.GetText(1, r).c_str()));
    EXPECT_EQ(sizes, c.sizes);
    EXPECT_EQ(shown, c.sizes);
  }
  // Sorted descending, then saved: the file keeps the sizes rising.
  session.actions.clear();
  session.set(ACD_FLOW_TABLE_EDIT_TEMPLATE, IDC_FLOWEDIT_GRID, "1 1");
  // After the header click row 2 is size 40, so this changes the flow of 40 from 77 to 80.
  // Unturned, it would have changed size 20.
  session.set(ACD_FLOW_TABLE_EDIT_TEMPLATE, IDC_FLOWEDIT_GRID, "2 2 80");
  session.press(ACD_FLOW_TABLE_EDIT_TEMPLATE, IDC_FLOWEDIT_SAVE);
  saveAs(dir + "/turned.csv");
  session.ok(ACD_FLOW_TABLE_EDIT_TEMPLATE);
  ACD_FlowSizeTableChangeDlg dlg(nullptr, info(mine), nullptr, nullptr);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(read(dir + "/turned.csv"), (Rows{{20, 13}, {32, 51}, {40, 80}}));
}

TEST_F(TableEditor, AChangedTableIsAskedForAndCancelWritesNothing) {
  struct Case {
    const char* what;
    bool ok;
    int answer;
    INT_PTR result;
    Rows file;
    std::vector<uint32_t> asked;
  };
  const Case cases[] = {
      {"OK, yes: saved", true, IDYES, IDOK, {{32, 60}, {40, 77}}, {kAsk}},
      {"OK, no: dropped", true, IDNO, IDOK, {{32, 51}, {40, 77}}, {kAsk}},
      {"OK, cancel: the editor stays, then Cancel", true, IDCANCEL, IDCANCEL, {{32, 51}, {40, 77}}, {kAsk}},
      {"Cancel: nothing asked, nothing written", false, 0, IDCANCEL, {{32, 51}, {40, 77}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hs::clearEvents();
    acmdFlowKnownTables.RemoveAll();
    // Written anew for each case, since the first one saves a flow of 60 into this file.
    const std::string mine = write("mine", {{32, 51}, {40, 77}});
    session.set(ACD_FLOW_TABLE_EDIT_TEMPLATE, IDC_FLOWEDIT_GRID, "2 2 60");
    if (c.ok) {
      session.ok(ACD_FLOW_TABLE_EDIT_TEMPLATE);
      // Answers the message box that OK raises. Answers have a queue of their own, apart from the
      // dialog actions.
      session.answers.push_back(c.answer);
    }
    // Needed in two cases: when the question itself was cancelled and the editor is still open,
    // and when Cancel is the only action.
    if (c.result == IDCANCEL) session.cancel(ACD_FLOW_TABLE_EDIT_TEMPLATE);
    ACD_FlowSizeTableChangeDlg dlg(nullptr, info(mine), nullptr, nullptr);
    EXPECT_EQ(dlg.DoModal(), c.result);
    EXPECT_EQ(read(mine), c.file);
    EXPECT_EQ(keyed(), c.asked);
    session.answers.clear();
  }
}

TEST_F(TableEditor, ATableOfTheSystemIsNeverWrittenOver) {
  const std::string system = write(k400, {{20, 13}, {25, 26}}, true);
  session.set(ACD_FLOW_TABLE_EDIT_TEMPLATE, IDC_FLOWEDIT_GRID, "2 2 14");
  session.ok(ACD_FLOW_TABLE_EDIT_TEMPLATE);
  session.answers.push_back(IDYES);   // save it?
  // Yes first tries the current table, which is refused, and then the file dialog asks for a name.
  // The queued names are tried in turn until copy.csv is accepted.
  saveAs(dir + "/common/" + k400 + ".csv");   // refused: the system's own name
  saveAs(dir + "/copy.csv");
  ACD_FlowSizeTableChangeDlg dlg(nullptr, info(system), nullptr, nullptr);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(read(system), (Rows{{20, 13}, {25, 26}}));
  EXPECT_EQ(read(dir + "/copy.csv"), (Rows{{20, 14}, {25, 26}}));
  int refusals = 0;
  // The comparison adds 1 for each box that holds the refusal text and 0 for any other.
  for (const hs::Event& e : eventsOf("msgbox")) refusals += e.text.find("システム提供ファイルには上書きできません。") != std::string::npos;
  EXPECT_EQ(refusals, 2);   // the current table, then the name given first
}

TEST_F(TableEditor, SizesTakenFromTheDrawingAreMergedAndTheEditorOpensAgainOnThem) {
  const std::string mine = write("mine", {{20, 13}, {50, 147}});
  ACD_FlowSizeTableDlg bar;
  ASSERT_TRUE(bar.Create(ACD_FLOW_SIZE_TABLE_TEMPLATE, hs::app::mainFrame()));
  bar.FillTableList();
  bar.ShowWindow(SW_SHOW);
  // Queued before the click, because the click runs the whole editor. Taking sizes closes it and
  // hides the bar until HandSizes is called.
  session.press(ACD_FLOW_TABLE_EDIT_TEMPLATE, IDC_FLOWEDIT_TAKE);
  bar.UserClick(IDC_FLOWTBL_EDIT);
  EXPECT_TRUE(bar.WaitingForSizes());
  EXPECT_FALSE(bar.IsWindowVisible());
  // The editor opened again on the merged rows: they are not the file's, so OK asks to save.
  session.ok(ACD_FLOW_TABLE_EDIT_TEMPLATE);
  session.answers.push_back(IDYES);
  // Merges the sizes and opens the editor again within this call, so its OK and the answer are
  // queued above. 20 keeps its flow of 13, while 25 and 175 are inserted with flow 0.
  bar.HandSizes({20, 25, 175});
  EXPECT_FALSE(bar.WaitingForSizes());
  EXPECT_TRUE(bar.IsWindowVisible());
  EXPECT_EQ(read(mine), (Rows{{20, 13}, {25, 0}, {50, 147}, {175, 0}}));
  EXPECT_EQ(keyed(), (std::vector<uint32_t>{kAsk}));
  bar.DestroyWindow();
}

TEST_F(TableEditor, TheButtonsThatChangeRowsAreOffForATableOfTheSystem) {
  const std::string system = write(k400, {{20, 13}}, true);
  const std::string mine = write("mine", {{20, 13}});
  for (const auto& [path, on] : {std::pair{system, false}, std::pair{mine, true}}) {
    SCOPED_TRACE(path);
    session.cancel(ACD_FLOW_TABLE_EDIT_TEMPLATE);
    // Reads the buttons inside OnInitDialog, after the base class has set them, because the
    // controls exist only while the dialog is open.
    struct Probe : ACD_FlowSizeTableChangeDlg {
      using ACD_FlowSizeTableChangeDlg::ACD_FlowSizeTableChangeDlg;
      BOOL OnInitDialog() override {
        ACD_FlowSizeTableChangeDlg::OnInitDialog();
        // A button that is not in the dialog counts as off.
        for (int id : {IDC_FLOWEDIT_ADD, IDC_FLOWEDIT_DELETE, IDC_FLOWEDIT_TAKE})
          enabled.push_back(GetDlgItem(id) && GetDlgItem(id)->IsWindowEnabled());
        return TRUE;
      }
      std::vector<bool> enabled;
    } dlg(nullptr, info(path), nullptr, nullptr);
    dlg.DoModal();
    EXPECT_EQ(dlg.enabled, (std::vector<bool>{on, on, on}));
  }
}

}  // namespace
