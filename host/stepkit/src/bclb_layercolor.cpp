// The current layer's colour (see bclb_layercolor.h).
#include "bclb_layercolor.h"

#include "bgb_colorlayer.h"
#include "bgb_layername.h"
#include "bgbsys.h"

// Resolves the by-layer colour on the active layer of the current window's drawing, or gives 0
// without a drawing.
uint32_t bclbGetCurrentLayerColor() {
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  if (!zum) return 0;
  return bgbColorOnLayer(zum, BGB_COLOR_BY_LAYER, bgbLayerGetActive(zum));
}
