// codekit: the colour-and-width set of equipment figures (ZGB_CCompColorWidth), a 496-byte block
// of a drawing's initial settings (at 31440, the head of the colour block).
//
// For each of the twelve equipment layers the set holds a colour with its "given" flag and, for
// each of the seven display-scale ranges, a line width with its "given" flag; a layer whose flag
// is 0 draws with its layer's own colour (width). Two switches make the rows without their own
// setting follow row 1's colour (width). Colours are the host's standard colour numbers (0 the
// default colour); widths are in hundredths of a millimetre (0 the normal width).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

struct BGB_CZum;

constexpr int ZGB_COMP_LAYERS = 12;
constexpr int ZGB_COMP_RANGES = 7;
constexpr uint32_t ZGB_COMP_DEFAULT_COLOR = 0;
constexpr int16_t ZGB_COMP_NORMAL_WIDTH = 0;

class ZGB_CCompColorWidth {
 public:

  // Reads; a row or range outside the table answers the default colour (width) and flag 0.
  // `which` is kept for the callers (1: the set's own values).
  uint32_t GetColor(int row, int which = 1) const;
  uint8_t GetColorFlag(int row, int which = 1) const;
  int16_t GetWidth(int row, int range, int which = 1) const;
  uint8_t GetWidthFlag(int row, int range, int which = 1) const;
  uint8_t GetSameColor() const { return sameColor; }
  uint8_t GetSameWidth() const { return sameWidth; }

  // Writes; a row or range outside the table changes nothing.
  void SetColor(int row, uint32_t color);
  void SetColorFlag(int row, uint8_t flag);
  void SetWidth(int row, int range, int16_t width);
  void SetWidthFlag(int row, int range, uint8_t flag);
  void SetSameColor(uint8_t on) { sameColor = on ? 1 : 0; }
  void SetSameWidth(uint8_t on) { sameWidth = on ? 1 : 0; }

  // The layer number of a row in a drawing: the base layer of the application plus the row
  // (layer numbers of equipment figures follow each other); 0 for a row outside the table.
  int32_t GetLayerData(int row, BGB_CZum* zum, int32_t baseLayer) const;

  uint32_t color[ZGB_COMP_LAYERS] = {};                       // 0
  uint8_t colorFlag[ZGB_COMP_LAYERS] = {};                    // 48
  int16_t width[ZGB_COMP_LAYERS][ZGB_COMP_RANGES] = {};       // 60
  uint8_t widthFlag[ZGB_COMP_LAYERS][ZGB_COMP_RANGES] = {};   // 228
  uint8_t sameColor = 0;                                 // 312
  uint8_t sameWidth = 0;                                 // 313
  uint8_t reserved[182] = {};                                 // 314
};
static_assert(sizeof(ZGB_CCompColorWidth) == 496);
static_assert(offsetof(ZGB_CCompColorWidth, colorFlag) == 48);
static_assert(offsetof(ZGB_CCompColorWidth, width) == 60);
static_assert(offsetof(ZGB_CCompColorWidth, widthFlag) == 228);
static_assert(offsetof(ZGB_CCompColorWidth, sameColor) == 312);

// The set of a drawing's initial settings as JSON (for the session's record of the drawing):
// {"color":[12],"colorFlag":[12],"width":[[7] x 12],"widthFlag":[[7] x 12],"sameColor":0|1,
// "sameWidth":0|1}; "null" without a drawing.
std::string zgbCompColorWidthJson(BGB_CZum* zum);
