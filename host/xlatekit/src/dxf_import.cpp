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
#include <string>
#include <vector>

#include "bform.h"
#include "bgb_layername.h"
#include "figstore.h"
#include "forms.h"
#include "win32/win32_internal.h"

struct BCN_CheckData::XRefPaths {
  std::vector<std::string> paths;
};

BCN_CheckData::~BCN_CheckData() { delete xrefs; }

namespace {

constexpr size_t kMaxFile = size_t(64) << 20;
constexpr int kMaxEntities = 200000;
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

class Builder {
 public:
  Builder(BGB_CZum* zum, int32_t appNo) : m_zum(zum), m_sheet(zum->firstSheet), m_appNo(appNo) {}

  // false: the entity holds a value the converter refuses.
  bool add(const Entity& e, const std::vector<tagRPT3>& vertices, bool closed, BCN_CheckData* check) {
    B_CStdAttr attr;
    attr.SetDefault(56);
    const std::string* layer = e.text(8);
    attr.layer = bgbLayerAdd(m_zum, m_appNo, layer && !layer->empty() ? layer->c_str() : "0");
    if (attr.layer < 0) attr.layer = 0;
    double colour = 0;
    if (!e.number(62, 0, &colour)) return false;
    if (colour >= 1 && colour <= 255) attr.color = uint32_t(colour);
    if (e.type == "LINE") {
      double x1, y1, z1, x2, y2, z2;
      if (!e.number(10, 0, &x1) || !e.number(20, 0, &y1) || !e.number(30, 0, &z1) || !e.number(11, 0, &x2) ||
          !e.number(21, 0, &y2) || !e.number(31, 0, &z2))
        return false;
      return poly(attr, {{x1, y1, z1}, {x2, y2, z2}}, false, check);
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
        pts.push_back({x, y, elev});
      }
      return poly(attr, pts, (int(flags) & 1) != 0, check);
    }
    if (e.type == "POLYLINE") return poly(attr, vertices, closed, check);
    if (e.type == "CIRCLE" || e.type == "ARC") {
      double cx, cy, cz, r, a0 = 0, a1 = 360;
      if (!e.number(10, 0, &cx) || !e.number(20, 0, &cy) || !e.number(30, 0, &cz) || !e.number(40, 0, &r) ||
          !e.number(50, 0, &a0) || !e.number(51, 360, &a1))
        return false;
      if (!(r > 0)) return skip(check);
      B_CFormVctPt f;
      f.SetDefault(e.type == "ARC" ? 72 : 64);
      copyAttr(attr, &f);
      f.closed = 0;
      f.Add({cx, cy, cz});
      if (e.type == "ARC") {
        f.Add({cx + r * std::cos(a0 * M_PI / 180), cy + r * std::sin(a0 * M_PI / 180), cz});
        f.Add({cx + r * std::cos(a1 * M_PI / 180), cy + r * std::sin(a1 * M_PI / 180), cz});
      } else {
        f.Add({cx + r, cy, cz});
      }
      return made(bobjCreate(m_sheet, e.type == "ARC" ? 72 : 64, 5, &f, 1), check);
    }
    if (e.type == "TEXT" || e.type == "MTEXT") {
      double x, y, h, angle;
      if (!e.number(10, 0, &x) || !e.number(20, 0, &y) || !e.number(40, 2.5, &h) || !e.number(50, 0, &angle))
        return false;
      std::string body;
      if (const std::string* t = e.text(1)) body = *t;
      if (body.empty()) return skip(check);
      B_CFormString s(body);
      s.attr.layer = attr.layer;
      s.attr.color = attr.color;
      s.str.x = x;
      s.str.y = y;
      s.str.angle = angle;
      if (h > 0) s.str.height = s.str.width = h;
      return made(bobjCreate(m_sheet, 112, 5, &s, 1), check);
    }
    return skip(check);
  }

  // Removes every figure made (a refused file leaves the drawing as it was).
  void undo() {
    for (auto it = m_made.rbegin(); it != m_made.rend(); ++it)
      if (bfigIsAlive(*it) == 1) bobjDelete(*it, 0);
    m_made.clear();
  }
  size_t count() const { return m_made.size(); }

 private:
  static void copyAttr(const B_CStdAttr& a, B_CStdAttr* to) {
    to->layer = a.layer;
    to->color = a.color;
    to->lineType = a.lineType;
    to->lineWidth = a.lineWidth;
  }
  bool poly(const B_CStdAttr& attr, const std::vector<tagRPT3>& pts, bool closed, BCN_CheckData* check) {
    if (pts.size() < 2) return skip(check);
    B_CFormVctPt f;
    f.SetDefault(56);
    copyAttr(attr, &f);
    f.closed = closed ? 1 : 0;
    for (const tagRPT3& p : pts) f.Add(p);
    if (closed && (pts.front().x != pts.back().x || pts.front().y != pts.back().y)) f.Add(pts.front());
    return made(bobjCreate(m_sheet, 56, 5, &f, 1), check);
  }
  bool made(B_FigNode* f, BCN_CheckData* check) {
    if (!f) return skip(check);
    m_made.push_back(f);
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
  std::vector<B_FigNode*> m_made;
};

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
  Builder build(zum, check->appKind >= 0 ? check->appKind : 4);
  // Sections: 0 SECTION, 2 NAME ... 0 ENDSEC.
  bool inSection = false, inEntities = false;
  int entities = 0;
  for (size_t i = 0; i < pairs.size();) {
    const Pair& p = pairs[i];
    if (p.code != 0) {
      if (!inSection) {
        build.undo();
        return BCNV_BAD_FORMAT;
      }
      ++i;
      continue;
    }
    if (p.value == "EOF") break;
    if (p.value == "SECTION") {
      if (inSection) {
        build.undo();
        return BCNV_BAD_FORMAT;
      }
      inSection = true;
      inEntities = i + 1 < pairs.size() && pairs[i + 1].code == 2 && pairs[i + 1].value == "ENTITIES";
      i += 2;
      continue;
    }
    if (p.value == "ENDSEC") {
      if (!inSection) {
        build.undo();
        return BCNV_BAD_FORMAT;
      }
      inSection = inEntities = false;
      ++i;
      continue;
    }
    if (!inSection) {
      build.undo();
      return BCNV_BAD_FORMAT;
    }
    // An entity (or a table entry outside ENTITIES): its pairs up to the next code 0.
    Entity e;
    e.type = p.value;
    size_t j = i + 1;
    for (; j < pairs.size() && pairs[j].code != 0; ++j) e.pairs.push_back(pairs[j]);
    i = j;
    if (!inEntities || e.type == "VERTEX" || e.type == "SEQEND") continue;
    if (++entities > kMaxEntities) {
      build.undo();
      return BCNV_TOO_MANY;
    }
    std::vector<tagRPT3> vertices;
    bool closed = false;
    if (e.type == "POLYLINE") {
      double flags = 0, elev = 0;
      if (!e.number(70, 0, &flags) || !e.number(30, 0, &elev)) {
        build.undo();
        return BCNV_BAD_FORMAT;
      }
      closed = (int(flags) & 1) != 0;
      while (i < pairs.size() && pairs[i].code == 0 && pairs[i].value == "VERTEX") {
        Entity v;
        size_t k = i + 1;
        for (; k < pairs.size() && pairs[k].code != 0; ++k) v.pairs.push_back(pairs[k]);
        i = k;
        double x, y, z;
        if (!v.number(10, 0, &x) || !v.number(20, 0, &y) || !v.number(30, elev, &z) ||
            vertices.size() >= size_t(kMaxEntities)) {
          build.undo();
          return BCNV_BAD_FORMAT;
        }
        vertices.push_back({x, y, z});
      }
    }
    if (!build.add(e, vertices, closed, check)) {
      build.undo();
      return BCNV_BAD_FORMAT;
    }
  }
  if (inSection) {
    build.undo();
    return BCNV_BAD_FORMAT;
  }
  return BCNV_OK;
}
