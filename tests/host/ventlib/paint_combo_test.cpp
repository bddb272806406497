// The paint choice box over a dialog's drop-down list: "なし" and the initial colour; a paint
// shown lists its colour and keeps colour and effect, also when the user then chooses "なし".
// Beside it the layer object's test of a layer the drawing defines, and the layer number of an
// application.
#include <gtest/gtest.h>

#include "adl_dialog.h"
#include "aif_paintcombo.h"
#include "bgb_iflayer.h"
#include "bgb_layername.h"
#include "bgbl_aplnum.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "host_test.h"

namespace {

const ADL_CtlDef kControls[] = {{100, ADL_CtlKind::ComboList, "", 4, 4, 60, 80, false, nullptr, false}};
const ADL_DlgTemplate kTemplate = {64002, "paint", 80, 40, "", 9, kControls, 1};

class PaintBox : public HostTest {};

TEST_F(PaintBox, NoPaintKeepsTheColourAndEffectOfThePaintShown) {
  ADL_CDialog dlg("test", 0, &kTemplate, nullptr);
  ASSERT_TRUE(dlg.Create(64002, nullptr));
  AIF_CPaintColorComboBox box(0xAAAAAA);
  ASSERT_TRUE(box.Attach(dlg.CtlHwnd(100)));
  ASSERT_EQ(dlg.ComboCount(100), 2);
  EXPECT_EQ(dlg.ComboItemText(100, 0), "なし");
  EXPECT_EQ(dlg.ComboItemText(100, 1), "#AAAAAA");
  B_FigAttrPaint got;
  box.GetPaint(&got);
  EXPECT_EQ(got.flags, 0u);
  EXPECT_EQ(got.penColor, 0xAAAAAAu);

  B_FigAttrPaint shown;
  shown.flags = BFIG_PAINT_PEN;
  shown.penColor = 0x102030;
  shown.pattern = 5;
  box.SetPaint(shown);
  ASSERT_EQ(dlg.ComboCount(100), 3);
  EXPECT_EQ(dlg.ComboGetCurSel(100), 2);
  box.GetPaint(&got);
  EXPECT_EQ(got.flags, uint32_t(BFIG_PAINT_PEN));
  EXPECT_EQ(got.penColor, 0x102030u);
  EXPECT_EQ(got.pattern, 5u);
  // The user chooses the initial colour, then "なし".
  dlg.ComboSetCurSel(100, 1);
  box.GetPaint(&got);
  EXPECT_EQ(got.penColor, 0xAAAAAAu);
  EXPECT_EQ(got.pattern, 5u);
  dlg.ComboSetCurSel(100, 0);
  box.GetPaint(&got);
  EXPECT_EQ(got.flags, 0u);
  EXPECT_EQ(got.penColor, 0x102030u);
  EXPECT_EQ(got.pattern, 5u);
  // Another paint shown replaces the listed colour; an unpainted one selects "なし".
  shown.flags = 0;
  shown.penColor = 0xAAAAAA;
  box.SetPaint(shown);
  EXPECT_EQ(dlg.ComboCount(100), 2);
  EXPECT_EQ(dlg.ComboGetCurSel(100), 0);
}

TEST_F(PaintBox, ALayerIsDefinedWhenTheDrawingNamesIt) {
  BGB_CZum* zum = hs::fig::currentDrawing();
  const int32_t named = bgbLayerAdd(zum, 4, "基礎");
  BGB_CIfLayer layer;
  EXPECT_TRUE(layer.IsUndefined());
  EXPECT_EQ(layer.SetEntity(zum, named), 1);
  EXPECT_FALSE(layer.IsUndefined());
  EXPECT_EQ(layer.GetNumber(), named);
  EXPECT_EQ(layer.SetEntity(zum, named + 100), 0);
  EXPECT_TRUE(layer.IsUndefined());
  EXPECT_EQ(layer.SetEntity(nullptr, named), 0);
}

TEST_F(PaintBox, TheApplicationsLayerNumbers) {
  const struct {
    int16_t apl, layer;
  } cases[] = {{4, 4}, {5, 5}, {6, 6}, {3, 0}, {7, 0}, {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(bgblsysAplNumToLayNum(c.apl), c.layer) << c.apl;
}

}  // namespace
