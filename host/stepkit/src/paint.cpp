// stepkit: the paint of area figures, kept as an alternate attribute of the figure.
#include <cstring>
#include <string>

#include "bclb_paint.h"
#include "figstore.h"
#include "figstore_internal.h"

namespace {

constexpr uint32_t kPaintAlt = BFIG_PAINT_ALT;

bool isArea(B_FigNode* n) {
  const uint32_t kind = bfigHandleID(n) & 0xFFFF;
  if (kind != 56 && kind != FIG_KIND_FACE) return false;
  const FigData* d = hs::fig::data(n);
  return d && d->points.size() >= 3;
}

void writeJson(B_FigNode* node, std::string& o) {
  B_FigAttrPaint p;
  if (!bclbCanPaint(node, &p)) return;
  o += ",\"paint\":{\"pen\":" + std::to_string(p.penColor);
  if (p.flags & BFIG_PAINT_BRUSH) o += ",\"brush\":" + std::to_string(p.brushColor) + ",\"pattern\":" + std::to_string(p.pattern);
  o += '}';
}

struct Registrar {
  Registrar() { hs::fig::registerJsonAlternate(kPaintAlt, writeJson); }
} s_registrar;

}  // namespace

int bclbSetPaint(B_FigNode* figure, void*, const B_FigAttrPaint* paint) {
  if (!figure || !bfigIsAlive(figure) || !paint || !(paint->flags & BFIG_PAINT_PEN) || !isArea(figure)) return 0;
  BFG_AttrInfo info;
  info.kind = kPaintAlt;
  info.length = sizeof *paint;
  return bfigAltAttrAdd(figure, &info, paint);
}

int bclbCanPaint(B_FigNode* figure, B_FigAttrPaint* out) {
  if (!figure || !bfigIsAlive(figure)) return 0;
  const FigData* d = hs::fig::data(figure);
  if (!d) return 0;
  auto it = d->altAttrs.find(kPaintAlt);
  if (it == d->altAttrs.end() || it->second.size() != sizeof(B_FigAttrPaint)) return 0;
  if (out) std::memcpy(out, it->second.data(), sizeof *out);
  return 1;
}
