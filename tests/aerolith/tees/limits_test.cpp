// Fitting size limits found by trial creation on a real drawing: every set's creator settles on
// the sizes the part tables make its fitting in.
#include "tee_fixture.h"

namespace {

class Limits : public TeeDrawing {
 protected:
  int16_t upper[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  int16_t lower[9] = {-1, -2, -3, -4, -5, -6, -7, -8, -9};
};

struct Range {
  int16_t lo, hi;
};

// The nine sets of the usage's family (welded "JTSP", long forms; or drain "JDRN", whose screwed
// joints stop at 150): elbows, tees, the cross, socket and screwed joint of the family, then the
// screwed family's tee and joint.
TEST_F(Limits, EveryTeeSideSetIsProbedByItsCreator) {
  struct Case {
    const char* family;
    Range sets[9];
  };
  const Case cases[] = {
      {"JTSP", {{50, 600}, {50, 600}, {50, 300}, {50, 300}, {50, 300}, {20, 600}, {20, 600}, {8, 150}, {8, 150}}},
      {"JDRN", {{20, 300}, {20, 300}, {20, 300}, {20, 300}, {20, 300}, {20, 300}, {20, 150}, {8, 150}, {8, 150}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family);
    setFamily(0, c.family);
    shoki->general.drainElbow = 0;
    shoki->general.drainBranch = 0;
    ASSERT_EQ(acmdRouteFillFittingLimits(upper, lower, &ctx), 1);
    for (int k = 0; k < 9; ++k) {
      EXPECT_EQ(lower[k], c.sets[k].lo) << "set " << k + 1;
      EXPECT_EQ(upper[k], c.sets[k].hi) << "set " << k + 1;
    }
  }
  EXPECT_EQ(figureCount(), 0u);   // trials make nothing
}

// A refill probes one set; the other eight keep their start values, and a set outside 1 to 9
// leaves all nine at them.
TEST_F(Limits, ARefillProbesOneSetAndResetsTheOthers) {
  struct Case {
    int (*refill)(int16_t*, int16_t*, tagACD_RootContext*, uint8_t, int);
    uint8_t set;
    Range want;
  };
  setFamily(0, "JTSP");
  const Case cases[] = {{acmdRouteRefillTeeLimits, 5, {50, 300}},   {acmdRouteRefillTeeLimits, 8, {8, 150}},
                        {acmdRouteRefillElbowLimits, 1, {50, 600}}, {acmdRouteRefillElbowLimits, 9, {8, 150}},
                        {acmdRouteRefillTeeLimits, 0, {0, 0}},      {acmdRouteRefillElbowLimits, 10, {0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.set));
    ASSERT_EQ(c.refill(upper, lower, &ctx, c.set, 0), 1);
    for (int k = 0; k < 9; ++k) {
      const bool probed = k == c.set - 1;
      EXPECT_EQ(upper[k], probed ? c.want.hi : ACD_LIMIT_UPPER_START) << k;
      EXPECT_EQ(lower[k], probed ? c.want.lo : ACD_LIMIT_LOWER_START) << k;
    }
  }
}

// A duct setting leaves the tables as the caller had them; without a current sheet the answer
// is 0.
TEST_F(Limits, DuctClassesAndNoSheetLeaveTheTables) {
  const int16_t up0[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9}, lo0[9] = {-1, -2, -3, -4, -5, -6, -7, -8, -9};
  for (uint8_t kind : {1, 2}) {
    AGB_sCSys.block.kind = kind;
    EXPECT_EQ(acmdRouteFillFittingLimits(upper, lower, &ctx), 1);
    EXPECT_EQ(acmdRouteRefillTeeLimits(upper, lower, &ctx, 3, 0), 1);
    EXPECT_EQ(acmdRouteRefillElbowLimits(upper, lower, &ctx, 3, 0), 1);
    EXPECT_EQ(std::memcmp(upper, up0, sizeof upper), 0);
    EXPECT_EQ(std::memcmp(lower, lo0, sizeof lower), 0);
  }
  AGB_sCSys.block.kind = 0;
  BGB_sCSys.curZid = -1;
  EXPECT_EQ(acmdRouteFillFittingLimits(upper, lower, &ctx), 0);
  EXPECT_EQ(acmdRouteRefillTeeLimits(upper, lower, &ctx, 1, 0), 0);
  EXPECT_EQ(std::memcmp(upper, up0, sizeof upper), 0);
}

}  // namespace
