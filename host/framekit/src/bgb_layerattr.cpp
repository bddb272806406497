// The attributes of a layer a command adds (see bgb_layerattr.h).
#include "bgb_layerattr.h"

#include "bgb_iflayer.h"

int32_t BGB_CLayerAttr::AddLayer(BGB_CZum* zum, int32_t appNo, const char* name) const {
  BGB_CIfLayer layer(zum, 0);
  return layer.CreateEntity(appNo, name, m_state, m_colour) ? layer.GetNumber() : -1;
}
