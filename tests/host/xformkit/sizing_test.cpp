// The friction routines of ducts and pipes against values worked by hand (Darcy-Weisbach with the
// Colebrook friction factor; the Swamee-Jain value of the factor agrees within a per cent), and
// the size searches' rules.
#include <gtest/gtest.h>

#include "xformkit.h"

namespace {

constexpr double kG = 9.80665;

TEST(XformkitSizing, FrictionOfEveryKind) {
  // Air: roughness 0.18 mm, viscosity 15.18e-6 m2/s, density 1.2 kg/m3, 1000 m3/h.
  //   round D 250: v = 0.27778 / 0.049087 = 5.659 m/s, Re 93,200, lambda 0.0215, R = 0.168 mmAq/m;
  //   rectangle 400 x 250: equivalent diameter 343.3 mm (1.30 (ab)^0.625 / (a+b)^0.25),
  //   v = 0.27778 / 0.1 = 2.778 m/s, R that of the 343.3 mm round duct: 0.0347 mmAq/m.
  // Water 200 L/min in 52.9 mm, roughness 0.3 mm, 1e-6 m2/s, 998.2 kg/m3: v 1.517 m/s,
  //   Re 80,200, lambda 0.0329, 714 Pa/m = 72.8 mmAq/m.
  // Steam 50 kg/h at 1.0 kgf/cm2 gauge in 27.6 mm, 0.045 mm, 0.598 kg/m3 and 0.2e-4 m2/s at
  //   atmospheric pressure: density 1.177, v 19.73 m/s, Re 53,600, lambda 0.0257, 213 Pa/m =
  //   0.217 kgf/cm2 per 100 m.
  struct Case {
    const char* kind;
    double r, v;
    double expectedR, expectedV;
  };
  std::vector<Case> cases;
  double r = 0, v = 0, rho = 0;
  ASSERT_EQ(zgeoMaruductav(1000, 0.18, 15.18e-6, kG, 1.2, 250, &r, &v), 0);
  cases.push_back({"round duct", r, v, 0.168, 5.659});
  ASSERT_EQ(zgeoKakuductav(1000, 0.18, 15.18e-6, kG, 1.2, 400, 250, &r, &v), 0);
  cases.push_back({"rectangular duct", r, v, 0.0347, 2.778});
  ASSERT_EQ(zgeoHaikanav(200, 0.3, 1e-6, kG, 998.2, 52.9, &r, &v), 0);
  cases.push_back({"water pipe", r, v, 72.8, 1.517});
  ASSERT_EQ(zgeoJyoukiav(0.045, 0.2e-4, kG, 0.598, 50, 1.0, 27.6, &r, &rho, &v), 0);
  cases.push_back({"steam pipe", r, v, 0.217, 19.73});
  EXPECT_NEAR(rho, 1.177, 0.002);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_NEAR(c.r, c.expectedR, c.expectedR * 0.02);
    EXPECT_NEAR(c.v, c.expectedV, c.expectedV * 0.002);
  }
}

TEST(XformkitSizing, BadInputsFail) {
  double r = 0, v = 0, rho = 0;
  EXPECT_NE(zgeoMaruductav(0, 0.18, 15.18e-6, kG, 1.2, 250, &r, &v), 0);
  EXPECT_NE(zgeoMaruductav(1000, 0.18, 15.18e-6, kG, 1.2, 0, &r, &v), 0);
  EXPECT_NE(zgeoKakuductav(1000, 0.18, 15.18e-6, kG, 1.2, 400, 0, &r, &v), 0);
  EXPECT_NE(zgeoHaikanav(200, 0.3, 0, kG, 998.2, 52.9, &r, &v), 0);
  EXPECT_NE(zgeoJyoukiav(0.045, 0.2e-4, kG, 0.598, 50, -1, 27.6, &r, &rho, &v), 0);
}

TEST(XformkitSizing, SearchesGiveTheSmallestSizeWithinTheLimits) {
  // Round: D 275 loses 0.105 mmAq/m at 1000 m3/h, so 0.1 needs more than 275; 280 keeps within.
  int d = 0;
  const MaruDuctSize fine[3] = {{100, 349, 1}, {350, 1099, 1}, {1100, 9999, 1}};
  ASSERT_EQ(zgeoMaruductsize(1000, 0.18, 15.18e-6, kG, 1.2, 10, 0.1, fine, 3, &d), 0);
  EXPECT_GT(d, 275);
  EXPECT_LT(d, 285);
  double r = 0, v = 0;
  zgeoMaruductav(1000, 0.18, 15.18e-6, kG, 1.2, d, &r, &v);
  EXPECT_LE(r, 0.1);
  zgeoMaruductav(1000, 0.18, 15.18e-6, kG, 1.2, d - 1, &r, &v);
  EXPECT_GT(r, 0.1);
  // No limit at all: the first size of the grid.
  double w = 0;
  ASSERT_EQ(zgeoKakuductsize(1000, 0.18, 15.18e-6, kG, 1.2, 0, 0, 300, 150, 50, &w), 0);
  EXPECT_EQ(w, 150);
  // The velocity limit alone: 10 m/s at 3600 m3/h (1 m3/s) over H 250 needs W of 400.
  ASSERT_EQ(zgeoKakuductsize(3600, 0.18, 15.18e-6, kG, 1.2, 10, 0, 250, 150, 50, &w), 0);
  EXPECT_EQ(w, 400);
  // Nothing on the grid is large enough.
  EXPECT_NE(zgeoKakuductsize(1e9, 0.18, 15.18e-6, kG, 1.2, 1, 0, 150, 150, 50, &w), 0);

  // Water: 200 L/min with 40 mmAq/m and the default velocity rows: 50 A loses 72.8, 65 A 19.8.
  const MizuYobikeiNaikei table[] = {{15, 0, 16.1}, {20, 0, 21.6}, {50, 0, 52.9}, {65, 0, 67.9}, {80, 0, 80.7}};
  const MizuKansizeSeigenV limits[4] = {{20, 0, 1.0}, {50, 0, 2.0}, {125, 0, 3.5}, {0, 0, 0}};
  int size = 0;
  ASSERT_EQ(zgeoHaikansize(200, 0.3, 1e-6, kG, 998.2, 40, table, 5, limits, &size), 0);
  EXPECT_EQ(size, 65);
  // The velocity rows alone: 50 A at 1.52 m/s within its 2.0.
  ASSERT_EQ(zgeoHaikansize(200, 0.3, 1e-6, kG, 998.2, 0, table, 5, limits, &size), 0);
  EXPECT_EQ(size, 50);
  // Without any test the first row, also below the first velocity row.
  ASSERT_EQ(zgeoHaikansize(200, 0.3, 1e-6, kG, 998.2, 0, table, 5, nullptr, &size), 0);
  EXPECT_EQ(size, 15);

  // Steam 50 kg/h at 1.0 kgf/cm2: 25 A loses 0.217, 32 A 0.060 at 11.8 m/s, 40 A runs at 8.68 m/s.
  const MizuYobikeiNaikei steam[] = {{25, 0, 27.6}, {32, 0, 35.7}, {40, 0, 41.6}};
  JyoukiKansizeSeigenV rows[15] = {};
  rows[0] = {25, 0, {40.0, 7.5, 10.3}};
  rows[1] = {32, 0, {40.0, 8.7, 12.2}};
  rows[2] = {40, 0, {40.0, 8.7, 13.5}};
  ASSERT_EQ(zgeoJyoukisize(0, 0.045, 0.2e-4, kG, 0.598, 0.1, steam, 3, rows, 50, 1.0, &size), 0);
  EXPECT_EQ(size, 32);
  ASSERT_EQ(zgeoJyoukisize(1, 0.045, 0.2e-4, kG, 0.598, 0.1, steam, 3, rows, 50, 1.0, &size), 0);
  EXPECT_EQ(size, 40);
  EXPECT_NE(zgeoJyoukisize(3, 0.045, 0.2e-4, kG, 0.598, 0.1, steam, 3, rows, 50, 1.0, &size), 0);
}

}  // namespace
