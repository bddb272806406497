// figstore: copies of figures on a sheet and the link mark (figcopy.h).
#include "figcopy.h"

#include <cstring>
#include <string>

#include "figcopyrefs.h"
#include "store.h"

namespace {
using namespace hs::fig::detail;

// The alternate attribute that holds a figure's link mark (one byte).
constexpr uint32_t kLinkAlt = 1355;

// Copies a figure and its live members, owner first, since createFigure needs a live parent to
// attach each member to. Each copy is made through createFigure and so has its own creation entry
// in the undo journal. Gives null when createFigure refuses.
NodeBox* copyTree(NodeBox* src, BGB_CSheet* sheet, NodeBox* parent) {
  B_FigNode* made = hs::fig::createFigure(sheet, hs::fig::extKind(src->kind), parent);
  NodeBox* n = made ? box(made) : nullptr;
  if (!n) return nullptr;
  n->kind = src->kind;   // the display bit with the kind
  hs::fig::setFlags(n, src->flags);
  FigData& d = n->fig;
  const FigData& s = src->fig;
  d.code = s.code;
  d.layer = s.layer;
  d.color = s.color;
  d.lineType = s.lineType;
  d.lineWidth = s.lineWidth;
  // A member that follows its owner's points holds none itself, so the shown points are written
  // out and the copy has its own.
  const std::span<const tagRPT3> shown = shownPoints(src);
  d.points.assign(shown.begin(), shown.end());
  d.attrs = s.attrs;
  d.altAttrs = s.altAttrs;
  // The attributes were assigned directly, past bfigAltAttrAdd, which would have noted the group
  // change.
  if (holdsPlaceGroup(n)) noteGroupChange(n);
  d.text = s.text;
  d.ports = s.ports;
  for (FigPort& p : d.ports) {
    // The partner's port still names the source, so the copy starts unjoined.
    p.partner = 0;
    p.partnerPort = -1;
  }
  // The part engine builds its own state of the copy from the data, as for an opened figure.
  if (s.engineState || src->rebuildPending) n->rebuildPending = true;
  for (NodeBox* k : src->kids())
    if (k->alive) copyTree(k, sheet, n);
  hs::fig::touch(n);
  return n;
}

void writeJson(B_FigNode* node, std::string& o) {
  const int v = bobjGetLink(node);
  if (v >= 0) o += ",\"link\":" + std::to_string(v);
}

struct Registrar {
  Registrar() { hs::fig::registerJsonAlternate(kLinkAlt, writeJson); }
} s_registrar;

// A static inside the function exists as soon as another file's static initialiser registers
// something, whatever order they run in.
std::vector<hs::fig::FigRefAlternate>& refAlternates() {
  static std::vector<hs::fig::FigRefAlternate> v;
  return v;
}
std::vector<void (*)(B_FigNode*)>& copyMadeHandlers() {
  static std::vector<void (*)(B_FigNode*)> v;
  return v;
}

// The registered records of a copied figure renamed through the copies (numbers outside the
// copy kept: the copy stands where its source stands).
void renameInCopy(NodeBox* n, const std::map<uint32_t, uint32_t>& ids) {
  for (const hs::fig::FigRefAlternate& alt : refAlternates()) {
    auto it = n->fig.altAttrs.find(alt.altKind);
    if (it == n->fig.altAttrs.end()) continue;
    std::vector<uint8_t> bytes = it->second.copy();
    // With keepOthers set, records naming figures outside the copy stay, and without a place their
    // points do not move.
    hs::fig::renameFigRefBytes(alt.altKind, bytes, ids, true, nullptr);
    n->fig.altAttrs.set(alt.altKind, bytes.data(), bytes.size());
  }
}

}  // namespace

namespace hs::fig {

void registerFigRefAlternate(const FigRefAlternate& alt) {
  // renameFigRefBytes copies 4 id bytes and 24 point bytes without further checks and relies on
  // this. With stride 28, a point at offset 4 just fits; one at 8 is refused.
  if (alt.stride == 0 || alt.idOffset + 4 > alt.stride) return;
  for (uint32_t o : alt.pointOffsets)
    if (o + 24 > alt.stride) return;
  refAlternates().push_back(alt);
}

void registerCopyMade(void (*fn)(B_FigNode*)) { copyMadeHandlers().push_back(fn); }

// Rebuilds the block record by record; an unregistered altKind returns false with bytes unchanged.
// With ids {5 to 12}, a record naming 5 then names 12, while one naming 7 is kept or dropped as
// keepOthers says. Id 0 names no figure, and its record is always kept.
bool renameFigRefBytes(uint32_t altKind, std::vector<uint8_t>& bytes, const std::map<uint32_t, uint32_t>& ids,
                       bool keepOthers, const CopyRefPlace* place) {
  const FigRefAlternate* alt = nullptr;
  for (const FigRefAlternate& a : refAlternates())
    if (a.altKind == altKind) alt = &a;
  if (!alt) return false;
  std::vector<uint8_t> out;
  out.reserve(bytes.size());
  for (size_t at = 0; at + alt->stride <= bytes.size(); at += alt->stride) {
    std::vector<uint8_t> rec(bytes.begin() + long(at), bytes.begin() + long(at + alt->stride));
    int32_t id = 0;
    std::memcpy(&id, rec.data() + alt->idOffset, 4);
    if (id != 0) {
      auto it = ids.find(uint32_t(id));
      if (it == ids.end() && !keepOthers) continue;
      if (it != ids.end()) id = int32_t(it->second);
      std::memcpy(rec.data() + alt->idOffset, &id, 4);
    }
    if (place)
      for (uint32_t o : alt->pointOffsets) {
        double v[3];
        std::memcpy(v, rec.data() + o, sizeof v);
        // The point is turned about base in x and y, then set down at the new place; z is only
        // shifted. With base (10,0), at (100,50), c = 0 and s = 1, point (12,0) becomes (100,52).
        const double x = v[0] - place->base.x, y = v[1] - place->base.y, z = v[2] - place->base.z;
        v[0] = place->at.x + place->c * x - place->s * y;
        v[1] = place->at.y + place->s * x + place->c * y;
        v[2] = place->at.z + z;
        std::memcpy(rec.data() + o, v, sizeof v);
      }
    out.insert(out.end(), rec.begin(), rec.end());
  }
  bytes.swap(out);
  return true;
}

void noteCopyMade(B_FigNode* copy) {
  for (auto fn : copyMadeHandlers()) fn(copy);
}

}  // namespace hs::fig

B_FigNode* bobjCopy(BGB_CSheet* sheet, uint32_t kind, const BOB_CCopyParm* parm, int) {
  if (!sheet || !drawingOf(sheet->zum) || !parm || parm->count <= 0 || !parm->figures) return nullptr;
  // The whole list is checked before anything is made, so one dead figure or wrong kind leaves the
  // sheet unchanged. Kind 0 accepts every kind.
  for (int i = 0; i < parm->count; ++i) {
    NodeBox* src = liveBox(parm->figures[i]);
    if (!src || (kind && hs::fig::extKind(src->kind) != kind)) return nullptr;
  }
  B_FigNode* first = nullptr;
  std::vector<NodeBox*> made;
  std::map<uint32_t, uint32_t> ids;
  for (int i = 0; i < parm->count; ++i) {
    NodeBox* c = copyTree(liveBox(parm->figures[i]), sheet, nullptr);
    if (!first) first = c;
    // Only the listed figures enter ids, not their members. A figure listed twice is copied twice,
    // and ids keeps the later copy.
    if (c) made.push_back(c), ids[parm->figures[i]->id] = c->id;
  }
  // Figures copied together name each other's copies; then the engines take the copies in.
  for (NodeBox* c : made) renameInCopy(c, ids);
  // Runs after the renaming, so the handlers see records that already name the copies.
  for (NodeBox* c : made) hs::fig::noteCopyMade(c);
  return first;
}

int bobjSetLink(B_FigNode* figure, int on) {
  if (!liveBox(figure) || (on != 0 && on != 1)) return 0;
  const uint8_t v = static_cast<uint8_t>(on);
  BFG_AttrInfo info;
  info.kind = kLinkAlt;
  info.length = 1;
  return bfigAltAttrAdd(figure, &info, &v);
}

// Gives -1 for a dead figure, no mark or a stored value that is not one byte long; 0 means a mark
// that is present and off.
int bobjGetLink(B_FigNode* figure) {
  NodeBox* n = liveBox(figure);
  if (!n) return -1;
  auto it = n->fig.altAttrs.find(kLinkAlt);
  return it != n->fig.altAttrs.end() && it->second.size() == 1 ? it->second[0] : -1;
}
