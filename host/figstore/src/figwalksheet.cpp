// The walk of the top-level figures of one sheet (see figwalksheet.h).
#include "figwalksheet.h"

#include "figstore_internal.h"

BFG_CWalkSheet::BFG_CWalkSheet(BGB_CSheet* sheet) {
  // With no sheet the list stays empty and cur is null from the start.
  if (sheet) m_found = hs::fig::figuresOnSheet(sheet);
  cur = settle();
}

BFG_CWalkSheet::BFG_CWalkSheet(BGB_CSheet* sheet, uint16_t kind) {
  if (sheet) m_found = hs::fig::figuresOnSheet(sheet, kind);
  cur = settle();
}

B_FigNode* BFG_CWalkSheet::settle() {
  // Aliveness is tested when the walk reaches a figure, not when the list was made.
  for (; m_pos < m_found.size(); ++m_pos)
    if (bfigIsAlive(m_found[m_pos]) == 1) return m_found[m_pos];
  return nullptr;
}

B_FigNode* BFG_CWalkSheet::Next() {
  if (m_pos < m_found.size()) ++m_pos;
  cur = settle();
  // Left alone at the end, so further calls do not raise it.
  if (cur) ++index;
  return cur;
}
