// The export of the current drawing for people and tests: JSON of the figures and the session's
// log, in UTF-8 (texts held as CP932 are converted). The SVG picture is drawn by the host
// application (host/app), which knows the part engine's outlines.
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
      // nobody answered: the box or dialog took its default button
      if (e.byDefault) o += ",\"default\":true";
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
  o += ",\"paper\":" + std::to_string(d->paperCode) + ",\"paperArea\":[";
  num(o, d->paperArea.x1);
  o += ',';
  num(o, d->paperArea.y1);
  o += ',';
  num(o, d->paperArea.x2);
  o += ',';
  num(o, d->paperArea.y2);
  o += "],\"sheets\":[";
  for (BGB_CSheet* s = d->firstSheet; s; s = s->next) {
    if (s != d->firstSheet) o += ',';
    o += "{\"no\":" + std::to_string(s->sheetNo) + ",\"name\":";
    str(o, s->name);
    o += ",\"floorLevel\":";
    num(o, s->floorLevel);
    if (!s->ifcGlobalId.empty()) {
      o += ",\"ifcGlobalId\":";
      str(o, s->ifcGlobalId);
    }
    if (!s->importLogPath.empty()) {
      o += ",\"importLog\":";
      str(o, s->importLogPath);
    }
    o += '}';
  }
  o += "]},\"figures\":[";
  bool first = true;
  forEachTop(d, [&](NodeBox* n) {
    if (!first) o += ',';
    first = false;
    figure(o, n);
  });
  o += ']';
  eventList(o, "messages", {"keyed", "msgbox", "statusbar"}, true, true);
  eventList(o, "dialogs", {"dialog"}, false, true);
  eventList(o, "posted", {"posted"}, false, false);
  eventList(o, "diagnostics", {"diag"}, true, false);
  o += "}\n";
  return o;
}

}  // namespace hs::fig
