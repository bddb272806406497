// Cutting a CP932 text to a number of bytes (see lstr_trim.h).
#include "lstr_trim.h"

#include <cstring>

int lstrTrimLeft(char* text, int bytes) {
  if (!text) return 0;
  const int n = int(std::strlen(text));
  if (bytes < 0 || n <= bytes) return n;
  int i = 0;
  while (i < n) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const int step = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC) ? 2 : 1;
    if (i + step > bytes) break;
    i += step;
  }
  text[i] = 0;
  return i;
}
