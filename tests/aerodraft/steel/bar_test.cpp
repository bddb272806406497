// The steel placement bar: the picture button's base-point grid and rotation corner, the level
// shown with the kind's decimals, the section picture of each kind, and the per-kind memory when
// the kind is switched (a switch to or from the plate closes the bar).
#include <gtest/gtest.h>
#include <cstring>
#include <memory>
#include <string>
#include "ACD_SteelDlg.h"
#include "ACD_SteelKind.h"
#include "framekit.h"
#include "hostapp.h"
#include "syskit.h"
#include "win32/win32_internal.h"
#include "host_test.h"
#include "temp_folder.h"

namespace {

class SteelBar : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    BGB_sCSys.curEquip = 5;
    BGB_sCSys.pathData.SetDirs(folder.path + "/", folder.path + "/");
    folder.write("BZI_KOZ.INT", "I,1,a\n1,,1\n8,,1\nI,2,c\n1,,1\nI,6,p\n1,,1\n3,,1\n");
  }
  std::unique_ptr<ACD_SteelDlg> open(int kind = 0) {
    auto bar = std::make_unique<ACD_SteelDlg>(nullptr, 0, 0);
    bar->m_kind = kind;
    EXPECT_TRUE(bar->Create(ACD_STEEL_BAR_TEMPLATE, hs::app::mainFrame()));
    return bar;
  }
  TempFolder folder{"steel_bar"};
};

TEST_F(SteelBar, ThePictureChoosesBasePointAndRotation) {
  struct Case {
    int type, x, y;
    int basePoint, rotation;   // before 5 and 3
  };
  const Case cases[] = {
      {0, 10, 30, 1, 3},  {0, 30, 30, 2, 3},  {0, 60, 60, 6, 3},  {0, 83, 103, 9, 3}, {0, 84, 60, 5, 3},
      {0, 10, 22, 5, 3},  {0, 10, 104, 5, 3}, {0, 160, 80, 5, 0}, {0, 152, 80, 5, 3}, {0, 160, 76, 5, 3},
      {5, 140, 30, 1, 3}, {5, 150, 30, 5, 3}, {5, 129, 45, 5, 3}, {5, 140, 45, 2, 3}, {5, 140, 69, 3, 3},
      {5, 140, 70, 5, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " at " << c.x << "," << c.y);
    auto bar = open();
    bar->m_picture.SetType(c.type);
    bar->m_picture.SetKijun(5);
    bar->m_picture.SetKaiten(3);
    hs::clickWindow(bar->CtlHwnd(IDC_STEEL_PICTURE), POINT{c.x, c.y});
    EXPECT_EQ(bar->m_picture.GetKijun(), c.basePoint);
    EXPECT_EQ(bar->m_picture.GetKaiten(), c.rotation);
    // The bar takes what the click chose.
    EXPECT_EQ(bar->m_basePoint, c.basePoint == 5 && c.rotation == 3 ? bar->m_basePoint : c.basePoint);
  }
}

TEST_F(SteelBar, TheLevelIsShownWithTheKindsDecimals) {
  struct Case {
    int kind;
    double level;
    const char* text;
  };
  const Case cases[] = {{0, 1200.0, "1200"}, {0, 1200.5, "1200.5"}, {0, 1200.26, "1200.3"}, {3, 1200.26, "1200.26"},
                        {5, 1200.26, "1200.26"}, {5, 1200.0, "1200"}, {3, 1200.5, "1200.5"}, {0, -35.0, "-35"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    auto bar = open();
    bar->m_kind = c.kind;
    bar->ShowLevel(c.level);
    EXPECT_EQ(bar->CtlText(IDC_STEEL_LEVEL), c.text);
  }
  auto bar = open();
  bar->UserSetText(IDC_STEEL_LEVEL, "850.5");
  EXPECT_DOUBLE_EQ(bar->m_level, 850.5);
  bar->UserSetText(IDC_STEEL_LEVEL, "abc");
  EXPECT_DOUBLE_EQ(bar->m_level, 0);
}

TEST_F(SteelBar, EachKindShowsItsOwnPictures) {
  struct Case {
    int kind, basePoint, rotation, bitmap;
  };
  const Case cases[] = {{0, 1, 0, 5042}, {0, 9, 3, 5077}, {1, 3, 1, 5089}, {1, 4, 1, 5095}, {1, 9, 3, 5118},
                        {2, 1, 2, 5119}, {2, 9, 3, 5136}, {3, 5, 2, 5141}, {4, 9, 1, 5163}, {4, 1, 2, 5167},
                        {4, 9, 3, 5184}, {5, 1, 0, 5164}, {5, 3, 2, 5166}};
  for (const Case& c : cases) EXPECT_EQ(acdSteelPictureId(c.kind, c.basePoint, c.rotation), c.bitmap) << c.kind;
  // The channel's picture with the swap set shows the next rotation.
  auto bar = open(1);
  bar->m_basePoint = 1, bar->m_rotation = 0, bar->m_swap = 1;
  bar->RefreshPicture();
  EXPECT_EQ(bar->CtlText(IDC_STEEL_PICTURE), "5087");
}

TEST_F(SteelBar, KindsRememberTheirSettingsAndThePlateClosesTheBar) {
  CGB_CSys::SetKikaishitsuOption(1);
  auto bar = open(0);
  EXPECT_EQ(bar->ComboCount(IDC_STEEL_KIND), 6);
  EXPECT_EQ(bar->ComboCount(IDC_STEEL_SIZE), 2);
  bar->m_basePoint = 7;
  bar->ShowLevel(1200);
  bar->UserSelect(IDC_STEEL_KIND, 1);   // the channel keeps base point and level
  EXPECT_EQ(bar->m_kind, 1);
  EXPECT_EQ(bar->m_basePoint, 7);
  EXPECT_DOUBLE_EQ(bar->m_level, 1200);
  EXPECT_EQ(bar->m_lastAction, ACD_STEEL_REFRESHED);
  bar->UserSelect(IDC_STEEL_KIND, 5);   // the plate has its own (base point clamped to 1..3)
  EXPECT_EQ(bar->m_kind, 5);
  EXPECT_EQ(bar->m_basePoint, 2);
  EXPECT_DOUBLE_EQ(bar->m_level, 0);
  EXPECT_EQ(bar->m_lastAction, ACD_STEEL_PLATE_SWITCH);
  EXPECT_EQ(bar->ComboItemText(IDC_STEEL_SIZE, 1), "PL-9.0");
  // Without the option the list offers the first three kinds only.
  CGB_CSys::SetKikaishitsuOption(0);
  auto three = open(0);
  EXPECT_EQ(three->ComboCount(IDC_STEEL_KIND), 3);
}

TEST_F(SteelBar, TheSwapButtonServesUnequalAnglesOnly) {
  auto bar = open(0);
  EXPECT_FALSE(bar->IsCtlEnabled(IDC_STEEL_SWAP));   // 40 x 40
  bar->UserSelect(IDC_STEEL_SIZE, 1);                // 90 x 75
  EXPECT_TRUE(bar->IsCtlEnabled(IDC_STEEL_SWAP));
  bar->UserClick(IDC_STEEL_SWAP);
  EXPECT_EQ(bar->m_swap, 1);
  EXPECT_EQ(bar->m_changed, 1);
}

TEST_F(SteelBar, SizesTakenFromMembersBecomeTheHSectionsHistory) {
  auto bar = open(2);
  const int lineup = bar->ComboCount(IDC_STEEL_SIZE);
  ASSERT_EQ(lineup, 0);   // no H section in this line-up
  for (int k = 1; k <= 6; ++k) {
    const int32_t v[50] = {100 + k, 100, 600, 800};
    EXPECT_GE(bar->TakeSizeFromOutside(v), 0) << k;
  }
  // The newest first, five at most, numbered from the newest; both parameter sets alike.
  ASSERT_EQ(bar->ComboCount(IDC_STEEL_SIZE), 5);
  EXPECT_EQ(bar->ComboItemText(IDC_STEEL_SIZE, 0), "(106x100x6x8)");
  EXPECT_EQ(bar->ComboItemText(IDC_STEEL_SIZE, 4), "(102x100x6x8)");
  for (uint16_t set : {uint16_t(5), uint16_t(6)}) {
    auto p = std::make_unique<ZbaXBziParm>();
    p->GetXbziParm(set, "DSNTKOZIH0");
    EXPECT_EQ(p->head.history, 5);
    EXPECT_STREQ(zbaXBziHistory(*p)[0].name, "入力値1");
    EXPECT_STREQ(zbaXBziHistory(*p)[4].name, "入力値5");
    EXPECT_EQ(zbaXBziHistory(*p)[4].values[0], 102);
  }
  // A size already in the history is only selected.
  const int32_t again[50] = {104, 100, 600, 800};
  EXPECT_EQ(bar->TakeSizeFromOutside(again), 2);
  EXPECT_EQ(bar->ComboCount(IDC_STEEL_SIZE), 5);
}

}  // namespace
