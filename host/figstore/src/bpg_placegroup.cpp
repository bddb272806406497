// Placement groups of figures (see bpg_placegroup.h): the membership kept as alternate attribute
// 293 through a memory stream, the group calls and the group walk of the placement-group object.
#include "bpg_placegroup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "figplace.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "primkit.h"
#include "store.h"
#include "win32/win32_internal.h"

namespace {

// A stored double as two 32-bit words (the stream holds words and texts).
void saveDouble(B_CStreamStructSave& s, double v) {
  uint32_t w[2];
  std::memcpy(w, &v, sizeof v);
  bstreamSave(s, w[0]);
  bstreamSave(s, w[1]);
}
bool loadDouble(B_CStreamStructLoad& s, double& v) {
  uint32_t w[2];
  if (!bstreamLoad(s, w[0]) || !bstreamLoad(s, w[1])) return false;
  std::memcpy(&v, w, sizeof v);
  return true;
}

bool live(B_FigNode* node) { return node && bfigIsAlive(node) == 1; }

bool groupOf(B_FigNode* node, B_PlaceGroupElem* out) {
  BFG_AttrInfo info;
  const void* p = live(node) ? bfigAttr(node, BPG_ALT_PLACE_GROUP, &info) : nullptr;
  B_FigAttrPlaceGroup g;
  if (!p || !g.Load(p, info.length) || g.elems.empty()) return false;
  if (out) *out = g.elems.front();
  return true;
}

static_assert(hs::fig::detail::kPlaceGroupAlt == BPG_ALT_PLACE_GROUP);

// What is known of a drawing's placement groups: its top-level figures by group number and the
// highest number, found by one walk of the drawing and kept while the drawing's group epoch stays
// (the group writes below keep it up to date themselves). A listed figure may have left its group
// since: the answers check each one again.
struct GroupIndex {
  uint64_t epoch = 0;
  uint32_t top = 0;
  std::unordered_map<uint32_t, std::vector<uint32_t>> members;
};

hs::fig::detail::Drawing* drawingOfNode(B_FigNode* node) {
  BGB_CZum* zum = node ? bfigGetNodeZum(node) : nullptr;
  return zum ? hs::fig::detail::drawingOf(zum) : nullptr;
}

bool topLevel(B_FigNode* node) {
  const hs::fig::detail::NodeBox* n = hs::fig::detail::box(node);
  return n && (n->link & 1);
}

// The drawing's index, walked again when it is stale.
GroupIndex& indexOf(hs::fig::detail::Drawing* d) {
  auto* g = static_cast<GroupIndex*>(d->groupIndex.get());
  if (!g) {
    d->groupIndex = std::make_shared<GroupIndex>();
    g = static_cast<GroupIndex*>(d->groupIndex.get());
  } else if (g->epoch == d->groupEpoch) {
    return *g;
  }
  g->top = 0;
  g->members.clear();
  // The live top-level figures that may hold a group, in creation order (as a walk of every
  // figure meets them); the list of holders is made again from them.
  // Members of other figures stay on the list (one may become a figure of its own again) but
  // are not indexed, as the walk of every figure does not meet them.
  std::vector<hs::fig::detail::NodeBox*> holders;
  holders.reserve(d->groupHolders.size());
  for (uint32_t id : d->groupHolders)
    if (hs::fig::detail::NodeBox* n = d->byId.get(id); n && n->alive && hs::fig::detail::holdsPlaceGroup(n))
      holders.push_back(n);
  std::sort(holders.begin(), holders.end(), [](const auto* a, const auto* b) { return a->seq < b->seq; });
  holders.erase(std::unique(holders.begin(), holders.end()), holders.end());
  d->groupHolders.clear();
  for (hs::fig::detail::NodeBox* n : holders) {
    d->groupHolders.push_back(n->id);
    if (!(n->link & 1)) continue;
    B_PlaceGroupElem e;
    if (!groupOf(n, &e)) continue;
    g->top = std::max(g->top, e.id);
    g->members[e.id].push_back(n->id);
  }
  g->epoch = d->groupEpoch;
  return *g;
}

// The index of the drawing when it is up to date, else null (it is walked again when next asked).
GroupIndex* currentIndex(hs::fig::detail::Drawing* d) {
  auto* g = d ? static_cast<GroupIndex*>(d->groupIndex.get()) : nullptr;
  return g && g->epoch == d->groupEpoch ? g : nullptr;
}

// The groups written while a placement-group instance lived (drawing id, group): the area the
// placement changed, redrawn by bpgPlaceGroupAreaRedraw.
std::set<std::pair<int16_t, uint32_t>>& touchedGroups() {
  static std::set<std::pair<int16_t, uint32_t>> s;
  return s;
}
const bool g_resetTouched = (hs::registerReset([] { touchedGroups().clear(); }), true);

int store(B_FigNode* node, const B_PlaceGroupElem& e) {
  if (BPG_CPlaceGroup::IsAlive())
    if (BGB_CZum* zum = bfigGetNodeZum(node)) touchedGroups().insert({zum->zid, e.id});
  B_FigAttrPlaceGroup g;
  g.elems.push_back(e);
  const std::vector<uint8_t> bytes = g.Save();
  BFG_AttrInfo info;
  info.kind = BPG_ALT_PLACE_GROUP;
  info.length = static_cast<uint32_t>(bytes.size());
  hs::fig::detail::Drawing* d = drawingOfNode(node);
  GroupIndex* index = currentIndex(d);
  B_PlaceGroupElem was;
  const bool had = groupOf(node, &was);
  if (bfigAltAttrAdd(node, &info, bytes.data()) != 1) return 0;
  // The write is known here: the index follows it, unless the figure left the highest group
  // (which may then have no figure left).
  if (index && !(had && was.id == index->top && was.id != e.id)) {
    if (topLevel(node) && !(had && was.id == e.id)) index->members[e.id].push_back(node->id);
    if (topLevel(node)) index->top = std::max(index->top, e.id);
    index->epoch = d->groupEpoch;
  }
  return 1;
}

// The next group number of the figure's drawing.
uint32_t nextGroup(B_FigNode* node) {
  hs::fig::detail::Drawing* d = drawingOfNode(node);
  return d ? indexOf(d).top + 1 : 1;
}

B_PlaceGroupElem newGroup(B_FigNode* node, const char* name) {
  B_PlaceGroupElem e;
  e.id = nextGroup(node);
  e.name = name ? name : "";
  return e;
}

void writeJson(B_FigNode* node, std::string& o) {
  B_PlaceGroupElem e;
  if (!groupOf(node, &e)) return;
  std::string name;
  for (char c : hs::fig::textUtf8(std::string(e.name))) {
    if (c == '"' || c == '\\') {
      name += '\\';
      name += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      name += buf;
    } else {
      name += c;
    }
  }
  o += ",\"placeGroup\":{\"id\":" + std::to_string(e.id) + ",\"name\":\"" + name + "\"}";
}

const bool g_json = (hs::fig::registerJsonAlternate(BPG_ALT_PLACE_GROUP, writeJson), true);

}  // namespace

std::vector<uint8_t> B_FigAttrPlaceGroup::Save() const {
  B_CMemoryStream m;
  B_CStreamStructSave s(m);
  bstreamSave(s, static_cast<uint32_t>(elems.size()));
  for (const B_PlaceGroupElem& e : elems) {
    bstreamSave(s, e.id);
    bstreamSave(s, e.word);
    saveDouble(s, e.value);
    bstreamSave(s, e.name);
  }
  const auto* p = static_cast<const uint8_t*>(m.p());
  return std::vector<uint8_t>(p, p + m.n());
}

bool B_FigAttrPlaceGroup::Load(const void* data, uint32_t size) {
  if (!data) return false;
  B_CMemoryStream m(data, size);
  B_CStreamStructLoad s(m);
  uint32_t n = 0;
  // Each element takes at least 20 bytes: a count beyond what the bytes can hold is refused.
  if (!bstreamLoad(s, n) || n > m.Remaining() / 20) return false;
  std::vector<B_PlaceGroupElem> got(n);
  for (B_PlaceGroupElem& e : got)
    if (!bstreamLoad(s, e.id) || !bstreamLoad(s, e.word) || !loadDouble(s, e.value) || !bstreamLoad(s, e.name))
      return false;
  elems = std::move(got);
  return true;
}

bool bpgPlaceGroupAttrGet(B_FigNode* node, B_PlaceGroupElem* out) { return groupOf(node, out); }

int bpgPlaceGroupAttrSet(B_FigNode* node, const char* name) {
  if (!live(node)) return 0;
  BPG_CPlaceGroup* g = BPG_CPlaceGroup::IsAlive() ? BPG_CPlaceGroup::Instance() : nullptr;
  B_PlaceGroupElem e;
  if (g && g->GetMode() == 1 && g->PlacingGroup() != 0) {
    e.id = g->PlacingGroup();
    e.name = name ? name : "";
  } else {
    e = newGroup(node, name);
    if (g && g->GetMode() == 1) g->SetPlacingGroup(e.id);
  }
  return store(node, e);
}

int bpgPlaceGroupAttrChg(B_FigNode* node, const char* name) {
  B_PlaceGroupElem e;
  if (!groupOf(node, &e)) return 0;
  BGB_CZum* zum = bfigGetNodeZum(node);
  std::set<B_FigNode*> members;
  if (zum) BPG_CPlaceGroup::Instance()->GetNode(zum->zid, e.id, &members);
  members.insert(node);
  for (B_FigNode* m : members) {
    B_PlaceGroupElem k;
    if (!groupOf(m, &k)) continue;
    k.name = name ? name : "";
    store(m, k);
  }
  return 1;
}

int bpgPlaceGroupAttrDel(B_FigNode* node) {
  B_PlaceGroupElem was;
  if (!groupOf(node, &was)) return 0;
  hs::fig::detail::Drawing* d = drawingOfNode(node);
  GroupIndex* index = currentIndex(d);
  if (bfigAltAttrDel(node, BPG_ALT_PLACE_GROUP) != 1) return 0;
  // A figure that leaves a group stays listed (the answers check it); one that leaves the highest
  // group makes the index walk again.
  if (index && was.id != index->top) index->epoch = d->groupEpoch;
  return 1;
}

int bpgPlaceGroupAttrAdd(B_FigNode* anchor, B_FigNode* node) {
  if (!live(anchor) || !live(node)) return 0;
  B_PlaceGroupElem e;
  if (!groupOf(anchor, &e)) {
    e = newGroup(anchor, "");
    if (!store(anchor, e)) return 0;
  }
  return anchor == node ? 1 : store(node, e);
}

int BPG_CPlaceGroup::GetNode(int16_t zid, uint32_t id, std::set<B_FigNode*>* out) {
  BGB_CZum* zum = hs::fig::drawingById(zid);
  hs::fig::detail::Drawing* d = zum ? hs::fig::detail::drawingOf(zum) : nullptr;
  if (!d || !out) return 0;
  GroupIndex& index = indexOf(d);
  auto it = index.members.find(id);
  if (it == index.members.end()) return 1;
  for (uint32_t figId : it->second) {
    B_FigNode* f = bfigNode(zum, figId);
    B_PlaceGroupElem e;
    if (groupOf(f, &e) && e.id == id) out->insert(f);
  }
  return 1;
}

int bpgPlaceGroupAreaRedraw() {
  int n = 0;
  for (const auto& [zid, id] : touchedGroups()) {
    std::set<B_FigNode*> figs;
    BPG_CPlaceGroup group;
    group.GetNode(zid, id, &figs);
    for (B_FigNode* f : figs) n += bdspDspRefresh(f, 0);
  }
  touchedGroups().clear();
  return n;
}
