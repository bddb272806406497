// The focus given back to a drawing's window: its drawing becomes the current one again.
#include <gtest/gtest.h>

#include "bwd_wnd.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "framekit.h"
#include "host_test.h"
#include "stepkit.h"

namespace {

class RecoveryFocus : public HostTest {};

TEST_F(RecoveryFocus, TheDrawingsWindowTakesTheFocusBack) {
  BGB_CZum* first = hs::fig::currentDrawing();
  ::SendMessageA(bwndGetMainFrame(), WM_COMMAND, BWND_CMD_FILE_NEW, 0);
  BGB_CZum* second = hs::fig::currentDrawing();
  ASSERT_NE(first, second);
  EXPECT_EQ(bclbRecoveryFocus(nullptr, first->zid, 0), 1);
  EXPECT_EQ(hs::fig::currentDrawing(), first);
  EXPECT_EQ(BGB_sCSys.curZid, first->zid);
  EXPECT_EQ(bclbRecoveryFocus(nullptr, second->zid, 0), 1);
  EXPECT_EQ(hs::fig::currentDrawing(), second);
  // A drawing that is not open has no window to take it.
  EXPECT_EQ(bclbRecoveryFocus(nullptr, static_cast<int16_t>(second->zid + 100), 0), 0);
  EXPECT_EQ(hs::fig::currentDrawing(), second);
}

}  // namespace
