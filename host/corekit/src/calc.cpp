// corekit: trigonometry in degrees and hexadecimal texts. The geometry library's angle helpers
// (lfigNormlzAng, lfigCos, lfigSin) are these, so every layer above turns angles the same way.
#include <cmath>
#include "corekit.h"
#include "corekit_internal.h"

namespace hs::core {
double normalisedDegrees(double d) {
  if (!std::isfinite(d)) return 0.0;
  double r = std::fmod(d, 360.0);
  if (r < 0) r += 360.0;
  if (r >= 360.0) r = 0.0;
  return r;
}
}  // namespace hs::core

namespace {
constexpr double kPi = 3.14159265358979323846;
double rad(double deg) { return deg * kPi / 180.0; }

// Exact values at the quarter turns, so that a right angle gives exactly 0 and not 6e-17.
bool quarter(double d, int& q) {
  double n = hs::core::normalisedDegrees(d) / 90.0;
  double r = std::round(n);
  if (std::fabs(n - r) > 1e-12) return false;
  q = static_cast<int>(r) % 4;
  return true;
}
}  // namespace

double lcalcCos(double d) {
  static const double kCos[4] = {1, 0, -1, 0};
  int q;
  return quarter(d, q) ? kCos[q] : std::cos(rad(d));
}

double lcalcSin(double d) {
  static const double kSin[4] = {0, 1, 0, -1};
  int q;
  return quarter(d, q) ? kSin[q] : std::sin(rad(d));
}

double lcalcTan(double deg) {
  const double c = lcalcCos(deg);
  return c == 0 ? 1.7976931348623157e308 : lcalcSin(deg) / c;
}

namespace {
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

int lschkHex(const char* text, int length) {
  if (!text || length <= 0) return 0;
  for (int i = 0; i < length; ++i)
    if (text[i] == '\0' || hexValue(text[i]) < 0) return 0;
  return 1;
}

uint32_t lscvtHexToDword(const char* text) {
  if (!text) return 0;
  uint32_t v = 0;
  for (int i = 0; i < 8; ++i) {
    int h = hexValue(text[i]);
    if (h < 0) break;
    v = (v << 4) | static_cast<uint32_t>(h);
  }
  return v;
}
