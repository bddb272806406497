// fittingkit: a member's child figures by kind, as the developer steps and the omission ends ask
// them of the part object.
#include "bliCAEAR.h"
#include "figstore.h"
#include "zbzi.h"

B_FigNode* Z_CBziComn::GetChildNode(uint32_t kind, int index) const {
  if (!m_node || !bfigIsAlive(m_node) || index < 0) return nullptr;
  B_CAEAR<B_FigNode*> kids(4, 4);
  if (bfigGetChildren(m_node, &kids) <= 0) return nullptr;
  int n = 0;
  for (uint32_t i = 0; i < kids.count; ++i) {
    B_FigNode* k = kids.data[i];
    if (!k || !bfigIsAlive(k) || (k->kind & 0xFFFFu) != (kind & 0xFFFFu)) continue;
    if (n++ == index) return k;
  }
  return nullptr;
}
