// The current cursor: the system's cursors and a module's resources by name, SetCursor's answer,
// and the record of the changes with its mark.
#include <gtest/gtest.h>

#include "host_test.h"
#include "win32/cursor_log.h"
#include "win32/win32_internal.h"
#include "win32/winsys.h"

namespace {

// Loads cursors by id and compares handles and logged names, then follows SetCursor through the
// change log. Handles serve as identity: loading the same id twice must give the same handle,
// which lets the second test compare SetCursor's answers directly. The log holds changes only, and
// a mark narrows the view without removing older entries. The second test counts on starting from
// a fresh state with the arrow current.
class Cursor : public HostTest {};

TEST_F(Cursor, SystemCursorsAndResourcesByName) {
  struct Case {
    LPCSTR id;
    const char* name;
  } cases[] = {{IDC_ARROW, "arrow"}, {IDC_IBEAM, "ibeam"}, {IDC_WAIT, "wait"}, {IDC_CROSS, "cross"},
               {IDC_SIZEALL, "sizeall"}, {IDC_NO, "no"}, {IDC_HAND, "hand"}, {IDC_APPSTARTING, "appstarting"}};
  for (const Case& c : cases) {
    HCURSOR h = LoadCursorA(nullptr, c.id);
    ASSERT_NE(h, nullptr) << c.name;
    EXPECT_EQ(h, LoadCursorA(nullptr, c.id)) << "one handle per cursor";
    EXPECT_EQ(hs::cursorName(h), c.name);
  }
  EXPECT_EQ(LoadCursorA(nullptr, MAKEINTRESOURCEA(32500)), nullptr) << "not a system cursor";
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
  // System cursors are found by integer id only; their log names are not resource names.
  EXPECT_EQ(LoadCursorA(nullptr, "ARROW"), nullptr) << "by name";
  // a module's own cursors, found through its handle; one it does not carry is not found
  HMODULE m = hs::registerCursorResource("Plugin.DLL", 231);
  ASSERT_NE(m, nullptr);
  // Module names match without regard to case, and the cursor's log name uses the lower-case form.
  EXPECT_EQ(GetModuleHandleA("plugin.dll"), m);
  HCURSOR item = LoadCursorA(m, MAKEINTRESOURCEA(231));
  EXPECT_EQ(hs::cursorName(item), "plugin.dll:231");
  EXPECT_EQ(LoadCursorA(m, MAKEINTRESOURCEA(231)), item);
  EXPECT_EQ(LoadCursorA(m, MAKEINTRESOURCEA(232)), nullptr);
  EXPECT_EQ(LoadCursorA(hs::registerBitmapResource("other.dll", 130, 16, 16), MAKEINTRESOURCEA(130)), nullptr)
      << "a bitmap is no cursor";
}

TEST_F(Cursor, ChangesAreRecordedInOrderFromTheArrow) {
  EXPECT_EQ(hs::currentCursor(), "arrow");
  HCURSOR arrow = GetCursor();
  HCURSOR wait = LoadCursorA(nullptr, IDC_WAIT);
  EXPECT_EQ(SetCursor(wait), arrow);
  // Answers the current cursor but adds no entry, so "wait" appears once in the full list below.
  EXPECT_EQ(SetCursor(wait), wait) << "already current";
  hs::markCursorChanges();
  // A null handle takes the cursor away, which the log records as a change of its own.
  SetCursor(nullptr);
  EXPECT_EQ(hs::currentCursor(), "none");
  SetCursor(arrow);
  EXPECT_EQ(hs::cursorChanges(), (std::vector<std::string>{"wait", "none", "arrow"}));
  EXPECT_EQ(hs::cursorChangesSinceMark(), (std::vector<std::string>{"none", "arrow"}));
  hs::markCursorChanges();
  EXPECT_TRUE(hs::cursorChangesSinceMark().empty());
  // ShowCursor answers a display count starting at 0: hiding gives -1, showing brings it back to
  // 0.
  EXPECT_EQ(ShowCursor(FALSE), -1);
  EXPECT_EQ(ShowCursor(TRUE), 0);
  hs::resetAll();
  EXPECT_EQ(hs::currentCursor(), "arrow");
  EXPECT_TRUE(hs::cursorChanges().empty());
}

}  // namespace
