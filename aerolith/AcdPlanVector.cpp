// Plan vector helpers (see AcdPlanVector.h).
#include "AcdPlanVector.h"

#include <cmath>

#include "geomkit.h"
#include "ltrans_segscale.h"

tagRPT* acdPtUnit(const tagRPT& v, tagRPT* out) {
  const double l = std::hypot(v.x, v.y);
  // Dividing by a length near zero would give huge or invalid components, so callers may get a
  // vector that is not unit; (3, 4) becomes (0.6, 0.8).
  if (lfigCmpr0D(l) == 0) *out = v;
  else *out = {v.x / l, v.y / l};
  return out;
}

tagRPT* acdPtTurn(tagRPT* pt, const tagRPT& centre, double deg) {
  // The input is a copy because the result overwrites the point.
  const tagRPT in = *pt;
  ltransTurnPt(&in, &centre, deg, pt);
  return pt;
}

tagRLINE* acdLineFromPts(tagRLINE* out, const tagRPT& from, const tagRPT& to) {
  *out = {from, to};
  return out;
}

tagRLINE* acdLineHalf(tagRLINE* out, const tagRLINE& line) {
  // Taken before the write, since out may be line itself; (0, 0)-(10, 4) becomes (0, 0)-(5, 2).
  const tagRPT mid = acdLineMidPt(line);
  *out = {line.s, mid};
  return out;
}

tagRPT acdLineMidPt(const tagRLINE& line) { return {(line.s.x + line.e.x) / 2, (line.s.y + line.e.y) / 2}; }

tagRSEG* acdSegScale(tagRSEG* seg, const tagRPT& centre, double factor) {
  ltransScaleSeg(seg, &centre, factor, seg);
  return seg;
}
