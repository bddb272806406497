// figstore: undo units seen from other libraries: what a drawing's open unit touched, the
// closing of any open drawing's unit, the procedures told when units close or are wound back,
// and the remaking of a figure in place as a copy of another.
#include <algorithm>
#include <unordered_set>

#include "figkind.h"
#include "store.h"

namespace hs::fig::detail {
namespace {

struct UnitProcs {
  std::vector<void (*)(BGB_CZum*)> closing;
  std::vector<void (*)(BGB_CZum*, uint64_t)> undone;
  bool inClosing = false;
};
UnitProcs& procs() {
  static UnitProcs p;
  return p;
}

bool isTopBox(const NodeBox* n) { return n->link & 1; }

// Copies what bobjCopy copies of `src` into `n` (noted for undo), then the figures below: those
// `n` has are made again in order, extra ones deleted, missing ones made.
void fillFrom(NodeBox* n, const NodeBox* src, const std::vector<uint32_t>& keep) {
  hs::fig::noteChange(n);
  FigData& d = n->fig;
  const FigData& s = src->fig;
  std::vector<std::pair<uint32_t, std::vector<uint8_t>>> kept;
  for (uint32_t k : keep)
    if (auto it = d.altAttrs.find(k); it != d.altAttrs.end()) kept.emplace_back(k, it->second);
  const bool kindChanged = ((n->kind ^ src->kind) & 0xFFFFu) != 0;
  n->kind = src->kind;
  if (kindChanged && isTopBox(n)) noteSheetTop(drawingOfBox(n), n);   // listed with its new kind
  hs::fig::setFlags(n, src->flags);
  d.code = s.code;
  d.layer = s.layer;
  d.color = s.color;
  d.lineType = s.lineType;
  d.lineWidth = s.lineWidth;
  d.points = s.points;
  d.attrs = s.attrs;
  d.altAttrs = s.altAttrs;
  for (uint32_t k : keep) d.altAttrs.erase(k);
  for (auto& [k, v] : kept) d.altAttrs[k] = std::move(v);
  noteGroupChange(n);
  d.text = s.text;
  d.ports = s.ports;
  for (FigPort& p : d.ports) {
    p.partner = 0;
    p.partnerPort = -1;
  }
  // The part engine builds its state of the figure again from the data, as for a copy.
  d.engineState.reset();
  n->rebuildPending = bool(s.engineState) || src->rebuildPending;
  std::vector<NodeBox*> mine, theirs;
  for (NodeBox* k : n->kids())
    if (k->alive) mine.push_back(k);
  for (NodeBox* k : src->kids())
    if (k->alive) theirs.push_back(k);
  for (size_t i = 0; i < theirs.size(); ++i) {
    NodeBox* k = i < mine.size() ? mine[i] : nullptr;
    if (!k) {
      B_FigNode* made = hs::fig::createFigure(sheetOf(n), hs::fig::extKind(theirs[i]->kind), n);
      k = made ? box(made) : nullptr;
    }
    if (k) fillFrom(k, theirs[i], {});
  }
  for (size_t i = theirs.size(); i < mine.size(); ++i) hs::fig::deleteFigure(mine[i]);
  hs::fig::touch(n);
}

}  // namespace

void unitClosing(Drawing* d) {
  UnitProcs& p = procs();
  if (p.inClosing || p.closing.empty()) return;
  p.inClosing = true;
  for (auto fn : p.closing) fn(d);
  p.inClosing = false;
}

void unitUndone(Drawing* d, uint64_t end) {
  for (auto fn : procs().undone) fn(d, end);
}

}  // namespace hs::fig::detail

namespace hs::fig {
using namespace hs::fig::detail;

UnitFigures openUnitFigures(BGB_CZum* zum) {
  UnitFigures out;
  Drawing* d = drawingOf(zum);
  if (!d) return out;
  const uint64_t from = std::max(d->units.empty() ? d->keptFrom : d->units.back(), d->journalBase);
  std::vector<NodeBox*> order;
  std::unordered_set<NodeBox*> seen, made;
  for (uint64_t i = from - d->journalBase; i < d->journal.size(); ++i) {
    const UndoEntry& e = d->journal[size_t(i)];
    NodeBox* n = e.node();
    NodeBox* top = founder(n);
    if (!top) continue;
    if (n == top && isTopBox(n) && e.kind() == UndoEntry::Create) made.insert(top);
    if (seen.insert(top).second) order.push_back(top);
    // A figure taken out of its owner changes the owner it left too.
    if (e.kind() == UndoEntry::Owner && !(e.place().link & 1)) {
      NodeBox* left = founder(static_cast<NodeBox*>(reinterpret_cast<B_FigNode*>(e.place().link)));
      if (left && seen.insert(left).second) order.push_back(left);
    }
  }
  for (NodeBox* n : order) {
    if (made.count(n)) {
      if (n->alive) out.created.push_back(n);
    } else if (n->alive) {
      out.changed.push_back(n);
    } else {
      out.deleted.push_back(n);
    }
  }
  return out;
}

uint64_t closeUnit(BGB_CZum* zum) {
  Drawing* d = drawingOf(zum);
  return d ? closeUnitOf(d) : 0;
}

uint64_t lastUnitEnd(BGB_CZum* zum) {
  Drawing* d = drawingOf(zum);
  return d && !d->units.empty() ? d->units.back() : 0;
}

void registerUnitClosing(void (*fn)(BGB_CZum*)) {
  auto& v = procs().closing;
  if (fn && std::find(v.begin(), v.end(), fn) == v.end()) v.push_back(fn);
}

void registerUnitUndone(void (*fn)(BGB_CZum*, uint64_t)) {
  auto& v = procs().undone;
  if (fn && std::find(v.begin(), v.end(), fn) == v.end()) v.push_back(fn);
}

bool remakeFigure(B_FigNode* node, B_FigNode* from, const std::vector<uint32_t>& keep) {
  NodeBox* n = liveBox(node);
  NodeBox* src = liveBox(from);
  if (!n || !src || n == src) return false;
  forEachLive(n, [](NodeBox* t) {
    for (size_t i = 0; i < t->fig.ports.size(); ++i)
      if (t->fig.ports[i].partner) disconnect(t, int(i));
  });
  fillFrom(n, src, keep);
  return true;
}

}  // namespace hs::fig

namespace hs::fig {
using namespace hs::fig::detail;

bool setKind(B_FigNode* node, uint16_t kind) {
  NodeBox* n = liveBox(node);
  if (!n) return false;
  if ((n->kind & 0xFFFFu) == kind) return true;
  noteChange(n);
  n->kind = (n->kind & ~0xFFFFu) | kind;
  if (isTopBox(n)) noteSheetTop(drawingOfBox(n), n);   // listed with its new kind
  touch(n);
  return true;
}

}  // namespace hs::fig
