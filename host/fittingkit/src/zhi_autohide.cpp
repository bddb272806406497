// The automatic hide section of a command (see zhi_autohide.h).
#include "zhi_autohide.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "figstore.h"
#include "fittingkit_internal.h"
#include "figstore_internal.h"
#include "partengine_internal.h"
#include "zhid_autohide.h"

namespace {

int g_depth = 0;   // scopes alive

bool liveMember(B_FigNode* n) { return hs::fit::liveMemberFigure(n); }

// What a member's hiding depends on: where its ports stand and their sizes.
std::vector<double> shapeOf(B_FigNode* m) {
  std::vector<double> out;
  const hs::fit::PartState* st = hs::fit::partOf(m);
  if (!st) return out;
  for (size_t i = 0; i < st->ports.size(); ++i) {
    const hs::fit::PartPort p = st->ports[i];
    out.insert(out.end(), {p.pt.x, p.pt.y, p.pt.z, p.size[0], p.size[1], p.size[2], p.size[3]});
  }
  return out;
}

std::vector<tagZOB_HidePart> hiddenOf(B_FigNode* m) {
  ZOB_HidePartsParm p;
  p.mode = 2;
  if (bobjSend(m, ZHID_MSG_HIDDEN_PARTS, &p) != 0) return {};
  return p.parts;
}

void writeHidden(B_FigNode* m, const std::vector<tagZOB_HidePart>& parts) {
  ZOB_HidePartsParm p;
  p.parts = parts;
  bobjSend(m, ZHID_MSG_WRITE_HIDDEN, &p);
}

using Pair = std::pair<uint32_t, uint32_t>;   // the smaller figure number first
Pair pairOf(uint32_t a, uint32_t b) { return a < b ? Pair{a, b} : Pair{b, a}; }

}  // namespace

struct ZHI_CAutoHideSectionEntry::Snapshot {
  BGB_CZum* zum = nullptr;
  uint64_t serial = 0;
  std::set<uint32_t> ids;                           // made in the open undo unit before the start
  std::map<uint32_t, std::vector<double>> shapes;   // member of a hidden pair -> its shape
  std::set<Pair> hidden;                            // members with a hidden part between them
};

ZHI_CAutoHideSectionEntry::ZHI_CAutoHideSectionEntry() : ZHI_CAutoHideSectionEntry(hs::fig::currentDrawing()) {}

ZHI_CAutoHideSectionEntry::ZHI_CAutoHideSectionEntry(BGB_CZum* zum) {
  m_open = true;
  if (g_depth++ > 0 || !zum) return;
  m_start = std::make_unique<Snapshot>();
  m_start->zum = zum;
  m_start->serial = hs::fig::drawingSerial(zum);
  for (B_FigNode* m : zhidMembersHiddenUnder(zum))
    for (const tagZOB_HidePart& h : hiddenOf(m))
      if (h.partner > 0 && uint32_t(h.partner) != m->id) m_start->hidden.insert(pairOf(m->id, uint32_t(h.partner)));
  if (m_start->hidden.empty()) {
    m_start.reset();   // nothing is hidden under another member: nothing to follow
    return;
  }
  // The members made before the scope in the drawing's open undo unit: those made later are the
  // scope's.
  for (B_FigNode* n : hs::fig::openUnitFigures(zum).created) m_start->ids.insert(n->id);
  // Only the members of a hidden pair can change what is hidden: their shapes are kept.
  for (const Pair& p : m_start->hidden)
    for (uint32_t id : {p.first, p.second})
      if (!m_start->shapes.count(id))
        if (B_FigNode* n = bfigNode(zum, id); liveMember(n)) m_start->shapes[id] = shapeOf(n);
}

ZHI_CAutoHideSectionEntry::~ZHI_CAutoHideSectionEntry() { End(); }

int ZHI_CAutoHideSectionEntry::End() {
  if (m_open && g_depth > 0) --g_depth;
  m_open = false;
  if (!m_start) return 0;
  const std::unique_ptr<Snapshot> start = std::move(m_start);
  BGB_CZum* zum = start->zum;
  if (hs::fig::drawingSerial(zum) != start->serial) return 0;   // the drawing was closed meanwhile

  std::set<uint32_t> made, changed, removed;
  for (B_FigNode* n : hs::fig::openUnitFigures(zum).created)
    if (liveMember(n) && !start->ids.count(n->id)) made.insert(n->id);
  for (const auto& [id, shape] : start->shapes) {
    B_FigNode* m = bfigNode(zum, id);
    if (!liveMember(m)) removed.insert(id);
    else if (shape != shapeOf(m)) changed.insert(id);
  }
  if (changed.empty() && removed.empty()) return 0;

  // The pairs to hide again: those of a changed member, and those of a changed or removed member
  // handed to each member made inside the scope (its partner with each new piece).
  std::set<Pair> pairs;
  std::set<uint32_t> owners;   // members whose hidden parts are looked at again
  for (const Pair& p : start->hidden) {
    const bool aGone = removed.count(p.first) != 0, bGone = removed.count(p.second) != 0;
    if (!aGone && !bGone) {
      const bool aChanged = changed.count(p.first) != 0, bChanged = changed.count(p.second) != 0;
      if (aChanged || bChanged) pairs.insert(p);
      // A member cut short: the pieces made inside the scope may now lie where it did.
      for (uint32_t n : made) {
        if (aChanged) pairs.insert(pairOf(p.second, n));
        if (bChanged) pairs.insert(pairOf(p.first, n));
      }
      continue;
    }
    if (aGone && bGone) continue;
    const uint32_t kept = aGone ? p.second : p.first;
    owners.insert(kept);
    for (uint32_t n : made) pairs.insert(pairOf(kept, n));
  }
  for (const Pair& p : pairs) owners.insert({p.first, p.second});
  // The hidden parts of those pairs are made again; those naming a removed member go.
  for (uint32_t id : owners) {
    B_FigNode* m = bfigNode(zum, id);
    if (!liveMember(m)) continue;
    std::vector<tagZOB_HidePart> parts = hiddenOf(m);
    const size_t before = parts.size();
    std::erase_if(parts, [&](const tagZOB_HidePart& h) {
      if (h.partner <= 0) return false;
      const uint32_t other = uint32_t(h.partner);
      return removed.count(other) || pairs.count(pairOf(m->id, other));
    });
    if (parts.size() != before) writeHidden(m, parts);
  }
  int done = 0;
  for (const Pair& p : pairs) {
    B_FigNode* a = bfigNode(zum, p.first);
    B_FigNode* b = bfigNode(zum, p.second);
    if (!liveMember(a) || !liveMember(b) || !zhidMembersCross(a, b)) continue;
    tagZOB_BziHideInfoPrm ia, ib;
    if (zhidAutoHideSetInfo(a, &ia) == 1 && zhidAutoHideSetInfo(b, &ib) == 1 && zhidAutoHideAreaExe(&ia, &ib, nullptr) == 1)
      ++done;
  }
  return done;
}
