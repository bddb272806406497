// The angle of three plan points at the middle one (see lfig_trivct.h).
#include "lfig_trivct.h"

#include <cmath>

#include "geomkit.h"

double lfigGetTriVctAng(const tagRPT* a, const tagRPT* o, const tagRPT* b) {
  if (!a || !o || !b) return 0;
  const tagRPT u{a->x - o->x, a->y - o->y}, v{b->x - o->x, b->y - o->y};
  if (lfigCmpr0D(std::hypot(u.x, u.y)) == 0 || lfigCmpr0D(std::hypot(v.x, v.y)) == 0) return 0;
  double t = lfigGetPtAng(&v) - lfigGetPtAng(&u);
  if (t < 0) t += 360.0;
  if (t >= 360.0) t -= 360.0;
  // A turn within the angle tolerance of a full one is none.
  if (lfigCmpr1D(t, 360.0) == 0) t = 0;
  return t;
}
