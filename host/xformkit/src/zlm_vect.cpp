// xformkit: the relation bits of two 3-D segments and the direction comparison (zlm_vect.h).
#include "zlm_vect.h"

#include <cmath>

#include "geomkit.h"

namespace {

double norm360(double a) {
  double r = std::fmod(a, 360.0);
  if (r < 0) r += 360.0;
  return r;
}

// Whether a point lies on the endless line through the segment (length tolerance).
bool onLine(const tagRPT3& p, const tagRVCT3& seg) {
  const tagRPT3 d = seg.Vector();
  const double l2 = d.x * d.x + d.y * d.y + d.z * d.z;
  const double t = ((p.x - seg.s.x) * d.x + (p.y - seg.s.y) * d.y + (p.z - seg.s.z) * d.z) / l2;
  const tagRPT3 foot{seg.s.x + t * d.x, seg.s.y + t * d.y, seg.s.z + t * d.z};
  return lfigCmpr0D(lfig3dLengPtPt(&p, &foot)) == 0;
}

}  // namespace

uint32_t zlmchk3dVect(const tagRVCT3* a, const tagRVCT3* b) {
  if (lfigCmpr0D(a->Length()) == 0 || lfigCmpr0D(b->Length()) == 0) return ZLM_VCT_NOLENGTH;
  uint32_t bits = 0;
  const tagRPT3* ends[2][2] = {{&a->s, &a->e}, {&b->s, &b->e}};
  for (const tagRPT3* p : ends[0])
    for (const tagRPT3* q : ends[1])
      if (lchkpos3dPtPt(p, q) == 1) bits |= ZLM_VCT_SHARED;
  const double ang = lfig3dGetVctVctAng(a, b);
  const bool same = lfigCmprAng(ang, 0.0) == 0, opposite = lfigCmprAng(ang, 180.0) == 0;
  if (!same && !opposite) return bits;
  bits |= ZLM_VCT_PARALLEL | (same ? ZLM_VCT_SAME : ZLM_VCT_OPPOSITE);
  if (!onLine(b->s, *a)) return bits;
  bits |= ZLM_VCT_ONLINE;
  // Apart: the two ends lie farther from each other than the two starts.
  if (opposite && lfigCmpr0D(lfig3dLengPtPt(&a->e, &b->e) - lfig3dLengPtPt(&a->s, &b->s)) > 0) bits |= ZLM_VCT_APART;
  return bits;
}

int zlmCmprAng(double a, double b) {
  const double x = norm360(a), y = norm360(b);
  if (lfigCmprAng(x, y) == 0) return 0;
  return x < y ? -1 : 1;
}
