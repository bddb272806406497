// The steps of the size and level spins: a duct size by the drawing's rounding settings on either
// side of their thresholds, a level by the settings' pitch when it is switched on, else by the
// host's level step.
#include <gtest/gtest.h>

#include <memory>

#include "ACC_SizeSpin.h"
#include "codekit.h"
#include "framekit.h"

namespace {

TEST(SizeSpin, DuctSizesStepAtTheThresholds) {
  auto sh = std::make_unique<ZGB_CShoki>();
  sh->SetDefaults();   // rectangular 50 below 1000, 100 from 1000; round 25, 50 from 300, 100 from 600
  struct Case {
    int value;
    bool round;
    int delta;
    int next;
  } cases[] = {
      {950, false, -1, 1000}, {1000, false, -1, 1100}, {1000, false, 1, 900}, {999, false, 1, 949},
      {275, true, -1, 300},   {300, true, -1, 350},    {599, true, -1, 649},  {600, true, 1, 500},
      {20, false, 1, 20},     {32767, true, -1, 32767},
  };
  for (const Case& c : cases)
    EXPECT_EQ(accDuctSizeSpin(sh.get(), c.value, c.round, c.delta), c.next) << c.value << " " << c.round;
  EXPECT_EQ(accDuctSizeSpin(nullptr, 400, false, -1), 400);
}

TEST(SizeSpin, LevelStepsByThePitchOrTheHostStep) {
  auto sh = std::make_unique<ZGB_CShoki>();
  sh->SetDefaults();
  sh->general.levelStep = 250;
  const double hostStep = BGB_sCSys.levelStep;
  BGB_sCSys.levelStep = 10;
  sh->general.levelStepOn = 1;
  EXPECT_DOUBLE_EQ(accFloorLevelSpin(sh.get(), 2650, -1), 2900);
  EXPECT_DOUBLE_EQ(accFloorLevelSpin(sh.get(), 100, 1), -150);
  sh->general.levelStepOn = 0;
  EXPECT_DOUBLE_EQ(accFloorLevelSpin(sh.get(), 2650, -1), 2660);
  EXPECT_DOUBLE_EQ(accFloorLevelSpin(nullptr, 2650, 1), 2640);
  BGB_sCSys.levelStep = hostStep;
}

}  // namespace
