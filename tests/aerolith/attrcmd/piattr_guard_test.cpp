// The joint-family switch of a drawing while "piattr" makes a joint: off in both drawing-global
// records for as long as the guard lives, back to each record's own value after it.
#include <gtest/gtest.h>

#include "ACD/Acd_PipeWickChg.h"
#include "codekit.h"
#include "part_drawing.h"

namespace {

class PipeAttrFlagGuard : public PartDrawing {};

TEST_F(PipeAttrFlagGuard, SwitchOffWhileItLivesAndBackAfter) {
  ZGB_CZZumGblPair* pair = ZGB_sCSys.GetZZumGbl(zum, 0);
  ASSERT_NE(pair, nullptr);
  ASSERT_NE(pair->first, nullptr);
  ASSERT_NE(pair->second, nullptr);
  pair->first->shoki.bziDisp.jointSwitchOn = 1;
  pair->second->shoki.bziDisp.jointSwitchOn = 2;
  {
    ACD_CZumFlagGuard guard(zum);
    EXPECT_EQ(pair->first->shoki.bziDisp.jointSwitchOn, 0);
    EXPECT_EQ(pair->second->shoki.bziDisp.jointSwitchOn, 0);
    // Restored early, the guard writes nothing more when it goes.
    guard.Restore();
    EXPECT_EQ(pair->first->shoki.bziDisp.jointSwitchOn, 1);
    EXPECT_EQ(pair->second->shoki.bziDisp.jointSwitchOn, 2);
    pair->first->shoki.bziDisp.jointSwitchOn = 5;
  }
  EXPECT_EQ(pair->first->shoki.bziDisp.jointSwitchOn, 5);
  {
    ACD_CZumFlagGuard guard(zum);
    EXPECT_EQ(pair->first->shoki.bziDisp.jointSwitchOn, 0);
  }
  EXPECT_EQ(pair->first->shoki.bziDisp.jointSwitchOn, 5);
  EXPECT_EQ(pair->second->shoki.bziDisp.jointSwitchOn, 2);
}

TEST_F(PipeAttrFlagGuard, NoDrawingNoRecords) {
  ACD_CZumFlagGuard guard(nullptr);
  guard.Restore();
}

}  // namespace
