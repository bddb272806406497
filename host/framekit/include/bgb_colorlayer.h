// framekit: the colour value "by layer" of the attribute settings, and the user's current pen
// colour. The standard colours are 1 to 255; a setting of the colour BGB_COLOR_BY_LAYER is drawn
// in the colour of the layer it lies on.
#pragma once
#include <cstdint>

#include "bfig_attrstring.h"

struct BGB_CZum;

inline constexpr uint32_t BGB_COLOR_BY_LAYER = 0x100;

inline bool bgbColorIsByLayer(uint32_t colour) { return colour == BGB_COLOR_BY_LAYER; }

// The colour a setting of `colour` on the drawing's layer `layer` is drawn in: for the by-layer
// colour the layer's colour (0 when the drawing has no layer of that number), else `colour`.
uint32_t bgbColorOnLayer(BGB_CZum* zum, uint32_t colour, int32_t layer);

// The user's settings of the host: the pen colour the user draws with now (standard colour 1
// until it is changed) and the attribute texts are drawn with.
class BGB_CSys_UserSet {
 public:
  static uint32_t GetCurPenColor();
  static void SetCurPenColor(uint32_t colour);
  // The user's text attribute: applied (select 1), lines in the colour of the layer and solid,
  // 1 mm between a text and the sides around it each way.
  static B_CFigAttrString GetStringAttr();
  // The user's default folder of kind `kind` (0: where the user's files are saved): the host's
  // per-user data folder, or while that is not set the common-data folder of the current
  // equipment. Ends with a separator; empty when neither is set.
  static const char* GetDefDirectory(int kind);
};
