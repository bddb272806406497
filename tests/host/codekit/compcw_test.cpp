#include <gtest/gtest.h>

#include <cstring>

#include "codekit.h"
#include "zgb_compcw.h"

namespace {

// Each accessor at the edges of its table: inside the table the value is kept, outside it the
// write changes nothing and the read answers the default with flag 0.
TEST(CompColorWidth, AccessorsKeepTheirCellsAndIgnoreCellsOutsideTheTable) {
  struct Case {
    int row, range;
    bool inside;
  };
  const Case cases[] = {{0, 0, true}, {11, 6, true}, {11, 0, true}, {0, 6, true},
                        {-1, 0, false}, {12, 0, false}, {0, -1, false}, {0, 7, false}};
  for (const Case& c : cases) {
    ZGB_CCompColorWidth s;
    s.SetColor(c.row, 9);
    s.SetColorFlag(c.row, 1);
    s.SetWidth(c.row, c.range, 35);
    s.SetWidthFlag(c.row, c.range, 5);   // any non-zero flag is kept as 1
    const bool rowInside = c.row >= 0 && c.row < 12;
    EXPECT_EQ(s.GetColor(c.row), rowInside ? 9u : ZGB_COMP_DEFAULT_COLOR) << c.row;
    EXPECT_EQ(s.GetColorFlag(c.row), rowInside ? 1 : 0) << c.row;
    EXPECT_EQ(s.GetWidth(c.row, c.range), c.inside ? 35 : ZGB_COMP_NORMAL_WIDTH) << c.row << "," << c.range;
    EXPECT_EQ(s.GetWidthFlag(c.row, c.range), c.inside ? 1 : 0) << c.row << "," << c.range;
    // Nothing outside the cell changed: the other cells are still unset.
    int set = 0;
    for (int r = 0; r < 12; ++r)
      for (int k = 0; k < 7; ++k) set += s.GetWidthFlag(r, k);
    EXPECT_EQ(set, c.inside ? 1 : 0);
  }
}

TEST(CompColorWidth, LivesInTheInitialSettingsAtItsOffsetAndStartsUnset) {
  ZGB_CShoki shoki;
  shoki.SetDefaults();
  const uint8_t* head = reinterpret_cast<const uint8_t*>(&shoki) + 31440;
  EXPECT_EQ(static_cast<const void*>(head), static_cast<const void*>(&shoki.compColorWidth));
  for (int r = 0; r < 12; ++r) EXPECT_EQ(shoki.compColorWidth.GetColorFlag(r), 0);
  shoki.compColorWidth.SetSameColor(7);
  EXPECT_EQ(head[312], 1);
  EXPECT_EQ(shoki.compColorWidth.GetLayerData(3, nullptr, 100), 103);
  EXPECT_EQ(shoki.compColorWidth.GetLayerData(12, nullptr, 100), 0);
}

}  // namespace
