// The duct-size spin of a size field (see ACC_SizeSpin.h).
#include "ACC_SizeSpin.h"

#include "codekit.h"
#include "framekit.h"

// Steps duct sizes and floor levels for spin fields, where a negative delta means up; a duct
// result outside 0 to 32767 leaves the value as it was, while floor levels have no such limit.
int accDuctSizeSpin(const ZGB_CShoki* shoki, int value, bool round, int delta) {
  if (!shoki) return value;
  const ZGB_CMarume& m = shoki->marume;
  // A value equal to a threshold already takes the next band's step, in both directions.
  const int step = round ? (value < m.roundThreshold1 ? m.roundStep1 : value < m.roundThreshold2 ? m.roundStep2 : m.roundStep3)
                         : (value < m.rectThreshold ? m.rectStepBelow : m.rectStepFrom);
  const int next = delta < 0 ? value + step : value - step;
  return next < 0 || next > 32767 ? value : next;
}

double accFloorLevelStep(const ZGB_CShoki* shoki) {
  return shoki && shoki->general.levelStepOn == 1 ? double(shoki->general.levelStep) : BGB_sCSys.levelStep;
}

double accFloorLevelSpin(const ZGB_CShoki* shoki, double value, int delta) {
  const double step = accFloorLevelStep(shoki);
  return delta < 0 ? value + step : value - step;
}
