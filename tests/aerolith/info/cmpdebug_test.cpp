// The developer tools' command choice and part image placement dialogs, and the circle and arc
// count file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Acd_CmpDebug.h"
#include "dialog_player.h"
#include "figstore.h"
#include "forms.h"
#include "host_test.h"
#include "temp_folder.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"

namespace {

class DebugDialogs : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    hs::setUiSession(&player);
  }
  void TearDown() override {
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
  DialogPlayer player;
};

TEST_F(DebugDialogs, ChoiceOfTheListOutput) {
  const struct {
    std::vector<hs::DialogAction> actions;
    int choice;
  } cases[] = {
      {{playOk()}, -1},
      {{playSet(IDC_CHOICE_CHECK_LIST, "1"), playOk()}, 0},
      {{playSet(IDC_CHOICE_HAVE_LIST, "1"), playOk()}, 1},
  };
  for (const auto& c : cases) {
    player.queued[ACD_CHOICE_CMD_TEMPLATE] = c.actions;
    ACD_ChoiceCmd dlg(nullptr);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetChoice(), c.choice);
  }
}

TEST_F(DebugDialogs, ViewsDatesAndSizes) {
  player.queued[ACD_CMP_DEBUG_TEMPLATE] = {playSet(IDC_CMPDBG_FRONT, "1"), playSet(IDC_CMPDBG_LEFT, "1"),
                                           playPress(IDC_CMPDBG_DATE_RANGE), playSet(IDC_CMPDBG_DATE_FROM, "2026/01/05"),
                                           playSet(IDC_CMPDBG_DATE_TO, "2026/12/31"), playPress(IDC_CMPDBG_REAL_SIZE),
                                           playPress(IDC_CMPDBG_THREE_SIZE), playOk()};
  Acd_CmpDebug dlg(nullptr);
  ASSERT_EQ(dlg.DoModal(), IDOK);
  std::vector<char> views;
  int inFrame = -1;
  dlg.GetViewList(&views, &inFrame);
  EXPECT_EQ(std::string(views.begin(), views.end()), "14");
  EXPECT_EQ(inFrame, 0);
  EXPECT_TRUE(dlg.IsDateRange());
  EXPECT_TRUE(dlg.IsThreeSize());
  EXPECT_EQ(dlg.GetDateFrom(), "20260105");
  EXPECT_EQ(dlg.GetDateTo(), "20261231");
  // With the count file every view is placed, whatever is checked; the dates stay closed.
  player.queued[ACD_CMP_DEBUG_TEMPLATE] = {playSet(IDC_CMPDBG_PLAN, "1"), playSet(IDC_CMPDBG_COUNT_FILE, "1"), playOk()};
  Acd_CmpDebug all(nullptr);
  ASSERT_EQ(all.DoModal(), IDOK);
  all.GetViewList(&views, &inFrame);
  EXPECT_EQ(std::string(views.begin(), views.end()), "01234");
  EXPECT_EQ(inFrame, 1);
  EXPECT_FALSE(all.IsDateRange());
  EXPECT_FALSE(all.IsThreeSize());
}

B_FigNode* figure(uint32_t kind, std::vector<tagRPT3> pts) {
  B_CFormVctPt f;
  f.SetDefault(kind);
  for (const tagRPT3& p : pts) f.Add(p);
  return bobjCreate(hs::fig::currentDrawing()->firstSheet, kind, 5, &f, 1);
}

TEST_F(DebugDialogs, CircleAndArcCounts) {
  B_FigNode* kids[4] = {figure(64, {{0, 0, 0}}), figure(72, {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}),
                        figure(72, {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}), figure(16, {{0, 0, 0}, {5, 5, 0}})};
  B_FigNode* part = bobjGroup(FIG_KIND_GROUP, 4, kids);
  B_FigNode* line = figure(16, {{0, 0, 0}, {5, 5, 0}});
  B_FigNode* lines = bobjGroup(FIG_KIND_GROUP, 1, &line);
  std::vector<std::string> rows;
  acdCountCirclesArcs(&rows, "PART-A", part);
  acdCountCirclesArcs(&rows, "PART-B", lines);
  ASSERT_EQ(rows.size(), 1u) << "a part with only lines adds no row";
  EXPECT_EQ(rows[0], "PART-A,1,2");
  TempFolder dir;
  const std::string path = dir.path + "/count.csv";
  EXPECT_TRUE(acdWriteCircleArcCsv({}, path.c_str()));
  EXPECT_FALSE(std::ifstream(path).good()) << "no rows, no file";
  ASSERT_TRUE(acdWriteCircleArcCsv(rows, path.c_str()));
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "部品コード,円の個数,円弧の個数\r\nPART-A,1,2\r\n");
}

}  // namespace
