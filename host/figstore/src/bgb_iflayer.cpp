// The layer object of a drawing's layer and of a figure's layer.
#include "bgb_iflayer.h"
#include "figstore.h"
#include "figstore_internal.h"

uint8_t BGB_CIfLayer::GetState() const {
  if (!m_zum) return 0;
  const hs::fig::Layer* l = hs::fig::findLayer(m_zum, m_number);
  return l ? uint8_t(l->state) : 0;
}

BGB_CIfLayer bfigLayerOf(B_FigNode* node) {
  if (!node || bfigIsAlive(node) != 1) return BGB_CIfLayer();
  int32_t number = 0;
  bobjSend(node, FIG_MSG_GET_LAYER, &number);
  B_FigNode* top = (node->link & 1u) ? node : bfigNodeFounder(node);
  BGB_CSheet* sheet = top && (top->link & 1u) ? reinterpret_cast<BGB_CSheet*>(top->link & ~uintptr_t(1)) : nullptr;
  return BGB_CIfLayer(sheet ? sheet->zum : nullptr, number);
}
