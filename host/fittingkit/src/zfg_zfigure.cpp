// The figure object of a part figure (see zfg_zfigure.h).
#include "zfg_zfigure.h"

#include "figstore.h"
#include "zbzi.h"
#include "zfg_reibai.h"
#include "member_msgs.h"
#include "geomtypes.h"

bool Z_CZFigure::IsBuzai() const {
  if (!m_node || bfigIsAlive(m_node) != 1) return false;
  const uint32_t k = m_node->kind & 0xFFFF;
  return k == 0x500 || k == 0x600;
}

int Z_CZFigure::GetTapNum() const {
  if (!m_node || bfigIsAlive(m_node) != 1) return 0;
  const uint32_t id = bfigHandleID(m_node);
  if (id == 0x50120 || id == 0x60120) return Z_CComp(m_node).GetTapNum();
  return IsBuzai() ? Z_CBzi(m_node, 1).GetFlngCnt() : 0;
}

int Z_CZFigure::GetTapVct(int tap, tagRVCT3* out) const {
  if (!out || tap < 0 || tap >= GetTapNum() || !m_node) return 0;
  // A member's taps are its ports; a component's taps are its ports too (one port figure each).
  ZFG_PortListReply r;
  if (bobjSend(m_node, ZFG_MSG_PORT_LIST, &r) != 0) return 0;
  for (uint32_t i = 0; i < r.ports.GetSize(); ++i)
    if (r.ports[i].tap == tap) {
      out->s = r.ports[i].body;
      out->e = r.ports[i].point;
      return 1;
    }
  return 0;
}
