// The export of the current drawing for people and tests: JSON of the figures and the session's
// log, in UTF-8 (texts held as CP932 are converted). The SVG picture is drawn by the host
// application (host/app), which knows the part engine's outlines.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>
#include "store.h"
#include "figstore_internal.h"
#include "framekit_internal.h"
#include "win32/win32_internal.h"

namespace hs::fig::detail {

bool isAscii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

std::string toUtf8(const std::string& cp932) { return isAscii(cp932) ? cp932 : hs::cp932ToUtf8(cp932); }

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

template <class Int>
void whole(std::string& o, Int v) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  o.append(buf, r.ptr);
}

// "0x" and the value in capital hexadecimal digits.
void hexTo(std::string& o, uint64_t v) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v, 16);
  std::transform(buf, r.ptr, buf, [](char c) { return c >= 'a' && c <= 'f' ? char(c - 'a' + 'A') : c; });
  o += "0x";
  o.append(buf, r.ptr);
}

void escapeTo(std::string& o, std::string_view s) {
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
}

// A text as a JSON string; only texts with other than ASCII letters are converted.
void str(std::string& o, std::string_view cp932) {
  o += '"';
  if (isAscii(cp932)) escapeTo(o, cp932);
  else escapeTo(o, hs::cp932ToUtf8(std::string(cp932)));
  o += '"';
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
    o += "{\"kind\":";
    whole(o, kind);
    o += ",\"size\":";
    whole(o, bytes.size());
    o += '}';
  }
  o += ']';
}

void figure(std::string& o, const NodeBox* n) {
  const FigData& f = n->fig;
  o += "{\"id\":";
  whole(o, n->id);
  o += ",\"kind\":\"";
  hexTo(o, extKind(n->kind));
  o += '"';
  if (!f.code.empty()) {
    o += ",\"code\":";
    str(o, f.code);
  }
  BGB_CSheet* s = sheetOf(const_cast<NodeBox*>(n));
  o += ",\"sheet\":";
  whole(o, s ? s->sheetNo : 0);
  o += ",\"layer\":";
  whole(o, f.layer);
  if (n->flags) {
    o += ",\"flags\":\"";
    hexTo(o, n->flags);
    o += '"';
  }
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
  // The partners, in ascending order without repeats; written before the children are, so
  // one list serves every figure.
  static thread_local std::vector<uint32_t> partners;
  partners.clear();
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
    str(o, std::string_view(p.family, strnlen(p.family, sizeof p.family)));
    o += ",\"joint\":";
    whole(o, p.joint);
    o += ",\"partner\":";
    whole(o, p.partner);
    o += ",\"partnerPort\":";
    whole(o, p.partnerPort);
    o += '}';
    if (p.partner) partners.push_back(p.partner);
  }
  std::sort(partners.begin(), partners.end());
  partners.erase(std::unique(partners.begin(), partners.end()), partners.end());
  o += "],\"connected\":[";
  bool first = true;
  for (uint32_t c : partners) {
    if (!first) o += ',';
    first = false;
    whole(o, c);
  }
  o += ']';
  // Keyed links (an annotation and its member, a member and its leaders ...), by key.
  if (!f.links.empty()) {
    o += ",\"links\":[";
    first = true;
    for (const auto& [key, link] : f.links) {
      if (!first) o += ',';
      first = false;
      o += "{\"key\":\"";
      hexTo(o, key);
      o += "\",\"to\":";
      whole(o, link.id);
      o += '}';
    }
    o += ']';
  }
  o += ",\"attributes\":";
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
    if (hexCode) {
      o += '"';
      hexTo(o, uint64_t(e.code));   // a negative code shows its 64-bit pattern
      o += '"';
    } else {
      whole(o, e.code);
    }
    o += ",\"text\":";
    if (e.kind == "keyed" || e.kind == "statusbar") {
      // a keyed message shows its text from the host's message table, the inserts filled in
      const std::vector<std::string> inserts = hs::frame::splitInserts(e.text);
      str(o, hs::frame::messageText(uint32_t(e.code), inserts));
      o += ",\"inserts\":[";
      for (size_t i = 0; i < inserts.size(); ++i) {
        if (i) o += ',';
        str(o, inserts[i]);
      }
      o += ']';
    } else {
      str(o, e.text);
    }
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
  std::string o;
  o.reserve(4096 + (d->tops.size() - d->emptyTops) * 512);   // a figure takes a few hundred bytes
  o += "{\"drawing\":{\"zid\":";
  whole(o, d->zid);
  o += ",\"scale\":";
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

std::string textUtf8(const std::string& cp932) { return toUtf8(cp932); }

}  // namespace hs::fig
