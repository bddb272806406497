// The hidden-group connector (see zfg_hgroupconn.h).
#include "zfg_hgroupconn.h"

#include <algorithm>
#include <cstring>

#include "figstore_internal.h"
#include "zfg_hgroup.h"

namespace {

// Gives a list of nodes the same ZFG_ALT_HGROUP block as one anchor node. Set names the anchor,
// Add collects the others without duplicates, and Apply alone writes to the figures. An anchor
// without a block first gets a new one, numbered one above the largest first word found in its
// zum.
bool live(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

// A missing block, or one shorter than four bytes, counts as 0 and so never raises the maximum.
uint32_t firstWord(B_FigNode* n) {
  BFG_AttrInfo info;
  const void* p = bfigAttr(n, ZFG_ALT_HGROUP, &info);
  uint32_t w = 0;
  if (p && info.length >= sizeof w) std::memcpy(&w, p, sizeof w);
  return w;
}

// The anchor's block, made when it has none.
std::vector<uint8_t> blockOf(B_FigNode* anchor) {
  BFG_AttrInfo info;
  if (const void* p = bfigAttr(anchor, ZFG_ALT_HGROUP, &info); p && info.length > 0) {
    const auto* b = static_cast<const uint8_t*>(p);
    return std::vector<uint8_t>(b, b + info.length);
  }
  uint32_t top = 0;
  if (BGB_CZum* zum = bfigGetNodeZum(anchor))
    for (B_FigNode* f : hs::fig::figures(zum)) top = std::max(top, firstWord(f));
  // With first words 3 and 7 in use the new id is 8; with none in use it is 1.
  const uint32_t id = top + 1;
  std::vector<uint8_t> block(sizeof id);
  std::memcpy(block.data(), &id, sizeof id);
  info.kind = ZFG_ALT_HGROUP;
  info.length = static_cast<uint32_t>(block.size());
  bfigAltAttrAdd(anchor, &info, block.data());
  return block;
}

}  // namespace

void ZFG_CSetHGroupConnect::Set(B_FigNode* anchor, int mode) {
  m_anchor = anchor;
  m_mode = mode;
}

void ZFG_CSetHGroupConnect::Add(B_FigNode* node) {
  if (node && std::find(m_nodes.begin(), m_nodes.end(), node) == m_nodes.end()) m_nodes.push_back(node);
}

int ZFG_CSetHGroupConnect::Apply() {
  if (!live(m_anchor)) return 0;
  const std::vector<uint8_t> block = blockOf(m_anchor);
  int n = 0;
  for (B_FigNode* node : m_nodes) {
    if (!live(node) || node == m_anchor) continue;
    BFG_AttrInfo info;
    info.kind = ZFG_ALT_HGROUP;
    info.length = static_cast<uint32_t>(block.size());
    bfigAltAttrDel(node, ZFG_ALT_HGROUP);
    n += bfigAltAttrAdd(node, &info, block.data()) == 1;
  }
  // An empty list succeeds because the anchor's own block was still ensured; a list of only dead
  // nodes or the anchor itself gives 0.
  return n > 0 || m_nodes.empty() ? 1 : 0;
}
