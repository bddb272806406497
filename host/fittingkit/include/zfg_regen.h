// The part-size record of a part regeneration (figure message 0x52713, ZFG_MSG_REBUILD with
// tagZFG_BziRegenParm, zfg_reibai.h): the code of the part and, per connection point, a size
// pair. 64 bytes, kept byte for byte.
#pragma once
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct tagZFG_BziSizeParm {
  char code[13];          // 0: part code (10 characters and terminator)
  uint8_t text13[19];     // 13
  int16_t sizes[4][2];    // 32: connection k: 32 + 4k width or diameter, 34 + 4k height
  uint8_t b48[4];         // 48
  uint8_t noValue;        // 52: 255 when no value is given
  uint8_t b53;
  uint8_t b54[2];
  double d56;             // 56
};
#pragma pack(pop)
static_assert(sizeof(tagZFG_BziSizeParm) == 64);
static_assert(offsetof(tagZFG_BziSizeParm, sizes) == 32 && offsetof(tagZFG_BziSizeParm, noValue) == 52 &&
              offsetof(tagZFG_BziSizeParm, d56) == 56);
