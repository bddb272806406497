// The base record of a part registered in a part file (208 bytes, zero-filled first): its code,
// its name, its registration method and the three sizes of the three-size method.
#pragma once
#include <cstddef>
#include <cstdint>

struct BCO_CompBase {
  char code[24];      // 0: the part code, NUL-terminated
  char name[41];      // 24: the part name, at most 40 bytes
  uint8_t method;     // 65: 4 three sizes, 1 otherwise
  uint8_t byte66;
  char regDate[8];    // 67: the registration date, YYYYMMDD (not terminated; zero when not kept)
  uint8_t byte75;
  uint8_t byte76;     // 76: 1 for a part taken in from maker data
  uint8_t rest77[83];
  int32_t zumWord1;   // 160: the registration scale of the drawing the part was stored from
  int32_t zumWord2;   // 164:   (numerator, denominator)
  double height;      // 168: the part's height
  double sizes[3];    // 176: large, middle, small (three-size method only)
  int32_t seqPos;     // 200: where the part's figures begin in the part file
  int32_t seqLen;     // 204: how many figure and port rows it has there
};
static_assert(sizeof(BCO_CompBase) == 208 && offsetof(BCO_CompBase, name) == 24 &&
              offsetof(BCO_CompBase, method) == 65 && offsetof(BCO_CompBase, sizes) == 176 &&
              offsetof(BCO_CompBase, byte76) == 76 && offsetof(BCO_CompBase, zumWord1) == 160 &&
              offsetof(BCO_CompBase, regDate) == 67 && offsetof(BCO_CompBase, height) == 168 &&
              offsetof(BCO_CompBase, seqPos) == 200 && offsetof(BCO_CompBase, seqLen) == 204);
