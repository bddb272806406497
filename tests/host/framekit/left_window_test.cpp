// A panel opened beside the drawing goes, at its own size, to the upper-left corner of the window
// that owns it (or of the application's main window), wherever it was made.
#include <gtest/gtest.h>

#include "bdl_dialog.h"
#include "win32/win32_internal.h"

namespace {

RECT placeOf(HWND w) {
  RECT r{};
  ::GetWindowRect(w, &r);
  return r;
}

TEST(LeftWindow, ThePanelGoesToItsFramesUpperLeftAtItsOwnSize) {
  hs::resetAll();
  HWND frame = hs::createWindow(WC_DIALOGA, "", WS_POPUP, nullptr, 0);
  ASSERT_NE(frame, nullptr);
  ::MoveWindow(frame, 120, 80, 900, 700, FALSE);
  HWND panel = hs::createWindow(WC_DIALOGA, "", WS_POPUP, frame, 0);
  ASSERT_NE(panel, nullptr);
  ::MoveWindow(panel, 500, 400, 260, 180, FALSE);

  BDL_CDialog dialog("AEROLITH", 100, nullptr);
  ASSERT_TRUE(dialog.Attach(panel));
  dialog.LeftWindow();
  dialog.Detach();

  RECT client{};
  ::GetClientRect(frame, &client);
  POINT corner{client.left, client.top};
  ::ClientToScreen(frame, &corner);
  const RECT got = placeOf(panel);
  EXPECT_EQ(got.left, corner.x);
  EXPECT_EQ(got.top, corner.y);
  EXPECT_EQ(got.right - got.left, 260);
  EXPECT_EQ(got.bottom - got.top, 180);
  EXPECT_GE(corner.x, 120);   // inside the frame, not at the screen's origin
}

TEST(LeftWindow, WithoutAWindowNothingHappens) {
  hs::resetAll();
  BDL_CDialog dialog("AEROLITH", 100, nullptr);
  dialog.LeftWindow();   // no window yet: must not fail
  EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
}

}  // namespace
