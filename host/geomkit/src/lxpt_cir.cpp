// geomkit: segment and circle crossings (lxpt_cir.h).
#include "lxpt_cir.h"

#include <cmath>

#include "geomkit.h"

int lxptSegCir(const tagRLINE* seg, const tagRPT* centre, double radius, tagRPT out[2]) {
  const double dx = seg->e.x - seg->s.x, dy = seg->e.y - seg->s.y;
  const double a = dx * dx + dy * dy;
  if (a <= 0 || radius <= 0) return 0;
  const double fx = seg->s.x - centre->x, fy = seg->s.y - centre->y;
  const double b = 2 * (fx * dx + fy * dy), c = fx * fx + fy * fy - radius * radius;
  double disc = b * b - 4 * a * c;
  // A line that touches the circle within the length tolerance crosses it once.
  if (disc < 0 && lfigCmpr0D(disc / (4 * a)) == 0) disc = 0;
  if (disc < 0) return 0;
  const double root = std::sqrt(disc);
  const double ks[2] = {(-b - root) / (2 * a), (-b + root) / (2 * a)};
  int n = 0;
  for (int i = 0; i < (root > 0 ? 2 : 1); ++i) {
    if (ks[i] < 0 || ks[i] > 1) continue;
    out[n++] = {seg->s.x + dx * ks[i], seg->s.y + dy * ks[i]};
  }
  return n;
}
