// Which part of a window a screen point falls on: the caption strip of a window with a caption,
// its client area, or outside it (a child's rectangle counted from its parent's place).
#include <gtest/gtest.h>

#include "host_test.h"
#include "win32/win32.h"
#include "win32/hittest.h"
#include "win32/win32_internal.h"

namespace {

// Sends WM_NCHITTEST with screen points straight to four windows and compares the code that comes
// back. hitAt packs x into the low word and y into the high word, as the message carries them. The
// points sit on both sides of the caption's lower edge and of the right and bottom edges, so an
// answer off by one pixel shows.
class HitTest : public HostTest {};

LRESULT hitAt(HWND h, int x, int y) { return SendMessageA(h, WM_NCHITTEST, 0, MAKELPARAM(x, y)); }

TEST_F(HitTest, CaptionClientAndOutside) {
  // Moved to (100, 50) with a size of 300 by 200, the window covers x 100 to 399 and y 50 to 249;
  // 400 and 250 are already outside.
  HWND framed = hs::createWindow("Frame", "frame", WS_POPUP | WS_CAPTION | WS_VISIBLE, nullptr, 0);
  MoveWindow(framed, 100, 50, 300, 200, FALSE);
  HWND plain = hs::createWindow("Frame", "plain", WS_POPUP | WS_VISIBLE, nullptr, 0);
  MoveWindow(plain, 100, 50, 300, 200, FALSE);
  // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so both bits must be set; a check for either
  // one would give this window a caption.
  HWND bordered = hs::createWindow("Frame", "border only", WS_POPUP | WS_BORDER | WS_VISIBLE, nullptr, 0);
  MoveWindow(bordered, 100, 50, 300, 200, FALSE);
  // The child's offset counts from the parent's outer corner, with no step down for the parent's
  // caption.
  HWND child = hs::createWindow("Pane", "child", WS_CHILD | WS_CAPTION | WS_VISIBLE, framed, 7);
  MoveWindow(child, 20, 30, 100, 60, FALSE);   // at (120, 80) on the screen
  struct Case {
    const char* name;
    HWND wnd;
    int x, y;
    LRESULT hit;
  } cases[] = {
      {"caption's first row", framed, 100, 50, HTCAPTION},
      {"caption's last row", framed, 399, 50 + CAPTION_HEIGHT - 1, HTCAPTION},
      {"first row below the caption", framed, 200, 50 + CAPTION_HEIGHT, HTCLIENT},
      {"last pixel inside", framed, 399, 249, HTCLIENT},
      {"right of the window", framed, 400, 60, HTNOWHERE},
      {"below the window", framed, 200, 250, HTNOWHERE},
      {"left of the window", framed, 99, 60, HTNOWHERE},
      {"no caption: the top is client", plain, 200, 50, HTCLIENT},
      {"a border alone is no caption", bordered, 200, 50, HTCLIENT},
      {"a child's caption, on the screen", child, 120, 80, HTCAPTION},
      {"a child below its caption", child, 150, 80 + CAPTION_HEIGHT, HTCLIENT},
      {"the child's place in its parent's coordinates", child, 20, 30, HTNOWHERE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(hitAt(c.wnd, c.x, c.y), c.hit);
  }
}

}  // namespace
