// The pick-out over the drawing database's spatial index.
#include <algorithm>
#include "figstore_internal.h"
#include "stepkit.h"

int BCLB_CPickOut2::Set(BGB_CZum* zum, const tagRPT3& point, double half) {
  m_zum = zum;
  m_ids.clear();
  m_next = 0;
  if (!zum) return 0;
  for (B_FigNode* f : hs::fig::queryBox(zum, {point.x - half, point.y - half, -1e300},
                                        {point.x + half, point.y + half, 1e300}))
    m_ids.push_back(f->id);
  std::sort(m_ids.begin(), m_ids.end());
  return 1;
}

int BCLB_CPickOut2::Get(tagBCLB_PickFig* hit, int) {
  if (!hit || !m_zum) return 0;
  for (size_t tried = 0; tried < m_ids.size(); ++tried) {
    uint32_t id = m_ids[m_next];
    m_next = (m_next + 1) % m_ids.size();
    B_FigNode* f = bfigNode(m_zum, id);
    if (!f || !bfigIsAlive(f)) continue;
    hit->fig = f;
    hit->elem = f;
    hit->index = 0;
    return 1;
  }
  return 0;
}
