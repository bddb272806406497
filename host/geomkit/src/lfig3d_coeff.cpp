// geomkit: line coefficients and heights along a 3-D line (lfig3d_coeff.h).
#include "lfig3d_coeff.h"

#include "geomkit.h"

// Each slope is the whole climb over one axis alone, not a partial share: for a direction (2, 4,
// 6) c[1] is 3 and c[2] is 1.5, so a height uses one of them and not their sum.
uint32_t lfig3dCoeffLine(const tagRVCT3* line, double c[3]) {
  const tagRPT3 d = line->Vector();
  uint32_t bits = 0;
  c[0] = line->s.z;
  c[1] = c[2] = 0;
  if (lfigCmpr0D(d.x) == 0) {
    bits |= LFIG_COEF_NO_DX;
  } else {
    bits |= LFIG_COEF_DX;
    c[1] = d.z / d.x;
  }
  if (lfigCmpr0D(d.y) == 0) {
    bits |= LFIG_COEF_NO_DY;
  } else {
    bits |= LFIG_COEF_DY;
    c[2] = d.z / d.y;
  }
  return bits;
}

double lfig3dCoeffHeight(const tagRVCT3* line, const tagRPT* p) {
  double c[3];
  const uint32_t bits = lfig3dCoeffLine(line, c);
  if ((bits & 0xC000) == 0xC000) return c[0];
  if ((bits & 0xA000) == 0xA000) return c[0] + c[1] * (p->x - line->s.x);
  return c[0] + c[2] * (p->y - line->s.y);
}
