// The member parameter: the member data of a code and the parameters of the point being given.
#include <gtest/gtest.h>

#include "abz_bziparm.h"
#include "host_test.h"
#include "ventui.h"

namespace {

using BziParm = HostTest;

TEST_F(BziParm, AStraightTakesTwoPointsSizedByOneSlotAlongTheRun) {
  AbzBziParm p;
  tagACD_BziPointSnap snap;
  p.snapRecord = &snap;
  ASSERT_EQ(p.LoadBziParm("ddctd01stt"), 1);
  EXPECT_EQ(p.StsBziDll(), 1);
  EXPECT_STREQ(p.m_code, "DDCTD01STT");
  EXPECT_EQ(p.PointCapacity(), 2);
  EXPECT_EQ(p.flagWH, 1);
  EXPECT_EQ(p.flagDiameter, 0);
  EXPECT_EQ(p.flagRun, 1);
  EXPECT_EQ(p.flagUndivided, 0);   // made in standard lengths of 6000
  EXPECT_EQ(p.category, 1);
  EXPECT_EQ(p.allSlots, 1);
  EXPECT_EQ(p.inputActive, 0);
  // No point given yet, and none beyond the capacity.
  EXPECT_EQ(p.GetBziParm(), 0);
  p.SetPointCount(3);
  EXPECT_EQ(p.GetBziParm(), 0);
  for (int n : {1, 2}) {
    p.SetPointCount(n);
    ASSERT_EQ(p.GetBziParm(), 1) << n;
    EXPECT_EQ(p.curRow, 0) << n;
    EXPECT_EQ(p.takeOver[0], 1);
    EXPECT_EQ(p.takeOver[1], 0);
  }
  EXPECT_EQ(p.inputActive, 1);
  EXPECT_EQ(snap.snap, 1);
}

TEST_F(BziParm, AFittingsPointsAreSizedByTheSlotOfTheirEnd) {
  AbzBziParm p;
  tagACD_BziPointSnap snap;
  snap.snap = 1;
  p.snapRecord = &snap;
  ASSERT_EQ(p.LoadBziParm("DDCTD92L00"), 1);   // a branch piece of three ends
  EXPECT_EQ(p.PointCapacity(), 4);
  EXPECT_EQ(p.flagRun, 0);
  EXPECT_EQ(p.allSlots, 0);
  const int rows[] = {0, 1, 2, 2};
  for (int n = 1; n <= 4; ++n) {
    p.SetPointCount(n);
    ASSERT_EQ(p.GetBziParm(), 1);
    EXPECT_EQ(p.curRow, rows[n - 1]) << n;
    EXPECT_EQ(p.takeOver[rows[n - 1]], 1) << n;
  }
  EXPECT_EQ(snap.snap, 0);
}

TEST_F(BziParm, CodesWithoutMemberDataAndRefrigerantParts) {
  AbzBziParm p;
  EXPECT_EQ(p.LoadBziParm("XXXXY01STT"), 0);
  EXPECT_EQ(p.StsBziDll(), 0);
  EXPECT_EQ(p.StsDenpyo(), 0);
  EXPECT_EQ(p.PointCapacity(), 0);
  p.SetPointCount(1);
  EXPECT_EQ(p.GetBziParm(), 0);
  EXPECT_EQ(p.ReqBziParm(), 0);
  EXPECT_EQ(p.LoadBziParm(""), 0);
  EXPECT_EQ(p.LoadBziParm("DDCTD01STT_TOO_LONG"), 0);
  ASSERT_EQ(p.LoadBziParm("JREIR01STT"), 1);
  EXPECT_EQ(p.category, 3);
  // A round duct straight is sized by a diameter; a support by nothing.
  ASSERT_EQ(p.LoadBziParm("DSPID01STT"), 1);
  EXPECT_EQ(p.flagDiameter, 1);
  EXPECT_EQ(p.flagWH, 0);
  ASSERT_EQ(p.LoadBziParm("DSNTD01SED"), 1);
  EXPECT_EQ(p.takeOverMode, 0);
  EXPECT_EQ(p.PointCapacity(), 4);   // the four corners of its hanger
  p.SetPointCount(1);
  ASSERT_EQ(p.GetBziParm(), 1);
  EXPECT_EQ(p.curRow, -3);
}

TEST_F(BziParm, TheParametersAskedAgainTakeTheViewOfTheSettings) {
  AbzBziParm p;
  ASSERT_EQ(p.LoadBziParm("DSNTD01SED"), 1);
  AGB_sCSys.block.placeDir = 3;
  AGB_sCSys.block.basePoint = 2;
  EXPECT_EQ(p.ReqBziParm(), 1);   // no point current: the data held
  EXPECT_EQ(p.placeDir, 3);
  EXPECT_EQ(p.basePoint, 2);
  EXPECT_EQ(p.inputActive, 0);
  p.SetPointCount(1);
  AGB_sCSys.block.placeDir = 5;
  EXPECT_EQ(p.ReqBziParm(), 1);
  EXPECT_EQ(p.placeDir, 5);
  EXPECT_EQ(p.inputActive, 1);
}

}  // namespace
