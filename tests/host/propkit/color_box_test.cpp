// The colour choice box over a dialog's drop-down list: the standard colours, a colour inserted
// at its head and made current, and the by-layer entry with the layer's colour.
#include <gtest/gtest.h>

#include "adl_dialog.h"
#include "bbatrif_color.h"
#include "bgb_colorlayer.h"
#include "bgb_layername.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "host_test.h"

namespace {

const ADL_CtlDef kControls[] = {{100, ADL_CtlKind::ComboList, "", 4, 4, 60, 80, false, nullptr, false}};
const ADL_DlgTemplate kTemplate = {64001, "colours", 80, 40, "", 9, kControls, 1};

class ColorBox : public HostTest {};

TEST_F(ColorBox, StandardColoursAnInsertedOneAndTheLayersColour) {
  ADL_CDialog dlg("test", 0, &kTemplate, nullptr);
  ASSERT_TRUE(dlg.Create(64001, nullptr));
  BBATRIF_CColorComboBoxEx box;
  ASSERT_TRUE(box.Attach(dlg.CtlHwnd(100)));
  EXPECT_EQ(dlg.ComboCount(100), 255);
  EXPECT_EQ(dlg.ComboItemText(100, 6), "色 7");
  EXPECT_EQ(box.InsertItem(94), 0);
  EXPECT_EQ(box.SetCurItem(94), 0);
  EXPECT_EQ(box.GetCurItem(), 94u);
  EXPECT_EQ(box.SetCurItem(7), 7);   // after the inserted entry
  EXPECT_EQ(box.GetCurItem(), 7u);
  EXPECT_EQ(box.SetCurItem(300), -1);
  EXPECT_EQ(box.GetCurItem(), 7u);
  BGB_CZum* zum = hs::fig::currentDrawing();
  const int32_t layer = bgbLayerAdd(zum, 4, "機器注記");
  for (hs::fig::Layer& l : hs::fig::layers(zum))
    if (l.number == layer) l.color = 33;
  const int byLayer = box.SetByLayer(zum, layer);
  EXPECT_EQ(dlg.ComboItemText(100, byLayer), "随層");
  EXPECT_EQ(dlg.ComboItemData(100, byLayer), 33u);
  EXPECT_EQ(dlg.ComboItemData(100, box.SetByLayer(zum, 999)), 0u);   // a layer the drawing lacks
  BBATRIF_CColorComboBoxEx none;
  EXPECT_FALSE(none.Attach(nullptr));
  EXPECT_EQ(none.InsertItem(1), -1);
  EXPECT_EQ(none.GetCurItem(), 0u);
  dlg.DestroyWindow();
}

// The by-layer colour stands apart from the standard colours and is drawn in its layer's colour;
// every other colour is drawn in itself.
TEST_F(ColorBox, TheByLayerColourIsDrawnInItsLayersColour) {
  BGB_CZum* zum = hs::fig::currentDrawing();
  const int32_t layer = bgbLayerAdd(zum, 5, "基礎");
  for (hs::fig::Layer& l : hs::fig::layers(zum))
    if (l.number == layer) l.color = 12;
  EXPECT_FALSE(bgbColorIsByLayer(255));
  EXPECT_TRUE(bgbColorIsByLayer(BGB_COLOR_BY_LAYER));
  struct Case {
    uint32_t colour;
    int32_t layer;
    uint32_t drawn;
  } const cases[] = {{BGB_COLOR_BY_LAYER, layer, 12}, {BGB_COLOR_BY_LAYER, 999, 0}, {255, layer, 255}, {1, layer, 1}};
  for (const Case& c : cases) EXPECT_EQ(bgbColorOnLayer(zum, c.colour, c.layer), c.drawn) << c.colour << " " << c.layer;
  EXPECT_EQ(bgbColorOnLayer(nullptr, BGB_COLOR_BY_LAYER, layer), 0u);
}

}  // namespace
