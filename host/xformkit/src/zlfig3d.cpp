// Vector helpers of the transformation library (unit vector, spatial angles, lengths).
#include "zlfig3d.h"

#include <cmath>

#include "corekit_nan.h"
#include "geomkit.h"

namespace {
// One NaN would spread through the sum of squares and spoil the whole length, so it is replaced
// before any norm is taken.
tagRPT3 clean(const tagRPT3& v) {
  return {lsysIsDoubleNaN(v.x) ? 0.0 : v.x, lsysIsDoubleNaN(v.y) ? 0.0 : v.y, lsysIsDoubleNaN(v.z) ? 0.0 : v.z};
}
double norm(const tagRPT3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
}  // namespace

tagRPT3 Z_Unit(const tagRPT3& v) {
  const tagRPT3 c = clean(v);
  const double n = norm(c);
  if (lfigCmpr0D(n) == 0) return {0, 0, 0};
  return {c.x / n, c.y / n, c.z / n};
}

double zlfig3dGetVctVctAng(const tagRPT3* u, const tagRPT3* v) {
  if (!u || !v) return 0;
  const tagRPT3 a = Z_Unit(*u), b = Z_Unit(*v);
  // An exact comparison is enough, because Z_Unit answers exact zeros for a vector within the
  // tolerance.
  if (norm(a) == 0 || norm(b) == 0) return 0;
  // The angle from the cross and dot products keeps its precision near 0 and 180 degrees.
  const tagRPT3 x{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  const double d = a.x * b.x + a.y * b.y + a.z * b.z;
  // The first argument is a length and so not negative, which keeps the angle within 0 to 180. For
  // (1,0,0) and (1,1,0) both arguments are about 0.707, giving 45.
  return std::atan2(norm(x), d) * 180 / M_PI;
}

double zlfig3dGetPtPtPtAng(const tagRPT3* a, const tagRPT3* c, const tagRPT3* b) {
  if (!a || !b || !c) return 0;
  const tagRPT3 u{a->x - c->x, a->y - c->y, a->z - c->z}, v{b->x - c->x, b->y - c->y, b->z - c->z};
  return zlfig3dGetVctVctAng(&u, &v);
}

double zlfig3dLengPtPt(const tagRPT3* a, const tagRPT3* b) {
  if (!a || !b) return 0;
  // The differences are cleaned, not the points: a NaN coordinate in either point drops that axis
  // from the distance.
  return norm(clean({b->x - a->x, b->y - a->y, b->z - a->z}));
}
