// Exports of the current drawing for people and tests: JSON (figures and the session's log)
// and SVG (each sheet in plan). Both are UTF-8; texts held as CP932 are converted.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include "store.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"

namespace hs::fig::detail {

std::string toUtf8(const std::string& cp932) { return hs::cp932ToUtf8(cp932); }

}  // namespace hs::fig::detail

namespace hs::fig {
namespace {
using namespace detail;

void num(std::string& o, double v) {
  if (!std::isfinite(v)) {
    o += "null";
    return;
  }
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  o.append(buf, r.ptr);
}

void str(std::string& o, const std::string& cp932) {
  std::string s = toUtf8(cp932);
  o += '"';
  for (unsigned char c : s) {
    switch (c) {
      case '"': o += "\\\""; break;
      case '\\': o += "\\\\"; break;
      case '\n': o += "\\n"; break;
      case '\r': o += "\\r"; break;
      case '\t': o += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          o += buf;
        } else {
          o += char(c);
        }
    }
  }
  o += '"';
}

std::string hex(int64_t v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "0x%llX", (unsigned long long)(v >= 0 && v <= 0xFFFFFFFFll ? v : uint64_t(v)));
  return buf;
}

void pt(std::string& o, const tagRPT3& p) {
  o += '[';
  num(o, p.x);
  o += ',';
  num(o, p.y);
  o += ',';
  num(o, p.z);
  o += ']';
}

void pts(std::string& o, const std::vector<tagRPT3>& v) {
  o += '[';
  for (size_t i = 0; i < v.size(); ++i) {
    if (i) o += ',';
    pt(o, v[i]);
  }
  o += ']';
}

bool isMember(uint32_t kindWord) {
  uint32_t k = kindWord & 0xFFFF;
  return k == FIG_KIND_MEMBER_480 || k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_600;
}

// A member's axis: its own points, else those of its path child.
const std::vector<tagRPT3>& axisOf(const NodeBox* n) {
  if (!n->fig.points.empty()) return n->fig.points;
  for (const NodeBox* k : n->kids)
    if (k->alive && (k->kind & 0xFFFF) == FIG_KIND_PATH) return k->fig.points;
  return n->fig.points;
}

void blocks(std::string& o, const std::map<uint32_t, std::vector<uint8_t>>& m) {
  o += '[';
  bool first = true;
  for (auto& [kind, bytes] : m) {
    if (!first) o += ',';
    first = false;
    o += "{\"kind\":" + std::to_string(kind) + ",\"size\":" + std::to_string(bytes.size()) + "}";
  }
  o += ']';
}

void figure(std::string& o, const NodeBox* n) {
  const FigData& f = n->fig;
  char kind[16];
  std::snprintf(kind, sizeof kind, "0x%X", extKind(n->kind));
  o += "{\"id\":" + std::to_string(n->id) + ",\"kind\":\"" + kind + "\"";
  if (!f.code.empty()) {
    o += ",\"code\":";
    str(o, f.code);
  }
  BGB_CSheet* s = sheetOf(const_cast<NodeBox*>(n));
  o += ",\"sheet\":" + std::to_string(s ? s->sheetNo : 0);
  o += ",\"layer\":" + std::to_string(f.layer);
  if (n->flags) o += ",\"flags\":\"" + hex(n->flags) + "\"";
  if (n->kind & STDATTR_TEMPORARY) o += ",\"display\":\"temporary\"";
  if (isMember(n->kind)) {
    o += ",\"axis\":";
    pts(o, axisOf(n));
  } else {
    o += ",\"points\":";
    pts(o, f.points);
  }
  if (!f.text.empty()) {
    o += ",\"text\":";
    str(o, f.text);
  }
  o += ",\"ports\":[";
  std::set<uint32_t> connected;
  for (size_t i = 0; i < f.ports.size(); ++i) {
    const FigPort& p = f.ports[i];
    if (i) o += ',';
    o += "{\"pos\":";
    pt(o, p.pos);
    o += ",\"dir\":";
    pt(o, p.dir);
    o += ",\"size\":[";
    for (int k = 0; k < 4; ++k) {
      if (k) o += ',';
      num(o, p.size[k]);
    }
    o += "],\"family\":";
    str(o, std::string(p.family, strnlen(p.family, sizeof p.family)));
    o += ",\"joint\":" + std::to_string(p.joint);
    o += ",\"partner\":" + std::to_string(p.partner) + ",\"partnerPort\":" + std::to_string(p.partnerPort) + "}";
    if (p.partner) connected.insert(p.partner);
  }
  o += "],\"connected\":[";
  bool first = true;
  for (uint32_t c : connected) {
    if (!first) o += ',';
    first = false;
    o += std::to_string(c);
  }
  o += "],\"attributes\":";
  blocks(o, f.attrs);
  o += ",\"alternates\":";
  blocks(o, f.altAttrs);
  o += ",\"children\":[";
  first = true;
  for (const NodeBox* k : n->kids) {
    if (!k->alive) continue;
    if (!first) o += ',';
    first = false;
    figure(o, k);
  }
  o += "]}";
}

void eventList(std::string& o, const char* name, std::initializer_list<const char*> kinds, bool hexCode,
               bool withAnswer) {
  o += ",\"";
  o += name;
  o += "\":[";
  bool first = true;
  for (const hs::Event& e : hs::events()) {
    if (std::none_of(kinds.begin(), kinds.end(), [&](const char* k) { return e.kind == k; })) continue;
    if (!first) o += ',';
    first = false;
    o += "{\"kind\":";
    str(o, e.kind);
    o += ",\"code\":";
    if (hexCode) o += "\"" + hex(e.code) + "\"";
    else o += std::to_string(e.code);
    o += ",\"text\":";
    str(o, e.text);
    if (withAnswer) {
      o += ",\"answer\":";
      str(o, e.answer);
    } else {
      o += ",\"detail\":";
      str(o, e.detail);
    }
    o += '}';
  }
  o += ']';
}

}  // namespace

std::string drawingJson() {
  Drawing* d = static_cast<Drawing*>(currentDrawing());
  std::string o = "{\"drawing\":{\"zid\":" + std::to_string(d->zid) + ",\"scale\":";
  num(o, d->scaleDen);
  o += ",\"sheets\":[";
  for (BGB_CSheet* s = d->firstSheet; s; s = s->next) {
    if (s != d->firstSheet) o += ',';
    o += "{\"no\":" + std::to_string(s->sheetNo) + ",\"name\":";
    str(o, s->name);
    o += ",\"floorLevel\":";
    num(o, s->floorLevel);
    o += '}';
  }
  o += "]},\"figures\":[";
  bool first = true;
  for (auto& n : d->nodes) {
    if (!n->alive || !(n->link & 1)) continue;
    if (!first) o += ',';
    first = false;
    figure(o, n.get());
  }
  o += ']';
  eventList(o, "messages", {"keyed", "msgbox", "statusbar"}, true, true);
  eventList(o, "posted", {"posted"}, false, false);
  eventList(o, "diagnostics", {"diag"}, true, false);
  o += "}\n";
  return o;
}

// ---- SVG ----

namespace {

void svgNum(std::string& o, double v) {
  char buf[32];
  v = std::isfinite(v) ? std::round(v * 100) / 100 + 0.0 : 0.0;   // no "-0.00"
  std::snprintf(buf, sizeof buf, "%.2f", v);
  o += buf;
}

void svgText(std::string& o, const std::string& cp932) {
  for (char c : toUtf8(cp932)) {
    switch (c) {
      case '<': o += "&lt;"; break;
      case '>': o += "&gt;"; break;
      case '&': o += "&amp;"; break;
      case '"': o += "&quot;"; break;
      default: o += c;
    }
  }
}

void collect(const NodeBox* n, Extent& e) {
  for (auto& p : n->fig.points) e.add(p.x, p.y);
  for (auto& p : n->fig.ports) e.add(p.pos.x, p.pos.y);
  for (const NodeBox* k : n->kids)
    if (k->alive) collect(k, e);
}

void drawFigure(std::string& o, const NodeBox* n, double dx, double portR) {
  const FigData& f = n->fig;
  const auto& v = isMember(n->kind) ? axisOf(n) : f.points;
  std::string id = std::to_string(n->id);
  if (!f.text.empty() && !v.empty()) {
    o += "<text x=\"";
    svgNum(o, v[0].x + dx);
    o += "\" y=\"";
    svgNum(o, -v[0].y);
    o += "\" font-size=\"";
    svgNum(o, portR * 6);
    o += "\" data-id=\"" + id + "\">";
    svgText(o, f.text);
    o += "</text>\n";
  } else if (v.size() == 1) {
    o += "<circle cx=\"";
    svgNum(o, v[0].x + dx);
    o += "\" cy=\"";
    svgNum(o, -v[0].y);
    o += "\" r=\"";
    svgNum(o, portR / 2);
    o += "\" class=\"point\" data-id=\"" + id + "\"/>\n";
  } else if (v.size() > 1) {
    o += std::string("<polyline class=\"") + (isMember(n->kind) ? "member" : "figure") + "\" data-id=\"" + id +
         "\" points=\"";
    for (size_t i = 0; i < v.size(); ++i) {
      if (i) o += ' ';
      svgNum(o, v[i].x + dx);
      o += ',';
      svgNum(o, -v[i].y);
    }
    o += "\"/>\n";
  }
  for (const FigPort& p : f.ports) {
    o += "<circle class=\"port\" cx=\"";
    svgNum(o, p.pos.x + dx);
    o += "\" cy=\"";
    svgNum(o, -p.pos.y);
    o += "\" r=\"";
    svgNum(o, portR);
    o += "\"/>\n";
  }
  for (const NodeBox* k : n->kids)
    if (k->alive && !(isMember(n->kind) && n->fig.points.empty() && (k->kind & 0xFFFF) == FIG_KIND_PATH))
      drawFigure(o, k, dx, portR);
}

}  // namespace

std::string drawingSvg() {
  Drawing* d = static_cast<Drawing*>(currentDrawing());
  std::vector<BGB_CSheet*> list = sheets(d);
  std::vector<Extent> ext(list.size());
  std::unordered_map<const BGB_CSheet*, size_t> index;
  for (size_t i = 0; i < list.size(); ++i) index[list[i]] = i;
  for (auto& n : d->nodes)
    if (n->alive && (n->link & 1)) collect(n.get(), ext[index[sheetOf(n.get())]]);
  // Sheets side by side, each in plan (y up), separated by a tenth of the widest sheet.
  double w = 0, h = 0;
  for (auto& e : ext)
    if (e.valid) w = std::max(w, e.x1 - e.x0), h = std::max(h, e.y1 - e.y0);
  if (w <= 0) w = 100;
  if (h <= 0) h = 100;
  double gap = std::max(w, h) * 0.1, portR = std::max(w, h) * 0.004;
  std::vector<double> shift(list.size());
  double x = 0, y0 = 1e300, y1 = -1e300;
  for (size_t i = 0; i < list.size(); ++i) {
    const Extent& e = ext[i];
    double sx0 = e.valid ? e.x0 : 0, sw = e.valid ? std::max(e.x1 - e.x0, 1.0) : w;
    shift[i] = x - sx0;
    x += sw + gap;
    y0 = std::min(y0, e.valid ? e.y0 : 0.0);
    y1 = std::max(y1, e.valid ? e.y1 : h);
  }
  double totalW = std::max(x - gap, 1.0), totalH = std::max(y1 - y0, 1.0);
  std::string o = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"";
  svgNum(o, -gap);
  o += ' ';
  svgNum(o, -y1 - gap);
  o += ' ';
  svgNum(o, totalW + 2 * gap);
  o += ' ';
  svgNum(o, totalH + 2 * gap);
  o += "\">\n<style>polyline{fill:none;stroke:#222;stroke-width:1.5;vector-effect:non-scaling-stroke}"
       "polyline.member{stroke:#06c;stroke-width:3}circle.port{fill:none;stroke:#c30;"
       "vector-effect:non-scaling-stroke}circle.point{fill:#222}text{fill:#222}</style>\n";
  for (size_t i = 0; i < list.size(); ++i) {
    o += "<g class=\"sheet\" data-sheet=\"" + std::to_string(list[i]->sheetNo) + "\"><title>";
    svgText(o, list[i]->name);
    o += "</title>\n";
    for (auto& n : d->nodes)
      if (n->alive && (n->link & 1) && sheetOf(n.get()) == list[i]) drawFigure(o, n.get(), shift[i], portR);
    o += "</g>\n";
  }
  o += "</svg>\n";
  return o;
}

}  // namespace hs::fig
