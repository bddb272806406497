// An angle brought into one turn and a segment scaled about a centre (ltrans_segscale.h).
#include "ltrans_segscale.h"

#include "geomkit.h"

double lfigAdjustLimitAng(double deg) {
  const double a = lfigNormlzAng(deg);
  // An angle that compares equal to 0 within the tolerance comes back as exactly 0.
  return lfigCmprAng(a, 0) == 0 ? 0.0 : a;
}

namespace {

// Only the offset from the centre is scaled: with c.x 1 and fx 2, x = 3 goes to 5. A negative
// factor mirrors the point through the centre on that axis.
tagRPT scaled(const tagRPT& p, const tagRPT& c, double fx, double fy) {
  return tagRPT{c.x + (p.x - c.x) * fx, c.y + (p.y - c.y) * fy};
}

}  // namespace

void ltransXYScaleSeg(const tagRSEG* in, const tagRPT* centre, double fx, double fy, tagRSEG* out) {
  if (!in || !out) return;
  const tagRPT c = centre ? *centre : tagRPT{0, 0};
  // The source is copied first, so in and out may be the same segment.
  const tagRSEG src = *in;
  out->s = scaled(src.s, c, fx, fy);
  out->e = scaled(src.e, c, fx, fy);
}

// A null centre scales about the origin.
void ltransScalePt(const tagRPT* in, const tagRPT* centre, double factor, tagRPT* out) {
  if (!in || !out) return;
  *out = scaled(*in, centre ? *centre : tagRPT{0, 0}, factor, factor);
}

void ltransScaleSeg(const tagRSEG* in, const tagRPT* centre, double factor, tagRSEG* out) {
  ltransXYScaleSeg(in, centre, factor, factor, out);
}
