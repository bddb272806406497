// The attributes of a layer a command adds (see bgb_layerattr.h).
#include "bgb_layerattr.h"

#include "bgb_layername.h"
#include "figstore_internal.h"

int32_t BGB_CLayerAttr::AddLayer(BGB_CZum* zum, int32_t appNo, const char* name) const {
  if (!zum || !name || !*name) return -1;
  const int32_t found = bgbLayerFind(zum, appNo, name);
  if (found >= 0) return found;
  // Layer 0 is the drawing's own layer: a named layer takes a new number after it.
  return hs::fig::addLayer(zum, {0, name, appNo, m_state, m_colour}, 1);
}
