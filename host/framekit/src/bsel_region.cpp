// Selection by a region of the drawing (see bsel_region.h).
#include "bsel_region.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "bsel.h"
#include "figstore.h"
#include "framekit.h"
#include "figstore_internal.h"

namespace {

bool inside(const tagRAREA& a, const tagRPT3& p) { return p.x >= a.x1 && p.x <= a.x2 && p.y >= a.y1 && p.y <= a.y2; }

bool wholly(const tagRAREA& a, B_FigNode* n) {
  const FigData* d = hs::fig::data(n);
  if (!d || (d->points.empty() && d->ports.empty())) return false;
  for (const tagRPT3& p : d->points)
    if (!inside(a, p)) return false;
  for (const FigPort& p : d->ports)
    if (!inside(a, p.pos)) return false;
  return true;
}

}  // namespace

int bselExecSelect(int16_t zid, const tagBSEL_Region* region) {
  if (!zid) zid = BGB_sCSys.curZid;
  BGB_CZum* zum = bgbZidToPtr(zid);
  if (zum && !region) {
    // No region: the whole drawing.
    int n = 0;
    for (B_FigNode* f : hs::fig::figures(zum))
      if (BGB_sCSel.Accepts(f, nullptr)) n += bselExecSelect(zid, f, 1);
    return n > 0 ? 1 : 0;
  }
  if (!zum || !region || region->kind != 1) return 0;
  tagRAREA a = region->area;
  if (a.x1 > a.x2) std::swap(a.x1, a.x2);
  if (a.y1 > a.y2) std::swap(a.y1, a.y2);
  std::vector<B_FigNode*> found = hs::fig::queryBox(zum, {a.x1, a.y1, 0}, {a.x2, a.y2, 0});
  std::sort(found.begin(), found.end(), [](B_FigNode* x, B_FigNode* y) { return x->id < y->id; });
  int n = 0;
  for (B_FigNode* f : found) {
    if (!bfigIsAlive(f) || !wholly(a, f) || !BGB_sCSel.Accepts(f, nullptr)) continue;
    n += bselExecSelect(zid, f, 1);
  }
  return n > 0 ? 1 : 0;
}
