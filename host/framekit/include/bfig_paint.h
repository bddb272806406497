// framekit: the paint of an area figure: the colour its inside is filled with (the pen) and a
// brush colour and pattern beside it. The host keeps the record on the figure as it stands
// (stepkit bclbSetPaint).
#pragma once
#include <cstdint>

#include "bform.h"

// The alternate attribute that holds a figure's paint record.
constexpr uint32_t BFIG_PAINT_ALT = 1354;

enum : uint32_t {
  BFIG_PAINT_PEN = 0x1,     // the pen colour is given
  BFIG_PAINT_BRUSH = 0x2,   // the brush colour and pattern are given
};

struct B_FigAttrPaint {
  uint32_t flags = 0;
  uint32_t penColor = 0;
  uint32_t brushColor = 0;
  uint32_t pattern = 0;
  void SetPenColor(const B_CIfColor& color) { penColor = color.Get(); }
  // The pen colour as a colour view on this record.
  B_CIfColor GetPenColor() { return B_CIfColor(&penColor); }
};
static_assert(sizeof(B_FigAttrPaint) == 16);
