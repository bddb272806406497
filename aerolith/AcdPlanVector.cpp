// Plan vector helpers (see AcdPlanVector.h).
#include "AcdPlanVector.h"

#include <cmath>

#include "geomkit.h"

tagRPT* acdPtUnit(const tagRPT& v, tagRPT* out) {
  const double l = std::hypot(v.x, v.y);
  if (lfigCmpr0D(l) == 0) *out = v;
  else *out = {v.x / l, v.y / l};
  return out;
}

tagRPT* acdPtTurn(tagRPT* pt, const tagRPT& centre, double deg) {
  const tagRPT in = *pt;
  ltransTurnPt(&in, &centre, deg, pt);
  return pt;
}

tagRLINE* acdLineFromPts(tagRLINE* out, const tagRPT& from, const tagRPT& to) {
  *out = {from, to};
  return out;
}
