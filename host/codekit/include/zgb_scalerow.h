// The members of a display-scale band's row of the initial settings (ZGB_CScaleRow) that its
// declaration keeps among its reserved bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "codekit.h"

// Byte offset in the row of the display of the refrigerant and flexible pipe single-line symbol
// (0 real size, 2 fixed); its size A is the row's takeOutLength.
constexpr size_t ZGB_SCALE_ROW_REIBAI_DISP = 152;
static_assert(ZGB_SCALE_ROW_REIBAI_DISP >= offsetof(ZGB_CScaleRow, reserved144) &&
              ZGB_SCALE_ROW_REIBAI_DISP < sizeof(ZGB_CScaleRow));

inline uint8_t& zgbScaleRowReibaiDisp(ZGB_CScaleRow& row) {
  return reinterpret_cast<uint8_t*>(&row)[ZGB_SCALE_ROW_REIBAI_DISP];
}
inline uint8_t zgbScaleRowReibaiDisp(const ZGB_CScaleRow& row) {
  return reinterpret_cast<const uint8_t*>(&row)[ZGB_SCALE_ROW_REIBAI_DISP];
}

// Byte offset in the row of the cast-iron pipe's single-line symbol A, kept divided by 1.5.
constexpr size_t ZGB_SCALE_ROW_CAST_A = 88;
static_assert(ZGB_SCALE_ROW_CAST_A >= offsetof(ZGB_CScaleRow, reserved80) &&
              ZGB_SCALE_ROW_CAST_A + sizeof(double) <= offsetof(ZGB_CScaleRow, flangeWidth));

inline double zgbScaleRowCastA(const ZGB_CScaleRow& row) {
  double v = 0;
  std::memcpy(&v, reinterpret_cast<const unsigned char*>(&row) + ZGB_SCALE_ROW_CAST_A, sizeof v);
  return v;
}

// Byte offset in the row of the sanitary settings' sewage-mark size (mm on paper; 0: not set).
// The rise/drop symbols draw the mark 1.5 times this size; without one they take 2 x 1.5 times the
// row's first length, which is the pipe symbol A halved (pipeSymbolHalfA at byte 8: the readers
// count the row's lengths from there, the scale word at byte 0 being no length).
constexpr size_t ZGB_SCALE_ROW_SEWAGE_MARK = 80;
static_assert(ZGB_SCALE_ROW_SEWAGE_MARK == offsetof(ZGB_CScaleRow, reserved80));

inline double zgbScaleRowSewageMark(const ZGB_CScaleRow& row) {
  double v = 0;
  std::memcpy(&v, reinterpret_cast<const unsigned char*>(&row) + ZGB_SCALE_ROW_SEWAGE_MARK, sizeof v);
  return v;
}

// Other readings of named row fields by the representation command's single-line rows:
// bandValue (128) is the refrigerant pipe's single-line radius, takeOutLength (136) the
// refrigerant or flexible pipe's symbol A.
