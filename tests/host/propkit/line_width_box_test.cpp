// The line-width choice box over a dialog's drop-down list: the host's standard widths under
// their names, a width inserted at its head and made current, the by-layer entry, and what it
// answers with nothing current.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adl_dialog.h"
#include "bbatrif_linewidth.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "host_test.h"

namespace {

const ADL_CtlDef kControls[] = {{100, ADL_CtlKind::ComboList, "", 4, 4, 60, 80, false, nullptr, false}};
const ADL_DlgTemplate kTemplate = {64002, "widths", 80, 40, "", 9, kControls, 1};

class LineWidthBox : public HostTest {};

TEST_F(LineWidthBox, StandardWidthsAnInsertedOneAndTheLayerEntry) {
  ADL_CDialog dlg("test", 0, &kTemplate, nullptr);
  ASSERT_TRUE(dlg.Create(64002, nullptr));
  BBATRIF_CLineWidthComboBoxEx box;
  ASSERT_TRUE(box.Attach(dlg.CtlHwnd(100)));
  EXPECT_EQ(box.GetCurItem(), BBATRIF_WIDTH_NONE);   // nothing current at first
  struct Entry {
    const char* text;
    uintptr_t width;
  };
  const std::vector<Entry> want = {{"標準", 0},  {"0.13", 13}, {"0.18", 18}, {"0.25", 25},
                                   {"0.35", 35}, {"0.50", 50}, {"0.70", 70}, {"1.00", 100}};
  ASSERT_EQ(dlg.ComboCount(100), int(want.size()));
  for (int i = 0; i < int(want.size()); ++i) {
    EXPECT_EQ(dlg.ComboItemText(100, i), want[i].text) << i;
    EXPECT_EQ(dlg.ComboItemData(100, i), want[i].width) << i;
  }
  // The normal width is a width like the others: chosen, it answers 0, not "none".
  EXPECT_EQ(box.SetCurItem(0), 0);
  EXPECT_EQ(box.GetCurItem(), 0);
  // A width outside the standard ones heads the list under its millimetres.
  EXPECT_EQ(box.InsertItem(30), 0);
  EXPECT_EQ(dlg.ComboItemText(100, 0), "0.30");
  EXPECT_EQ(box.SetCurItem(30), 0);
  EXPECT_EQ(box.GetCurItem(), 30);
  EXPECT_EQ(box.SetCurItem(100), 8);   // after the inserted entry
  EXPECT_EQ(box.GetCurItem(), 100);
  EXPECT_EQ(box.SetCurItem(7), -1);    // no entry of that width: the current one stays
  EXPECT_EQ(box.GetCurItem(), 100);
  EXPECT_EQ(box.InsertItem(-1), -1);
  const int byLayer = box.SetByLayer(hs::fig::currentDrawing(), 0);
  EXPECT_EQ(dlg.ComboItemText(100, byLayer), "随層");
  EXPECT_EQ(box.SetCurItem(BBATRIF_WIDTH_BY_LAYER), byLayer);
  EXPECT_EQ(box.GetCurItem(), BBATRIF_WIDTH_BY_LAYER);
  box.SetDrawColor(5);
  EXPECT_EQ(box.GetDrawColor(), 5u);
  BBATRIF_CLineWidthComboBoxEx none;
  EXPECT_FALSE(none.Attach(nullptr));
  EXPECT_EQ(none.InsertItem(13), -1);
  EXPECT_EQ(none.SetByLayer(nullptr, 0), -1);
  EXPECT_EQ(none.GetCurItem(), BBATRIF_WIDTH_NONE);
  dlg.DestroyWindow();
}

}  // namespace
