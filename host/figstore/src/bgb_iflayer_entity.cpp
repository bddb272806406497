// The lock test and the deletion of a drawing's layer (see bgb_iflayer.h).
#include <algorithm>
#include <set>

#include "bgb_iflayer.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "store.h"

// Tests, selects and deletes a drawing's layers, keeping removed ones aside so that they can come
// back. DeleteEntity moves a layer from layerTable to removedLayers through removeLayer, and
// restoreLayersInUse moves back those that live figures still name. IsLock holds when, of the bits
// in BGB_LAYER_STATE_USED, exactly those of BGB_LAYER_STATE_SHOWN are set.
int BGB_CIfLayer::IsLock() const {
  const hs::fig::Layer* l = m_zum ? hs::fig::findLayer(m_zum, m_number) : nullptr;
  return l && (l->state & BGB_LAYER_STATE_USED) == BGB_LAYER_STATE_SHOWN ? 1 : 0;
}

int BGB_CIfLayer::SetEntity(BGB_CZum* zum, int32_t number) {
  m_zum = zum;
  m_number = number;
  // Both values are kept even when the result is 0, so the object may then name a layer that is
  // absent or has no name.
  return IsUndefined() ? 0 : 1;
}

bool BGB_CIfLayer::IsUndefined() const {
  const hs::fig::Layer* l = m_zum ? hs::fig::findLayer(m_zum, m_number) : nullptr;
  return !l || l->name.empty();
}

int BGB_CIfLayer::SetFirstLayer() {
  if (m_zum)
    for (const hs::fig::Layer& l : hs::fig::layers(m_zum))
      if (!l.name.empty()) {
        m_number = l.number;
        return 1;
      }
  m_number = 0;
  return 0;
}

int BGB_CIfLayer::DeleteEntity() {
  if (!m_zum || m_number == 0 || m_number == hs::fig::currentLayer(m_zum)) return 0;
  if (!hs::fig::removeLayer(m_zum, m_number)) return 0;
  m_zum->changed = true;
  return 1;
}

namespace hs::fig {
using namespace detail;

int32_t addLayer(BGB_CZum* zum, Layer layer, int32_t lowest) {
  Drawing* d = drawingOf(zum);
  if (!d) d = static_cast<Drawing*>(currentDrawing());
  int32_t next = lowest;
  // Removed layers count too, so a new layer cannot take a number that a restored one would bring
  // back. With lowest 1, numbers 0 and 3 in the table and 5 removed, the result is 6.
  for (const Layer& l : d->layerTable) next = std::max(next, l.number + 1);
  for (const Layer& l : d->removedLayers) next = std::max(next, l.number + 1);
  layer.number = next;
  d->layerTable.push_back(std::move(layer));
  return next;
}

bool removeLayer(BGB_CZum* zum, int32_t number) {
  Drawing* d = drawingOf(zum);
  if (!d) return false;
  auto& table = d->layerTable;
  const auto it = std::find_if(table.begin(), table.end(), [&](const Layer& l) { return l.number == number; });
  if (it == table.end()) return false;
  d->removedLayers.push_back(std::move(*it));
  table.erase(it);
  return true;
}

void restoreLayersInUse(BGB_CZum* zum) {
  Drawing* d = drawingOf(zum);
  if (!d || d->removedLayers.empty()) return;
  std::set<int32_t> used;
  d->owned.forEach([&](NodeBox* n) {
    if (n->alive) used.insert(n->fig.layer);
  });
  auto& removed = d->removedLayers;
  for (auto it = removed.begin(); it != removed.end();) {
    if (!used.count(it->number)) {
      ++it;
      continue;
    }
    // Back in its place among the others by number.
    auto& table = d->layerTable;
    // Inserting before the first higher number keeps an ascending table in order: 2 goes between 1
    // and 4.
    const auto at = std::find_if(table.begin(), table.end(), [&](const Layer& l) { return l.number > it->number; });
    table.insert(at, std::move(*it));
    // erase already gives the next element, so the iterator is not advanced again.
    it = removed.erase(it);
    d->changed = true;
  }
}

}  // namespace hs::fig
