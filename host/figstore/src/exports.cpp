// The export of the current drawing for people and tests: JSON of the figures and the session's
// log, in UTF-8 (texts held as CP932 are converted). The SVG picture is drawn by the host
// application (host/app), which knows the part engine's outlines.
#include <algorithm>
#include <cstdlib>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <type_traits>
#include "bgbwick.h"
#include "bgbzumview.h"
#include "store.h"
#include "figstore_internal.h"
#include "textout.h"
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
// The keyed-message texts of the framework (registerKeyedMessageText).
KeyedMessageText g_keyedText = nullptr;
}  // namespace

void registerKeyedMessageText(KeyedMessageText text) { g_keyedText = text; }

namespace {
using namespace detail;
std::map<uint32_t, void (*)(B_FigNode*, std::string&)>& jsonAlternates();
using hs::text::Out;

// A whole number as std::to_chars writes it; those that fit 32 bits without the general loop.
template <class Int>
[[gnu::always_inline]] inline void whole(Out& o, Int v) {
  char* at = o.room(24);
  if constexpr (std::is_signed_v<Int>) {
    if (v >= -int64_t(UINT32_MAX) && v <= int64_t(UINT32_MAX)) {
      if (v < 0) *at++ = '-';
      o.advance(hs::text::digits(at, uint32_t(v < 0 ? -int64_t(v) : int64_t(v))));
      return;
    }
  } else if (uint64_t(v) <= UINT32_MAX) {
    o.advance(hs::text::digits(at, uint32_t(v)));
    return;
  }
  o.advance(std::to_chars(at, at + 24, v).ptr);
}

// A number as std::to_chars writes it at its shortest; what is not a number as null.
[[gnu::always_inline]] inline void num(Out& o, double v) {
  if (!std::isfinite(v)) {
    o += "null";
    return;
  }
  o.advance(hs::text::shortest(o.room(32), v));
}

// "0x" and the value in capital hexadecimal digits.
void hexTo(Out& o, uint64_t v) {
  char* at = o.room(24);
  at[0] = '0';
  at[1] = 'x';
  char* e = std::to_chars(at + 2, at + 24, v, 16).ptr;
  std::transform(at + 2, e, at + 2, [](char c) { return c >= 'a' && c <= 'f' ? char(c - 'a' + 'A') : c; });
  o.advance(e);
}

void escapeTo(Out& o, std::string_view s) {
  size_t from = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    o.put(s.substr(from, i - from));   // the plain run before the character to escape
    from = i + 1;
    switch (c) {
      case '"': o += "\\\""; break;
      case '\\': o += "\\\\"; break;
      case '\n': o += "\\n"; break;
      case '\r': o += "\\r"; break;
      case '\t': o += "\\t"; break;
      default: {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\u%04x", c);
        o += std::string_view(buf);
      }
    }
  }
  o.put(s.substr(from));
}

// A text as a JSON string; only texts with other than ASCII letters are converted. A text of
// plain ASCII with nothing to escape (most part codes and names) is copied as it is read, in
// one pass; any other is written again from its start through the escaping.
void str(Out& o, std::string_view cp932) {
  char* const at = o.room(cp932.size() + 2);
  at[0] = '"';
  size_t i = 0;
  for (; i < cp932.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(cp932[i]);
    if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) break;
    at[1 + i] = char(c);
  }
  if (i == cp932.size()) {
    at[1 + i] = '"';
    o.advance(at + i + 2);
    return;
  }
  o.advance(at + 1);
  if (isAscii(cp932)) escapeTo(o, cp932);
  else escapeTo(o, hs::cp932ToUtf8(std::string(cp932)));
  o += '"';
}

[[gnu::always_inline]] inline void pt(Out& o, const tagRPT3& p) {
  o += '[';
  num(o, p.x);
  o += ',';
  num(o, p.y);
  o += ',';
  num(o, p.z);
  o += ']';
}

void pts(Out& o, std::span<const tagRPT3> v) {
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
std::span<const tagRPT3> axisOf(const NodeBox* n) {
  if (!n->fig.points.empty()) return n->fig.points;
  for (const NodeBox* k : n->kids())
    if (k->alive && (k->kind & 0xFFFF) == FIG_KIND_PATH) return shownPoints(k);
  return n->fig.points;
}

void blocks(Out& o, const hs::fig::AttrMap& m) {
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

// Writers of alternate attributes that other host libraries give a JSON form.
std::map<uint32_t, void (*)(B_FigNode*, std::string&)>& jsonAlternates() {
  static std::map<uint32_t, void (*)(B_FigNode*, std::string&)> m;
  return m;
}
// Writers of what engines draw of a figure.
std::vector<void (*)(B_FigNode*, std::string&)>& jsonExtras() {
  static std::vector<void (*)(B_FigNode*, std::string&)> v;
  return v;
}

// Buffers one export uses for every figure.
struct Scratch {
  std::vector<uint32_t> partners;
  std::string extra;   // what other libraries write of a figure
};

// A grid line's tag (its circle at an end), when it has one.
void wickTag(Out& o, const NodeBox* n) {
  B_CFormWick w;
  if (!bwickGetRecord(const_cast<NodeBox*>(n), &w) || !w.tagged) return;
  o += ",\"tag\":{\"position\":";
  whole(o, w.tagPos);
  o += ",\"height\":";
  num(o, w.tagHeight);
  o += ",\"diameter\":";
  num(o, w.tagDiameter);
  o += ",\"gap\":";
  num(o, w.tagGap);
  o += ",\"font\":";
  str(o, std::string(w.font.GetString()));
  o += '}';
}

void figure(Out& o, const NodeBox* n, Scratch& scratch) {
  const FigData& f = n->fig;
  o += "{\"id\":";
  whole(o, n->id);
  o += ",\"kind\":\"";
  hexTo(o, extKind(n->kind));
  o += '"';
  if (!f.code.empty()) {
    o += ",\"code\":";
    str(o, f.code.str());
  }
  BGB_CSheet* s = sheetOf(const_cast<NodeBox*>(n));
  o += ",\"sheet\":";
  whole(o, s ? s->sheetNo : 0);
  o += ",\"layer\":";
  whole(o, f.layer);
  // The figure's own colour, line type and line width, each when it is not the plain 0.
  if (f.color) {
    o += ",\"color\":";
    whole(o, f.color);
  }
  if (f.lineType) {
    o += ",\"lineType\":";
    whole(o, f.lineType);
  }
  if (f.lineWidth) {
    o += ",\"lineWidth\":";
    whole(o, f.lineWidth);
  }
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
    pts(o, shownPoints(n));
  }
  if (!f.text.empty()) {
    o += ",\"text\":";
    str(o, f.text.str());
  }
  if ((n->kind & 0xFFFF) == BWICK_KIND && f.attrs.count(BWICK_KIND)) wickTag(o, n);
  o += ",\"ports\":[";
  // The partners, in ascending order without repeats; written before the children are, so
  // one list serves every figure.
  std::vector<uint32_t>& partners = scratch.partners;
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
  // What other libraries write of the figure goes through one buffer kept for every figure:
  // it is written out before the children are, who use it in turn. The writers ask the store
  // about the figure they are handed: it is told of it first.
  std::string& extra = scratch.extra;
  if ((!f.altAttrs.empty() && !jsonAlternates().empty()) || !jsonExtras().empty())
    rememberBox(const_cast<NodeBox*>(n));
  if (!f.altAttrs.empty() && !jsonAlternates().empty()) {
    extra.clear();
    for (const auto& [kind, bytes] : f.altAttrs)
      if (auto w = jsonAlternates().find(kind); w != jsonAlternates().end())
        w->second(const_cast<NodeBox*>(n), extra);
    o += extra;
  }
  if (!jsonExtras().empty()) {
    extra.clear();
    for (auto w : jsonExtras()) w(const_cast<NodeBox*>(n), extra);
    o += extra;
  }
  o += ",\"children\":[";
  first = true;
  for (const NodeBox* k : n->kids()) {
    if (!k->alive) continue;
    if (!first) o += ',';
    first = false;
    figure(o, k, scratch);
  }
  o += "]}";
}

void eventList(Out& o, const char* name, std::initializer_list<const char*> kinds, bool hexCode,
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
      std::vector<std::string> inserts;
      str(o, g_keyedText ? g_keyedText(uint32_t(e.code), e.text, &inserts) : e.text);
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

void registerJsonAlternate(uint32_t altKind, void (*write)(B_FigNode* node, std::string& json)) {
  if (!write) return;
  // One writer per number: a second writer for a number already taken means two services store
  // different records under one alternate attribute, which would corrupt each other's data.
  auto [it, added] = jsonAlternates().emplace(altKind, write);
  if (added || it->second == write) return;
  std::fprintf(stderr, "figstore: a second JSON writer for alternate attribute %u\n", altKind);
  std::abort();
}

std::vector<void (*)(BGB_CZum*, std::string&)>& jsonDrawingExtras() {
  static std::vector<void (*)(BGB_CZum*, std::string&)> v;
  return v;
}

void registerJsonDrawingExtra(void (*write)(BGB_CZum* zum, std::string& json)) { jsonDrawingExtras().push_back(write); }

void registerJsonExtra(void (*write)(B_FigNode* node, std::string& json)) {
  if (write && std::find(jsonExtras().begin(), jsonExtras().end(), write) == jsonExtras().end()) jsonExtras().push_back(write);
}

std::string drawingJson() {
  Drawing* d = static_cast<Drawing*>(currentDrawing());
  const size_t figures = d->tops.size() - d->emptyTops;
  Out o(65536);
  o += "{\"drawing\":{\"zid\":";
  whole(o, d->zid);
  o += ",\"scale\":";
  num(o, d->scaleDen);
  o += ",\"paper\":";
  whole(o, d->paperCode);
  o += ",\"paperArea\":[";
  num(o, d->paperArea.x1);
  o += ',';
  num(o, d->paperArea.y1);
  o += ',';
  num(o, d->paperArea.x2);
  o += ',';
  num(o, d->paperArea.y2);
  o += ']';
  if (const uint8_t kind = bgbPaperKind(d)) {
    o += ",\"paperKind\":";
    whole(o, kind);
  }
  if (const uint8_t mode = bgbViewModeFlags(d)) {
    o += ",\"viewMode\":";
    whole(o, mode);
  }
  if (const tagBGB_Danmen* dm = d->side.IsDanmenInf() ? d->side.GetDanmenInf() : nullptr) {
    o += ",\"section\":{\"kind\":";
    whole(o, dm->kind);
    o += ",\"line\":[";
    num(o, dm->axis.s.x);
    o += ',';
    num(o, dm->axis.s.y);
    o += ',';
    num(o, dm->axis.e.x);
    o += ',';
    num(o, dm->axis.e.y);
    o += "]}";
  }
  if (BGB_ZumWick::IsSet(d)) {
    const BGB_ZumWick w = BGB_ZumWick::Of(d);
    o += ",\"gridLines\":{\"tagsVertical\":";
    whole(o, (w.flags >> 16) & 3u);
    o += ",\"tagsHorizontal\":";
    whole(o, ((w.flags >> 18) & 1u) << 1 | ((w.flags >> 19) & 1u));
    o += ",\"tagHeight\":";
    num(o, w.tagHeight);
    o += ",\"tagDiameter\":";
    num(o, w.tagDiameter);
    o += ",\"tagGap\":";
    num(o, w.tagGap);
    o += ",\"font\":";
    str(o, std::string(w.font.GetString()));
    o += '}';
  }
  // Layers out of the ordinary state (locked or hidden), so that a drawing in use reads as before.
  bool anyLayer = false;
  for (const Layer& l : d->layerTable) {
    if (l.state == 3) continue;
    o += anyLayer ? ",{\"number\":" : ",\"layerStates\":[{\"number\":";
    anyLayer = true;
    whole(o, l.number);
    o += ",\"name\":";
    str(o, l.name);
    o += ",\"state\":";
    whole(o, l.state);
    o += '}';
  }
  if (anyLayer) o += ']';
  o += ",\"sheets\":[";
  for (BGB_CSheet* s = d->firstSheet; s; s = s->next) {
    if (s != d->firstSheet) o += ',';
    o += "{\"no\":";
    whole(o, s->sheetNo);
    o += ",\"name\":";
    str(o, s->name);
    o += ",\"floorLevel\":";
    num(o, s->floorLevel);
    if (!s->editEnabled) o += ",\"editable\":false";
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
  o += ']';
  // The drawing's named layers with their group and display state.
  if (!d->layerTable.empty()) {
    o += ",\"layers\":[";
    for (size_t i = 0; i < d->layerTable.size(); ++i) {
      const hs::fig::Layer& l = d->layerTable[i];
      if (i) o += ',';
      o += "{\"number\":";
      whole(o, l.number);
      o += ",\"name\":";
      str(o, l.name);
      o += ",\"appNo\":";
      whole(o, l.appNo);
      o += ",\"state\":";
      whole(o, l.state);
      o += '}';
    }
    o += ']';
  }
  for (auto* write : jsonDrawingExtras()) {
    std::string extra;
    write(d, extra);
    o += extra;
  }
  o += "},\"figures\":[";
  bool first = true;
  // The buffer is sized once from what the first figures took (an extra tenth for the rest),
  // so a large drawing is neither copied while it grows nor given room it never fills.
  constexpr size_t kSample = 64;
  const size_t start = o.size();
  size_t written = 0;
  // The figures lie apart in memory: while one is written, those a few ahead are asked for
  // (the figure first, its points and ports once the figure itself is at hand).
  const std::vector<TopSlot>& tops = d->tops;
  Scratch scratch;
  for (size_t i = 0; i < tops.size(); ++i) {
    if (i + 8 < tops.size() && tops[i + 8].node) {
      const char* box = reinterpret_cast<const char*>(tops[i + 8].node);
      for (size_t line = 0; line < sizeof(NodeBox); line += 64) __builtin_prefetch(box + line);
    }
    if (i + 4 < tops.size() && tops[i + 4].node) {
      const NodeBox* a = tops[i + 4].node;
      const FigData& ahead = a->fig;
      __builtin_prefetch(ahead.points.data());
      __builtin_prefetch(ahead.ports.data());
      if (ahead.ports.size() > 1) __builtin_prefetch(&ahead.ports[1]);
      // the attribute blocks and the part engine's state are read by the writers of other
      // libraries: a few lines of each
      const char* blocks = static_cast<const char*>(ahead.attrs.storage());
      for (size_t at = 0, n = std::min<size_t>(ahead.attrs.storageBytes(), 512); at < n; at += 64)
        __builtin_prefetch(blocks + at);
      if (const char* state = static_cast<const char*>(ahead.engineState.get()))
        for (size_t at = 0; at < 384; at += 64) __builtin_prefetch(state + at);
      // its first members (a part's path) lie elsewhere again
      size_t asked = 0;
      for (const NodeBox* k : a->kids()) {
        if (++asked > 2) break;
        const char* kb = reinterpret_cast<const char*>(k);
        for (size_t line = 0; line < sizeof(NodeBox); line += 64) __builtin_prefetch(kb + line);
      }
    }
    if (i + 2 < tops.size() && tops[i + 2].node) {
      size_t asked = 0;
      for (const NodeBox* k : tops[i + 2].node->kids()) {
        if (++asked > 2) break;
        __builtin_prefetch(k->fig.points.data());
      }
    }
    NodeBox* n = tops[i].node;
    if (!n) continue;
    if (!first) o += ',';
    first = false;
    figure(o, n, scratch);
    if (++written == kSample && figures > kSample) {
      const size_t each = (o.size() - start) / kSample + 1;
      o.reserveTotal(o.size() + each * (figures - kSample) * 11 / 10 + 65536);
    }
  }
  o += ']';
  eventList(o, "messages", {"keyed", "msgbox", "statusbar"}, true, true);
  eventList(o, "dialogs", {"dialog"}, false, true);
  eventList(o, "pictures", {"picture"}, false, false);
  eventList(o, "help", {"help"}, false, false);
  eventList(o, "posted", {"posted"}, false, false);
  eventList(o, "diagnostics", {"diag"}, true, false);
  o += "}\n";
  return o.take();
}

std::string textUtf8(const std::string& cp932) { return toUtf8(cp932); }

}  // namespace hs::fig
