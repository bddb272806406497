// The refrigerant take-out length of a drawing's display-scale bands: a new drawing holds 4 mm on
// paper in every band; a scale takes the band it falls in (the last beyond the bands), and a band
// that holds no usable length gives the default.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "codekit.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"

namespace {

ZGB_CShoki* newSettings() {
  hs::resetAll();
  return ZGB_sCSys.GetShoki(hs::fig::currentDrawing());
}

TEST(TakeOutLength, ANewDrawingHoldsFourMillimetresInEveryBand) {
  ZGB_CShoki* s = newSettings();
  ASSERT_NE(s, nullptr);
  for (double den : {1.0, 20.0, 50.0, 75.0, 100.0, 500.0, 1000.0}) EXPECT_EQ(s->GetTakeOutLength(den), 4.0) << den;
}

TEST(TakeOutLength, AScaleTakesTheBandItFallsIn) {
  ZGB_CShoki* s = newSettings();
  ASSERT_NE(s, nullptr);
  // The bands of a new drawing: 1:20, 1:30, 1:50, 1:100, 1:200, 1:300, 1:500.
  for (int k = 0; k < 7; ++k) s->scaleRows[k].takeOutLength = 10.0 + k;
  const struct {
    double den;
    double length;
  } cases[] = {{20, 10}, {21, 11}, {50, 12}, {51, 13}, {100, 13}, {500, 16}, {501, 16}, {100000, 16}};
  for (const auto& c : cases) EXPECT_EQ(s->GetTakeOutLength(c.den), c.length) << c.den;
}

TEST(TakeOutLength, ABandWithoutAUsableLengthGivesTheDefault) {
  ZGB_CShoki* s = newSettings();
  ASSERT_NE(s, nullptr);
  const struct {
    double stored;
    double read;
  } cases[] = {{0, 4},    {-2, 4},     {1000, 1000}, {1000.5, 4}, {0.5, 0.5},
               {std::numeric_limits<double>::quiet_NaN(), 4}, {std::numeric_limits<double>::infinity(), 4}};
  for (const auto& c : cases) {
    s->scaleRows[2].takeOutLength = c.stored;
    EXPECT_EQ(s->GetTakeOutLength(50), c.read) << c.stored;
  }
}

// The length is a field of the settings block, so a drawing saved and opened again keeps it.
TEST(TakeOutLength, LiesInTheBandRecordAtItsOffset) {
  ZGB_CShoki* s = newSettings();
  ASSERT_NE(s, nullptr);
  const auto* bytes = reinterpret_cast<const uint8_t*>(s);
  double l = 0;
  std::memcpy(&l, bytes + ZGB_OFS_SCALE_ROWS + 3 * ZGB_SCALE_ROW_SIZE + 136, sizeof l);
  EXPECT_EQ(l, 4.0);
}

}  // namespace
