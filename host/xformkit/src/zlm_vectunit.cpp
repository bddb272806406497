// Plan unit directions (zlm_vectunit.h).
#include "zlm_vectunit.h"

#include <cmath>

int zlmVctToPosVctUnit(const tagRLINE* seg, tagRPT* out) {
  const double x = seg->e.x - seg->s.x, y = seg->e.y - seg->s.y, l = std::hypot(x, y);
  if (l == 0) {
    *out = tagRPT{};
    return 1;
  }
  *out = tagRPT{x / l, y / l};
  return 0;
}
