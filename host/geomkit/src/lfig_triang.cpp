// The corner angle of a plan triangle (see lfig_triang.h).
#include "lfig_triang.h"
#include <cmath>
#include "geomkit.h"

double lfigGetTriVctAng(const tagRPT* vertex, const tagRPT* a, const tagRPT* b) {
  if (!vertex || !a || !b) return 0;
  const tagRPT u{a->x - vertex->x, a->y - vertex->y};
  const tagRPT v{b->x - vertex->x, b->y - vertex->y};
  if (lfigCmpr0D(std::hypot(u.x, u.y)) == 0 || lfigCmpr0D(std::hypot(v.x, v.y)) == 0) return 0;
  // Each atan2 lies within -180 to 180, so the difference can be negative: from an arm at 170 to
  // one at -170 it is -340, which becomes 20.
  double t = (std::atan2(v.y, v.x) - std::atan2(u.y, u.x)) * 180.0 / M_PI;
  while (t < 0) t += 360;
  while (t >= 360) t -= 360;
  return t;
}
