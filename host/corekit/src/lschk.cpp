// corekit: number texts and rounding.
#include "lschk.h"

#include <cmath>

namespace {
const char* skipSign(const char* p) { return (*p == '+' || *p == '-') ? p + 1 : p; }
}  // namespace

int lschkDigit(const char* text) {
  if (!text) return 0;
  const char* p = skipSign(text);
  // A sign alone, or an empty text, is no number.
  if (!*p) return 0;
  for (; *p; ++p)
    if (*p < '0' || *p > '9') return 0;
  return 1;
}

// Takes an optional sign, digits and at most one point, with at least one digit on either side:
// "5." and "-.5" pass, while ".", "1e3" and a text with blanks do not.
int lschkFdigit(const char* text) {
  if (!text) return 0;
  const char* p = skipSign(text);
  int digits = 0, points = 0;
  for (; *p; ++p) {
    if (*p >= '0' && *p <= '9') {
      ++digits;
    } else if (*p == '.') {
      if (++points > 1) return 0;
    } else {
      return 0;
    }
  }
  return digits > 0 ? 1 : 0;
}

double lcalcRoundDouble(double value, int decimals) {
  const double f = std::pow(10.0, decimals);
  return std::round(value * f) / f;
}
