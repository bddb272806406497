// The stacked layer attribute: each figure read puts its layer on the stack (only the last when
// not every layer is kept); a dead figure adds nothing.
#include <gtest/gtest.h>

#include "bbatr_layerbool.h"
#include "figstore_internal.h"
#include "figure_maker.h"
#include "win32/win32_internal.h"

namespace {

TEST(LayerStack, TheLayersOfTheFiguresReadAreStackedInOrder) {
  hs::resetAll();
  BGB_CZum* zum = hs::fig::currentDrawing();
  BGB_CSheet* sheet = zum->firstSheet;
  ASSERT_TRUE(sheet);
  B_FigNode* a = hs::test::makeFigure(sheet, 16);
  B_FigNode* b = hs::test::makeFigure(sheet, 16);
  B_FigNode* gone = hs::test::makeFigure(sheet, 16);
  ASSERT_TRUE(a && b && gone);
  hs::test::setLayer(a, 3);
  hs::test::setLayer(b, 7);
  ASSERT_TRUE(hs::test::removeFigure(gone));
  BBATR_CLayerBool all(true);
  EXPECT_EQ(all.GetStackNum(), 0);
  EXPECT_EQ(all.GetStack(0), 0);
  EXPECT_EQ(all.Get(a), 1);
  EXPECT_EQ(all.Get(b), 1);
  EXPECT_EQ(all.Get(gone), 0);
  EXPECT_EQ(all.Get(nullptr), 0);
  ASSERT_EQ(all.GetStackNum(), 2);
  EXPECT_EQ(all.GetStack(0), 3);
  EXPECT_EQ(all.GetStack(1), 7);
  EXPECT_EQ(all.GetStack(2), 0);
  BBATR_CLayerBool last(false);
  last.Get(a);
  last.Get(b);
  ASSERT_EQ(last.GetStackNum(), 1);
  EXPECT_EQ(last.GetStack(0), 7);
}

}  // namespace
