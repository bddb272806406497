// The angle of a direction against a plane (lfig_vctmen.h).
#include "lfig_vctmen.h"

#include <algorithm>
#include <cmath>

double lfig3dGetVctMenAng(const tagRVCT3* vct, const tagRMEN3* plane) {
  if (!vct || !plane) return 0;
  const double dx = vct->e.x - vct->s.x, dy = vct->e.y - vct->s.y, dz = vct->e.z - vct->s.z;
  const double len = std::sqrt(dx * dx + dy * dy + dz * dz);
  const double n = std::sqrt(plane->a * plane->a + plane->b * plane->b + plane->c * plane->c);
  if (len < LFIG_TOL_LEN || n < 1e-12) return 0;
  // The cosine against the normal is the sine against the plane, positive on the normal's side.
  // Rounding can push it just past 1, where asin would give NaN, hence the clamp.
  const double sine = std::clamp((dx * plane->a + dy * plane->b + dz * plane->c) / (len * n), -1.0, 1.0);
  return std::asin(sine) * 180.0 / M_PI;
}
