// The layer object of a drawing's layer and of a figure's layer.
#include "bgb_iflayer.h"
#include "bgb_layername.h"
#include "figstore.h"
#include "figstore_internal.h"

// Reads and changes one layer through a handle made of a drawing and a layer number. The state
// calls look the number up in the drawing's table at each use, so they see changes made elsewhere.
// bfigLayerOf builds such a handle from a figure.
uint8_t BGB_CIfLayer::GetState() const {
  if (!m_zum) return 0;
  const hs::fig::Layer* l = hs::fig::findLayer(m_zum, m_number);
  return l ? uint8_t(l->state) : 0;
}

int BGB_CIfLayer::SetState(uint8_t state) {
  if (!m_zum) return 0;
  for (hs::fig::Layer& l : hs::fig::layers(m_zum))
    if (l.number == m_number) {
      if (l.state != state) m_zum->changed = true;
      l.state = state;
      return 1;
    }
  return 0;
}

int BGB_CIfLayer::CreateEntity(int32_t appNo, const char* name, uint8_t state, uint32_t colour) {
  if (!m_zum || !name || !*name) return 0;
  // A layer that already has this appNo and name is reused as it stands; state and colour apply
  // only to a newly added one.
  int32_t found = bgbLayerFind(m_zum, appNo, name);
  // Layer 0 is the drawing's own layer: a named layer takes a new number after it.
  if (found < 0) found = hs::fig::addLayer(m_zum, {0, name, appNo, state, colour}, 1);
  if (found < 0) return 0;
  m_number = found;
  return 1;
}

bool BGB_CIfLayer::IsShown() const {
  const hs::fig::Layer* l = m_zum ? hs::fig::findLayer(m_zum, m_number) : nullptr;
  // A number missing from the table counts as shown, and in IsPickable as pickable, although
  // GetState gives 0 for it.
  return !l || (l->state & BGB_LAYER_STATE_SHOWN);
}

bool BGB_CIfLayer::IsPickable() const {
  const hs::fig::Layer* l = m_zum ? hs::fig::findLayer(m_zum, m_number) : nullptr;
  return !l || (l->state & BGB_LAYER_STATE_USED) == BGB_LAYER_STATE_USED;
}

BGB_CIfLayer bfigLayerOf(B_FigNode* node) {
  if (!node || bfigIsAlive(node) != 1) return BGB_CIfLayer();
  int32_t number = 0;
  bobjSend(node, FIG_MSG_GET_LAYER, &number);
  // Bit 0 of link marks a figure whose link holds its sheet's address; any other figure reaches
  // the sheet through its founder. The bit must be masked off before the address is used.
  B_FigNode* top = (node->link & 1u) ? node : bfigNodeFounder(node);
  BGB_CSheet* sheet = top && (top->link & 1u) ? reinterpret_cast<BGB_CSheet*>(top->link & ~uintptr_t(1)) : nullptr;
  return BGB_CIfLayer(sheet ? sheet->zum : nullptr, number);
}
