// Geometry of the host: nearest points of two lines (zlm_nearline.h).
#include "zlm_nearline.h"

#include <cmath>

#include "geomkit.h"

namespace {
double dot(const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
tagRPT3 cross(const tagRPT3& a, const tagRPT3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
}  // namespace

int zlmGeom3dNearLineLine(const tagRVCT3* a, const tagRVCT3* b, tagRPT3* pa, tagRPT3* pb) {
  if (!a || !b) return -1;
  const tagRPT3 d1 = a->Vector(), d2 = b->Vector();
  const double l1 = std::sqrt(dot(d1, d1)), l2 = std::sqrt(dot(d2, d2));
  if (l1 < LFIG_TOL_LEN || l2 < LFIG_TOL_LEN) return -1;
  const tagRPT3 n = cross(d1, d2);
  const double nn = dot(n, n);
  // Parallel: the sine of the angle between the lines below the host's angle resolution.
  if (std::sqrt(nn) < 1e-9 * l1 * l2) return -1;
  const tagRPT3 w = b->s.Sub(a->s);
  const double t = dot(cross(w, d2), n) / nn;
  const double u = dot(cross(w, d1), n) / nn;
  if (pa) *pa = {a->s.x + d1.x * t, a->s.y + d1.y * t, a->s.z + d1.z * t};
  if (pb) *pb = {b->s.x + d2.x * u, b->s.y + d2.y * u, b->s.z + d2.z * u};
  return 0;
}
