// Groups and attachment of figures, text figures from a string record, the plan areas of
// figures and drawings, the clean-up of hanging groups and the work period of an import.
#include <algorithm>
#include <cstring>
#include <unordered_set>
#include "bform.h"
#include "store.h"
#include "textbox.h"
#include "figstore_internal.h"
#include "figsheetmove.h"
#include "bgb_sheetlimits.h"
#include "win32/win32_internal.h"

namespace {
using namespace hs::fig::detail;

void setDepth(NodeBox* n, int depth) {
  std::vector<std::pair<NodeBox*, int>> todo{{n, depth}};
  while (!todo.empty()) {
    auto [t, d] = todo.back();
    todo.pop_back();
    t->depth = d;
    for (NodeBox* k : t->kids()) todo.push_back({k, d + 1});
  }
}

int subtreeHeight(const NodeBox* n) {
  int h = 0;
  std::vector<std::pair<const NodeBox*, int>> todo{{n, 0}};
  while (!todo.empty()) {
    auto [t, d] = todo.back();
    todo.pop_back();
    h = std::max(h, d);
    for (const NodeBox* k : t->kids())
      if (k->alive) todo.push_back({k, d + 1});
  }
  return h;
}

NodeBox* parentOf(NodeBox* n) {
  return n && n->link && !(n->link & 1) ? static_cast<NodeBox*>(reinterpret_cast<B_FigNode*>(n->link)) : nullptr;
}

bool isBelow(const NodeBox* n, const NodeBox* top) {
  for (const NodeBox* p = n; p; p = parentOf(const_cast<NodeBox*>(p)))
    if (p == top) return true;
  return false;
}

// Takes a node out of its owner's member list (it stays in the database).
void unlink(NodeBox* n) {
  if (NodeBox* p = parentOf(n)) {
    auto& k = p->kidsToChange();
    k.erase(std::remove(k.begin(), k.end(), n), k.end());
    n->link = reinterpret_cast<uintptr_t>(sheetOf(p)) | 1u;
    becameTop(n);
    reindex(p);
  } else if (n->indexed) {
    drawingOfBox(n)->grid.remove(n);
  }
}

// Makes a figure a member of the owner. `placeOwner` false leaves the owner's place in the
// spatial index to the caller (a group of many members is placed once, when all have joined).
bool attach(NodeBox* owner, NodeBox* n, bool placeOwner = true) {
  if (!owner || !n || owner == n || drawingOfBox(owner) != drawingOfBox(n) || isBelow(owner, n)) return false;
  if (owner->depth + 1 + subtreeHeight(n) > hs::fig::kMaxFigureDepth) return false;
  noteOwner(n);
  unlink(n);
  leftTop(n);
  if (n->indexed) drawingOfBox(n)->grid.remove(n);
  n->link = reinterpret_cast<uintptr_t>(static_cast<B_FigNode*>(owner));
  owner->kidsToChange().push_back(n);
  setDepth(n, owner->depth + 1);
  if (placeOwner) reindexGrown(owner, n);
  return true;
}

// Creation mode 5 of a text figure: the record is a B_CFormString. The figure keeps its text,
// its insertion point and the two corners of its box.
B_FigNode* createText(BGB_CSheet* sheet, uint32_t kind, uint32_t, void* rec, int) {
  auto* s = static_cast<B_CFormString*>(rec);
  if (!s) return nullptr;
  tagRPT3 lo, hi;
  hs::fig::detail::textBox(*s, sheet->zum ? sheet->zum->scaleDen : 1.0, lo, hi);
  const std::vector<tagRPT3> pts{{s->str.x, s->str.y, 0}, lo, hi};
  if (!hs::fig::pointsOk(pts)) {
    hs::logEvent({"diag", 0, "bobjCreate", "", "coordinates out of range"});
    return nullptr;
  }
  B_FigNode* node = hs::fig::createFigure(sheet, kind);
  if (!node) return nullptr;
  FigData& d = *hs::fig::data(node);
  d.layer = s->attr.layer;
  d.color = s->attr.color;
  d.lineType = s->attr.lineType;
  d.lineWidth = s->attr.lineWidth;
  d.text = s->text;
  d.points = pts;
  hs::fig::touch(node);
  return node;
}

// Message 0x8005AFCA to a group: its group type, the first 16-bit word of a 64-byte record,
// kept as the group's attribute group FIG_ATTR_GROUP_TYPE. Figures that are no group refuse it.
int setGroupType(B_FigNode* node, uint32_t, void* data) {
  if (!data || (node->kind & 0xFFFF) != FIG_KIND_GROUP) return FIG_MSG_REFUSED;
  int16_t type;
  std::memcpy(&type, data, sizeof type);
  hs::fig::noteChange(node);
  auto* p = reinterpret_cast<const uint8_t*>(&type);
  hs::fig::data(node)->attrs[FIG_ATTR_GROUP_TYPE] = std::vector<uint8_t>(p, p + sizeof type);
  return 0;
}

struct Registrar {
  Registrar() {
    hs::fig::registerKindCreate(FIG_KIND_TEXT, 5, &createText);
    hs::fig::registerMsg(FIG_MSG_GROUP_TYPE, &setGroupType);
  }
} s_registrar;

}  // namespace

namespace hs::fig::detail {

// The box a text takes: its lines (split at line breaks) in cells of the record's character
// width and 1.5 times its height, both paper millimetres times the drawing's scale (no longer
// than the text's line size when it has one); placed from the insertion point by the alignment
// bits of the record.
void textBox(const B_CFormString& s, double scale, tagRPT3& lo, tagRPT3& hi) {
  size_t lines = 1, longest = 0, cur = 0;
  for (char c : s.text) {
    if (c == '\n') {
      ++lines;
      longest = std::max(longest, cur);
      cur = 0;
    } else {
      ++cur;
    }
  }
  longest = std::max(longest, cur);
  double w = double(longest) * s.str.width * 0.5 * scale;   // a byte is half a character
  if (s.lineSize > 0) w = std::min(w, s.lineSize * scale);   // squeezed to its line
  const double h = double(lines) * s.str.height * 1.5 * scale;
  double x0 = s.str.x, y0 = s.str.y;
  if (s.str.flags & BSTR_ALIGN_RIGHT) x0 -= w;
  else if (s.str.flags & BSTR_ALIGN_CENTRE) x0 -= w / 2;
  if (s.str.flags & BSTR_ALIGN_TOP) y0 -= h;
  else if (s.str.flags & BSTR_ALIGN_MIDDLE) y0 -= h / 2;
  lo = {x0, y0, 0};
  hi = {x0 + w, y0 + h, 0};
}


void releaseMembers(NodeBox* owner) {
  if (owner->kids().empty()) return;
  const std::vector<NodeBox*> members(owner->kids().begin(), owner->kids().end());
  const uintptr_t free = reinterpret_cast<uintptr_t>(sheetOf(owner)) | 1u;
  KidList& kids = owner->kidsToChange();
  kids.erase(kids.begin(), kids.end());
  for (NodeBox* n : members) {
    if (n->alive) keepOwnPoints(n);
    n->link = free;
    setDepth(n, 0);
    if (!n->alive) continue;
    becameTop(n);   // back in its place among the top-level figures, by its creation number
    reindex(n);
  }
}

void noteOwner(NodeBox* n) {
  // A path child that shows its owner's points keeps them as its own when it leaves; an undo
  // gives it back with none, following its owner again.
  if (n->followsOwner && n->fig.points.empty()) {
    hs::fig::noteChange(n);
    keepOwnPoints(n);
  }
  Drawing* d = drawingOfBox(n);
  if (d->isFresh(n)) return;
  auto place = std::make_unique<UndoEntry::Place>(UndoEntry::Place{n->link, 0, 0});
  if (NodeBox* p = parentOf(n)) {
    const auto& k = p->kids();
    const auto at = std::find(k.begin(), k.end(), n);
    place->index = uint32_t(at - k.begin());
    place->liveBefore = uint32_t(std::count_if(k.begin(), at, [](const NodeBox* m) { return m->alive; }));
  }
  UndoEntry e(UndoEntry::Owner, n);
  e.setPlace(std::move(place));
  d->journal.push_back(std::move(e));
}

void putBack(NodeBox* n, const UndoEntry::Place& place) {
  unlink(n);   // free now, in its place among the top-level figures
  if (place.link & 1) {
    n->link = place.link;
    if (n->alive) noteSheetTop(drawingOfBox(n), n);
    setDepth(n, 0);
    reindex(n);
    return;
  }
  NodeBox* owner = static_cast<NodeBox*>(reinterpret_cast<B_FigNode*>(place.link));
  leftTop(n);
  if (n->indexed) drawingOfBox(n)->grid.remove(n);
  n->link = place.link;
  auto& k = owner->kidsToChange();
  // Its place in the list as it was; members that died before the move may have been freed
  // since, and then its place is found after the same live members as before.
  size_t at = std::min<size_t>(place.index, k.size());
  if (size_t(std::count_if(k.begin(), k.begin() + at, [](const NodeBox* m) { return m->alive; })) !=
      place.liveBefore) {
    at = 0;
    for (uint32_t live = 0; at < k.size() && live < place.liveBefore; ++at)
      if (k[at]->alive) ++live;
  }
  k.insert(at, n);
  setDepth(n, owner->depth + 1);
  reindex(owner);
}

}  // namespace hs::fig::detail

int bobjGetFormString(B_FigNode* node, B_CFormString* out) {
  if (!out || !node || !bfigIsAlive(node) || (node->kind & 0xFFFF) != FIG_KIND_TEXT) return 0;
  const FigData* d = hs::fig::data(node);
  if (!d) return 0;
  out->attr.SetDefault(FIG_KIND_TEXT);
  out->attr.layer = d->layer;
  out->attr.color = d->color;
  out->attr.lineType = d->lineType;
  out->attr.lineWidth = d->lineWidth;
  out->text = d->text;
  if (!d->points.empty()) {
    out->str.x = d->points[0].x;
    out->str.y = d->points[0].y;
  }
  return 1;
}

B_FigNode* bobjGroup(uint32_t kind, int count, B_FigNode* const* figures) {
  if (count < 1 || !figures) return nullptr;
  std::vector<NodeBox*> members;
  std::unordered_set<const NodeBox*> chosen;
  for (int i = 0; i < count; ++i) {
    NodeBox* n = liveBox(figures[i]);
    if (!n || (!members.empty() && drawingOfBox(n) != drawingOfBox(members.front()))) return nullptr;
    if (!chosen.insert(n).second) return nullptr;   // named twice
    members.push_back(n);
  }
  // No member may lie below another: each member's owners are looked up among the chosen.
  for (NodeBox* n : members)
    for (NodeBox* p = parentOf(n); p; p = parentOf(p))
      if (chosen.count(p)) return nullptr;
  BGB_CSheet* sheet = sheetOf(members.front());
  B_FigNode* g = hs::fig::createFigure(sheet, kind);
  if (!g) return nullptr;
  hs::fig::setFlags(g, FIG_NODE_NODATA);
  NodeBox* gb = liveBox(g);
  // The members leave the spatial index newest first: a cell lists its figures newest first,
  // so each is found at the head of its cells' lists (oldest first would walk them all).
  for (auto it = members.rbegin(); it != members.rend(); ++it)
    if ((*it)->indexed) drawingOfBox(*it)->grid.remove(*it);
  for (NodeBox* n : members)
    if (!attach(gb, n, false)) {
      hs::logEvent({"diag", 0, "bobjGroup", "", "a member could not join the group"});
      reindex(n);   // it stays where it was, and in the index
    }
  reindex(gb);   // the group's extent, made once from all its members
  return g;
}

int baltDetach(B_FigNode* figure) {
  NodeBox* n = liveBox(figure);
  if (!n || !parentOf(n)) return 0;
  noteOwner(n);
  unlink(n);
  setDepth(n, 0);
  reindex(n);
  return 1;
}

namespace hs::fig {
bool moveToSheet(B_FigNode* figure, BGB_CSheet* sheet) {
  NodeBox* n = liveBox(figure);
  if (!n || !sheet || !(n->link & 1) || sheet->zum != bfigGetNodeZum(figure)) return false;
  if (n->link == (reinterpret_cast<uintptr_t>(sheet) | 1u)) return true;
  noteOwner(n);   // an undo puts it back on the sheet it left
  n->link = reinterpret_cast<uintptr_t>(sheet) | 1u;
  noteSheetTop(drawingOfBox(n), n);
  return true;
}
}  // namespace hs::fig

int bobjChangeSheet(B_FigNode* node, BGB_CSheet* sheet) {
  return hs::fig::moveToSheet(node, sheet) ? 1 : 0;
}

int baltAttach(B_FigNode* owner, B_FigNode* figure, int) {
  return attach(liveBox(owner), liveBox(figure)) ? 1 : 0;
}

int bdspDspRefresh(B_FigNode* figure, uint32_t what) {
  NodeBox* n = liveBox(figure);
  if (!n) return 0;
  hs::logEvent({"note", int64_t(what), "redraw", std::to_string(n->id), "figure redrawn"});
  return 1;
}

int bfigGetNodeArea(B_FigNode* figure, tagRAREA* area) {
  NodeBox* n = liveBox(figure);
  if (!n || !area) return 0;
  Extent e;
  extentOf(n, e);
  if (!e.valid()) return 0;
  *area = {e.x0, e.y0, e.x1, e.y1};
  return 1;
}

int bfigGetDrawArea(BGB_CZum* zum, tagRAREA* area, int) {
  if (!area) return 0;
  bool any = false;
  for (B_FigNode* f : hs::fig::figures(zum)) {
    Extent e;
    extentOf(liveBox(f), e);
    if (!e.valid()) continue;
    any = true;
    area->x1 = std::min(area->x1, e.x0);
    area->y1 = std::min(area->y1, e.y0);
    area->x2 = std::max(area->x2, e.x1);
    area->y2 = std::max(area->y2, e.y1);
  }
  return any ? 1 : 0;
}

int bobjDeleteHangingNodes(BGB_CZum* zum) {
  Drawing* d = drawingOf(zum);
  if (!d) return 0;
  int deleted = 0;
  for (bool again = true; again;) {
    again = false;
    std::vector<NodeBox*> hanging;
    forEachTop(d, [&](NodeBox* top) {
      forEachLive(top, [&](NodeBox* n) {
        if (!(n->flags & FIG_NODE_NODATA) || (n->kind & 0xFFFF) != FIG_KIND_GROUP) return;
        if (std::none_of(n->kids().begin(), n->kids().end(), [](const NodeBox* k) { return k->alive; }))
          hanging.push_back(n);
      });
    });
    for (NodeBox* n : hanging)
      if (hs::fig::deleteFigure(n)) {
        ++deleted;
        again = true;
      }
  }
  return deleted;
}

BDA_CPeriodBase::BDA_CPeriodBase(bool quiet) : m_quiet(quiet) {}

BDA_CPeriodBase::~BDA_CPeriodBase() { end(); }

int BDA_CPeriodBase::begin() {
  if (m_open) return 0;
  m_open = true;
  hs::logEvent({"note", m_quiet ? 1 : 0, "period", "begin", "database period begun"});
  return 1;
}

int BDA_CPeriodBase::end() {
  if (!m_open) return 0;
  m_open = false;
  hs::logEvent({"note", m_quiet ? 1 : 0, "period", "end", "database period ended"});
  return 1;
}

void BGB_CSheet::SetSheetName(const char* text, int, int) {
  const std::string_view t = text ? std::string_view(text) : std::string_view();
  name.assign(t.substr(0, hs::cutLength(t, BGB_SHEET_NAME_MAX)));
}

void BGB_CZum::SetZumenScale(double fraction) {
  if (!(fraction > 0)) return;
  scaleDen = 1.0 / fraction;
}

void BGB_CZum::SetPaperArea(const tagRAREA& area, bool) { paperArea = area; }
