// corekit: trigonometry in degrees and hexadecimal texts.
#include "corekit.h"
#include "geomkit.h"

double lcalcCos(double deg) { return lfigCos(deg); }
double lcalcSin(double deg) { return lfigSin(deg); }
double lcalcTan(double deg) {
  const double c = lfigCos(deg);
  return c == 0 ? 1.7976931348623157e308 : lfigSin(deg) / c;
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
