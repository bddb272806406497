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
#include "bgb_zumundo.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "forms.h"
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

namespace {

// The drawing's undo history forgotten: a figure made before the reset cannot be undone any more,
// one made after it can.
TEST_F(PaintBox, AnUndoResetForgetsTheHistory) {
  BGB_CZum* zum = hs::fig::currentDrawing();
  auto line = [&](double y) {
    B_CFormVctPt form;
    form.kind = 16;
    form.Add(tagRPT3{0, y, 0});
    form.Add(tagRPT3{1000, y, 0});
    B_FigNode* n = bobjCreate(zum->firstSheet, 16, 5, &form, 1);
    burPartition();
    return n;
  };
  B_FigNode* before = line(0);
  ASSERT_NE(before, nullptr);
  EXPECT_EQ(BGB_CZumUndo(zum).UndoReset(1), 1);
  EXPECT_EQ(BLI_CNotePilot(zum).Undo(), 0);
  EXPECT_EQ(bfigIsAlive(before), 1);
  B_FigNode* after = line(500);
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(BLI_CNotePilot(zum).Undo(), 1);
  EXPECT_NE(bfigIsAlive(after), 1);
  EXPECT_EQ(bfigIsAlive(before), 1);
  EXPECT_EQ(BGB_CZumUndo(nullptr).UndoReset(1), 0);
}

}  // namespace
