// A 3-D segment taken through a matrix the caller holds (see ltrans3d_matx.h).
#include "ltrans3d_matx.h"

namespace {

tagRPT3 through(const double m[16], const tagRPT3& p) {
  return {m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3], m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7],
          m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11]};
}

}  // namespace

void ltrans3dMatxSeg(const double m[16], const tagRVCT3* in, tagRVCT3* out) {
  if (!m || !in || !out) return;
  const tagRVCT3 s = *in;
  out->s = through(m, s.s);
  out->e = through(m, s.e);
}
