// The layout records and text formats of annotation texts (see zbo_bokilayout.h).
#include "zbo_bokilayout.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "member_msgs.h"
#include "fittingkit_internal.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"

namespace {

bool isAnnotation(B_FigNode* n) { return zboBokiRecord(n, nullptr); }

template <class T>
T kept(B_FigNode* n, uint32_t group) {
  T r{};
  const auto& attrs = hs::fig::data(n)->attrs;
  if (auto it = attrs.find(group); it != attrs.end() && it->second.size() >= sizeof r)
    std::memcpy(static_cast<void*>(&r), it->second.data(), sizeof r);
  return r;
}

template <class T>
void keep(B_FigNode* n, uint32_t group, const T& r) {
  hs::fig::noteChange(n);
  auto b = hs::fig::data(n)->attrs[group];
  b.resize(sizeof r);
  std::memcpy(b.data(), &r, sizeof r);
  hs::fig::touch(n);
}

// The layout record answered by 0xC0059C6E: the text's own block, or for a text that keeps none
// (placed without a group) a block of the defaults that the next answer overwrites; asking never
// changes the drawing.
int onLayout(B_FigNode* node, uint32_t, void* data) {
  auto** out = static_cast<void**>(data);
  if (!out || !isAnnotation(node)) return FIG_MSG_REFUSED;
  static ZBO_BokiLayout defaults;
  const auto& attrs = hs::fig::data(node)->attrs;
  if (auto it = attrs.find(ZBO_LAYOUT_GROUP); it == attrs.end() || it->second.size() < sizeof(ZBO_BokiLayout)) {
    defaults = ZBO_BokiLayout{};
    *out = &defaults;
  } else {
    *out = const_cast<uint8_t*>(it->second.data());
  }
  return 0;
}

int onSetLayout(B_FigNode* node, uint32_t, void* data) {
  auto** pair = static_cast<void**>(data);
  if (!pair || !pair[0] || !pair[1] || !isAnnotation(node)) return FIG_MSG_REFUSED;
  const auto& in = *static_cast<const ZBO_BokiLayout*>(pair[0]);
  const int32_t mask = *static_cast<const int32_t*>(pair[1]);
  ZBO_BokiLayout r = kept<ZBO_BokiLayout>(node, ZBO_LAYOUT_GROUP);
  if (!hs::fig::data(node)->attrs.count(ZBO_LAYOUT_GROUP)) r = ZBO_BokiLayout{};
  if (mask & ZBO_LAYOUT_GROUP_ROW) r.group = in.group, r.row = in.row;
  if (mask & ZBO_LAYOUT_COLOR_FOLLOWS) r.colorFollows = in.colorFollows ? 1 : 0;
  if (mask & ZBO_LAYOUT_OUTSIDE) r.outside = in.outside ? 1 : 0;
  if (mask & ZBO_LAYOUT_SINGLE_BYTE) r.singleByte = in.singleByte ? 1 : 0;
  if (mask & ZBO_LAYOUT_ITEM_SPC) r.itemSpc = in.itemSpc;
  if (mask & ZBO_LAYOUT_ROW_SPC) r.rowSpc = in.rowSpc;
  if (mask & ZBO_LAYOUT_MEMBER_SPC) r.memberSpc = in.memberSpc;
  keep(node, ZBO_LAYOUT_GROUP, r);
  return 0;
}

int onSetSingleByte(B_FigNode* node, uint32_t, void* data) {
  const auto* flag = static_cast<const int32_t*>(data);
  if (!flag || !isAnnotation(node)) return FIG_MSG_REFUSED;
  ZBO_BokiLayout r = hs::fig::data(node)->attrs.count(ZBO_LAYOUT_GROUP) ? kept<ZBO_BokiLayout>(node, ZBO_LAYOUT_GROUP)
                                                                         : ZBO_BokiLayout{};
  r.singleByte = *flag ? 1 : 0;
  keep(node, ZBO_LAYOUT_GROUP, r);
  return 0;
}

ZBO_TextFormat formatOf(B_FigNode* node) {
  ZBO_TextFormat f = hs::fig::data(node)->attrs.count(ZBO_TEXT_FORMAT_GROUP)
                         ? kept<ZBO_TextFormat>(node, ZBO_TEXT_FORMAT_GROUP) : ZBO_TextFormat{};
  f.font[sizeof f.font - 1] = '\0';
  if (!f.font[0]) std::snprintf(f.font, sizeof f.font, "%s", ZBO_DEFAULT_FONT);
  return f;
}

int onTextFormat(B_FigNode* node, uint32_t, void* data) {
  auto* out = static_cast<ZBO_TextFormat*>(data);
  if (!out || !isAnnotation(node)) return FIG_MSG_REFUSED;
  *out = formatOf(node);
  return 0;
}

// A change of the word-pattern number alone leaves the text as it is; a pattern number goes with
// the character values it names, so it is written only together with them.
int onSetTextFormat(B_FigNode* node, uint32_t, void* data) {
  const auto* c = static_cast<const ZBO_TextFormatChange*>(data);
  if (!c || !isAnnotation(node)) return FIG_MSG_REFUSED;
  if (c->mask & ZBO_FORMAT_COLOR) {
    hs::fig::noteChange(node);
    hs::fig::data(node)->color = c->color;
    hs::fig::touch(node);
  }
  const int32_t values = ZBO_FORMAT_FONT | ZBO_FORMAT_HEIGHT | ZBO_FORMAT_WIDTH | ZBO_FORMAT_SPACING | ZBO_FORMAT_SLANT;
  if (!(c->mask & values)) return 0;
  ZBO_TextFormat f = formatOf(node);
  if (c->mask & ZBO_FORMAT_PATTERN) f.pattern = c->format.pattern;
  if (c->mask & ZBO_FORMAT_FONT) {
    std::memcpy(f.font, c->format.font, sizeof f.font);
    f.font[sizeof f.font - 1] = '\0';
  }
  if (c->mask & ZBO_FORMAT_HEIGHT) f.height = c->format.height;
  if (c->mask & ZBO_FORMAT_WIDTH) f.width = c->format.width;
  if (c->mask & ZBO_FORMAT_SPACING) f.spacing = c->format.spacing;
  if (c->mask & ZBO_FORMAT_SLANT) f.slant = c->format.slant;
  keep(node, ZBO_TEXT_FORMAT_GROUP, f);
  return 0;
}

std::string num(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", std::fabs(v) < 1e-9 ? 0.0 : v);
  return buf;
}

// The layout and text format of an annotation text in the drawing's JSON.
void writeJson(B_FigNode* node, std::string& o) {
  if (!node || !node->data || !isAnnotation(node)) return;
  const auto& attrs = node->data->attrs;
  const ZBO_BokiLayout l = attrs.count(ZBO_LAYOUT_GROUP) ? kept<ZBO_BokiLayout>(node, ZBO_LAYOUT_GROUP) : ZBO_BokiLayout{};
  const ZBO_TextFormat f = formatOf(node);
  o += ",\"layout\":{\"group\":" + std::to_string(l.group) + ",\"row\":" + std::to_string(l.row) +
       ",\"outside\":" + std::to_string(l.outside) + ",\"singleByte\":" + std::to_string(l.singleByte) + ",\"colorFollows\":" + std::to_string(l.colorFollows) +
       ",\"itemSpacing\":" + num(l.itemSpc) + ",\"rowSpacing\":" + num(l.rowSpc) + ",\"memberSpacing\":" +
       num(l.memberSpc) + "},\"format\":{\"height\":" + num(f.height) + ",\"width\":" + num(f.width) +
       ",\"spacing\":" + num(f.spacing) + ",\"slant\":" + std::to_string(f.slant) + ",\"pattern\":" +
       std::to_string(f.pattern) + ",\"font\":\"";
  for (char ch : hs::cp932ToUtf8(f.font))
    if (ch == '"' || ch == '\\') o += '\\', o += ch;
    else if (static_cast<unsigned char>(ch) >= 0x20) o += ch;
  o += "\"}";
}

struct Registrar {
  Registrar() {
    using namespace hs::fig;
    registerMsg(ZBO_MSG_LAYOUT, onLayout);
    registerMsg(ZBO_MSG_SET_LAYOUT, onSetLayout);
    registerMsg(ZBO_MSG_SET_SINGLE_BYTE, onSetSingleByte);
    registerMsg(ZBO_MSG_TEXT_FORMAT, onTextFormat);
    registerMsg(ZBO_MSG_SET_TEXT_FORMAT, onSetTextFormat);
    registerJsonExtra(&writeJson);
  }
} s_registrar;

}  // namespace

int zboFreeBokiGroup(B_FigNode* member) {
  if (!member || !bfigIsAlive(member)) return 0;
  bool used[256] = {};
  for (BFG_CEnumConnect e(member, 0); e.GetKey(); e.Next()) {
    B_FigNode* t = e.GetNode();
    if (e.GetKey() < ZBO_LINK_FIRST || e.GetKey() > ZBO_LINK_LAST || !isAnnotation(t) ||
        !hs::fig::data(t)->attrs.count(ZBO_LAYOUT_GROUP))
      continue;
    used[kept<ZBO_BokiLayout>(t, ZBO_LAYOUT_GROUP).group] = true;
  }
  for (int g = 1; g <= 254; ++g)
    if (!used[g]) return g;
  return 0;
}
