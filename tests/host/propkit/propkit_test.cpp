// The drawing's scale data set through the attribute library.
#include <gtest/gtest.h>
#include <cmath>
#include "figstore.h"
#include "propkit.h"
#include "win32/win32.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"

namespace {

TEST(PropScale, DrawingTakesTheNewScale) {
  BGB_CZum* zum = hs::fig::currentDrawing();
  ASSERT_NE(zum, nullptr);
  EXPECT_EQ(bgnlChangeZumScaleData(zum, 100, 0, 0), 1);
  EXPECT_EQ(zum->scaleDen, 100);
  for (double bad : {0.0, -50.0, double(NAN), double(INFINITY)}) EXPECT_EQ(bgnlChangeZumScaleData(zum, bad, 0, 0), 0);
  EXPECT_EQ(zum->scaleDen, 100);
  EXPECT_EQ(bgnlChangeZumScaleData(nullptr, 100, 0, 0), 0);
  hs::resetAll();
}

}  // namespace
