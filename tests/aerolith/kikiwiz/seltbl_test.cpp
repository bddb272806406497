// The conversion-table choice of the DXF intake ("図面変換ﾃｰﾌﾞﾙ選択"): the tables the dialog
// offers are the "*.DXT" files of the conversion folder, known by the title on their first line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ACD_CSelTblDlg.h"
#include "dialog_player.h"
#include "framekit.h"
#include "hostapp.h"
#include "host_test.h"
#include "temp_folder.h"
#include "xlatekit.h"

namespace {

class SelTbl : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    hs::setUiSession(&player);
    dir.write("DXFKWIZA.DXT", "標準\r\n");
    dir.write("dxfkwizb.dxt", "画層別\r\n");
    dir.write("NOTITLE.DXT", "");
    dir.write("OTHER.TXT", "no table\r\n");
    BGB_sCSys.pathData.SetDirs(dir.path + "/", dir.path + "/");
  }
  void TearDown() override {
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
  // The dialog run with a table name and the actions queued for it: its answer and the name.
  std::pair<int, std::string> run(const char* name, std::vector<hs::DialogAction> actions) {
    player.queued[ACD_SELTBL_TEMPLATE] = std::move(actions);
    ACD_CSelTblDlg dlg(CWnd::FromHandle(hs::app::mainFrame()));
    dlg.SetTableName(name);
    const int r = int(dlg.DoModal());
    back = dlg.WentBack();
    return {r, dlg.GetTableName()};
  }
  TempFolder dir{"hs_seltbl"};
  DialogPlayer player;
  bool back = false;
};

TEST_F(SelTbl, TheFolderGivesItsTablesAndTheirTitles) {
  std::vector<std::string> names;
  EXPECT_EQ(bcnvFindFiles((dir.path + "/").c_str(), &names), 3);
  EXPECT_EQ(names, (std::vector<std::string>{"DXFKWIZA.DXT", "NOTITLE.DXT", "dxfkwizb.dxt"}));
  std::string title;
  EXPECT_EQ(bcnvGetTableName(dir.file("dxfkwizb.dxt").c_str(), &title), 1);
  EXPECT_EQ(title, "画層別");
  EXPECT_EQ(bcnvGetTableName(dir.file("NOTITLE.DXT").c_str(), &title), 0);
  EXPECT_EQ(bcnvGetTableName(dir.file("MISSING.DXT").c_str(), &title), 0);
  EXPECT_EQ(bcnvFindFiles(dir.file("nowhere").c_str(), &names), 0);
  EXPECT_STREQ(bcnvGetDefTable(0), "DXFKWIZA.DXT");
}

TEST_F(SelTbl, TheChoiceTakesATableWithATitle) {
  struct Case {
    const char* what;
    const char* start;
    std::vector<hs::DialogAction> actions;
    int answer;
    std::string name;
  } cases[] = {
      {"kept as it was", "dxfkwizb.dxt", {playOk()}, IDOK, "dxfkwizb.dxt"},
      {"another chosen", "DXFKWIZA.DXT", {playSet(IDC_SELTBL_TABLE, "dxfkwizb.dxt"), playOk()}, IDOK, "dxfkwizb.dxt"},
      // A table without a title is no choice: the name stays.
      {"a table without a title", "DXFKWIZA.DXT", {playSet(IDC_SELTBL_TABLE, "NOTITLE.DXT"), playOk()}, IDOK,
       "DXFKWIZA.DXT"},
      // A name the folder lacks (or whose table has no title) gives the host's default table.
      {"a missing table", "GONE.DXT", {playOk()}, IDOK, "DXFKWIZA.DXT"},
      {"a table without a title at the start", "NOTITLE.DXT", {playOk()}, IDOK, "DXFKWIZA.DXT"},
      {"cancelled", "dxfkwizb.dxt", {playCancel()}, IDCANCEL, "dxfkwizb.dxt"},
  };
  for (Case& c : cases) {
    const auto [answer, name] = run(c.start, c.actions);
    EXPECT_EQ(answer, c.answer) << c.what;
    EXPECT_EQ(name, c.name) << c.what;
    EXPECT_FALSE(back) << c.what;
  }
}

TEST_F(SelTbl, BackPostsABackspaceAndEndsAsCancelled) {
  const auto [answer, name] = run("DXFKWIZA.DXT", {playPress(IDC_SELTBL_BACK)});
  EXPECT_EQ(answer, IDCANCEL);
  EXPECT_TRUE(back);
  hs::PostedMessage m;
  ASSERT_TRUE(hs::popPostedMessage(m));
  EXPECT_EQ(m.msg, 1724u);
  EXPECT_EQ(m.text, "\b");
}

TEST_F(SelTbl, WithoutTablesOrTheirDefaultTheDialogEndsCancelled) {
  TempFolder empty{"hs_seltbl_none"};
  BGB_sCSys.pathData.SetDirs(empty.path + "/", empty.path + "/");
  EXPECT_EQ(run("DXFKWIZA.DXT", {playOk()}).first, IDCANCEL);
  // Tables, but neither the one asked for nor the default one has a title.
  empty.write("ONE.DXT", "");
  EXPECT_EQ(run("ONE.DXT", {playOk()}).first, IDCANCEL);
}

}  // namespace
