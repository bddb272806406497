// The outlet bar of "akiki 502" opens again where the user last left it: its window's place is
// kept when the bar closes and the next bar is shown there, in its own size.
#include <gtest/gtest.h>

#include "mfc/opendialogs.h"
#include "session_runner.h"
#include "win32/win32.h"

namespace {

constexpr int kOutletBar = 4259;

HWND openBar() {
  for (const hs::OpenDialogInfo& d : hs::openDialogList())
    if (d.templateId == kOutletBar) return d.wnd;
  return nullptr;
}

RECT placeOf(HWND w) {
  RECT r{};
  ::GetWindowRect(w, &r);
  return r;
}

// Moves a window by an offset, as the user drags it.
void drag(HWND w, int dx, int dy) {
  RECT r = placeOf(w);
  POINT origin{0, 0};
  if (HWND parent = (::GetWindowLongA(w, GWL_STYLE) & WS_CHILD) ? ::GetParent(w) : nullptr) ::ClientToScreen(parent, &origin);
  ::MoveWindow(w, r.left + dx - origin.x, r.top + dy - origin.y, r.right - r.left, r.bottom - r.top, TRUE);
}

TEST(AkikiBarPlace, TheNextBarOpensWhereTheLastOneWasLeft) {
  hs::test::SessionRunner session;
  ASSERT_TRUE(session.run("first", "load aerolith\nnew\nrun akiki 502\npoint 0 0\npoint 10000 10000\n"));
  HWND bar = openBar();
  ASSERT_NE(bar, nullptr);
  const RECT first = placeOf(bar);
  const LONG w = first.right - first.left, h = first.bottom - first.top;
  drag(bar, 321, 123);
  ASSERT_TRUE(session.run("close", "key escape\n"));
  EXPECT_EQ(openBar(), nullptr);
  ASSERT_TRUE(session.run("again", "point 0 0\npoint 8000 6000\n"));
  bar = openBar();
  ASSERT_NE(bar, nullptr);
  const RECT again = placeOf(bar);
  EXPECT_EQ(again.left, first.left + 321);
  EXPECT_EQ(again.top, first.top + 123);
  EXPECT_EQ(again.right - again.left, w);
  EXPECT_EQ(again.bottom - again.top, h);
  ASSERT_TRUE(session.run("end", "key escape\nkey escape\nkey escape\n"));
}

}  // namespace
