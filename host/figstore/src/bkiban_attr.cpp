// Equipment-number label attributes (see bkiban_attr.h).
#include "bkiban_attr.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "bkiban.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"

namespace {

// The frame and text style as the label keeps them (alternate attribute BKB_ALT_STYLE).
struct Style {
  // These defaults stand for a label that has no stored style. keepStyle stores the struct byte
  // for byte, so changing the order or size of a field changes how stored attributes are read.
  double sizeA = 10, sizeB = 0, sizeC = 0;
  double height = 3, width = 3, spacing = 0;
  uint8_t frame = 0;
  uint8_t slant = 0;
  uint8_t pattern = 0;
  char font[33] = "ＭＳ ゴシック";
};

bool isLabel(B_FigNode* n) {
  if (!n || bfigIsAlive(n) != 1) return false;
  const uint32_t k = n->kind & 0xFFFFu;
  return k == BKB_KIND_AC || k == BKB_KIND_SAN;
}

Style styleOf(B_FigNode* n) {
  Style s;
  BFG_AttrInfo info;
  const void* p = bfigAttr(n, BKB_ALT_STYLE, &info);
  // A missing or shorter attribute leaves all the defaults in force; otherwise the stored bytes
  // replace the whole struct.
  if (p && info.length >= sizeof s) std::memcpy(&s, p, sizeof s);
  // The font is later read as a C string, so its end is set whatever the attribute held.
  s.font[sizeof s.font - 1] = 0;
  return s;
}

void keepStyle(B_FigNode* n, const Style& s) {
  BFG_AttrInfo info;
  info.kind = BKB_ALT_STYLE;
  info.length = sizeof s;
  bfigAltAttrAdd(n, &info, &s);
}

bool sizeOk(double v) { return std::isfinite(v) && v >= 0.01 && v <= 10000; }
bool positive(double v) { return std::isfinite(v) && v > 0; }

int onGetAttr(B_FigNode* n, uint32_t, void* data) {
  if (!data || !isLabel(n)) return FIG_MSG_REFUSED;
  auto* r = static_cast<tagACD_KibanFigAttr*>(data);
  // Layer, colour and line width come from the figure's own data, the remaining values from the
  // style attribute.
  const FigData& d = *hs::fig::data(n);
  const Style s = styleOf(n);
  r->layer = d.layer;
  r->color = d.color;
  r->lineWidth = int16_t(d.lineWidth);
  r->frame = s.frame;
  const int used = bkbFrameSizeCount(s.frame);
  r->sizeA = s.sizeA;
  // Sizes the frame does not use are reported as 0: frame 0 uses one size, so both sizeB and sizeC
  // read 0.
  r->sizeB = used >= 2 ? s.sizeB : 0;
  r->sizeC = used >= 3 ? s.sizeC : 0;
  r->height = s.height;
  r->width = s.width;
  r->spacing = s.spacing;
  r->slant = s.slant;
  r->pattern = s.pattern;
  r->font = s.font;
  // The answer comes back with no flag set. A caller can edit it, flag just the changed values and
  // send it to onSetAttr.
  std::memset(r->flags, 0, sizeof r->flags);
  return 0;
}

int onSetAttr(B_FigNode* n, uint32_t, void* data) {
  if (!data || !isLabel(n)) return FIG_MSG_REFUSED;
  const auto& r = *static_cast<const tagACD_KibanFigAttr*>(data);
  const uint8_t* f = r.flags;
  bool any = false;
  // Only the exact value 1 selects an attribute, and a request that selects none is refused.
  for (int i = 0; i < BKB_F_COUNT; ++i) any = any || f[i] == 1;
  if (!any) return FIG_MSG_REFUSED;
  // every flagged value is checked before anything is written
  const int used = bkbFrameSizeCount(r.frame);
  // A count of 0 means an unknown frame. For frame 1 the count is 2, so sizeA and sizeB are
  // checked and sizeC is ignored.
  if (f[BKB_F_FRAME] == 1 && (used == 0 || !sizeOk(r.sizeA) || (used >= 2 && !sizeOk(r.sizeB)) ||
                              (used >= 3 && !sizeOk(r.sizeC))))
    return FIG_MSG_REFUSED;
  // Spacing may be zero or negative, unlike height and width.
  if ((f[BKB_F_HEIGHT] == 1 && !positive(r.height)) || (f[BKB_F_TEXT_WIDTH] == 1 && !positive(r.width)) ||
      (f[BKB_F_SPACING] == 1 && !std::isfinite(r.spacing)))
    return FIG_MSG_REFUSED;
  if ((f[BKB_F_LAYER] == 1 && r.layer < 0) || (f[BKB_F_COLOR] == 1 && r.color == BKB_COLOR_PECULIAR) ||
      (f[BKB_F_WIDTH] == 1 && r.lineWidth < 0))
    return FIG_MSG_REFUSED;
  // The length is counted in bytes, not characters: 32 of them fill Style::font and leave room for
  // its terminator.
  if (f[BKB_F_FONT] == 1 && (r.font.IsEmpty() || std::strlen(r.font.GetString()) > 32)) return FIG_MSG_REFUSED;
  if (f[BKB_F_PATTERN] == 1 && r.pattern == BKB_PATTERN_UNSET) return FIG_MSG_REFUSED;
  hs::fig::noteChange(n);
  FigData& d = *hs::fig::data(n);
  if (f[BKB_F_LAYER] == 1) d.layer = r.layer;
  if (f[BKB_F_COLOR] == 1) d.color = r.color;
  if (f[BKB_F_WIDTH] == 1) d.lineWidth = r.lineWidth;
  // keepStyle writes the whole struct, so the current style is loaded first; values without a flag
  // survive that way.
  Style s = styleOf(n);
  // The frame and its sizes change as one, and sizes the new frame does not use are reset to 0.
  if (f[BKB_F_FRAME] == 1) {
    s.frame = r.frame;
    s.sizeA = r.sizeA;
    s.sizeB = used >= 2 ? r.sizeB : 0;
    s.sizeC = used >= 3 ? r.sizeC : 0;
  }
  if (f[BKB_F_HEIGHT] == 1) s.height = r.height;
  if (f[BKB_F_TEXT_WIDTH] == 1) s.width = r.width;
  if (f[BKB_F_SPACING] == 1) s.spacing = r.spacing;
  if (f[BKB_F_SLANT] == 1) s.slant = r.slant;
  if (f[BKB_F_PATTERN] == 1) s.pattern = r.pattern;
  if (f[BKB_F_FONT] == 1) {
    // strncpy adds no terminator when the name is 32 bytes long; the zeroed last byte supplies it.
    std::memset(s.font, 0, sizeof s.font);
    std::strncpy(s.font, r.font.GetString(), sizeof s.font - 1);
  }
  keepStyle(n, s);
  return 0;
}

void writeJson(B_FigNode* n, std::string& o) {
  // A label without a stored style is written too, with the default values.
  if (!isLabel(n)) return;
  const Style s = styleOf(n);
  char buf[256];
  // The slant is stored unsigned but written as a signed byte: 251 appears as -5.
  std::snprintf(buf, sizeof buf,
                ",\"kibanStyle\":{\"frame\":%d,\"a\":%.10g,\"b\":%.10g,\"c\":%.10g,\"height\":%.10g,"
                "\"width\":%.10g,\"spacing\":%.10g,\"slant\":%d,\"pattern\":%d,\"font\":\"",
                s.frame, s.sizeA, s.sizeB, s.sizeC, s.height, s.width, s.spacing, int(int8_t(s.slant)), s.pattern);
  o += buf;
  // Conversion comes before escaping because the second byte of a CP932 character can equal a
  // backslash, and escaping the raw bytes would split that character.
  for (char c : hs::cp932ToUtf8(s.font)) {
    if (c == '"' || c == '\\') o += '\\';
    o += c;
  }
  o += "\"}";
}

struct Registrar {
  Registrar() {
    for (uint32_t k : {BKB_KIND_AC, BKB_KIND_SAN}) {
      hs::fig::registerKindMsg(k, BKB_MSG_GET_ATTR, onGetAttr);
      hs::fig::registerKindMsg(k, BKB_MSG_SET_ATTR, onSetAttr);
    }
    hs::fig::registerJsonExtra(writeJson);
  }
} s_registrar;

}  // namespace

// Frames 0, 1 and 2 use 1, 2 and 3 sizes; 0 marks an unknown frame, which onSetAttr refuses.
int bkbFrameSizeCount(uint8_t frame) { return frame <= 2 ? frame + 1 : 0; }
