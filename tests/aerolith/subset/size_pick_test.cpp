// The size slots a pick takes over from what it meets: none outside the bar's AT mode; in it all
// four for a member parameter that takes all slots, the current input's own for one that takes
// sizes over, none for one that takes none.
#include <gtest/gtest.h>

#include <cstring>

#include "ACC_Bsubset1.h"
#include "abz_bziparm.h"
#include "ventui.h"

namespace {

TEST(SizePickSwitches, InForceInTheATModeBySlot) {
  struct Case {
    const char* name;
    uint8_t atkb;
    int32_t allSlots;
    uint8_t takeOverMode;
    uint8_t input[4];
    int answer;
    uint8_t want[4];
  } cases[] = {
      {"KB mode: none whatever the parameter", 0, 1, 1, {1, 1, 1, 1}, 0, {0, 0, 0, 0}},
      {"all slots", 1, 1, 0, {0, 0, 0, 0}, 1, {1, 1, 1, 1}},
      {"the input's own", 1, 0, 1, {0, 1, 0, 0}, 1, {0, 1, 0, 0}},
      {"no take-over", 1, 0, 0, {1, 1, 0, 0}, 0, {0, 0, 0, 0}},
  };
  const uint8_t saved = AGB_sCSys.atkbMode;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AbzBziParm parm;
    parm.allSlots = c.allSlots;
    parm.takeOverMode = c.takeOverMode;
    std::memcpy(parm.takeOver, c.input, 4);
    AGB_sCSys.atkbMode = c.atkb;
    uint8_t out[4] = {9, 9, 9, 9};
    EXPECT_EQ(accGetSizePickSwitches(parm, out), c.answer);
    EXPECT_EQ(std::memcmp(out, c.want, 4), 0);
  }
  AGB_sCSys.atkbMode = saved;
}

}  // namespace
