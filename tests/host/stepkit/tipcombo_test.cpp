// The arrow-tip choice box over a dialog's drop-down list: the host's tips it lists, the tip
// made current from a record and the tip read back into one (the sizes left as they were).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adl_dialog.h"
#include "bif_tipcombo.h"
#include "host_test.h"

namespace {

const ADL_CtlDef kControls[] = {{100, ADL_CtlKind::ComboList, "", 4, 4, 60, 80, false, nullptr, false}};
const ADL_DlgTemplate kTemplate = {64003, "tips", 80, 40, "", 9, kControls, 1};

class TipBox : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(dlg.Create(64003, nullptr));
    ASSERT_TRUE(box.Attach(dlg.CtlHwnd(100)));
  }
  void TearDown() override {
    dlg.DestroyWindow();
    HostTest::TearDown();
  }
  ADL_CDialog dlg{"test", 0, &kTemplate, nullptr};
  BIF_CTipComboBox box;
};

TEST_F(TipBox, ListsTheHostsTipsInTheirOrder) {
  EXPECT_EQ(box.Set(1, 1, 0, 1, nullptr, nullptr, 0, 0), BIF_TIP_COUNT);
  const std::vector<std::string> names = {"なし", "矢印", "塗り矢印", "黒丸", "白丸", "斜線"};
  ASSERT_EQ(dlg.ComboCount(100), int(names.size()));
  for (int i = 0; i < int(names.size()); ++i) {
    EXPECT_EQ(dlg.ComboItemText(100, i), names[size_t(i)]);
    EXPECT_EQ(bifTipName(i), names[size_t(i)]);
  }
  EXPECT_EQ(bifTipName(BIF_TIP_COUNT), nullptr);
  EXPECT_EQ(bifTipName(-1), nullptr);
  // Filled again, the list holds each tip once.
  box.Set(1, 1, 0, 1, nullptr, nullptr, 0, 0);
  EXPECT_EQ(dlg.ComboCount(100), BIF_TIP_COUNT);
}

TEST_F(TipBox, TheCurrentTipGoesBothWays) {
  box.Set(1, 1, 0, 1, nullptr, nullptr, 0, 0);
  B_CIfTip tip;
  EXPECT_FALSE(box.GetCurItem(&tip));   // nothing current yet: the record stays
  EXPECT_EQ(tip.id1, -1);
  struct Case {
    int32_t id;
    int index;
  } cases[] = {{BIF_TIP_NONE, 0}, {BIF_TIP_FILLED_ARROW, 2}, {BIF_TIP_SLASH, 5}, {BIF_TIP_COUNT, -1}, {-1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    B_CIfTip want;
    want.id1 = c.id;
    EXPECT_EQ(box.SetCurItem(want), c.index);
    EXPECT_EQ(dlg.ComboGetCurSel(100), c.index);
  }
  dlg.ComboSetCurSel(100, 3);
  tip.size1.Set(0, 0.5, 3.0, 15.0, 0);
  tip.id2 = 4;
  EXPECT_TRUE(box.GetCurItem(&tip));
  EXPECT_EQ(tip.id1, BIF_TIP_DOT);
  EXPECT_EQ(tip.size1.kind, BIF_TIP_DOT);
  EXPECT_EQ(tip.id2, -1);   // the leader's far end carries no tip
  EXPECT_DOUBLE_EQ(tip.size1.width, 0.5);
  EXPECT_DOUBLE_EQ(tip.size1.length, 3.0);
  EXPECT_DOUBLE_EQ(tip.size1.angle, 15.0);
}

TEST(TipBoxLoose, WithoutAListNothingIsListed) {
  BIF_CTip loose;
  EXPECT_EQ(loose.Set(1, 1, 0, 1, nullptr, nullptr, 0, 0), -1);
  B_CIfTip tip;
  EXPECT_EQ(loose.SetCurItem(tip), -1);
  EXPECT_FALSE(loose.GetCurItem(&tip));
}

// A panel's fixed items: kept in the order given (one inserted in front), each item's kind and
// style, and the value chosen as the item's place.
class TipBoxFixed : public HostTest {};

TEST_F(TipBoxFixed, FixedItemsKeepTheirKindsAndTheValueIsTheirPlace) {
  ADL_CDialog dlg("test", 0, &kTemplate, nullptr);
  BIF_CTipComboBox tips;
  EXPECT_EQ(tips.InsertFixedItem(3, 0, 1, 0, -1), -1);   // no list yet
  ASSERT_TRUE(dlg.Create(64003, nullptr));
  ASSERT_TRUE(tips.Attach(dlg.CtlHwnd(100)));
  tips.Set(1, 1, 1, 1, nullptr, nullptr, 0, 0);
  tips.ResetContent();
  EXPECT_EQ(tips.InsertFixedItem(5, 0, 1, 0, -1), 0);
  EXPECT_EQ(tips.InsertFixedItem(8, 2, 1, 0, -1), 1);
  EXPECT_EQ(tips.InsertFixedItem(3, 0, 1, 0, 0), 0);     // in front
  EXPECT_EQ(tips.GetCount(), 3);
  int kind = 0, style = 0;
  ASSERT_TRUE(tips.GetItem(2, &kind, &style));
  EXPECT_EQ(kind, 8);
  EXPECT_EQ(style, 2);
  EXPECT_EQ(dlg.ComboItemText(100, 0), "tip 3/0");
  EXPECT_FALSE(tips.GetItem(3, &kind, &style));
  EXPECT_EQ(tips.GetCurValue(), -1);
  EXPECT_EQ(tips.SelectValue(1), 1);
  EXPECT_EQ(tips.GetCurValue(), 1);
  EXPECT_EQ(tips.SelectValue(5), -1);
  EXPECT_EQ(tips.GetCurValue(), 1);
  tips.ResetContent();
  EXPECT_EQ(tips.GetCount(), 0);
  dlg.DestroyWindow();
}

}  // namespace
