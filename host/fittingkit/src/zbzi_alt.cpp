// fittingkit: the alternate vectors of a member (zbzi_alt.h).
#include "zbzi_alt.h"

#include "figstore.h"
#include "member_routemove.h"

// Edits a copy of a member's axis points and rebuilds the member from it: SetAltInit loads the
// copy, SetAltVct replaces single points, and the member changes only when BziAlt sends the remake
// message.
int Z_CBziAlt::SetAltInit() {
  m_alt.clear();
  m_started = false;
  if (!m_node || bfigIsAlive(m_node) != 1) return 0;
  if (zfigGetBziVectNode(m_node, &m_alt) != 1) return 0;
  m_started = true;
  return 1;
}

int Z_CBziAlt::SetAltVct(int i, const tagRPT3& p) {
  if (!m_started || i < 0 || static_cast<size_t>(i) >= m_alt.size()) return 0;
  m_alt[static_cast<size_t>(i)] = p;
  return 1;
}

int Z_CBziAlt::BziAlt() {
  if (!m_started || !m_node || bfigIsAlive(m_node) != 1) return -1;
  // This limit keeps the copy loop below within r.points.
  if (m_alt.empty() || m_alt.size() > static_cast<size_t>(ZOB_REMAKE_POINTS)) return -1;
  tagZOB_BziRemakePrm r;
  r.shoki[0] = r.shoki[1] = GetShoki();
  r.pointCount = static_cast<int32_t>(m_alt.size());
  for (size_t i = 0; i < m_alt.size(); ++i) r.points[i] = m_alt[i];
  r.remake = 1;
  return bobjSend(m_node, ZFG_MSG_REMAKE, &r) == 0 ? 0 : -1;
}
