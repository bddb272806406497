// A layer of one drawing resolved for another by its application number and name: found there,
// made there when asked, or the drawing's layer 0.
#include <gtest/gtest.h>

#include "bgb_layername.h"
#include "bgbl_iflayer.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"

namespace {

TEST(IfLayerResolve, TheSameNameInTheOtherDrawing) {
  hs::resetAll();
  BGB_CZum* a = hs::fig::currentDrawing();
  BGB_CZum* b = hs::fig::addDrawing();
  ASSERT_NE(a, b);
  // numbered differently in the two drawings
  bgbLayerAdd(a, 5, "ダミー");
  const int32_t inA = bgbLayerAdd(a, 5, "アイソメ");
  const BGB_CIfLayer layer(a, inA);
  // its own drawing: the layer itself
  EXPECT_EQ(bgblGetIfLayer(layer, a, 1).GetNumber(), inA);
  // the other drawing has none: 0 unless made
  EXPECT_EQ(bgblGetIfLayer(layer, b, 0).GetNumber(), 0);
  const BGB_CIfLayer made = bgblGetIfLayer(layer, b, 1);
  EXPECT_EQ(made.GetZum(), b);
  EXPECT_EQ(made.GetNumber(), bgbLayerFind(b, 5, "アイソメ"));
  EXPECT_NE(made.GetNumber(), 0);
  // found the next time, not made twice
  EXPECT_EQ(bgblGetIfLayer(layer, b, 1).GetNumber(), made.GetNumber());
  // a layer its drawing does not have names nothing
  EXPECT_EQ(bgblGetIfLayer(BGB_CIfLayer(a, 999), b, 1).GetNumber(), 0);
}

}  // namespace
