// xformkit: the 3-D point of a segment under a plan point (zlm_nearxyseg.h).
#include "zlm_nearxyseg.h"

#include <cmath>

#include "geomkit.h"

int zlmGeom3dNearXYSeg3dPt(const tagRVCT3* seg, const tagRPT* pt, tagRPT3* out) {
  if (!seg || !pt || !out) return -1;
  const tagRPT s{seg->s.x, seg->s.y}, e{seg->e.x, seg->e.y};
  const double len = std::hypot(e.x - s.x, e.y - s.y);
  // This must come before the foot is sought: an upright segment is a single point in plan and
  // gives no direction.
  if (lfigCmpr0D(len) == 0) return -1;
  tagRPT foot{};
  double t = 0;
  const tagRLINE line{s, e};
  if (lptNearToLine(pt, &line, &foot, &t) == LFIG_POS_FAILED) return -1;
  // t is a fraction of the segment, so it is multiplied by len to apply the tolerance as a length.
  // For a segment from (0,0,0) to (100,0,50) and a foot at x 40, t is 0.4 and the height 20.
  if (lfigCmpr1D(t * len, 0) < 0 || lfigCmpr1D(t * len, len) > 0) return -1;
  *out = {seg->s.x + (seg->e.x - seg->s.x) * t, seg->s.y + (seg->e.y - seg->s.y) * t,
          seg->s.z + (seg->e.z - seg->s.z) * t};
  return 0;
}
