// The steel command's setting kept between runs: the bar opens with the kind, size entry and
// level of the last closed bar, and closing takes its base point, rotation and swap; without a
// bar, taking its values changes nothing and closing still empties the chain's lists.
#include <gtest/gtest.h>
#include "ACD_SteelDlg.h"
#include "AcmdSteel.h"
#include "hostapp.h"
#include "host_test.h"

namespace {

class SteelFrame : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    acmdSteelResetState();
  }
  void TearDown() override {
    acmdSteelResetState();
    HostTest::TearDown();
  }
};

TEST_F(SteelFrame, TheBarOpensWithTheLastClosedBarsChoice) {
  tagACD_SteelState& s = acmdSteelState();
  EXPECT_EQ(s.setting.basePoint, 2);
  EXPECT_STREQ(s.setting.code, "DSNTKOZIL0");
  EXPECT_EQ(s.basePoint, 0);
  // Nothing open: taking the values changes nothing, closing empties the lists.
  s.placed.resize(2);
  s.ends.resize(1);
  acmdSteelTakeBarValues();
  acmdSteelCloseBar();
  EXPECT_TRUE(s.placed.empty());
  EXPECT_TRUE(s.ends.empty());
  EXPECT_EQ(s.setting.kind, 0);
  EXPECT_EQ(acmdSteelBarExists(), 0);

  acmdSteelOpenBar();
  ASSERT_EQ(acmdSteelBarExists(), 1);
  s.bar->m_kind = 3;
  s.bar->m_sizeIndex = 7;
  s.bar->m_level = 1200.5;
  s.bar->m_basePoint = 9;
  s.bar->m_rotation = 2;
  s.bar->m_swap = 1;
  acmdSteelCloseBar();
  EXPECT_EQ(acmdSteelBarExists(), 0);
  EXPECT_EQ(s.setting.kind, 3);
  EXPECT_EQ(s.setting.sizeIndex, 7);
  EXPECT_DOUBLE_EQ(s.setting.level, 1200.5);
  EXPECT_EQ(s.setting.basePoint, 9);
  EXPECT_EQ(s.setting.rotation, 2);
  EXPECT_EQ(s.setting.swap, 1);
  EXPECT_STREQ(s.setting.code, "DSNTKOZIO0");
  acmdSteelOpenBar();
  EXPECT_EQ(s.bar->m_kind, 3);
  EXPECT_EQ(s.bar->m_sizeIndex, 7);
  EXPECT_DOUBLE_EQ(s.bar->m_level, 1200.5);
  ASSERT_TRUE(s.bar->Create(ACD_STEEL_BAR_TEMPLATE, hs::app::mainFrame()));
  EXPECT_EQ(s.bar->CtlText(IDC_STEEL_LEVEL), "1200.5");
}

}  // namespace
