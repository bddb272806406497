// Crossings of plan lines and segments (see lxpt.h).
#include "lxpt.h"
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include "geomkit.h"

namespace {

// The parameters along a and b of the crossing of their lines; false when they are parallel.
bool meet(const tagRLINE& a, const tagRLINE& b, double* ta, double* tb) {
  const double ax = a.e.x - a.s.x, ay = a.e.y - a.s.y, bx = b.e.x - b.s.x, by = b.e.y - b.s.y;
  const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
  if (la < 1e-12 || lb < 1e-12) return false;
  const double den = ax * by - ay * bx;
  if (std::fabs(den) <= 1e-12 * la * lb) return false;
  const double dx = b.s.x - a.s.x, dy = b.s.y - a.s.y;
  *ta = (dx * by - dy * bx) / den;
  *tb = (dx * ay - dy * ax) / den;
  return true;
}

// Whether a parameter lies on its segment of length len, the ends taken within the tolerance.
bool within(double t, double len) { return lfigCmpr1D(t * len, 0) >= 0 && lfigCmpr1D(t * len, len) <= 0; }

}  // namespace

int lxptSegSeg(const tagRLINE* a, const tagRLINE* b, tagRPT* out) {
  if (!a || !b) return 0;
  double ta = 0, tb = 0;
  if (!meet(*a, *b, &ta, &tb)) return 0;
  const double la = std::hypot(a->e.x - a->s.x, a->e.y - a->s.y), lb = std::hypot(b->e.x - b->s.x, b->e.y - b->s.y);
  if (!within(ta, la) || !within(tb, lb)) return 0;
  if (out) *out = {a->s.x + (a->e.x - a->s.x) * ta, a->s.y + (a->e.y - a->s.y) * ta};
  return 1;
}

int lxptLineLine(const tagRLINE* a, const tagRLINE* b, tagRPT* out) {
  if (!a || !b) return 0;
  double ta = 0, tb = 0;
  if (!meet(*a, *b, &ta, &tb)) return 0;
  if (out) *out = {a->s.x + (a->e.x - a->s.x) * ta, a->s.y + (a->e.y - a->s.y) * ta};
  return 1;
}

int lxptSegLine(const tagRLINE* seg, const tagRLINE* line, tagRPT* out) {
  if (!seg || !line) return 0;
  double ta = 0, tb = 0;
  if (!meet(*seg, *line, &ta, &tb)) return 0;
  if (!within(ta, std::hypot(seg->e.x - seg->s.x, seg->e.y - seg->s.y))) return 0;
  if (out) *out = {seg->s.x + (seg->e.x - seg->s.x) * ta, seg->s.y + (seg->e.y - seg->s.y) * ta};
  return 1;
}

int lxptArcSeg(const tagRARC* arc, const tagRLINE* seg, tagRPT* out) {
  if (!arc || !seg || lfigCmpr0D(arc->radius) <= 0) return 0;
  const double dx = seg->e.x - seg->s.x, dy = seg->e.y - seg->s.y, len = std::hypot(dx, dy);
  const double fx = seg->s.x - arc->centre.x, fy = seg->s.y - arc->centre.y;
  const double a = dx * dx + dy * dy, b = 2 * (fx * dx + fy * dy), c = fx * fx + fy * fy - arc->radius * arc->radius;
  if (len < 1e-12) return 0;
  double disc = b * b - 4 * a * c;
  // A segment that touches the circle within the tolerance meets it once.
  if (disc < 0) {
    const double t = -b / (2 * a);
    const double px = fx + dx * t, py = fy + dy * t;
    if (lfigCmpr1D(std::hypot(px, py), arc->radius) != 0) return 0;
    disc = 0;
  }
  const double root = std::sqrt(disc);
  for (double t : {(-b - root) / (2 * a), (-b + root) / (2 * a)}) {
    if (!within(t, len)) continue;
    const tagRPT p{seg->s.x + dx * t, seg->s.y + dy * t};
    double along = lfigGetPtPtAng(&arc->centre, &p) - arc->start;
    along = std::fmod(std::fmod(along, 360.0) + 360.0, 360.0);
    // On the arc: within its sweep, or at its start (an angle just below 360).
    if (lfigCmpr1D(along, arc->sweep) > 0 && lfigCmprAng(along, 0) != 0) continue;
    if (out) *out = p;
    return 1;
  }
  return 0;
}

int lchkposPtPoly(const tagRPT* p, const tagRPT* poly, int n) {
  if (!p || !poly || n < 3) return 0;
  bool inside = false;
  for (int i = 0, j = n - 1; i < n; j = i++) {
    const tagRPT& a = poly[i];
    const tagRPT& b = poly[j];
    // On the edge a-b, within the tolerance.
    const tagRLINE edge{a, b};
    tagRPT near{};
    if (lptNearToSeg(p, &edge, &near) != LFIG_POS_FAILED && lfigCmpr1D(std::hypot(near.x - p->x, near.y - p->y), 0) == 0)
      return 1;
    if ((a.y > p->y) != (b.y > p->y) && p->x < (b.x - a.x) * (p->y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside ? 1 : 0;
}

int lxptAreaLine(const tagRAREA* area, const tagRLINE* line, tagRPT* out) {
  if (!area || !line || !out) return 0;
  const double dx = line->e.x - line->s.x, dy = line->e.y - line->s.y, l = std::hypot(dx, dy);
  if (lfigCmpr0D(l) == 0) return 0;
  // The part of the line within the box, by its parameter along the line (Liang-Barsky).
  double t0 = -1e300, t1 = 1e300;
  auto clip = [&](double d, double lo, double hi, double from) {
    if (lfigCmpr0D(d * l) == 0) return lfigCmpr1D(from, lo) >= 0 && lfigCmpr1D(from, hi) <= 0;
    double a = (lo - from) / d, b = (hi - from) / d;
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    return true;
  };
  if (!clip(dx, area->x1, area->x2, line->s.x) || !clip(dy, area->y1, area->y2, line->s.y)) return 0;
  if (lfigCmpr1D(t0 * l, t1 * l) > 0) return 0;
  out[0] = {line->s.x + dx * t0, line->s.y + dy * t0};
  if (lfigCmpr1D(t0 * l, t1 * l) == 0) return 1;
  out[1] = {line->s.x + dx * t1, line->s.y + dy * t1};
  return 2;
}
