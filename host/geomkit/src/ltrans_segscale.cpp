// An angle brought into one turn and a segment scaled about a centre (ltrans_segscale.h).
#include "ltrans_segscale.h"

#include "geomkit.h"

double lfigAdjustLimitAng(double deg) {
  const double a = lfigNormlzAng(deg);
  return lfigCmprAng(a, 0) == 0 ? 0.0 : a;
}

void ltransXYScaleSeg(const tagRSEG* in, const tagRPT* centre, double fx, double fy, tagRSEG* out) {
  if (!in || !out) return;
  const tagRPT c = centre ? *centre : tagRPT{0, 0};
  const tagRSEG src = *in;
  out->s = tagRPT{c.x + (src.s.x - c.x) * fx, c.y + (src.s.y - c.y) * fy};
  out->e = tagRPT{c.x + (src.e.x - c.x) * fx, c.y + (src.e.y - c.y) * fy};
}

void ltransScaleSeg(const tagRSEG* in, const tagRPT* centre, double factor, tagRSEG* out) {
  ltransXYScaleSeg(in, centre, factor, factor, out);
}
