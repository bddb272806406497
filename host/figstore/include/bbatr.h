// The drawing attribute values as the drawing database stores them in attribute blocks: a colour
// (a 32-bit standard colour number or colour word) and a line width (a 16-bit width number, 0 the
// normal width).
#pragma once
#include <cstdint>

typedef uint32_t BBATR_Color;
typedef int16_t BBATR_LineWidth;
