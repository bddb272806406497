// Single-line symbol values of a display-scale band (ZGB_CScaleRow of codekit.h) that lie in
// the row's reserved bytes: the cast-iron pipe's symbol A (stored divided by 1.5) at byte 88
// and the drawing mode of refrigerant and flexible pipes at byte 152.
//
// Other readings of named row fields by the representation command: bandValue (128) is the
// refrigerant pipe's single-line radius and takeOutLength (136) the refrigerant or flexible
// pipe's symbol A.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "codekit.h"

constexpr size_t ZGB_SCALE_ROW_CAST_A = 88;
constexpr size_t ZGB_SCALE_ROW_REIB_MODE = 152;
static_assert(ZGB_SCALE_ROW_CAST_A + sizeof(double) <= offsetof(ZGB_CScaleRow, flangeWidth) &&
              ZGB_SCALE_ROW_CAST_A >= offsetof(ZGB_CScaleRow, reserved80));
static_assert(ZGB_SCALE_ROW_REIB_MODE >= offsetof(ZGB_CScaleRow, reserved144) && ZGB_SCALE_ROW_REIB_MODE < sizeof(ZGB_CScaleRow));

inline double zgbScaleRowCastA(const ZGB_CScaleRow& r) {
  double v = 0;
  std::memcpy(&v, reinterpret_cast<const unsigned char*>(&r) + ZGB_SCALE_ROW_CAST_A, sizeof v);
  return v;
}
inline uint8_t zgbScaleRowReibMode(const ZGB_CScaleRow& r) {
  return reinterpret_cast<const unsigned char*>(&r)[ZGB_SCALE_ROW_REIB_MODE];
}
