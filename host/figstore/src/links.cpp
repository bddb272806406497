// Keyed links between figures and the walks over figure trees and drawings.
#include <algorithm>

#include "figstore.h"
#include "figstore_internal.h"
#include "store.h"
#include "figstate_pending.h"

using hs::fig::detail::Drawing;
using hs::fig::detail::drawingOf;
using hs::fig::detail::NodeBox;
using hs::fig::detail::TopSlot;

namespace {

B_FigNode* resolve(const FigLink& l) {
  BGB_CZum* zum = hs::fig::drawingById(l.zid);
  if (!zum) return nullptr;
  B_FigNode* n = bfigNode(zum, l.id);
  return n && bfigIsAlive(n) ? n : nullptr;
}

void preorder(B_FigNode* n, std::vector<B_FigNode*>& out) {
  out.push_back(n);
  for (B_FigNode* k : hs::fig::children(n)) preorder(k, out);
}

}  // namespace

B_FigNode* bfigGetConnect(B_FigNode* node, uint32_t key) {
  if (!node || !bfigIsAlive(node)) return nullptr;
  FigData* d = hs::fig::data(node);
  auto it = d->links.find(key);
  return it == d->links.end() ? nullptr : resolve(it->second);
}

int bfigSetConnect(B_FigNode* node, uint32_t key, B_FigNode* other) {
  if (!node || !bfigIsAlive(node)) return 0;
  if (other && !bfigIsAlive(other)) return 0;
  BGB_CZum* zum = other ? bfigGetNodeZum(other) : nullptr;
  if (other && !zum) return 0;
  hs::fig::noteChangeKeepingState(node);   // the engine builds nothing of the links
  FigData* d = hs::fig::data(node);
  if (other) d->links[key] = FigLink{zum->zid, other->id};
  else d->links.erase(key);
  return 1;
}

BFG_CEnumConnect::BFG_CEnumConnect(B_FigNode* node, int16_t zid) {
  if (!node || !bfigIsAlive(node)) return;
  for (const auto& [key, link] : hs::fig::data(node)->links)
    if (zid == 0 || link.zid == zid) m_links.emplace_back(key, link);
}

uint32_t BFG_CEnumConnect::GetKey() const { return m_pos < m_links.size() ? m_links[m_pos].first : 0; }

B_FigNode* BFG_CEnumConnect::GetNode() const {
  return m_pos < m_links.size() ? resolve(m_links[m_pos].second) : nullptr;
}

int BFG_CEnumConnect::Next() {
  if (m_pos < m_links.size()) ++m_pos;
  return m_pos < m_links.size() ? 1 : 0;
}

BFG_CWalkNode::BFG_CWalkNode(BGB_CZum* zum, int walkMode) {
  mode = walkMode;
  for (B_FigNode* f : hs::fig::figures(zum)) preorder(f, m_order);
}

void BFG_CWalkNode::Set(B_FigNode* start, int walkMode, int depth) {
  top = start;
  cur = nullptr;
  mode = walkMode;
  index = depth;
  m_order.clear();
  m_pos = 0;
  if (start && bfigIsAlive(start)) preorder(start, m_order);
}

B_FigNode* BFG_CWalkNode::Next() {
  while (m_pos < m_order.size()) {
    B_FigNode* n = m_order[m_pos++];
    if (bfigIsAlive(n)) return cur = n;
  }
  return cur = nullptr;
}

B_FigNode* bfigNodeFirst(BGB_CZum* zum) {
  Drawing* d = drawingOf(zum);
  if (!d) return nullptr;
  for (const TopSlot& t : d->tops)
    if (t.node) return t.node;
  return nullptr;
}

// The walk goes by creation number: the figures made before it started, in order, skipping
// those that are dead when it reaches them.
BFG_CWalkTop::BFG_CWalkTop(BGB_CZum* zum) : m_zum(zum) {
  Drawing* d = drawingOf(zum);
  m_end = d ? d->nextSeq : 0;
  cur = bfigNodeFirst(zum);
  m_seq = cur ? static_cast<NodeBox*>(cur)->seq : m_end;
}

namespace {
// Where the last step of a walk stood in its drawing's list of top-level figures: the next step of
// the same walk goes on from there while that place still holds the figure it stood at (the list
// may have grown or shrunk since), instead of looking its place up again.
struct WalkPlace {
  const BFG_CWalkTop* walk = nullptr;
  const Drawing* drawing = nullptr;
  size_t pos = 0;
};
thread_local WalkPlace t_walkPlace;
}  // namespace

B_FigNode* BFG_CWalkTop::Next() {
  Drawing* d = drawingOf(m_zum);
  cur = nullptr;
  if (!d) return nullptr;
  WalkPlace& at = t_walkPlace;
  auto it = at.walk == this && at.drawing == d && at.pos < d->tops.size() && d->tops[at.pos].seq == m_seq
                ? d->tops.begin() + ptrdiff_t(at.pos + 1)
                : std::upper_bound(d->tops.begin(), d->tops.end(), m_seq,
                                   [](uint64_t s, const TopSlot& t) { return s < t.seq; });
  for (; it != d->tops.end() && it->seq < m_end; ++it)
    if (it->node) {
      ++index;
      m_seq = it->seq;
      at = {this, d, size_t(it - d->tops.begin())};
      return cur = it->node;
    }
  m_seq = m_end;
  at = {};
  return nullptr;
}
