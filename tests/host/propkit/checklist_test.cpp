// The check list box: lines with their checks and item data, the space key turning the current
// line's check over with CLBN_CHKCHANGE to the parent, and nothing for a line that is not there.
#include <gtest/gtest.h>

#include <vector>

#include "bbatrif_checklist.h"
#include "win32/win32.h"
#include "win32/win32_internal.h"

namespace {

std::vector<int> g_notes;

LRESULT CALLBACK parentProc(HWND, UINT msg, WPARAM wp, LPARAM) {
  if (msg == WM_COMMAND) g_notes.push_back(HIWORD(wp));
  return 0;
}

TEST(CheckListBox, SpaceTicksTheCurrentLine) {
  hs::resetAll();
  g_notes.clear();
  HWND parent = hs::createWindow(WC_DIALOGA, "", WS_VISIBLE, nullptr, 0);
  hs::setWindowProc(parent, &parentProc);
  HWND list = hs::createWindow(WC_LISTBOXA, "", WS_CHILD | WS_VISIBLE | LBS_NOTIFY, parent, 3482);
  BBATRIF_CAttrCheckListBox box;
  ASSERT_TRUE(box.SubclassWindow(list));
  EXPECT_EQ(box.AddString("給気", 1, 0), 0);
  EXPECT_EQ(box.AddString("還気", 0, 1), 1);
  EXPECT_EQ(box.AddString("外気", 0, 3), 2);
  struct Case {
    int line;
    std::vector<int> checks;
  };
  // Each row: the current line when space is pressed, then the checks of the three lines.
  const Case cases[] = {{1, {1, 1, 0}}, {0, {0, 1, 0}}, {2, {0, 1, 1}}, {2, {0, 1, 0}}};
  for (const Case& c : cases) {
    box.SetCurSel(c.line);
    hs::pressKeyChord(list, {}, VK_SPACE);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(box.GetCheck(i), c.checks[size_t(i)]) << "line " << c.line << " check " << i;
  }
  EXPECT_EQ(g_notes, std::vector<int>(4, CLBN_CHKCHANGE));
  EXPECT_EQ(box.GetItemData(2), 3u);
  EXPECT_EQ(box.GetText(1), "還気");
  // No line outside the list: no check, no change.
  EXPECT_EQ(box.GetCheck(3), 0);
  box.SetCheck(-1, 1);
  box.SetCheck(5, 1);
  EXPECT_EQ(box.GetCount(), 3);
  box.ResetContent();
  EXPECT_EQ(box.GetCount(), 0);
  EXPECT_EQ(box.GetCheck(0), 0);
  box.UnsubclassWindow();
  ::DestroyWindow(parent);
}

}  // namespace
