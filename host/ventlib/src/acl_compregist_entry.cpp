// Figures entered one by one into the registration object (see acl_compregist.h).
#include <algorithm>

#include "acl_compregist.h"
#include "figstore.h"

int ACL_CCompRegist::FigNodeEntry(B_FigNode* figure) {
  if (!figure || bfigIsAlive(figure) != 1) return 0;
  if (std::find(m_figures.begin(), m_figures.end(), figure) != m_figures.end()) return 0;
  m_figures.push_back(figure);
  return 1;
}
