// The flange of a part at one of its axis points, over members the part engine made.
#include <gtest/gtest.h>

#include "part_drawing.h"
#include "zbzi.h"
#include "zfg_flngno.h"

namespace {

class FlangeNo : public PartDrawing {};

TEST_F(FlangeNo, EachFlangeIsFoundAtItsOwnAxisPoint) {
  for (const char* code : {"PIPEPSGP", "ZVLVGB10IS"}) {
    SCOPED_TRACE(code);
    B_FigNode* n = part(code, {0, 0, 0}, {2000, 0, 0}, 50, 50, 0);
    ASSERT_TRUE(n);
    Z_CBzi b(n, 1);
    ASSERT_GE(b.GetFlngCnt(), 2);
    for (int f = 0; f < b.GetFlngCnt(); ++f) EXPECT_EQ(zfigBziGetFlngNo(n, b.GetCtrNo(f)), f);
    // An axis point no flange stands at, a negative point, no figure.
    EXPECT_EQ(zfigBziGetFlngNo(n, 99), -1);
    EXPECT_EQ(zfigBziGetFlngNo(n, -1), -1);
  }
  EXPECT_EQ(zfigBziGetFlngNo(nullptr, 0), -1);
}

}  // namespace
