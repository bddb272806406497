// Mirroring a plan point about a line (ltrans_revseg.h).
#include "ltrans_revseg.h"

#include <cmath>

#include "geomkit.h"

int ltransRevSeg(const tagRPT* p, const tagRLINE* line, tagRPT* out) {
  const double dx = line->e.x - line->s.x, dy = line->e.y - line->s.y, l2 = dx * dx + dy * dy;
  if (lfigCmpr0D(std::sqrt(l2)) == 0) {
    *out = *p;
    return 0;
  }
  // The foot of the point on the line, and as far beyond it as the point lies before it.
  const double t = ((p->x - line->s.x) * dx + (p->y - line->s.y) * dy) / l2;
  const tagRPT foot{line->s.x + dx * t, line->s.y + dy * t};
  *out = {2 * foot.x - p->x, 2 * foot.y - p->y};
  return 1;
}
