// corekit: rounding of values to a number of decimals.
#include "lcalcround.h"
#include <cmath>

double lcalcRoundDouble(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  if (decimals < 0) decimals = 0;
  if (decimals > 15) decimals = 15;
  const double scale = std::pow(10.0, decimals);
  const double scaled = value * scale;
  // A value too large to carry decimals is whole already.
  if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0) return value;
  return std::round(scaled) / scale;
}
