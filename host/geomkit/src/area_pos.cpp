// Position tests of plan areas: containment and overlap of two boxes, and the empty box.
#include "lchkarea.h"
#include "geomkit.h"

namespace {

// 1 when [lo, hi] lies within [outerLo, outerHi], ends within the tolerance counting as inside.
bool within(double lo, double hi, double outerLo, double outerHi) {
  return lfigCmpr1D(lo, outerLo) >= 0 && lfigCmpr1D(hi, outerHi) <= 0;
}

}  // namespace

int lchkposAreaArea(const tagRAREA* a, const tagRAREA* b) {
  if (!a || !b) return 0;
  if (lfigCmpr1D(a->x1, b->x2) > 0 || lfigCmpr1D(b->x1, a->x2) > 0 || lfigCmpr1D(a->y1, b->y2) > 0 ||
      lfigCmpr1D(b->y1, a->y2) > 0)
    return 0;
  if (within(a->x1, a->x2, b->x1, b->x2) && within(a->y1, a->y2, b->y1, b->y2)) return 3;
  if (within(b->x1, b->x2, a->x1, a->x2) && within(b->y1, b->y2, a->y1, a->y2)) return 2;
  return 1;
}
