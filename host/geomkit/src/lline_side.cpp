// Plan lines by their coefficients and the meeting of unbounded segment figures (lline_side.h).
#include "lline_side.h"

#include <cmath>

#include "geomkit.h"
#include "lxpt.h"

namespace {
// This is a distance only while c[0] and c[1] form a unit normal, as lfigCoeffLine1 makes them.
double signedDist(const tagRPT* p, const double c[3]) { return c[0] * p->x + c[1] * p->y + c[2]; }
}  // namespace

int lfigCoeffLine1(const tagRLINE* line, double c[3]) {
  if (!line || !c) return 0;
  const double dx = line->e.x - line->s.x, dy = line->e.y - line->s.y, len = std::hypot(dx, dy);
  if (lfigCmpr0D(len) == 0) return 0;
  // The normal is the direction turned left, so points left of s to e measure positive: the line
  // (0,0) to (2,0) puts (5,3) at +3.
  c[0] = -dy / len;
  c[1] = dx / len;
  c[2] = -(c[0] * line->s.x + c[1] * line->s.y);
  return 1;
}

double lfigLengPtLine(const tagRPT* p, const double c[3]) { return p && c ? std::fabs(signedDist(p, c)) : 0; }

int lchkposPtPtLine(const tagRPT* p1, const tagRPT* p2, const double c[3], int mode) {
  if (!p1 || !p2 || !c) return 0;
  const double s1 = signedDist(p1, c), s2 = signedDist(p2, c);
  // Mode 1 also accepts a second point on the line, wherever the first lies.
  if (mode == 1 && lfigCmpr0D(s2) == 0) return 1;
  return (s1 > 0 && s2 < 0) || (s1 < 0 && s2 > 0) ? 1 : 0;
}

// The segments count as unbounded lines, so the meeting point may lie beyond their ends.
int lxptUnFigUnFig(const B_CForm& a, const B_CForm& b, tagRPT* out) {
  if (a.Kind() != BFORM_SEG || b.Kind() != BFORM_SEG) return 0;
  const tagRLINE la{a.Seg().s, a.Seg().e}, lb{b.Seg().s, b.Seg().e};
  return lxptLineLine(&la, &lb, out);
}
