// The usage-priority grid of design drawings' hidden lines, on settings whose usage rows in use
// are chosen here: which rows it lists and where a tick and a priority go.
#include <gtest/gtest.h>

#include <cstring>

#include "ACD_CHideYoto.h"
#include "codekit.h"
#include "dialog_player.h"
#include "host_test.h"
#include "zgb_hideset.h"

namespace {

class HideYoto : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    hs::setUiSession(&player);
    std::memset(static_cast<void*>(&rows), 0, sizeof rows);
    std::strcpy(rows.ductYoto[3].name, "排気");
    rows.ductYoto[3].inUse = 1;
    std::strcpy(rows.pipeYoto[0].name, "冷温水");
    rows.pipeYoto[0].inUse = 1;
    std::strcpy(rows.pipeYoto[45].name, "ドレン");
    rows.pipeYoto[45].inUse = 1;
    std::strcpy(rows.pipeYoto[46].name, "使わない");   // listed only when in use
    std::memset(&block, 0, sizeof block);
    for (auto& p : block.pipePriority) p = 50;
    for (auto& p : block.ductPriority) p = 50;
  }
  void TearDown() override {
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
  // Runs the dialog on the queued actions; what the grid listed (name|kind|index per row).
  std::vector<std::string> run(std::vector<hs::DialogAction> actions, INT_PTR* result) {
    player.queued[ACD_HIDEYOTO_TEMPLATE] = std::move(actions);
    struct Probe : ACD_CHideYoto {
      using ACD_CHideYoto::ACD_CHideYoto;
      std::vector<std::string> listed;
      BOOL OnInitDialog() override {
        const BOOL r = ACD_CHideYoto::OnInitDialog();
        for (int row = 2; row <= m_grid.GetMaxRows(); ++row)
          listed.push_back(m_grid.GetText(1, row) + "|" + m_grid.GetText(4, row) + "|" + m_grid.GetText(5, row));
        return r;
      }
    } dlg(nullptr, &block, &rows);
    *result = dlg.DoModal();
    return dlg.listed;
  }
  DialogPlayer player;
  ZGB_CShoki rows;
  ZGB_CHideSet block;
};

TEST_F(HideYoto, ListsTheUsagesInUseDuctsFirst) {
  INT_PTR r = 0;
  const auto listed = run({playCancel()}, &r);
  EXPECT_EQ(r, IDCANCEL);
  EXPECT_EQ(listed, (std::vector<std::string>{"排気|0|3", "冷温水|1|0", "ドレン|1|45"}));
}

// A pipe row past 31 lands in the second mask (row 45: bit 13); a duct row in the duct mask.
TEST_F(HideYoto, TicksAndPrioritiesReachTheirRows) {
  INT_PTR r = 0;
  run({playSet(IDC_HIDEYOTO_GRID, "4 3 1"), playSet(IDC_HIDEYOTO_GRID, "4 2 9"), playSet(IDC_HIDEYOTO_GRID, "2 3 1"),
       playSet(IDC_HIDEYOTO_GRID, "3 2 1"), playOk()},
      &r);
  EXPECT_EQ(r, IDOK);
  EXPECT_EQ(block.pipeMask[1], 1u << 13);
  EXPECT_EQ(block.pipeMask[0], 0u);
  EXPECT_EQ(block.ductMask, 1u << 3);
  EXPECT_EQ(block.pipePriority[45], 9);
  EXPECT_EQ(block.pipePriority[0], 1);
  EXPECT_EQ(block.ductPriority[3], 50);
  EXPECT_EQ(player.boxes, 0);
}

// Priorities 1 and 100 are taken; 0 and 101 keep the dialog open with the range message, and
// nothing reaches the settings until every priority is in range.
TEST_F(HideYoto, PrioritiesOutOfRangeKeepTheDialogOpen) {
  const struct {
    const char* value;
    int boxes;
    int8_t stored;
  } cases[] = {{"1", 0, 1}, {"100", 0, 100}, {"0", 1, 50}, {"101", 1, 50}, {"abc", 1, 50}};
  for (const auto& c : cases) {
    player.boxes = 0;
    block.pipePriority[0] = 50;
    INT_PTR r = 0;
    run({playSet(IDC_HIDEYOTO_GRID, (std::string("3 2 ") + c.value).c_str()), playOk(), playCancel()}, &r);
    EXPECT_EQ(player.boxes, c.boxes) << c.value;
    EXPECT_EQ(r, c.boxes ? IDCANCEL : IDOK) << c.value;
    EXPECT_EQ(block.pipePriority[0], c.stored) << c.value;
  }
}

// A click on the priority head sorts the rows by priority, a second one turns them round; a click
// on the usage head gives the first order back, a second one turns it round. The edits made in
// the sorted grid reach the usage that stands in the row edited, and OK right after a click on
// a head is taken.
TEST_F(HideYoto, HeadClicksSortTheRowsAndEditsFollowTheirUsage) {
  INT_PTR r = 0;
  auto cell = [](const char* v) { return playSet(IDC_HIDEYOTO_GRID, v); };
  run({cell("2 2 30"), cell("3 2 80"), cell("4 2 10"),   // 排気 30, 冷温水 80, ドレン 10
       cell("0 2"), cell("2 3 1"),                       // ドレン, 排気, 冷温水: ドレン ticked
       cell("0 2"), cell("2 2 70"),                      // 冷温水, 排気, ドレン: 冷温水 70
       cell("0 1"), cell("4 2 20"),                      // 排気, 冷温水, ドレン: ドレン 20
       cell("0 1"), cell("4 3 1"),                       // ドレン, 冷温水, 排気: 排気 ticked
       cell("0 3"), playOk()},
      &r);
  EXPECT_EQ(r, IDOK);
  EXPECT_EQ(player.boxes, 0);
  EXPECT_EQ(block.ductPriority[3], 30);
  EXPECT_EQ(block.pipePriority[0], 70);
  EXPECT_EQ(block.pipePriority[45], 20);
  EXPECT_EQ(block.pipeMask[1], 1u << 13);
  EXPECT_EQ(block.pipeMask[0], 0u);
  EXPECT_EQ(block.ductMask, 1u << 3);
}

}  // namespace
