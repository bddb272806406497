// The wait cursor of the class library: nested waits, the cursor from before brought back after
// the last, Restore after something else changed the cursor, an End without its Begin.
#include <gtest/gtest.h>
#include "host_test.h"
#include "mfc/afx.h"
#include "win32/cursor_log.h"

namespace {

// Runs one table of steps on a single CCmdTarget, checking the current cursor's name after each,
// then the list of changes recorded since the mark. The rows depend on each other: open waits and
// the cursor to bring back carry over from row to row, so none can be moved or run alone. A scoped
// CWaitCursor then repeats the cycle.
class WaitCursor : public HostTest {};

TEST_F(WaitCursor, NestedWaitsRestoreAndStrayEnds) {
  CCmdTarget target;
  HCURSOR cross = LoadCursorA(nullptr, IDC_CROSS);
  SetCursor(cross);
  // Marked after the cross is set, so that change stays out of the list compared below.
  hs::markCursorChanges();
  struct Step {
    const char* what;
    void (*act)(CCmdTarget&);
    const char* current;
  } steps[] = {
      {"first wait", [](CCmdTarget& t) { t.BeginWaitCursor(); }, "wait"},
      {"a nested wait", [](CCmdTarget& t) { t.BeginWaitCursor(); }, "wait"},
      {"a message box put the arrow up", [](CCmdTarget&) { SetCursor(LoadCursorA(nullptr, IDC_ARROW)); }, "arrow"},
      {"restored", [](CCmdTarget& t) { t.RestoreWaitCursor(); }, "wait"},
      {"the nested wait ends: still waiting", [](CCmdTarget& t) { t.EndWaitCursor(); }, "wait"},
      {"the last wait ends: the cursor from before", [](CCmdTarget& t) { t.EndWaitCursor(); }, "cross"},
      {"an end without its begin changes nothing", [](CCmdTarget& t) { t.EndWaitCursor(); }, "cross"},
      {"restore without a wait changes nothing", [](CCmdTarget& t) { t.RestoreWaitCursor(); }, "cross"},
  };
  for (const Step& s : steps) {
    s.act(target);
    EXPECT_EQ(hs::currentCursor(), s.current) << s.what;
  }
  // Eight steps leave four entries: the nested begin, the inner end and the two stray calls do not
  // change the cursor.
  EXPECT_EQ(hs::cursorChangesSinceMark(), (std::vector<std::string>{"wait", "arrow", "wait", "cross"}));
  {
    CWaitCursor wait;
    EXPECT_EQ(hs::currentCursor(), "wait");
    SetCursor(cross);
    wait.Restore();
    EXPECT_EQ(hs::currentCursor(), "wait");
  }
  EXPECT_EQ(hs::currentCursor(), "cross") << "the object's end ends its wait";
}

}  // namespace
