// The base record of a part registered in a part file (208 bytes, zero-filled first): its code,
// its name, its registration method and the three sizes of the three-size method.
#pragma once
#include <cstddef>
#include <cstdint>

struct BCO_CompBase {
  char code[24];      // 0: the part code, NUL-terminated
  char name[41];      // 24: the part name, at most 40 bytes
  uint8_t method;     // 65: 4 three sizes, 1 otherwise
  uint8_t rest66[110];
  double sizes[3];    // 176: large, middle, small (three-size method only)
  uint8_t rest200[8];
};
static_assert(sizeof(BCO_CompBase) == 208 && offsetof(BCO_CompBase, name) == 24 &&
              offsetof(BCO_CompBase, method) == 65 && offsetof(BCO_CompBase, sizes) == 176);
