// The rise/drop marker panel on its own: the direction buttons and their pictures, the parity
// kept across the arrowhead switch, the restart on a change of group, the length's spin, and the
// picture button's keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ACD_CBitmapButton.h"
#include "acd_updw.h"
#include "framekit.h"
#include "host_test.h"
#include "win32/bitmap_internal.h"
#include "win32/win32_internal.h"

namespace {

class UpdnPanel : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    tagACD_CUp_DownSetting data;
    data.length = 20.0;
    panel.ShowPanel(bwndGetMainFrame(nullptr), &data, 0);
    ASSERT_TRUE(panel.HasWindow());
  }
  void TearDown() override {
    panel.DestroyWindow();
    HostTest::TearDown();
  }
  // The direction buttons shown pressed.
  std::vector<int> pressed() {
    std::vector<int> out;
    for (int i = 0; i < 8; ++i)
      if (panel.IsCtlVisible(acdUpdwArrowButtons[i]) && (panel.m_btnArrow[i].GetState() & BST_PUSHED)) out.push_back(acdUpdwArrowButtons[i]);
    for (int i = 0; i < 4; ++i)
      if (panel.IsCtlVisible(acdUpdwNonArrowButtons[i]) && (panel.m_btnNonArrow[i].GetState() & BST_PUSHED))
        out.push_back(acdUpdwNonArrowButtons[i]);
    return out;
  }
  ACD_CUp_Down panel;
};

TEST_F(UpdnPanel, EachButtonShowsThePicturesItsCaptionNames) {
  const char* names[] = {"Arrow_01", "Arrow_02", "Arrow_03", "Arrow_04", "Arrow_05", "Arrow_06", "Arrow_07", "Arrow_08"};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(hs::bitmapResourceName(panel.m_btnArrow[i].UpBitmap()), std::string(names[i]) + "U");
    EXPECT_NE(panel.m_btnArrow[i].DisabledBitmap(), nullptr) << names[i];
  }
  EXPECT_EQ(hs::bitmapResourceName(panel.m_btnNonArrow[3].UpBitmap()), "NonArrow_04U");
  EXPECT_EQ(pressed(), std::vector<int>{1067});   // direction 0
}

TEST_F(UpdnPanel, TheDropParityOutlivesTheArrowheadSwitch) {
  panel.UserClick(1068);                  // Arrow_02: a drop
  EXPECT_EQ(panel.m_nDirection, 1);
  EXPECT_EQ(pressed(), std::vector<int>{1068});
  panel.UserClick(IDC_UPDW_ARROW_OFF);    // no arrowhead: the plain buttons
  EXPECT_EQ(pressed(), std::vector<int>{1107});
  panel.UserClick(1107);                  // NonArrow_01 keeps the drop
  EXPECT_EQ(panel.m_nDirection, 1);
  panel.UserClick(IDC_UPDW_ARROW_ON);
  EXPECT_EQ(pressed(), std::vector<int>{1068});
}

TEST_F(UpdnPanel, OnlyAChangeOfGroupRestartsTheInput) {
  panel.UserClick(1068);   // Arrow_02: still a normal marker
  EXPECT_EQ(panel.m_bRestart, 0);
  panel.UserClick(3504);   // Arrow_05: a through marker
  EXPECT_EQ(panel.m_bRestart, 1);
  EXPECT_EQ(panel.m_nDirection, 4);
  EXPECT_EQ(pressed(), std::vector<int>{3504});
}

TEST_F(UpdnPanel, TheLengthSpinStepsByFiveTenthsAndStopsAtItsEnds) {
  struct Case {
    const char* typed;
    int clicks;
    const char* shown;
  } cases[] = {
      {"20.0", 1, "20.5"},
      {"20.0", -2, "19.0"},
      {"999.8", 1, "1000.0"},
      {"2000", 1, "1000.0"},    // typed past the range: the upper end
      {"5", -1, "10.0"},        // below it: the lower end
      {"10.0", -1, "10.0"},
  };
  for (const Case& c : cases) {
    panel.UserSetText(IDC_UPDW_LENGTH, c.typed);
    panel.UserSpin(IDC_UPDW_LENGTH_SPIN, c.clicks);
    EXPECT_EQ(panel.CtlText(IDC_UPDW_LENGTH), c.shown) << c.typed << " " << c.clicks;
  }
  // Clicks in a row go on from where the spin stands.
  panel.UserSetText(IDC_UPDW_LENGTH, "20.0");
  panel.UserSpin(IDC_UPDW_LENGTH_SPIN, 1);
  panel.UserSpin(IDC_UPDW_LENGTH_SPIN, 1);
  EXPECT_EQ(panel.CtlText(IDC_UPDW_LENGTH), "21.0");
}

// A button that records which key messages reach its default handling.
class KeyRecorder : public ACD_CBitmapButton {
 public:
  std::vector<UINT> reached;
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_KEYDOWN || message == WM_KEYUP) reached.push_back(message == WM_KEYDOWN ? static_cast<UINT>(wParam) : 0x1000 + static_cast<UINT>(wParam));
    return ACD_CBitmapButton::DefWindowProc(message, wParam, lParam);
  }
};

TEST_F(UpdnPanel, APictureButtonLetsThroughOnlyTheKeysOfTheDialog) {
  KeyRecorder b;
  panel.m_btnArrow[2].UnsubclassWindow();
  ASSERT_TRUE(b.SubclassDlgItem(1069, &panel));
  for (UINT key : {UINT('A'), UINT(VK_TAB), UINT(VK_LEFT), UINT(VK_F1), UINT(VK_DELETE)}) {
    b.SendMessage(WM_KEYDOWN, key, 0);
    b.SendMessage(WM_KEYUP, key, 0);
  }
  // Key-up of the cursor keys stops at the button.
  EXPECT_EQ(b.reached, (std::vector<UINT>{VK_TAB, 0x1000 + VK_TAB, VK_LEFT, VK_F1, 0x1000 + VK_F1}));
  // A pressed button stays pressed when it takes the focus.
  b.SetState(TRUE);
  b.SetFocus();
  EXPECT_TRUE(b.GetState() & BST_PUSHED);
  b.UnsubclassWindow();
}

}  // namespace
