// The arrow-tip list of the panels: fixed items in the order given (one inserted in front),
// each item's kind and style, and the value chosen as the item's place.
#include <gtest/gtest.h>

#include "adl_dialog.h"
#include "bif_tipcombo.h"
#include "host_test.h"

namespace {

const ADL_CtlDef kControls[] = {{1465, ADL_CtlKind::ComboList, "", 4, 4, 60, 80, false, nullptr, false}};
const ADL_DlgTemplate kTemplate = {64002, "tips", 80, 40, "", 9, kControls, 1};

class TipCombo : public HostTest {};

TEST_F(TipCombo, FixedItemsKeepTheirKindsAndTheValueIsTheirPlace) {
  ADL_CDialog dlg("test", 0, &kTemplate, nullptr);
  BIF_CTipComboBox tips;
  tips.Attach(&dlg, 1465);
  EXPECT_EQ(tips.InsertFixedItem(3, 0, 1, 0, -1), -1);   // no window yet
  ASSERT_TRUE(dlg.Create(64002, nullptr));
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
  EXPECT_EQ(dlg.ComboItemText(1465, 0), "tip 3/0");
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
