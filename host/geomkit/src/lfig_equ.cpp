// geomkit: the real roots of a quadratic equation (lfig_equ.h).
#include "lfig_equ.h"
#include <cmath>
#include <utility>

int lfigEqu2D(double a, double b, double c, tagLFG_EquSolu* out) {
  if (!out) return 0;
  out->num = 0;
  out->disc = 0;
  if (a == 0) {
    if (b == 0) return 0;
    out->x1 = out->x2 = -c / b;
    return out->num = 1;
  }
  const double disc = b * b - 4 * a * c;
  out->disc = disc;
  if (disc < 0) return 0;
  // The root of the larger magnitude first, the other from the product of the roots, so that
  // neither loses its digits when b^2 is much larger than 4ac.
  const double q = -0.5 * (b + std::copysign(std::sqrt(disc), b));
  double r1 = q / a, r2 = q != 0 ? c / q : r1;
  if (r1 > r2) std::swap(r1, r2);
  out->x1 = r1;
  out->x2 = r2;
  return out->num = 2;
}
