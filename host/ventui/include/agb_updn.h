// The rise/drop settings that the air-conditioning system object keeps for the host session:
// the stored rise/drop line settings (a marker half and an arrow half) and the rise/drop arrow
// setting from which new arrows take the form of their tip and slant.
//
// Colours are the host's 32-bit colour values (AGB_COLOR_DEFAULT is the default colour); widths
// are the host's 16-bit width values, where a width given in millimetres is agbLineWidthMm of it.
#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>

constexpr uint32_t AGB_COLOR_DEFAULT = 0;
// The width value of a width in millimetres (hundredths of a millimetre).
constexpr int16_t agbLineWidthMm(double mm) { return static_cast<int16_t>(mm * 100.0 + 0.5); }

// The values of the rise/drop marker panel (56 bytes; also the marker half of the stored line
// settings). Direction codes 0..7: bit 0 the second variant (drop), bits 1 and 2 the angle.
struct tagACD_CUp_DownSetting {
  uint32_t direction = 0;        // 0
  uint8_t reserved4[4] = {};
  double length = 20.0;          // 8: arrow length (paper units)
  uint32_t arrowOff = 0;         // 16: 0 "有り", 1 "無し"
  uint32_t evenFlag = 1;         // 20: the direction is even
  uint32_t bodyColor = AGB_COLOR_DEFAULT;   // 24
  int16_t bodyWidth = agbLineWidthMm(0.3);  // 28
  uint8_t reserved30[2] = {};
  uint32_t leadColor = AGB_COLOR_DEFAULT;   // 32
  int16_t leadWidth = agbLineWidthMm(0.1);  // 36
  uint8_t reserved38[2] = {};
  uint32_t tipColorSame = 1;     // 40: the arrowhead takes the body colour
  uint32_t tipWidthSame = 1;     // 44: the arrowhead takes the body width
  uint32_t tipColor = AGB_COLOR_DEFAULT;    // 48
  int16_t tipWidth = agbLineWidthMm(0.1);   // 52
  uint8_t reserved54[2] = {};
};
static_assert(sizeof(tagACD_CUp_DownSetting) == 56);
static_assert(offsetof(tagACD_CUp_DownSetting, length) == 8 && offsetof(tagACD_CUp_DownSetting, arrowOff) == 16 &&
              offsetof(tagACD_CUp_DownSetting, bodyColor) == 24 && offsetof(tagACD_CUp_DownSetting, leadColor) == 32 &&
              offsetof(tagACD_CUp_DownSetting, tipColorSame) == 40 &&
              offsetof(tagACD_CUp_DownSetting, tipColor) == 48 && offsetof(tagACD_CUp_DownSetting, tipWidth) == 52);

// The values of the rise/drop arrow panel (56 bytes; also the arrow half of the stored line
// settings).
struct tagACD_UpDownArrowSetting {
  double length = 20.0;          // 0: arrow length (paper units)
  double spacing = 5.0;          // 8: distance between neighbouring arrows
  uint32_t angle = 0;            // 16: 0, 2, 4 or 6
  uint32_t leftToRight = 1;      // 20: 1 "左から右", 0 "右から左"
  uint32_t tipColor = AGB_COLOR_DEFAULT;    // 24
  int16_t tipWidth = agbLineWidthMm(0.1);   // 28
  uint8_t reserved30[2] = {};
  uint32_t leadColor = AGB_COLOR_DEFAULT;   // 32
  int16_t leadWidth = agbLineWidthMm(0.1);  // 36
  uint8_t reserved38[2] = {};
  uint32_t tipColorSame = 1;     // 40
  uint32_t tipWidthSame = 1;     // 44
  uint32_t horizontalLine = 1;   // 48: 1 "有", 0 "無"
  uint32_t throughKind = 1;      // 52: the angle is 4 or 6 (a centre-mark arrow)
};
static_assert(sizeof(tagACD_UpDownArrowSetting) == 56);
static_assert(offsetof(tagACD_UpDownArrowSetting, angle) == 16 && offsetof(tagACD_UpDownArrowSetting, tipColor) == 24 &&
              offsetof(tagACD_UpDownArrowSetting, leadColor) == 32 &&
              offsetof(tagACD_UpDownArrowSetting, tipColorSame) == 40 &&
              offsetof(tagACD_UpDownArrowSetting, horizontalLine) == 48 &&
              offsetof(tagACD_UpDownArrowSetting, throughKind) == 52);

// The stored rise/drop line settings (120 bytes).
struct tagZGB_UpDownPrm {
  uint32_t valid = 1;            // 0
  uint8_t reserved4[4] = {};
  tagACD_CUp_DownSetting marker;     // 8
  tagACD_UpDownArrowSetting arrow;   // 64
};
static_assert(sizeof(tagZGB_UpDownPrm) == 120);
static_assert(offsetof(tagZGB_UpDownPrm, marker) == 8 && offsetof(tagZGB_UpDownPrm, arrow) == 64);

// The rise/drop arrow setting (32 bytes): the arrow style (0 RILL, otherwise SHASE), the Y length of
// the tip triangle (paper millimetres), its apex angle and the angle of the slanted line
// (degrees). A started host: RILL, 2.4 x cos 30, 20 and 60.
struct UpdnArrowSetting {
  int32_t arrowStyle = 0;
  uint8_t reserved4[4] = {};
  double yLength = 2.4 * 0.86602540378443865;
  double apex = 20.0;
  double lineAngle = 60.0;
};
static_assert(sizeof(UpdnArrowSetting) == 32);
static_assert(offsetof(UpdnArrowSetting, yLength) == 8 && offsetof(UpdnArrowSetting, apex) == 16 &&
              offsetof(UpdnArrowSetting, lineAngle) == 24);

// The user's own rise/drop usage symbols (720 bytes): 20 duct names, then 60 pipe names, 9 bytes
// each (at most 8 bytes of text and a terminator); an empty name is a free slot.
struct tagAGB_UpdnYoto {
  char duct[20][9] = {};
  char pipe[60][9] = {};
};
static_assert(sizeof(tagAGB_UpdnYoto) == 720);
