// A 3-D point against a 3-D segment (lseg3d_pos.h).
#include "lseg3d_pos.h"

#include <cmath>

#include "geomkit.h"

namespace {
double dist(const tagRPT3& a, const tagRPT3& b) {
  return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
}
}  // namespace

int zlmchkpos3dPtSeg(const tagRVCT3* seg, const tagRPT3* p, int) {
  const double l = dist(seg->s, seg->e);
  if (lfigCmpr0D(l) == 0) return -1;
  const double ds = dist(seg->s, *p), de = dist(*p, seg->e);
  if (lfigCmpr1D(ds + de, l) == 0) return 0;
  // On the line beyond one end: the distances from the two ends differ by the length.
  if (lfigCmpr1D(std::fabs(ds - de), l) == 0) return ds < de ? 1 : 2;
  return 3;
}
