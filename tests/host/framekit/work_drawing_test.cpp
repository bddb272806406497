// Work drawings beside a drawing (binitZumInit/Exit): a sheet of the same name for each sheet of
// the drawing, found by name; the current drawing stays current and keeps its figures; a figure
// copied there is not one of the drawing's; closing takes it away, and only work drawings close.
#include <gtest/gtest.h>

#include "bgb_sheetcontrol.h"
#include "binitsheet.h"
#include "figstore.h"
#include "framekit.h"
#include "host_test.h"
#include "figstore_internal.h"

namespace {

class WorkDrawing : public HostTest {};

TEST_F(WorkDrawing, HasTheSheetsOfItsDrawingAndClosesAlone) {
  BGB_CZum* zum = hs::fig::currentDrawing();
  hs::fig::addSheet(zum, "2F");
  B_FigNode* own = hs::fig::createFigure(zum->firstSheet, FIG_KIND_MEMBER);
  ASSERT_TRUE(own);
  const int16_t work = binitZumInit(zum->zid);
  ASSERT_NE(work, 0);
  ASSERT_NE(work, zum->zid);
  BGB_CZum* w = bgbZidToPtr(work);
  ASSERT_TRUE(w);
  EXPECT_EQ(hs::fig::currentDrawing(), zum);
  BGB_CZumSheet sheets(w);
  BGB_CSheet* first = sheets.GetSameNameSheet(zum->firstSheet->GetSheetName());
  BGB_CSheet* second = sheets.GetSameNameSheet("2F");
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->zum, w);
  EXPECT_EQ(sheets.GetSameNameSheet("3F"), nullptr);
  ASSERT_TRUE(hs::fig::createFigure(second, FIG_KIND_MEMBER));
  EXPECT_EQ(hs::fig::figures(zum).size(), 1u);
  EXPECT_EQ(binitZumExit(work), 1);
  EXPECT_EQ(bgbZidToPtr(work), nullptr);
  EXPECT_EQ(binitZumExit(work), 0);
  // The drawing itself is no work drawing; a drawing that does not exist has none.
  EXPECT_EQ(binitZumExit(zum->zid), 0);
  EXPECT_EQ(binitZumInit(999), 0);
  EXPECT_TRUE(bfigIsAlive(own));
}

// What is built there is drawn at the drawing's scale: the drawing's scale and the scale of its
// own that a sheet has go to the sheet of that name.
TEST_F(WorkDrawing, TakesTheScalesOfItsDrawing) {
  BGB_CZum* zum = hs::fig::currentDrawing();
  zum->scaleDen = 200;
  zum->scale1 = 2;
  BGB_CSheet* own = hs::fig::addSheet(zum, "2F");
  own->SetScale(1, 30);
  const int16_t work = binitZumInit(zum->zid);
  BGB_CZum* w = bgbZidToPtr(work);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->scaleDen, 200);
  EXPECT_EQ(w->scale1, 2);
  BGB_CZumSheet sheets(w);
  BGB_CSheet* first = sheets.GetSameNameSheet(zum->firstSheet->GetSheetName());
  BGB_CSheet* second = sheets.GetSameNameSheet("2F");
  ASSERT_TRUE(first && second);
  EXPECT_FALSE(first->flagA);
  EXPECT_TRUE(second->flagA && second->flagB);
  EXPECT_EQ(second->own2, 30);
  EXPECT_EQ(binitZumExit(work), 1);
}

}  // namespace
