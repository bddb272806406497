// The layer table of a drawing as a whole.
#include "bgb_layertable.h"

#include "bgb_layername.h"
#include "figstore_internal.h"

std::vector<BGB_LayerEntry> BGB_CLayerTable::GetLayer(int32_t appNo) const {
  std::vector<BGB_LayerEntry> out;
  for (const BGB_LayerEntry& l : layers)
    if (l.appNo == appNo) out.push_back(l);
  return out;
}

BGB_CLayerTable BGB_CZumLayer::GetLayerTable() const {
  BGB_CLayerTable t;
  if (!hs::fig::drawingSerial(m_zum)) return t;
  for (const hs::fig::Layer& l : hs::fig::layers(m_zum)) t.layers.push_back({l.number, l.name, l.appNo, l.state, l.color});
  return t;
}

int BGB_CZumLayer::SetLayerTable(const BGB_CLayerTable& t, int, int) {
  if (!hs::fig::drawingSerial(m_zum)) return 0;
  std::vector<hs::fig::Layer>& table = hs::fig::layers(m_zum);
  table.clear();
  for (const BGB_LayerEntry& l : t.layers) table.push_back({l.number, l.name, l.appNo, l.state, l.color});
  m_zum->changed = true;
  return 1;
}

int BGB_CZumLayer::SetActiveLayer(int32_t kind, const char* name) {
  if (!hs::fig::drawingSerial(m_zum) || !name) return 0;
  return bgbLayerSetActive(m_zum, bgbLayerAdd(m_zum, kind, name)) ? 1 : 0;
}
