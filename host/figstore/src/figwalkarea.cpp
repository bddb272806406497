// The walk of the figures near a box (see figwalkarea.h).
#include "figwalkarea.h"

#include <algorithm>
#include <cmath>

#include "figstore_internal.h"

BFG_CWalkArea::BFG_CWalkArea(BGB_CZum* zum, const tagRAREA& box, double reach) {
  // Written this way round so that NaN, which fails the comparison, becomes 0 just as a negative
  // reach does.
  if (!(reach >= 0)) reach = 0;
  cur = nullptr;
  if (!std::isfinite(box.x1) || !std::isfinite(box.x2) || !std::isfinite(box.y1) || !std::isfinite(box.y2)) return;
  // The corners may come in either order: x 10 and 4 with reach 2 give 2 to 12.
  const double x0 = std::min(box.x1, box.x2) - reach, x1 = std::max(box.x1, box.x2) + reach;
  const double y0 = std::min(box.y1, box.y2) - reach, y1 = std::max(box.y1, box.y2) + reach;
  // Finite corners can still overflow when widened, so the bounds are tested again.
  if (zum && std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1))
    m_found = hs::fig::queryBox(zum, {x0, y0, 0}, {x1, y1, 0});
  cur = settle();
}

B_FigNode* BFG_CWalkArea::settle() {
  for (; m_pos < m_found.size(); ++m_pos)
    if (bfigIsAlive(m_found[m_pos]) == 1) return m_found[m_pos];
  return nullptr;
}

B_FigNode* BFG_CWalkArea::Next() {
  // Steps off the current figure first, since settle() stops at m_pos without passing it.
  if (m_pos < m_found.size()) ++m_pos;
  cur = settle();
  if (cur) ++index;
  return cur;
}
