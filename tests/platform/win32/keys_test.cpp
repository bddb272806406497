// The keyboard state a program reads with GetKeyState and GetAsyncKeyState, the keys as a
// session writes them, and a key pressed with modifiers held as a window sees it.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "win32/win32.h"
#include "win32/win32_internal.h"
#include "host_test.h"

namespace {

// Drives the host's key table through setKeyDown, releaseKeys and pressKeyChord and reads it back
// through the two Windows calls. A key that is down sets the top bit of a signed SHORT, so down
// only has to test for a negative value. The chord test reads the same table from inside a window
// procedure, which shows what state a program finds while it handles each message.
bool down(int vk) { return GetKeyState(vk) < 0; }

class Keys : public HostTest {};

TEST_F(Keys, HeldKeysAnswerAsWindowsDoes) {
  // A side key and its plain code are tied both ways: holding VK_CONTROL also reports VK_LCONTROL,
  // and holding VK_RSHIFT also reports VK_SHIFT but not VK_LSHIFT.
  struct Case {
    const char* what;
    std::vector<UINT> held;           // keys held, in order
    std::vector<int> downKeys;        // codes GetKeyState then reports down
    std::vector<int> upKeys;          // and up
  };
  const Case cases[] = {
      {"nothing held", {}, {}, {VK_SHIFT, VK_CONTROL, VK_MENU, 'A'}},
      {"plain Ctrl holds the left key", {VK_CONTROL}, {VK_CONTROL, VK_LCONTROL}, {VK_RCONTROL, VK_SHIFT, VK_MENU}},
      {"right Shift", {VK_RSHIFT}, {VK_SHIFT, VK_RSHIFT}, {VK_LSHIFT, VK_CONTROL}},
      {"Alt", {VK_MENU}, {VK_MENU, VK_LMENU}, {VK_CONTROL, VK_SHIFT}},
      {"Ctrl and Shift", {VK_CONTROL, VK_SHIFT}, {VK_CONTROL, VK_SHIFT}, {VK_MENU}},
      {"a letter", {'A'}, {'A'}, {'B', VK_CONTROL}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Keys stay down until released, so without this the keys of one row would still be held in
    // the next.
    hs::releaseKeys();
    for (UINT vk : c.held) hs::setKeyDown(vk, true);
    for (int vk : c.downKeys) {
      EXPECT_TRUE(down(vk)) << vk;
      EXPECT_TRUE(GetAsyncKeyState(vk) & 0x8000) << vk;
    }
    for (int vk : c.upKeys) {
      EXPECT_FALSE(down(vk)) << vk;
      EXPECT_FALSE(GetAsyncKeyState(vk) & 0x8000) << vk;
    }
  }
  hs::releaseKeys();
  for (int vk : {VK_SHIFT, VK_CONTROL, VK_MENU, VK_LCONTROL, VK_RSHIFT, int('A')}) EXPECT_FALSE(down(vk)) << vk;
  // codes outside the table are never down
  EXPECT_EQ(GetKeyState(0), 0);
  EXPECT_EQ(GetKeyState(0x100), 0);
  EXPECT_EQ(GetKeyState(-1), 0);
}

// The plain code is down while at least one side is: letting go of the left Ctrl changes nothing
// as long as the right one is held.
TEST_F(Keys, EitherSideKeepsThePlainModifierDown) {
  hs::setKeyDown(VK_LCONTROL, true);
  hs::setKeyDown(VK_RCONTROL, true);
  hs::setKeyDown(VK_LCONTROL, false);
  EXPECT_TRUE(down(VK_CONTROL));
  hs::setKeyDown(VK_RCONTROL, false);
  EXPECT_FALSE(down(VK_CONTROL));
}

TEST_F(Keys, ToggleAndPressedSinceLastAsk) {
  // GetKeyState's low bit flips with each press, not with holding the key longer
  EXPECT_EQ(GetKeyState('Q') & 1, 0);
  // The second call stands for auto-repeat: the key is already down, so the two calls count as one
  // press and the toggle bit goes from 0 to 1, not back to 0. The release leaves it at 1, and the
  // next real press returns it to 0.
  hs::setKeyDown('Q', true);
  hs::setKeyDown('Q', true);
  EXPECT_EQ(GetKeyState('Q') & 1, 1);
  hs::setKeyDown('Q', false);
  EXPECT_EQ(GetKeyState('Q') & 1, 1);
  hs::setKeyDown('Q', true);
  hs::setKeyDown('Q', false);
  EXPECT_EQ(GetKeyState('Q') & 1, 0);
  // GetAsyncKeyState's low bit: pressed since the last time it was asked
  EXPECT_EQ(GetAsyncKeyState('Q') & 1, 1);
  // Asking uses the bit up: the call just above took the 1, and no press came between.
  EXPECT_EQ(GetAsyncKeyState('Q') & 1, 0);
  hs::setKeyDown('Q', true);
  // 0x8001 is down plus newly pressed; the next call finds the key still held but the press
  // already reported. The cast matters because the function returns a negative SHORT, which would
  // not equal the positive int 0x8001.
  EXPECT_EQ(GetAsyncKeyState('Q'), SHORT(0x8001));
  EXPECT_EQ(GetAsyncKeyState('Q'), SHORT(0x8000));
}

TEST_F(Keys, SessionKeyNames) {
  struct Case {
    const char* text;
    bool ok;
    // In the order they are written in the text, since the vectors are compared element by
    // element.
    std::vector<UINT> modifiers;
    UINT vk;
  };
  const Case cases[] = {
      {"a", true, {}, 'A'},
      {"Z", true, {}, 'Z'},
      {"7", true, {}, '7'},
      {"ctrl+a", true, {VK_CONTROL}, 'A'},
      {"Control+A", true, {VK_CONTROL}, 'A'},
      {"shift+tab", true, {VK_SHIFT}, VK_TAB},
      {"ctrl+shift+alt+end", true, {VK_CONTROL, VK_SHIFT, VK_MENU}, VK_END},
      {"enter", true, {}, VK_RETURN},
      {"ESCAPE", true, {}, VK_ESCAPE},
      {"pageup", true, {}, VK_PRIOR},
      {"ctrl+pagedown", true, {VK_CONTROL}, VK_NEXT},
      {"left", true, {}, VK_LEFT},
      {"down", true, {}, VK_DOWN},
      {"space", true, {}, VK_SPACE},
      {"delete", true, {}, VK_DELETE},
      {"f1", true, {}, VK_F1},
      {"F12", true, {}, VK_F1 + 11},
      {"f13", false, {}, 0},
      {"f0", false, {}, 0},
      {"f01", false, {}, 0},
      {"ctrl", false, {}, 0},         // a modifier alone is no key
      {"ctrl+ctrl+a", false, {}, 0},  // nor one named twice
      {"ctrl+", false, {}, 0},
      {"+a", false, {}, 0},
      {"", false, {}, 0},
      {"ab", false, {}, 0},
      {"meta+a", false, {}, 0},
      {"a+ctrl", false, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Both outputs start with a value no row expects, so a success must overwrite them; for "a"
    // the 99 has to be gone from the list, not merely followed by nothing.
    std::vector<UINT> mods{99};
    UINT vk = 99;
    ASSERT_EQ(hs::parseKeyChord(c.text, mods, vk), c.ok);
    // After a refusal the outputs are not looked at, so nothing is promised about what they hold.
    if (!c.ok) continue;
    EXPECT_EQ(mods, c.modifiers);
    EXPECT_EQ(vk, c.vk);
  }
}

// One key message, with the modifier state read while the message was being handled, not
// afterwards.
struct Seen {
  UINT msg;
  WPARAM vk;
  bool ctrl, shift;
};
// Global because a window procedure is a plain function and has no other place to leave its
// results for the test.
std::vector<Seen> g_seen;
LRESULT keyProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_KEYDOWN || msg == WM_KEYUP) g_seen.push_back({msg, wp, down(VK_CONTROL), down(VK_SHIFT)});
  return DefWindowProcA(h, msg, wp, lp);
}

TEST_F(Keys, AChordReachesTheWindowWithItsModifiersHeld) {
  HWND main = hs::createWindow("HostFrame", "main", WS_OVERLAPPED | WS_VISIBLE, nullptr, 0);
  HWND list = hs::createWindow(WC_LISTBOXA, "", WS_CHILD | WS_VISIBLE, main, 6004);
  hs::setWindowProc(list, keyProc);
  // Drops whatever was recorded before the chord, so that the indexes below start at its first
  // message.
  g_seen.clear();
  hs::pressKeyChord(list, {VK_CONTROL, VK_SHIFT}, 'A');
  // Modifiers go down in the given order and come up in reverse, around the key itself. The table
  // changes before the message is delivered: Ctrl's own WM_KEYDOWN already sees Ctrl held, and its
  // WM_KEYUP no longer does.
  const std::vector<std::tuple<UINT, WPARAM, bool, bool>> expected = {
      {WM_KEYDOWN, VK_CONTROL, true, false}, {WM_KEYDOWN, VK_SHIFT, true, true}, {WM_KEYDOWN, 'A', true, true},
      {WM_KEYUP, 'A', true, true},           {WM_KEYUP, VK_SHIFT, true, false},  {WM_KEYUP, VK_CONTROL, false, false},
  };
  // Stops the test on a different count, as the loop indexes both lists.
  ASSERT_EQ(g_seen.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(g_seen[i].msg, std::get<0>(expected[i]));
    EXPECT_EQ(g_seen[i].vk, std::get<1>(expected[i]));
    EXPECT_EQ(g_seen[i].ctrl, std::get<2>(expected[i]));
    EXPECT_EQ(g_seen[i].shift, std::get<3>(expected[i]));
  }
  // every key is up afterwards
  EXPECT_FALSE(down(VK_CONTROL));
  EXPECT_FALSE(down('A'));
}

TEST_F(Keys, ARestartedHostHasNoKeyHeld) {
  hs::setKeyDown(VK_CONTROL, true);
  hs::resetAll();
  EXPECT_FALSE(down(VK_CONTROL));
  // Zero as a whole, so the toggle bit that the press had set is cleared too.
  EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
}

}  // namespace
