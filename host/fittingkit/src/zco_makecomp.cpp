// A component made of plain drawn figures (see zco_makecomp.h).
#include "zco_makecomp.h"

#include <algorithm>
#include <cmath>

#include "figstore.h"
#include "figstore_internal.h"
#include "fittingkit_internal.h"

namespace {

// Turns top-level drawn figures of one sheet into a single component: they are checked and
// measured, the component is created with their box, then each is copied below it and the source
// deleted. The checks and the measuring come before the first change, so a refused request leaves
// the sheet as it was.
constexpr uint32_t kComponentKind = 0x50120;

bool holdsParts(B_FigNode* node, int depth) {
  // Nesting beyond the depth limit counts as holding parts, so the request is refused; copyUnder
  // would otherwise stop there and lose the deeper figures when the source is deleted.
  if (depth > hs::fig::kMaxFigureDepth) return true;
  // The low 16 bits decide, so 0x50120 and 0x60120 both match 0x120 and a component cannot go into
  // another this way.
  const uint32_t k = node->kind & 0xFFFF;
  if (k == 0x120 || k == 0x480 || k == 0x500 || k == 0x600) return true;
  for (B_FigNode* c : hs::fig::children(node))
    if (holdsParts(c, depth + 1)) return true;
  return false;
}

void extent(B_FigNode* node, double* lo, double* hi, int depth) {
  if (depth > hs::fig::kMaxFigureDepth) return;
  for (const tagRPT3& p : hs::fig::data(node)->points) {
    lo[0] = std::min(lo[0], p.x), lo[1] = std::min(lo[1], p.y), lo[2] = std::min(lo[2], p.z);
    hi[0] = std::max(hi[0], p.x), hi[1] = std::max(hi[1], p.y), hi[2] = std::max(hi[2], p.z);
  }
  for (B_FigNode* c : hs::fig::children(node)) extent(c, lo, hi, depth + 1);
}

// A copy of the figure (and of its own figures) below the parent.
void copyUnder(BGB_CSheet* sheet, B_FigNode* from, B_FigNode* parent, int depth) {
  if (depth > hs::fig::kMaxFigureDepth) return;
  B_FigNode* to = hs::fig::createFigure(sheet, bfigHandleID(from), parent);
  if (!to) return;
  const FigData* s = hs::fig::data(from);
  FigData* d = hs::fig::data(to);
  d->layer = s->layer;
  d->color = s->color;
  d->lineType = s->lineType;
  d->lineWidth = s->lineWidth;
  d->points = s->points;
  d->attrs = s->attrs;
  d->altAttrs = s->altAttrs;
  d->text = s->text;
  hs::fig::noteAlternatesCopied(to);
  hs::fig::touch(to);
  for (B_FigNode* c : hs::fig::children(from)) copyUnder(sheet, c, to, depth + 1);
}

B_FigNode* createFromFigures(BGB_CSheet* sheet, uint32_t kind, uint32_t, void* rec, int) {
  auto* r = static_cast<ZCO_MakeCompRec*>(rec);
  if (!sheet || !r || kind != kComponentKind || r->figures.empty()) return nullptr;
  if (!hs::fig::coordinateOk(r->base.x) || !hs::fig::coordinateOk(r->base.y)) return nullptr;
  double lo[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL}, hi[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
  std::vector<B_FigNode*> figs;
  for (B_FigNode* f : r->figures) {
    // top-level figures of the sheet only (a tagged owner link names the sheet)
    if (!f || bfigIsAlive(f) != 1 || bfigGetNodeSheet(f) != sheet || !(f->link & 1)) return nullptr;
    if (holdsParts(f, 0)) return nullptr;
    // A figure listed twice is taken once, or it would be copied and deleted twice.
    if (std::find(figs.begin(), figs.end(), f) == figs.end()) figs.push_back(f);
    extent(f, lo, hi, 0);
  }
  // The box starts inverted (+infinity to -infinity), so figures without a single point are
  // refused here.
  if (!(lo[0] <= hi[0])) return nullptr;
  B_FigNode* comp = hs::fig::createFigure(sheet, kComponentKind);
  if (!comp) return nullptr;
  // The plan box is relative to the base: points from x 100 to 400 with base x 150 give -50 and
  // 250. Height is passed as a size and a bottom.
  hs::fit::setComponentBox(comp, r->base, lo[0] - r->base.x, lo[1] - r->base.y, hi[0] - r->base.x,
                           hi[1] - r->base.y, hi[2] - lo[2], lo[2]);
  for (B_FigNode* f : figs) {
    copyUnder(sheet, f, comp, 0);
    hs::fig::deleteFigure(f);
  }
  return comp;
}

const bool g_registered = [] {
  hs::fig::registerKindCreate(kComponentKind, ZCO_CREATE_FROM_FIGURES, createFromFigures);
  return true;
}();

}  // namespace
