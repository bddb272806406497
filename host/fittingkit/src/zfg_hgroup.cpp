// Hidden-group attribute information of a member (see zfg_hgroup.h).
#include "zfg_hgroup.h"
#include <cstring>
#include <string>

#include "figstore.h"
#include "figstore_internal.h"

// Copies the hidden-group attribute block from a picked member to others. A pick clears the
// earlier block first, so after a failed pick nothing is held and applying answers 0. The block is
// the object's own copy and no longer depends on the picked member.
int ZFG_CHGroupAttInf::setPickNode(B_FigNode* node) {
  Clear();
  if (!node || !bfigIsAlive(node)) return 0;
  BFG_AttrInfo info;
  const void* p = bfigAttr(node, ZFG_ALT_HGROUP, &info);
  if (!p || info.length == 0) return 0;
  const uint8_t* b = static_cast<const uint8_t*>(p);
  m_block.assign(b, b + info.length);
  m_active = true;
  return 1;
}

int ZFG_CHGroupAttInf::setHGrpAttrForConnectNodes(B_FigNode* node) const {
  if (!m_active || !node || !bfigIsAlive(node)) return 0;
  BFG_AttrInfo info;
  info.length = static_cast<uint32_t>(m_block.size());
  info.kind = ZFG_ALT_HGROUP;
  // The old block is removed first so that the new one replaces it.
  bfigAltAttrDel(node, ZFG_ALT_HGROUP);
  return bfigAltAttrAdd(node, &info, m_block.data()) == 1 ? 1 : 0;
}

void ZFG_CHGroupAttInf::Clear() {
  m_active = false;
  m_block.clear();
}

namespace {

// The JSON shows a member's hidden group by the number its block starts with.
void writeJson(B_FigNode* node, std::string& o) {
  BFG_AttrInfo info;
  const void* p = bfigAttr(node, ZFG_ALT_HGROUP, &info);
  // A block under four bytes cannot hold the number, so nothing is written for it.
  if (!p || info.length < 4) return;
  uint32_t group = 0;
  std::memcpy(&group, p, 4);
  o += ",\"hiddenGroup\":" + std::to_string(group);
}

const bool g_json = (hs::fig::registerJsonAlternate(ZFG_ALT_HGROUP, writeJson), true);

}  // namespace
