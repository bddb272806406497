// The exported water-pipe formulas against numbers worked by hand, and the two size picks over
// the default pipe table.
#include <gtest/gtest.h>

#include "Acl_Haze.h"
#include "acd_dm90.h"
#include "host_test.h"

namespace {

class PipeFormulas : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    table.Create(10, 10);
    for (const ACD_DMasPipeRow& r : acdDMasPipeTable) table.Add(MizuYobikeiNaikei{r.size, 0, r.inner});
  }
  B_CAEAR<MizuYobikeiNaikei> table;
};

TEST_F(PipeFormulas, ContinuityRoundTrip) {
  EXPECT_NEAR(aclQuantPerUnitGetQuant(100, 2), 942.48, 0.01);
  EXPECT_NEAR(aclQuantPerUnitGetKei(942.48, 2), 100.0, 0.01);
  EXPECT_NEAR(aclQuantPerUnitGetVer(942.48, 100), 2.0, 0.0001);
}

TEST_F(PipeFormulas, HazenWilliamsFormsAgreeForOnePipe) {
  // Ch 110, D 100 mm, V 1.5 m/s, Q 706.86 L/min.
  struct Case {
    const char* what;
    int (*fn)(double, double, double, double*);
    double a, b, c, expected, tolerance;
  };
  const Case cases[] = {
      {"slope from flow and diameter", aclHazenWillamsGetSlpoe1, 706.86, 110, 100, 35.74, 0.01},
      {"slope from velocity and diameter", aclHazenWillamsGetSlpoe2, 1.5, 110, 100, 35.74, 0.01},
      {"slope from flow and velocity", aclHazenWillamsGetSlpoe3, 706.86, 110, 1.5, 35.74, 0.01},
      {"diameter", aclHazenWillamsGetKei, 706.86, 110, 35.74, 99.77, 0.01},
      {"flow", aclHazenWillamsGetQuant, 35.74, 100, 110, 712.4, 0.1},
      {"velocity from slope", aclHazenWillamsGetVer, 110, 100, 35.74, 1.513, 0.001},
      {"velocity from flow", aclHazenWillamsAppGetVer, 110, 100, 706.86, 1.513, 0.001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double out = -1;
    EXPECT_EQ(c.fn(c.a, c.b, c.c, &out), 1);
    EXPECT_NEAR(out, c.expected, c.tolerance);
  }
}

TEST_F(PipeFormulas, WestonFormsAgreeForOnePipe) {
  double s1 = 0, s2 = 0, s3 = 0, q = 0;
  EXPECT_EQ(aclWestonGetSlope1(100, 1.5, &s1), 1);
  EXPECT_NEAR(s1, 20.56, 0.01);
  EXPECT_EQ(aclWestonGetSlope2(100, 706.86, &s2), 1);
  EXPECT_EQ(aclWestonGetSlope3(1.5, 706.86, &s3), 1);
  EXPECT_NEAR(s2, 20.56, 0.01);
  EXPECT_NEAR(s3, 20.56, 0.01);
  // The flow back from the velocity and that slope.
  EXPECT_EQ(aclWestonGetQuant(1.5, 20.56, &q), 1);
  EXPECT_NEAR(q, 706.86, 1.0);
}

const MizuKansizeSeigenV kDefaultLimits[4] = {{20, 0, 1.0}, {50, 0, 2.0}, {125, 0, 3.5}, {0, 0, 0.0}};

TEST_F(PipeFormulas, SizePicksTable) {
  // Worked by hand on the default table at 200 L/min: 20 A (21.6 mm) runs at 9.1 m/s, 40 A at
  // 2.45, 50 A (52.9 mm) at 1.52 within its 2.0 limit; its Hazen slope (Ch 110) is 76.8 mm/m,
  // 65 A's 22.8. At 2000 L/min 80 A runs at 6.5 m/s with a slope of 696, 100 A at 3.8 with 190.
  const MizuKansizeSeigenV limitOffAt50[4] = {{20, 0, 1.0}, {50, 0, 0.0}, {80, 0, 0.1}, {0, 0, 0.0}};
  const MizuKansizeSeigenV offFrom15[4] = {{15, 0, 0.0}, {50, 0, 2.0}, {0, 0, 0.0}, {0, 0, 0.0}};
  // All four rows in use, none ending the table: from 100 A on the last row applies. At 2000
  // L/min 100 A (3.83 m/s) is within its 4.0; under the third row's 2.5 the pick would be 125 A
  // (130.8 mm, 2.48 m/s).
  const MizuKansizeSeigenV fourRows[4] = {{20, 0, 1.0}, {50, 0, 2.0}, {80, 0, 2.5}, {100, 0, 4.0}};
  struct Case {
    const char* what;
    double q, maxSlope;
    const MizuKansizeSeigenV* limits;
    int result;
    double size;
  };
  const Case cases[] = {
      {"velocity alone: below 20 A never, 50 A is the first within its limit", 200, 0, kDefaultLimits, 1, 50},
      {"velocity and slope", 200, 40, kDefaultLimits, 1, 65},
      {"slope alone", 200, 40, nullptr, 1, 65},
      {"a zero limit switches the velocity test off for every larger size", 2000, 200, limitOffAt50, 1, 100},
      {"no velocity limit left and no slope test: no pick", 200, 0, offFrom15, 0, 0},
      {"the slope decides where the velocity limit is zero", 200, 40, offFrom15, 1, 65},
      {"nothing fits", 1e9, 1, kDefaultLimits, 0, 0},
      {"no row stops the walk: the last row applies from its own size", 2000, 0, fourRows, 1, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double out = -7;
    EXPECT_EQ(aclCalcSizeHazen(c.q, 110, c.maxSlope, &table, c.limits, &out), c.result);
    EXPECT_EQ(out, c.size);
  }
}

TEST_F(PipeFormulas, BothTestsOffLeavesTheOutputAlone) {
  double out = -7;
  EXPECT_EQ(aclCalcSizeHazen(200, 110, 0, &table, nullptr, &out), 0);
  EXPECT_EQ(aclCalcSizeWeston(200, 110, 0, &table, nullptr, &out), 0);
  EXPECT_EQ(out, -7);
}

TEST_F(PipeFormulas, LimitsAreInclusive) {
  B_CAEAR<MizuYobikeiNaikei> one(10, 10);
  one.Add(MizuYobikeiNaikei{50, 0, 52.9});
  const double v = aclQuantPerUnitGetVer(200, 52.9);
  const MizuKansizeSeigenV exact[4] = {{50, 0, v}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
  double out = 0;
  EXPECT_EQ(aclCalcSizeHazen(200, 110, 0, &one, exact, &out), 1);
  EXPECT_EQ(out, 50);
  double slope = 0;
  aclHazenWillamsGetSlpoe2(v, 110, 52.9, &slope);
  out = 0;
  EXPECT_EQ(aclCalcSizeHazen(200, 110, slope, &one, nullptr, &out), 1);
  EXPECT_EQ(out, 50);
}

TEST_F(PipeFormulas, WestonPickIgnoresTheCoefficient) {
  // The Weston slope of 50 A at 200 L/min (1.52 m/s) is 48.9 mm/m, of 65 A (0.92 m/s) 14.7.
  for (double ch : {0.0, 110.0, 999.0}) {
    double out = 0;
    EXPECT_EQ(aclCalcSizeWeston(200, ch, 40, &table, nullptr, &out), 1);
    EXPECT_EQ(out, 65) << ch;
  }
}

}  // namespace
