// The balance rule of branch fittings at the tolerance's threshold, and the whole-drawing check's
// refusal of a tolerance that is not above 0.
#include <gtest/gtest.h>
#include <vector>
#include "ACD_FlowCheck.h"

namespace {

TEST(FlowBalance, TheLargestFlowIsTestedAgainstTheSumOfTheOthers) {
  struct Case {
    std::vector<double> flows;
    bool unbalanced;
  };
  const Case cases[] = {
      {{100, 60, 40}, false},        // exact balance
      {{100, 60, 30}, false},        // 10 percent: equal to the tolerance passes
      {{100, 60, 29}, true},         // 11 percent
      {{60, 100, 29}, true},         // the largest flow need not stand at the first port
      {{0, -1, -1}, false},          // a largest flow of 0 is never in error
      {{100, -1, 95}, false},        // unset ports count neither in the largest nor in the sum
      {{100, -1, -1}, true},         // one flow alone misses by 100 percent
      {{100, 80, 40}, true},         // more than the largest flow: the difference counts both ways
      {{}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.flows));
    EXPECT_EQ(acmdFlowIsUnbalanced(c.flows, 10.0), c.unbalanced);
  }
}

TEST(FlowBalance, TheDrawingCheckRefusesAToleranceNotAboveZero) {
  EXPECT_EQ(acmdFlowCreateBokiFigAndCheckFlow(nullptr, 1, 0.0), 0);
  EXPECT_EQ(acmdFlowCreateBokiFigAndCheckFlow(nullptr, 1, -5.0), 0);
  EXPECT_EQ(acmdFlowCreateBokiFigAndCheckFlow(nullptr, 0, 0.0), 1);
}

}  // namespace
