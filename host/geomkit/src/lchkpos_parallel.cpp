// The parallel test of two plan lines (see lchkpos_parallel.h).
#include "lchkpos_parallel.h"

#include <cmath>

#include "geomkit.h"

int lchkposIsParallel(const tagRLINE* a, const tagRLINE* b) {
  if (!a || !b) return 0;
  const double ax = a->e.x - a->s.x, ay = a->e.y - a->s.y, bx = b->e.x - b->s.x, by = b->e.y - b->s.y;
  const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
  if (lfigCmpr0D(la) == 0 || lfigCmpr0D(lb) == 0) return 0;
  // The angle between the two directions, folded onto 0 to 180 degrees.
  const double deg = std::atan2(ax * by - ay * bx, ax * bx + ay * by) * 180.0 / M_PI;
  return lfigCmprAng(deg, 0) == 0 || lfigCmprAng(deg, 180) == 0 ? 1 : 0;
}
