// The layers of a component's figures and the colour and line width each layer is drawn with.
//
// A placed component (kind 0x50120) has figures on some of the twelve equipment layers (the rows
// of the drawing's equipment colour-and-width set, zgb_compcw.h: 0 symbol figure ... 11 area-check
// figure) and possibly on further layers of the drawing. For each equipment layer it may set a
// colour and a line width of its own (an override); where it sets none, its figures take the
// layer's own colour (width), which is the drawing's equipment default when that is given. Each
// further layer is drawn with a colour and width of its own.
//
// The component keeps this in its alternate attribute ZCO_ALT_LAYER_ATTR (saved with the drawing).
// Which layers a library part occupies comes from its component file: the optional table
// "[図形レイヤ]" ("[部品コード]", "[レイヤ]", "[色]", "[線幅]"), one row per layer, where "[レイヤ]" 0 to
// 11 is an equipment layer and any other number up to 9999 a further layer drawn in "[色]" and
// "[線幅]". A part the table does not list has its outline on layer 1 (simplified figure) and its
// base point on layer 6 (placement point).
//
// Messages of a component:
//   0xC0054E60  fill an ACD_CCompLayerAttr: every equipment slot, present byte and the layers'
//               own colours and widths (at the display-scale range of the component's sheet) are
//               the component's; its further layers come first in the further-layer array, as
//               found and as chosen, followed by the entries the record already held whose found
//               colour and width the component has not (so one record serves a selection).
//   0x54E61     take a record's choices: each equipment layer the component has takes the slot's
//               colour, width and their given flags; each further layer takes the chosen colour
//               and width of an entry found with the layer's colour and width: the k-th of its
//               layers alike takes the k-th such entry (the first when there are fewer). Layers the
//               component does not have are left alone. Recorded for undo.
// Both answer 0, and FIG_MSG_REFUSED for a figure that is no live component or without a record.
#pragma once
#include <cstddef>
#include <cstdint>

#include "bliCAEAR.h"

struct B_FigNode;

enum : uint32_t {
  ZCO_MSG_LAYER_ATTR_GET = 0xC0054E60u,
  ZCO_MSG_LAYER_ATTR_SET = 0x54E61u,
  ZCO_ALT_LAYER_ATTR = 1288,
};
constexpr int ZCO_LAYER_ROWS = 12;
constexpr int ZCO_FURTHER_LAYER_MAX = 256;   // further layers a component keeps at most

// One equipment layer of a component: its own colour and width and whether it sets them.
struct ACD_CCompLayerSlot {
  uint32_t color = 0;         // standard colour number, 0 the default colour
  int16_t width = 0;          // hundredths of a millimetre, 0 the normal width
  uint8_t colorGiven = 0;
  uint8_t widthGiven = 0;
};
static_assert(sizeof(ACD_CCompLayerSlot) == 8);

// One further layer: the colour and width as the component has them, and as chosen.
struct ACD_CCompFurtherLayer {
  uint32_t colorFound = 0;
  uint32_t colorChosen = 0;
  int16_t widthFound = 0;
  int16_t widthChosen = 0;
};
static_assert(sizeof(ACD_CCompFurtherLayer) == 12);

// The layer attributes of a component, exchanged through the two messages above. Copying copies
// every part (the further-layer array element by element).
class ACD_CCompLayerAttr {
 public:
  ACD_CCompLayerAttr() : further(8, 8) {}
  bool AnyLayerPresent() const {
    for (uint8_t p : present)
      if (p) return true;
    return false;
  }

  ACD_CCompLayerSlot slot[ZCO_LAYER_ROWS];     // 0
  B_CAEAR<ACD_CCompFurtherLayer> further;      // 96
  uint8_t reserved[2] = {};                    // 124
  uint8_t present[ZCO_LAYER_ROWS] = {};        // 126: the component has figures on the layer
  uint8_t colorKnown[ZCO_LAYER_ROWS] = {};     // 138: layerColor is valid
  uint8_t widthKnown[ZCO_LAYER_ROWS] = {};     // 150: layerWidth is valid
  int16_t layerWidth[ZCO_LAYER_ROWS] = {};     // 162: the layers' own widths
  uint32_t layerColor[ZCO_LAYER_ROWS] = {};    // 188: the layers' own colours
};
static_assert(offsetof(ACD_CCompLayerAttr, further) == 96);
