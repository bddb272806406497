#include <gtest/gtest.h>

#include <cstring>

#include "ventui.h"
#include "win32/win32.h"

namespace {

TEST(CurrentValues, DefaultsOpenOnARectangularDuct) {
  hs::resetAll();
  EXPECT_EQ(AGB_sCSys.block.kind, AGB_KIND_RECT_DUCT);
  EXPECT_EQ(AGB_sCSys.block.wh[0][0], 400);
  EXPECT_EQ(AGB_sCSys.block.wh[0][1], 300);
  EXPECT_GT(AGB_sCSys.block.diameter[0], 0);
  EXPECT_GT(AGB_sCSys.block.pipe[0], 0);
  // The refrigerant lists are ascending and the indexes point at the current sizes.
  ASSERT_GT(AGB_sCSys.gasList.GetSize(), 1u);
  for (uint32_t i = 1; i < AGB_sCSys.gasList.GetSize(); ++i) {
    EXPECT_LT(AGB_sCSys.gasList[i - 1], AGB_sCSys.gasList[i]);
  }
  EXPECT_DOUBLE_EQ(AGB_sCSys.gasList[AGB_sCSys.gasIndex], AGB_sCSys.block.gas[0]);
  EXPECT_DOUBLE_EQ(AGB_sCSys.liquidList[AGB_sCSys.liquidIndex], AGB_sCSys.block.liquid[0]);
  EXPECT_GE(AGB_sCSys.block.gas[0], AGB_sCSys.block.liquid[0]);
}

TEST(CurrentValues, BlockFieldsSitAtTheirBytesAndResetRestoresThem) {
  hs::resetAll();
  AGB_sCSys.SetYoto(AGB_KIND_ROUND_DUCT, 7);
  AGB_sCSys.SetAllLevels(1234.5);
  const uint8_t* raw = reinterpret_cast<const uint8_t*>(&AGB_sCSys);
  int16_t usage;
  std::memcpy(&usage, raw + 72 + 2 + 2 * 3, 2);
  EXPECT_EQ(usage, 7);
  double fl;
  std::memcpy(&fl, raw + 376, 8);
  EXPECT_DOUBLE_EQ(fl, 1234.5);
  std::memcpy(&fl, raw + 72 + 304 + 19 * 8, 8);
  EXPECT_DOUBLE_EQ(fl, 1234.5);
  AGB_sCSys.gasList.RemoveAll();
  AGB_sCSys.SetSekkeiMode(1);
  hs::resetAll();
  EXPECT_EQ(AGB_sCSys.GetYoto(AGB_KIND_ROUND_DUCT), 0);
  EXPECT_EQ(AGB_sCSys.GetSekkeiMode(), 0);
  EXPECT_GT(AGB_sCSys.gasList.GetSize(), 0u);
}

}  // namespace
