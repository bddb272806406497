// The lock test and the deletion of a drawing's layer (see bgb_iflayer.h).
#include <algorithm>

#include "bgb_iflayer.h"
#include "figstore.h"
#include "figstore_internal.h"

int BGB_CIfLayer::IsLock() const {
  const hs::fig::Layer* l = m_zum ? hs::fig::findLayer(m_zum, m_number) : nullptr;
  return l && (l->state & BGB_LAYER_STATE_USED) == BGB_LAYER_STATE_SHOWN ? 1 : 0;
}

int BGB_CIfLayer::DeleteEntity() {
  if (!m_zum || m_number == 0 || m_number == hs::fig::currentLayer(m_zum)) return 0;
  auto& table = hs::fig::layers(m_zum);
  const auto it = std::find_if(table.begin(), table.end(), [&](const hs::fig::Layer& l) { return l.number == m_number; });
  if (it == table.end()) return 0;
  table.erase(it);
  m_zum->changed = true;
  return 1;
}
