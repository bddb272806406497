// The graphic attributes of equipment-number labels (see bkiban.h): layer, colour, line width,
// the frame (circle, ellipse or hexagon with its sizes) and the text style.
//
//   0xC005C356  reads the label's attribute record (tagACD_KibanFigAttr): every value filled,
//               the change flags 0; 0 done.
//   0x5C355     writes the values whose change flag is 1; the others stay. Refused, and nothing
//               written, for a flagged frame other than 0..2 or one whose sizes it uses are not
//               0.01..10000, a flagged text height or width not above 0, a flagged layer below 0,
//               a flagged undefined colour or peculiar width, or a record with no flag set.
// A label that was never given a frame or a text style has the defaults of the host's
// equipment-number settings: a circle of 10, text 3 high and 3 wide, spacing 0, slant 0, word
// pattern 0 and the font "ＭＳ ゴシック". The JSON shows them as `kibanStyle` {frame, a, b, c,
// height, width, spacing, slant, pattern, font} on every label.
#pragma once
#include <cstddef>
#include <cstdint>

#include "mfc/afxstr.h"

enum : uint32_t {
  BKB_MSG_GET_ATTR = 0xC005C356u,
  BKB_MSG_SET_ATTR = 0x5C355u,
  BKB_ALT_STYLE = 1381u,
};

// Unset values of a merged record.
constexpr int32_t BKB_LAYER_UNDEFINED = -1;
constexpr uint32_t BKB_COLOR_PECULIAR = 0xFFFFFFFFu;
constexpr int16_t BKB_WIDTH_PECULIAR = -1;
constexpr uint8_t BKB_FRAME_UNSET = 255;
constexpr uint8_t BKB_SLANT_UNSET = 166;   // -90 as a byte
constexpr uint8_t BKB_PATTERN_UNSET = 255;

// Indices of the change flags, in the record's order.
enum : int {
  BKB_F_LAYER,
  BKB_F_COLOR,
  BKB_F_WIDTH,
  BKB_F_HEIGHT,
  BKB_F_TEXT_WIDTH,
  BKB_F_SPACING,
  BKB_F_SLANT,
  BKB_F_FRAME,
  BKB_F_PATTERN,
  BKB_F_FONT,
  BKB_F_COUNT
};

// The attribute record of a label, fields in the host's order. The host's own build keeps the
// font as a 4-byte string handle at 68 and the flags at 72 (82 bytes); here the string handle is
// as wide as a pointer, so the font and the flags follow at their natural places.
struct tagACD_KibanFigAttr {
  int32_t layer = BKB_LAYER_UNDEFINED;   // 0: layer number (B_CIfLayer)
  int32_t layerSpare = 0;                // 4
  uint32_t color = BKB_COLOR_PECULIAR;   // 8: colour (B_CIfColor)
  int16_t lineWidth = BKB_WIDTH_PECULIAR;   // 12: line width (B_CIfLineWidth, 16-bit value)
  int16_t widthSpare = 0;
  double sizeA = 0, sizeB = 0, sizeC = 0;   // 16, 24, 32: frame sizes
  double height = 0;                     // 40
  double width = 0;                      // 48
  double spacing = -2.0;                 // 56
  uint8_t frame = BKB_FRAME_UNSET;       // 64: 0 circle, 1 ellipse, 2 hexagon
  uint8_t slant = BKB_SLANT_UNSET;       // 65: degrees as a signed byte
  uint8_t pattern = BKB_PATTERN_UNSET;   // 66: word pattern index
  CString font;                          // font name, empty unset
  uint8_t flags[BKB_F_COUNT] = {};       // 1: write that attribute
};
static_assert(offsetof(tagACD_KibanFigAttr, color) == 8 && offsetof(tagACD_KibanFigAttr, lineWidth) == 12 &&
              offsetof(tagACD_KibanFigAttr, sizeA) == 16 && offsetof(tagACD_KibanFigAttr, spacing) == 56 &&
              offsetof(tagACD_KibanFigAttr, frame) == 64 && offsetof(tagACD_KibanFigAttr, pattern) == 66);

// How many frame sizes a frame uses (circle 1, ellipse 2, hexagon 3; 0 for another value).
int bkbFrameSizeCount(uint8_t frame);
