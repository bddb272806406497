// figstore: packing figures into bytes and making them again (figpack.h). The bytes are
// little-endian; a reader takes no count or length from them without checking it against the
// bytes that are left.
#include "figpack.h"

#include <cmath>
#include <cstring>
#include <map>

#include "bpg_placegroup.h"
#include "figcopyrefs.h"
#include "store.h"

namespace {
using namespace hs::fig::detail;

// Writes figures with their children into one byte string, relative to a base point, and makes
// them again on a sheet, turned and moved. Packing numbers the top-level figures by their place,
// so that joints and references among them survive without the drawing's own figure numbers.
// Unpacking first reads the whole string into Packed trees and checks the placed points; only then
// does it create figures, join their ports and rename their references. The writing and reading
// functions must agree field by field.
constexpr uint32_t kMagic = 0x4B504746u;   // "FGPK"
// Version 2 keeps the figure numbers of registered alternates (figcopyrefs.h) as places in the
// pack; a version 1 pack kept them as they were in the drawing it came from.
constexpr uint32_t kVersion = 2;
// Counts top-level figures only; packing and unpacking both refuse more, so a pack that was
// written is not turned down for its count.
constexpr uint32_t kMaxFigures = 100000;

struct Writer {
  std::string out;
  void u8(uint8_t v) { out.push_back(char(v)); }
  void u16(uint16_t v) { u8(uint8_t(v)), u8(uint8_t(v >> 8)); }
  void u32(uint32_t v) {
    for (int i = 0; i < 4; ++i) u8(uint8_t(v >> (8 * i)));
  }
  // The bit pattern is stored, not a decimal text, so a coordinate comes back exactly.
  void f64(double d) {
    uint64_t v;
    std::memcpy(&v, &d, 8);
    for (int i = 0; i < 8; ++i) u8(uint8_t(v >> (8 * i)));
  }
  void bytes(const void* p, size_t n) {
    u32(uint32_t(n));
    out.append(static_cast<const char*>(p), n);
  }
  void text(const std::string& s) { bytes(s.data(), s.size()); }
};

struct Reader {
  const uint8_t* p;
  size_t left;
  bool ok = true;
  // Only tests that n bytes are left; the caller moves p and left itself. A failure sticks: later
  // reads give 0 or an empty text, so callers may read several fields and test ok once.
  bool take(size_t n) {
    if (!ok || n > left) ok = false;
    return ok;
  }
  uint8_t u8() {
    if (!take(1)) return 0;
    --left;
    return *p++;
  }
  uint16_t u16() {
    // The low byte is read in a statement of its own, because the order in which the operands of |
    // are evaluated is not fixed. Bytes 34 12 give 0x1234.
    const uint16_t a = u8();
    return uint16_t(a | (uint16_t(u8()) << 8));
  }
  uint32_t u32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(u8()) << (8 * i);
    return v;
  }
  double f64() {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= uint64_t(u8()) << (8 * i);
    double d;
    std::memcpy(&d, &v, 8);
    return d;
  }
  std::string text() {
    const uint32_t n = u32();
    if (!take(n)) return {};
    std::string s(reinterpret_cast<const char*>(p), n);
    p += n, left -= n;
    return s;
  }
};

// One figure as packed: its data and its members (ports' partners as indices of the pack).
struct Packed {
  uint32_t kind = 0, flags = 0;
  FigData fig;
  std::vector<Packed> kids;
};

// The figure numbers and points of the registered alternates of a packed top-level figure.
struct RefPack {
  const std::map<uint32_t, uint32_t>* places;   // figure number -> place in the pack + 1
  hs::fig::CopyRefPlace about;                   // the base point taken off
};

// Writes a count and then the blocks. Both loops must skip by the same test, or the reader would
// take the wrong number of blocks and misread all that follows.
void writeBlocks(Writer& w, const hs::fig::AttrMap& m, bool skipGroup, const RefPack* refs = nullptr) {
  uint32_t n = 0;
  for (const auto& kv : m)
    if (!(skipGroup && kv.first == BPG_ALT_PLACE_GROUP)) ++n;
  w.u32(n);
  for (const auto& [k, v] : m) {
    if (skipGroup && k == BPG_ALT_PLACE_GROUP) continue;
    w.u32(k);
    // References are renamed in a copy, so the figure being packed keeps its own numbers.
    std::vector<uint8_t> b = v.copy();
    if (refs) hs::fig::renameFigRefBytes(k, b, *refs->places, false, &refs->about);
    w.bytes(b.data(), b.size());
  }
}

// Writes one figure and, recursively, its children. The order of fields is the format: a change
// here needs the same change in readFigure and a new kVersion.
void writeFigure(Writer& w, NodeBox* n, const tagRPT3& base, const std::map<uint32_t, uint32_t>& index, int depth) {
  w.u32(n->kind);
  w.u32(n->flags & ~FIG_NODE_NODATA);
  const FigData& d = n->fig;
  w.text(d.code);
  w.u32(uint32_t(d.layer));
  w.u32(d.color);
  w.u32(uint32_t(d.lineType));
  w.u32(uint32_t(d.lineWidth));
  const std::span<const tagRPT3> shown = shownPoints(n);
  w.u32(uint32_t(shown.size()));
  for (const tagRPT3& p : shown) w.f64(p.x - base.x), w.f64(p.y - base.y), w.f64(p.z - base.z);
  writeBlocks(w, d.attrs, false);
  std::map<uint32_t, uint32_t> places;
  // Places count from 1 here, as in the joints below and in the ids map of bfigUnpackFigures.
  for (const auto& [id, i] : index) places[id] = i + 1;
  RefPack refs{&places, {}};
  refs.about.base = base;
  writeBlocks(w, d.altAttrs, true, depth == 0 ? &refs : nullptr);
  w.text(d.text.str());
  w.u32(uint32_t(d.ports.size()));
  for (const FigPort& p : d.ports) {
    w.f64(p.pos.x - base.x), w.f64(p.pos.y - base.y), w.f64(p.pos.z - base.z);
    // A direction is not a position, so the base is not taken off it.
    w.f64(p.dir.x), w.f64(p.dir.y), w.f64(p.dir.z);
    for (double s : p.size) w.f64(s);
    char family[kSavedFamilyBytes];
    savedFamily(p, family);
    w.out.append(family, sizeof family);
    w.u8(p.joint);
    w.u16(uint16_t(p.tap));
    // A joint to another packed top-level figure keeps its place in the pack; others are open.
    auto it = depth == 0 ? index.find(p.partner) : index.end();
    // Stored as index + 1, so that 0 can mean an open port: a partner at index 2 is written as 3
    // and found again as made[3 - 1].
    w.u32(it != index.end() ? it->second + 1 : 0);
    w.u16(uint16_t(it != index.end() ? p.partnerPort : -1));
  }
  // Counts by the same alive test as the loop that writes the children.
  uint32_t kids = 0;
  for (NodeBox* k : n->kids())
    if (k->alive) ++kids;
  // At the depth limit the count is 0 and the children are left out, since readFigure refuses a
  // figure any deeper.
  w.u32(depth < hs::fig::kMaxFigureDepth ? kids : 0);
  if (depth >= hs::fig::kMaxFigureDepth) return;
  for (NodeBox* k : n->kids())
    if (k->alive) writeFigure(w, k, base, index, depth + 1);
}

bool readBlocks(Reader& r, hs::fig::AttrMap& m) {
  const uint32_t n = r.u32();
  // A block takes at least 8 bytes, its number and its length, so with 80 bytes left a count above
  // 10 is refused before the loop starts.
  if (!r.ok || n > r.left / 8) return false;
  for (uint32_t i = 0; i < n && r.ok; ++i) {
    const uint32_t k = r.u32();
    const std::string b = r.text();
    m.set(k, b.data(), b.size());
  }
  return r.ok;
}

// Partners of a packed port: (pack index + 1, port), kept beside the data while reading.
struct Joint {
  uint32_t figure;
  int16_t port;
};

// Reads what writeFigure wrote. Joints are collected only for top-level figures; for children
// joints is null, and their partner fields are read just to get past them.
bool readFigure(Reader& r, Packed& out, std::vector<Joint>* joints, int depth) {
  if (depth > hs::fig::kMaxFigureDepth) return false;
  out.kind = r.u32();
  out.flags = r.u32();
  FigData& d = out.fig;
  d.code = r.text();
  d.layer = int32_t(r.u32());
  d.color = r.u32();
  d.lineType = int32_t(r.u32());
  d.lineWidth = int32_t(r.u32());
  const uint32_t np = r.u32();
  // A point is three doubles, 24 bytes.
  if (!r.ok || np > r.left / 24) return false;
  for (uint32_t i = 0; i < np; ++i) {
    tagRPT3 p;
    p.x = r.f64(), p.y = r.f64(), p.z = r.f64();
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    d.points.push_back(p);
  }
  if (!readBlocks(r, d.attrs) || !readBlocks(r, d.altAttrs)) return false;
  d.text = r.text();
  const uint32_t nports = r.u32();
  // 48 bytes are the position and direction alone, a lower bound for a port; the reads in the loop
  // are still checked one by one.
  if (!r.ok || nports > r.left / 48) return false;
  for (uint32_t i = 0; i < nports; ++i) {
    FigPort p;
    p.pos.x = r.f64(), p.pos.y = r.f64(), p.pos.z = r.f64();
    p.dir.x = r.f64(), p.dir.y = r.f64(), p.dir.z = r.f64();
    for (double& s : p.size) s = r.f64();
    if (!r.take(kSavedFamilyBytes)) return false;
    takeSavedFamily(p, r.p);
    // take has only checked the length, so the reader is moved on by hand.
    r.p += kSavedFamilyBytes, r.left -= kSavedFamilyBytes;
    p.joint = r.u8();
    p.tap = int16_t(r.u16());
    const uint32_t partner = r.u32();
    const int16_t partnerPort = int16_t(r.u16());
    if (joints) joints->push_back({partner, partnerPort});
    for (double v : {p.pos.x, p.pos.y, p.pos.z, p.dir.x, p.dir.y, p.dir.z})
      if (!std::isfinite(v)) return false;
    d.ports.push_back(p);
  }
  const uint32_t nk = r.u32();
  // Each child needs at least its kind and flags, 8 bytes; this bounds the resize below by the
  // size of the pack.
  if (!r.ok || nk > r.left / 8) return false;
  out.kids.resize(nk);
  for (Packed& k : out.kids)
    if (!readFigure(r, k, nullptr, depth + 1)) return false;
  return r.ok;
}

// Turns about the z axis, then moves. With at (1000, 2000, 0) and 90 degrees (c = 0, s = 1), the
// point (100, 0, 5) lands on (1000, 2100, 5).
tagRPT3 place(const tagRPT3& p, const tagRPT3& at, double c, double s) {
  return {at.x + c * p.x - s * p.y, at.y + s * p.x + c * p.y, at.z + p.z};
}

// Tests the points and port positions of the whole tree where they would land, so that a bad one
// is found before the drawing is changed.
bool placedOk(const Packed& f, const tagRPT3& at, double c, double s) {
  for (const tagRPT3& p : f.fig.points)
    if (!hs::fig::pointOk(place(p, at, c, s))) return false;
  for (const FigPort& p : f.fig.ports)
    if (!hs::fig::pointOk(place(p.pos, at, c, s))) return false;
  for (const Packed& k : f.kids)
    if (!placedOk(k, at, c, s)) return false;
  return true;
}

B_FigNode* make(BGB_CSheet* sheet, const Packed& f, B_FigNode* parent, const tagRPT3& at, double c, double s) {
  B_FigNode* made = hs::fig::createFigure(sheet, hs::fig::extKind(f.kind), parent);
  NodeBox* n = made ? box(made) : nullptr;
  if (!n) return nullptr;
  // createFigure was given extKind of the packed kind; the full kind word is put back here.
  n->kind = f.kind;
  hs::fig::setFlags(n, f.flags & ~FIG_NODE_NODATA);
  FigData& d = n->fig;
  d.code = f.fig.code;
  d.layer = f.fig.layer;
  d.color = f.fig.color;
  d.lineType = f.fig.lineType;
  d.lineWidth = f.fig.lineWidth;
  for (const tagRPT3& p : f.fig.points) d.points.push_back(place(p, at, c, s));
  d.attrs = f.fig.attrs;
  d.altAttrs = f.fig.altAttrs;
  if (holdsPlaceGroup(n)) noteGroupChange(n);
  d.text = f.fig.text.str();
  for (FigPort p : f.fig.ports) {
    p.pos = place(p.pos, at, c, s);
    // Directions are turned but not moved.
    p.dir = {c * p.dir.x - s * p.dir.y, s * p.dir.x + c * p.dir.y, p.dir.z};
    // Ports start open, as the partner may not exist yet; bfigUnpackFigures joins them once all
    // top-level figures are made.
    p.partner = 0;
    p.partnerPort = -1;
    d.ports.push_back(p);
  }
  // The part engine builds its own state of the figure from its data, as for an opened one.
  n->rebuildPending = true;
  for (const Packed& k : f.kids) make(sheet, k, n, at, c, s);
  hs::fig::touch(n);
  return n;
}

}  // namespace

// Gives an empty string when there are no figures or too many, when one is not alive, or when they
// belong to different drawings.
std::string bfigPackFigures(const std::vector<B_FigNode*>& figures, const tagRPT3& base) {
  if (figures.empty() || figures.size() > kMaxFigures) return {};
  std::map<uint32_t, uint32_t> index;
  Drawing* dwg = nullptr;
  for (size_t i = 0; i < figures.size(); ++i) {
    NodeBox* n = liveBox(figures[i]);
    if (!n || (dwg && drawingOfBox(n) != dwg)) return {};
    dwg = drawingOfBox(n);
    // The index is complete before anything is written, because a port may name a figure later in
    // the list.
    index[n->id] = uint32_t(i);
  }
  Writer w;
  w.u32(kMagic);
  w.u32(kVersion);
  w.u32(uint32_t(figures.size()));
  for (B_FigNode* f : figures) writeFigure(w, liveBox(f), base, index, 0);
  return w.out;
}

// Returns 1 when all figures were made, 0 otherwise, with out left empty. The angle is in degrees.
// Everything up to the first call of make only reads and checks, so a refused pack leaves the
// sheet as it was.
int bfigUnpackFigures(BGB_CSheet* sheet, const std::string& pack, const tagRPT3& at, double angle,
                      std::vector<B_FigNode*>* out) {
  if (out) out->clear();
  if (!sheet || !drawingOf(sheet->zum) || !std::isfinite(angle) || !hs::fig::pointOk(at)) return 0;
  Reader r{reinterpret_cast<const uint8_t*>(pack.data()), pack.size()};
  if (r.u32() != kMagic) return 0;
  const uint32_t version = r.u32();
  if (version != 1 && version != kVersion) return 0;
  const uint32_t count = r.u32();
  if (!r.ok || count == 0 || count > kMaxFigures || count > r.left / 8) return 0;
  std::vector<Packed> figs(count);
  std::vector<std::vector<Joint>> joints(count);
  for (uint32_t i = 0; i < count; ++i)
    if (!readFigure(r, figs[i], &joints[i], 0)) return 0;
  // Bytes left over mean the pack was not read as it was written, so it is refused too.
  if (!r.ok || r.left != 0) return 0;
  const double a = angle * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
  for (const Packed& f : figs)
    if (!placedOk(f, at, c, s)) return 0;
  std::vector<B_FigNode*> made;
  for (const Packed& f : figs) {
    B_FigNode* n = make(sheet, f, nullptr, at, c, s);
    if (!n) {
      // A figure that cannot be made takes back the top-level figures made before it.
      for (B_FigNode* m : made) hs::fig::deleteFigure(m);
      return 0;
    }
    made.push_back(n);
  }
  for (uint32_t i = 0; i < count; ++i)
    for (size_t p = 0; p < joints[i].size(); ++p) {
      const Joint& j = joints[i][p];
      // Skips open ports and places outside the pack, which would index past made.
      if (j.figure == 0 || j.figure > count || j.port < 0) continue;
      hs::fig::connect(made[i], int(p), made[j.figure - 1], j.port);
    }
  // The registered alternates name the figures made of their places, their points placed as the
  // figures' own (a version 1 pack's numbers name figures of another drawing: those records go).
  std::map<uint32_t, uint32_t> ids;
  // For a version 1 pack ids stays empty, so no number finds a figure.
  if (version == kVersion)
    for (uint32_t i = 0; i < count; ++i) ids[i + 1] = made[i]->id;
  hs::fig::CopyRefPlace placed;
  placed.at = at, placed.c = c, placed.s = s;
  for (B_FigNode* m : made) {
    NodeBox* n = box(m);
    // The kinds are listed first, so that altAttrs is not walked while set changes it.
    std::vector<uint32_t> kinds;
    for (const auto& kv : n->fig.altAttrs) kinds.push_back(kv.first);
    for (uint32_t k : kinds) {
      std::vector<uint8_t> b = n->fig.altAttrs.find(k)->second.copy();
      if (hs::fig::renameFigRefBytes(k, b, ids, false, &placed)) n->fig.altAttrs.set(k, b.data(), b.size());
    }
  }
  // Comes last, when the joints and references of all the copies are in place.
  for (B_FigNode* m : made) hs::fig::noteCopyMade(m);
  if (out) *out = made;
  return 1;
}
