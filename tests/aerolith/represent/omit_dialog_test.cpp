// The omission settings dialog on the tab of double-line rectangular ducts: the symbol's size
// rule is taken at the ends of its ranges and refused past them (the dialog staying open with
// the range message); the limit and the ratio are checked also while the symbol is not shown,
// the size at and above the limit only while it is, and a rule not shown keeps its values. The
// tab's angle is kept with the rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ACD/ACD_OMIT.h"
#include "dialog_player.h"
#include "host_test.h"
#include "ventui.h"

namespace {

class OmitDialog : public HostTest {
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

TEST_F(OmitDialog, TheSizeRuleOfDoubleLineRectangularDuctsKeepsItsRanges) {
  struct Case {
    const char* what;
    const char* show;
    const char* limit;
    const char* ratio;
    const char* above;
    int boxes;                 // range messages shown
    int limitKept, aboveKept;  // what the settings hold after the dialog
    double ratioKept;
    int showKept;
  } cases[] = {
      {"the upper ends of the ranges", "1", "9999", "0.75", "1000", 0, 9999, 1000, 0.75, 1},
      {"the lower ends", "1", "0", "0.01", "0", 0, 0, 0, 0.01, 1},
      {"a limit past 9999", "1", "10000", "0.5", "10", 1, 300, 200, 0.5, 0},
      {"a limit that is no whole number", "1", "12.5", "0.5", "10", 1, 300, 200, 0.5, 0},
      {"a ratio below 0.01", "1", "100", "0.009", "10", 1, 300, 200, 0.5, 0},
      {"a ratio past 0.75", "1", "100", "0.76", "10", 1, 300, 200, 0.5, 0},
      {"a ratio past 0.75 while the symbol is not shown", "0", "100", "0.76", "10", 1, 300, 200, 0.5, 0},
      {"a size past 1000 while the symbol is shown", "1", "100", "0.5", "1001", 1, 300, 200, 0.5, 0},
      {"a size past 1000 while it is not: the rule stays as it was", "0", "100", "0.4", "1001", 0, 300, 200, 0.5, 0},
  };
  for (const Case& c : cases) {
    tagZGB_Omit start = AGB_sCSys.GetOmitData();
    start.blocks[1].showSymbol = 0;
    start.blocks[1].sizeLimit = 300;
    start.blocks[1].sizeRatio = 0.5;
    start.blocks[1].sizeAbove = 200;
    start.blocks[1].angle = 60;
    AGB_sCSys.SetOmitData(start);
    player.boxes = 0;
    // The values are typed with the symbol shown; then it is shown or not as the case says.
    player.queued[ACD_OMIT_TEMPLATE] = {playSet(IDC_OMIT_TAB, "#1"),
                                        playSet(IDC_OMIT_SHOW_SYMBOL, "1"),
                                        playSet(IDC_OMIT_RATIO, c.limit),
                                        playSet(IDC_OMIT_SIZE_RATIO, c.ratio),
                                        playSet(IDC_OMIT_SIZE_ABOVE, c.above),
                                        playSet(IDC_OMIT_ANGLE, "45"),
                                        playSet(IDC_OMIT_SHOW_SYMBOL, c.show),
                                        playOk(),
                                        playCancel()};
    ACD_OMIT dlg(nullptr);
    const INT_PTR r = dlg.DoModal();
    const tagZGB_OmitBlock b = AGB_sCSys.GetOmitData().blocks[1];
    EXPECT_EQ(player.boxes, c.boxes) << c.what;
    EXPECT_EQ(r, c.boxes ? IDCANCEL : IDOK) << c.what;
    EXPECT_EQ(b.sizeLimit, c.limitKept) << c.what;
    EXPECT_EQ(b.sizeAbove, c.aboveKept) << c.what;
    EXPECT_DOUBLE_EQ(b.sizeRatio, c.ratioKept) << c.what;
    EXPECT_EQ(b.showSymbol, c.boxes ? 0 : c.showKept) << c.what;
    EXPECT_EQ(b.angle, c.boxes ? 60.0 : 45.0) << c.what;
  }
}

}  // namespace
