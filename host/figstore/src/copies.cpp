// figstore: copies of figures on a sheet and the link mark (figcopy.h).
#include "figcopy.h"

#include <string>

#include "store.h"

namespace {
using namespace hs::fig::detail;

// The alternate attribute that holds a figure's link mark (one byte).
constexpr uint32_t kLinkAlt = 1355;

NodeBox* copyTree(NodeBox* src, BGB_CSheet* sheet, NodeBox* parent) {
  B_FigNode* made = hs::fig::createFigure(sheet, hs::fig::extKind(src->kind), parent);
  NodeBox* n = made ? box(made) : nullptr;
  if (!n) return nullptr;
  n->kind = src->kind;   // the display bit with the kind
  hs::fig::setFlags(n, src->flags);
  FigData& d = n->fig;
  const FigData& s = src->fig;
  d.code = s.code;
  d.layer = s.layer;
  d.color = s.color;
  d.lineType = s.lineType;
  d.lineWidth = s.lineWidth;
  const std::span<const tagRPT3> shown = shownPoints(src);
  d.points.assign(shown.begin(), shown.end());
  d.attrs = s.attrs;
  d.altAttrs = s.altAttrs;
  if (holdsPlaceGroup(n)) noteGroupChange(n);
  d.text = s.text;
  d.ports = s.ports;
  for (FigPort& p : d.ports) {
    p.partner = 0;
    p.partnerPort = -1;
  }
  // The part engine builds its own state of the copy from the data, as for an opened figure.
  if (s.engineState || src->rebuildPending) n->rebuildPending = true;
  for (NodeBox* k : src->kids())
    if (k->alive) copyTree(k, sheet, n);
  hs::fig::touch(n);
  return n;
}

void writeJson(B_FigNode* node, std::string& o) {
  const int v = bobjGetLink(node);
  if (v >= 0) o += ",\"link\":" + std::to_string(v);
}

struct Registrar {
  Registrar() { hs::fig::registerJsonAlternate(kLinkAlt, writeJson); }
} s_registrar;

}  // namespace

B_FigNode* bobjCopy(BGB_CSheet* sheet, uint32_t kind, const BOB_CCopyParm* parm, int) {
  if (!sheet || !drawingOf(sheet->zum) || !parm || parm->count <= 0 || !parm->figures) return nullptr;
  for (int i = 0; i < parm->count; ++i) {
    NodeBox* src = liveBox(parm->figures[i]);
    if (!src || (kind && hs::fig::extKind(src->kind) != kind)) return nullptr;
  }
  B_FigNode* first = nullptr;
  for (int i = 0; i < parm->count; ++i) {
    NodeBox* c = copyTree(liveBox(parm->figures[i]), sheet, nullptr);
    if (!first) first = c;
  }
  return first;
}

int bobjSetLink(B_FigNode* figure, int on) {
  if (!liveBox(figure) || (on != 0 && on != 1)) return 0;
  const uint8_t v = static_cast<uint8_t>(on);
  BFG_AttrInfo info;
  info.kind = kLinkAlt;
  info.length = 1;
  return bfigAltAttrAdd(figure, &info, &v);
}

int bobjGetLink(B_FigNode* figure) {
  NodeBox* n = liveBox(figure);
  if (!n) return -1;
  auto it = n->fig.altAttrs.find(kLinkAlt);
  return it != n->fig.altAttrs.end() && it->second.size() == 1 ? it->second[0] : -1;
}
