// The handle length of a damper by its code and the sheet's scale.
#include <gtest/gtest.h>

#include <cstring>

#include "acd_damper.h"

namespace {

TEST(DamperHandle, LengthByCodeAndScale) {
  double table[ACD_DAMPER_HANDLE_VALUES];
  for (int i = 0; i < ACD_DAMPER_HANDLE_VALUES; ++i) table[i] = 100 + i;
  struct Case {
    const char* code;
    double scale;
    int16_t kind;
    double length;
  } cases[] = {
      {"DDCTDMP0CD", 100, 1135, (100 + 28) / 1.125},   // class 1, row 9, ratio 112.5 / 100
      {"DSPIDMP0CD", 200, 1511, (100 + 68) / 0.6},     // class 2, the last round value, ratio 120 / 200
      {"DDCTDMP0VD", 30, 1140, (100 + 0) / 2.0},       // class 0, ratio 1, halved
      {"DDCTDMP0VD", 70, 1140, (100 + 1) / 2.0},       // 70 is class 1
      {"DDCTDMP0VD", 150, 1140, (100 + 2) / 2.0},      // 150 is class 2
      {"DDCTDMPSEM", 100, 1151, (100 + 34) / (220.00000000000003 / 100)},
      {"DSPIDMPPFD", 50, 1523, (100 + 39 + 18) / (150.0 / 50)},   // round row 6
      {"DDCTDMP0CDX", 100, 0, (100 + 1) / 2.0},        // a longer code is no damper: row 0
      {"DDCTD01STT", 100, 0, (100 + 1) / 2.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(acmdDamperKindOfCode(c.code), c.kind) << c.code;
    EXPECT_DOUBLE_EQ(acmdDamperHandleLength(table, c.code, c.scale), c.length) << c.code << " " << c.scale;
  }
  int shape = 0;
  EXPECT_EQ(acmdDamperHandleIndex("DSPIDMPSFD", &shape), 7);
  EXPECT_EQ(shape, 2);
  EXPECT_EQ(acmdDamperHandleIndex("DDCTDMPSED", nullptr), 10);
}

}  // namespace
