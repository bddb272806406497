// Geometry of the host: point comparison (zlm_chkpos.h).
#include "zlm_chkpos.h"

#include <cmath>

#include "geomkit.h"

int zlmchkposPtPt(const tagRPT* a, const tagRPT* b, int, double scale) {
  if (!a || !b) return 0;
  const double tol = LFIG_TOL_LEN * (scale > 0 ? scale : 1.0);
  return std::hypot(a->x - b->x, a->y - b->y) < tol ? 1 : 0;
}
