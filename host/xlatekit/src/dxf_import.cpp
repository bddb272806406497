// The DXF intake of the converter (see xlatekit.h). The file is read whole (at most 64 MiB) and
// cut into group-code / value pairs; the ENTITIES section is turned into figures. Nothing in the
// file is trusted: a code that is no number, a coordinate that is no finite number or a count of
// entities past the limit refuses the file, and the figures made before are removed again.
#include "xlatekit.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bform.h"
#include "bgb_layername.h"
#include "figstore.h"
#include "forms.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"

struct BCN_CheckData::XRefPaths {
  std::vector<std::string> paths;
};

BCN_CheckData::~BCN_CheckData() { delete xrefs; }

namespace {

constexpr size_t kMaxFile = size_t(64) << 20;
constexpr int kMaxEntities = 50000;
constexpr double kMaxCoord = 1e9;

struct Pair {
  int code;
  std::string value;
};

bool toNumber(const std::string& s, double* out) {
  if (s.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  while (end && (*end == ' ' || *end == '\t')) ++end;
  if (errno != 0 || !end || *end != '\0' || !std::isfinite(v) || std::fabs(v) > kMaxCoord) return false;
  *out = v;
  return true;
}

bool toCode(const std::string& s, int* out) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  if (i == s.size() || s.size() - i > 6) return false;
  int v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
  }
  *out = v;
  return true;
}

std::string trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t')) s.pop_back();
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  return s.substr(i);
}

// The pairs of the file; false when the text is not a sequence of pairs.
bool readPairs(const std::string& text, std::vector<Pair>* out) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size()) {
    size_t e = text.find('\n', at);
    if (e == std::string::npos) e = text.size();
    lines.push_back(text.substr(at, e - at));
    at = e + 1;
  }
  while (!lines.empty() && trimmed(lines.back()).empty()) lines.pop_back();
  if (lines.size() % 2 != 0) return false;
  for (size_t i = 0; i + 1 < lines.size(); i += 2) {
    Pair p;
    if (!toCode(trimmed(lines[i]), &p.code)) return false;
    p.value = lines[i + 1];
    while (!p.value.empty() && p.value.back() == '\r') p.value.pop_back();
    // Names and numbers are trimmed; a text value (codes 1 and 3) keeps its inner blanks.
    if (p.code != 1 && p.code != 3) p.value = trimmed(p.value);
    out->push_back(std::move(p));
  }
  return true;
}

// One entity: its type and its pairs.
struct Entity {
  std::string type;
  std::vector<Pair> pairs;
  const std::string* text(int code) const {
    for (const Pair& p : pairs)
      if (p.code == code) return &p.value;
    return nullptr;
  }
  // The value of a number code; fallback when absent, false when present and no number.
  bool number(int code, double fallback, double* out) const {
    const std::string* t = text(code);
    if (!t) return *out = fallback, true;
    return toNumber(*t, out);
  }
};

// A placement of a block's entities: p' = place + R(angle) * (scale * (p - base)).
struct Xform {
  double sx = 1, sy = 1, sz = 1, angle = 0;   // angle in degrees
  tagRPT3 base{0, 0, 0}, place{0, 0, 0};
  tagRPT3 apply(const tagRPT3& p) const {
    const double x = (p.x - base.x) * sx, y = (p.y - base.y) * sy, z = (p.z - base.z) * sz;
    const double c = std::cos(angle * M_PI / 180), s = std::sin(angle * M_PI / 180);
    return {place.x + c * x - s * y, place.y + s * x + c * y, place.z + z};
  }
  // Then `inner` inside this placement.
  Xform then(const Xform& inner) const {
    Xform r;
    r.sx = sx * inner.sx;
    r.sy = sy * inner.sy;
    r.sz = sz * inner.sz;
    r.angle = angle + inner.angle;
    r.base = inner.base;
    r.place = apply(inner.place);
    return r;
  }
  bool mirrored() const { return (sx < 0) != (sy < 0); }
};

// One entity read from a section, with the vertices of a POLYLINE.
struct Parsed {
  Entity e;
  std::vector<tagRPT3> vertices;
  bool closed = false;
};
struct Block {
  tagRPT3 base{0, 0, 0};
  std::vector<Parsed> entities;
};

class Builder {
 public:
  Builder(BGB_CZum* zum, int32_t appNo, const std::map<std::string, Block>& blocks)
      : m_zum(zum), m_sheet(zum->firstSheet), m_appNo(appNo), m_blocks(blocks) {}

  // false: the entity holds a value the converter refuses. The figures made go to `out`.
  bool add(const Parsed& p, const Xform& xf, const std::string& inherited, BCN_CheckData* check,
           std::vector<B_FigNode*>* out, int depth) {
    const Entity& e = p.e;
    if (++m_count > kMaxEntities) {
      m_tooMany = true;
      return false;
    }
    std::string layerName = "0";
    if (const std::string* layer = e.text(8))
      if (!layer->empty()) layerName = *layer;
    // Entities of a block on layer "0" take the layer of the insert.
    if (layerName == "0" && !inherited.empty()) layerName = inherited;
    B_CStdAttr attr;
    attr.SetDefault(56);
    attr.layer = bgbLayerAdd(m_zum, m_appNo, layerName.c_str());
    if (attr.layer < 0) attr.layer = 0;
    double colour = 0;
    if (!e.number(62, 0, &colour)) return false;
    if (colour >= 1 && colour <= 255) attr.color = uint32_t(colour);
    if (e.type == "LINE") {
      double x1, y1, z1, x2, y2, z2;
      if (!e.number(10, 0, &x1) || !e.number(20, 0, &y1) || !e.number(30, 0, &z1) || !e.number(11, 0, &x2) ||
          !e.number(21, 0, &y2) || !e.number(31, 0, &z2))
        return false;
      return poly(attr, {xf.apply({x1, y1, z1}), xf.apply({x2, y2, z2})}, false, check, out);
    }
    if (e.type == "LWPOLYLINE") {
      double elev = 0, flags = 0;
      if (!e.number(38, 0, &elev) || !e.number(70, 0, &flags)) return false;
      std::vector<tagRPT3> pts;
      for (size_t i = 0; i < e.pairs.size(); ++i) {
        if (e.pairs[i].code != 10) continue;
        double x, y = 0;
        if (!toNumber(e.pairs[i].value, &x)) return false;
        if (i + 1 < e.pairs.size() && e.pairs[i + 1].code == 20 && !toNumber(e.pairs[i + 1].value, &y)) return false;
        pts.push_back(xf.apply({x, y, elev}));
      }
      return poly(attr, pts, (int(flags) & 1) != 0, check, out);
    }
    if (e.type == "POLYLINE") {
      std::vector<tagRPT3> pts;
      for (const tagRPT3& v : p.vertices) pts.push_back(xf.apply(v));
      return poly(attr, pts, p.closed, check, out);
    }
    if (e.type == "CIRCLE" || e.type == "ARC") {
      double cx, cy, cz, r, a0 = 0, a1 = 360;
      if (!e.number(10, 0, &cx) || !e.number(20, 0, &cy) || !e.number(30, 0, &cz) || !e.number(40, 0, &r) ||
          !e.number(50, 0, &a0) || !e.number(51, 360, &a1))
        return false;
      if (!(r > 0)) return skip(check);
      // Arcs and circles are placed with the insert's x scale.
      const double rr = r * std::fabs(xf.sx);
      if (!(rr > 0)) return skip(check);
      const tagRPT3 c = xf.apply({cx, cy, cz});
      double b0 = a0 + xf.angle, b1 = a1 + xf.angle;
      if (xf.mirrored()) {   // a mirror runs the arc the other way round
        b0 = xf.angle + 180 - a1;
        b1 = xf.angle + 180 - a0;
      }
      B_CFormVctPt f;
      f.SetDefault(e.type == "ARC" ? 72 : 64);
      copyAttr(attr, &f);
      f.closed = 0;
      f.Add(c);
      if (e.type == "ARC") {
        f.Add({c.x + rr * std::cos(b0 * M_PI / 180), c.y + rr * std::sin(b0 * M_PI / 180), c.z});
        f.Add({c.x + rr * std::cos(b1 * M_PI / 180), c.y + rr * std::sin(b1 * M_PI / 180), c.z});
      } else {
        f.Add({c.x + rr, c.y, c.z});
      }
      return made(bobjCreate(m_sheet, e.type == "ARC" ? 72 : 64, 5, &f, 1), check, out);
    }
    if (e.type == "TEXT" || e.type == "MTEXT") {
      double x, y, h, angle;
      if (!e.number(10, 0, &x) || !e.number(20, 0, &y) || !e.number(40, 2.5, &h) || !e.number(50, 0, &angle))
        return false;
      std::string body;
      if (const std::string* t = e.text(1)) body = *t;
      if (body.empty()) return skip(check);
      const tagRPT3 at = xf.apply({x, y, 0});
      B_CFormString str(body);
      str.attr.layer = attr.layer;
      str.attr.color = attr.color;
      str.str.x = at.x;
      str.str.y = at.y;
      str.str.angle = angle + xf.angle;
      const double hh = h * std::fabs(xf.sy);
      if (hh > 0) str.str.height = str.str.width = hh;
      return made(bobjCreate(m_sheet, 112, 5, &str, 1), check, out);
    }
    if (e.type == "INSERT") return insert(e, xf, layerName, check, out, depth);
    return skip(check);
  }

  // Removes every figure made (a refused file leaves the drawing as it was).
  void undo() {
    for (auto it = m_made.rbegin(); it != m_made.rend(); ++it)
      if (bfigIsAlive(*it) == 1) bobjDelete(*it, 0);
    m_made.clear();
  }
  bool tooMany() const { return m_tooMany; }

 private:
  static constexpr int kMaxDepth = 8;

  // An insert of a block: its entities placed by the insert as one composite figure (a group on
  // the insert's layer). An unknown block or one nested too deep is passed over.
  bool insert(const Entity& e, const Xform& outer, const std::string& layerName, BCN_CheckData* check,
              std::vector<B_FigNode*>* out, int depth) {
    const std::string* name = e.text(2);
    const auto it = name ? m_blocks.find(*name) : m_blocks.end();
    if (it == m_blocks.end() || depth >= kMaxDepth) return skip(check);
    Xform inner;
    if (!e.number(10, 0, &inner.place.x) || !e.number(20, 0, &inner.place.y) || !e.number(30, 0, &inner.place.z) ||
        !e.number(41, 1, &inner.sx) || !e.number(42, 1, &inner.sy) || !e.number(43, 1, &inner.sz) ||
        !e.number(50, 0, &inner.angle))
      return false;
    if (inner.sx == 0 || inner.sy == 0) return skip(check);
    inner.base = it->second.base;
    const Xform xf = outer.then(inner);
    std::vector<B_FigNode*> members;
    for (const Parsed& p : it->second.entities)
      if (!add(p, xf, layerName, check, &members, depth + 1)) return false;
    if (members.empty()) return skip(check);
    B_FigNode* g = bobjGroup(FIG_KIND_GROUP, int(members.size()), members.data());
    if (!g) return false;
    BFG_LayerChoice choice;
    choice.number = bgbLayerAdd(m_zum, m_appNo, layerName.c_str());
    // The members keep their own layers: the layer is the group's alone.
    if (FigData* d = hs::fig::data(g)) d->layer = choice.number < 0 ? 0 : choice.number;
    m_made.push_back(g);
    out->push_back(g);
    return true;
  }
  static void copyAttr(const B_CStdAttr& a, B_CStdAttr* to) {
    to->layer = a.layer;
    to->color = a.color;
    to->lineType = a.lineType;
    to->lineWidth = a.lineWidth;
  }
  bool poly(const B_CStdAttr& attr, const std::vector<tagRPT3>& pts, bool closed, BCN_CheckData* check,
            std::vector<B_FigNode*>* out) {
    if (pts.size() < 2) return skip(check);
    B_CFormVctPt f;
    f.SetDefault(56);
    copyAttr(attr, &f);
    f.closed = closed ? 1 : 0;
    for (const tagRPT3& p : pts) f.Add(p);
    if (closed && (pts.front().x != pts.back().x || pts.front().y != pts.back().y)) f.Add(pts.front());
    return made(bobjCreate(m_sheet, 56, 5, &f, 1), check, out);
  }
  bool made(B_FigNode* f, BCN_CheckData* check, std::vector<B_FigNode*>* out) {
    if (!f) return skip(check);
    m_made.push_back(f);
    out->push_back(f);
    ++check->made;
    return true;
  }
  static bool skip(BCN_CheckData* check) {
    ++check->skipped;
    return true;
  }
  BGB_CZum* m_zum;
  BGB_CSheet* m_sheet;
  int32_t m_appNo;
  const std::map<std::string, Block>& m_blocks;
  std::vector<B_FigNode*> m_made;
  int m_count = 0;
  bool m_tooMany = false;
};

// The entities of a section from pairs[i] (after its name) up to its ENDSEC; the BLOCKS section
// gives its blocks. false for a structure the converter refuses.
bool readSection(const std::vector<Pair>& pairs, size_t* at, bool blocks, std::vector<Parsed>* entities,
                 std::map<std::string, Block>* blockMap) {
  size_t i = *at;
  Block* current = nullptr;
  std::string currentName;
  while (i < pairs.size()) {
    const Pair& p = pairs[i];
    if (p.code != 0) return false;
    if (p.value == "ENDSEC") {
      *at = i + 1;
      return current == nullptr;
    }
    if (p.value == "EOF" || p.value == "SECTION") return false;
    Parsed item;
    item.e.type = p.value;
    size_t j = i + 1;
    for (; j < pairs.size() && pairs[j].code != 0; ++j) item.e.pairs.push_back(pairs[j]);
    i = j;
    if (item.e.type == "POLYLINE") {
      double flags = 0, elev = 0;
      if (!item.e.number(70, 0, &flags) || !item.e.number(30, 0, &elev)) return false;
      item.closed = (int(flags) & 1) != 0;
      while (i < pairs.size() && pairs[i].code == 0 && pairs[i].value == "VERTEX") {
        Entity v;
        size_t k = i + 1;
        for (; k < pairs.size() && pairs[k].code != 0; ++k) v.pairs.push_back(pairs[k]);
        i = k;
        double x, y, z;
        if (!v.number(10, 0, &x) || !v.number(20, 0, &y) || !v.number(30, elev, &z) ||
            item.vertices.size() >= size_t(kMaxEntities))
          return false;
        item.vertices.push_back({x, y, z});
      }
    }
    if (item.e.type == "VERTEX" || item.e.type == "SEQEND") continue;
    if (blocks) {
      if (item.e.type == "BLOCK") {
        if (current) return false;   // a block inside a block
        const std::string* name = item.e.text(2);
        currentName = name ? *name : "";
        Block b;
        if (!item.e.number(10, 0, &b.base.x) || !item.e.number(20, 0, &b.base.y) || !item.e.number(30, 0, &b.base.z))
          return false;
        current = &(*blockMap)[currentName];
        *current = b;
        continue;
      }
      if (item.e.type == "ENDBLK") {
        if (!current) return false;
        current = nullptr;
        continue;
      }
      if (!current) continue;   // what stands between blocks
      if (current->entities.size() >= size_t(kMaxEntities)) return false;
      current->entities.push_back(std::move(item));
      continue;
    }
    if (entities) {
      if (entities->size() >= size_t(kMaxEntities)) return false;
      entities->push_back(std::move(item));
    }
  }
  return false;   // no ENDSEC
}

}  // namespace

int bcnvImportCINet(BCN_CheckData* check, const char* dxfPath, const char*, BGB_CZum* zum) {
  BCN_CheckData local;
  if (!check) check = &local;
  check->made = check->skipped = 0;
  if (!zum || !zum->firstSheet) return BCNV_NO_DRAWING;
  if (!dxfPath || !*dxfPath) return BCNV_NO_FILE;
  std::ifstream in(hs::mapPath(dxfPath), std::ios::binary);
  if (!in) return BCNV_NO_FILE;
  std::string text;
  char buf[65536];
  while (in.read(buf, sizeof buf).gcount() > 0) {
    text.append(buf, size_t(in.gcount()));
    if (text.size() > kMaxFile) return BCNV_NO_FILE;
  }
  if (text.find('\0') != std::string::npos) return BCNV_BAD_FORMAT;   // the binary form is not taken
  std::vector<Pair> pairs;
  if (!readPairs(text, &pairs) || pairs.empty() || pairs.back().code != 0 || pairs.back().value != "EOF")
    return BCNV_BAD_FORMAT;
  // Sections: 0 SECTION, 2 NAME ... 0 ENDSEC, then 0 EOF.
  std::vector<Parsed> entities;
  std::map<std::string, Block> blocks;
  size_t i = 0;
  while (i < pairs.size()) {
    const Pair& p = pairs[i];
    if (p.code != 0) return BCNV_BAD_FORMAT;
    if (p.value == "EOF") break;
    if (p.value != "SECTION" || i + 1 >= pairs.size() || pairs[i + 1].code != 2) return BCNV_BAD_FORMAT;
    const std::string name = pairs[i + 1].value;
    i += 2;
    if (name == "HEADER" || name == "CLASSES" || name == "TABLES" || name == "OBJECTS" || name == "THUMBNAILIMAGE") {
      // Pairs of variables and tables: passed over up to the section's end.
      while (i < pairs.size() && !(pairs[i].code == 0 && pairs[i].value == "ENDSEC")) {
        if (pairs[i].code == 0 && (pairs[i].value == "EOF" || pairs[i].value == "SECTION")) return BCNV_BAD_FORMAT;
        ++i;
      }
      if (i >= pairs.size()) return BCNV_BAD_FORMAT;
      ++i;
      continue;
    }
    const bool isBlocks = name == "BLOCKS";
    if (!readSection(pairs, &i, isBlocks, name == "ENTITIES" ? &entities : nullptr, &blocks))
      return BCNV_BAD_FORMAT;
  }
  Builder build(zum, check->appKind >= 0 ? check->appKind : 4, blocks);
  std::vector<B_FigNode*> top;
  for (const Parsed& p : entities)
    if (!build.add(p, Xform{}, "", check, &top, 0)) {
      build.undo();
      return build.tooMany() ? BCNV_TOO_MANY : BCNV_BAD_FORMAT;
    }
  return BCNV_OK;
}
