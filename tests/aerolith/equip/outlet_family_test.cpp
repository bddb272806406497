// The outlet-family rule of "xselect 503" on codes alone (figures that carry no outlet record):
// a reference in a family takes exactly the codes that start with that family, whatever their
// view digit and suffix; a reference in no family answers -1 (the codes must then be equal).
#include <gtest/gtest.h>

#include <string>

#include "ACD/ACMDXSEL.h"

namespace {

std::string viewless(std::string c) {
  c[1] = '?';
  return c;
}

TEST(XselOutletFamily, CodesDecideWithoutOutletRecords) {
  struct Case {
    const char* ref;
    const char* fig;
    int want;
  };
  const Case cases[] = {
      {"A0W11%DSNTANEM01_001", "A0W11%DSNTANEM01_003", 0},
      {"A0W11%DSNTANEM01_001", "A1W11%DSNTANEM01_002", 0},   // another view of the same family
      {"A0W11%DSNTANEM01_001", "A0W12%DSNTANEM02_001", 1},
      {"A0W11%DSNTANEM01_001", "A0W11%DSNTANEMB1_001", 1},   // the boxed form is another name
      {"A0W12%DSNTANEM02_004", "A0W12%DSNTANEM02_001", 0},
      {"A0W13%DSNTANEM03_001", "A0W13%DSNTANEM03_009", 0},
      {"A0W14%DSNTANEM04_001", "A0W13%DSNTANEM03_001", 1},
      {"A0W15%DSNTBLEZ0_S_1000", "A0W15%DSNTBLEZ0_K_4000", 0},
      {"A0W16%DSNTCRML0_1_1000", "A0W15%DSNTBLEZ0_S_1000", 1},
      {"A0W10%DSNTPK0000_001", "A0W10%DSNTPK0000_002", 0},
      {"A0W10%DSNTNOZL01_001", "A0W10%DSNTPK0000_001", 1},
      {"A0W10%BOX_BASE", "A0W10%BOX_BASE", -1},
      {"A0W17%RJSTV", "A0W17%RJSTV", -1},
      {"FAN-01", "FAN-01", -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(acmdXselOutletFamily(nullptr, nullptr, viewless(c.ref), viewless(c.fig)), c.want) << c.ref << " / " << c.fig;
}

}  // namespace
