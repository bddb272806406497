// The main-data guard: nesting and an unbalanced leave.
#include <gtest/gtest.h>
#include "datagate.h"
#include "win32/win32.h"
#include "win32/win32_internal.h"

TEST(MainDataGuard, NestsAndRefusesUnbalancedLeave) {
  hs::resetAll();
  EXPECT_EQ(bbthEnterMainData(), 1);
  EXPECT_EQ(bbthEnterMainData(), 2);
  EXPECT_EQ(bbthMainDataDepth(), 2);
  EXPECT_EQ(bbthLeaveMainData(), 1);
  EXPECT_EQ(bbthLeaveMainData(), 0);
  EXPECT_TRUE(hs::events().empty());
  EXPECT_EQ(bbthLeaveMainData(), -1);
  EXPECT_EQ(bbthMainDataDepth(), 0);
  ASSERT_EQ(hs::events().size(), 1u);
  EXPECT_EQ(hs::events()[0].kind, "diag");
  EXPECT_EQ(bbthEnterMainData(), 1);   // the refused leave did not go below zero
}
