// The single-byte text check (see lschk_ank.h).
#include "lschk_ank.h"

int lschkANK(const char* text) {
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text ? text : ""); *p; ++p)
    // The lead bytes of CP932's double-byte characters.
    if ((*p >= 0x81 && *p <= 0x9F) || (*p >= 0xE0 && *p <= 0xFC)) return 0;
  return 1;
}
