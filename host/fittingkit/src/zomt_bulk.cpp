// The break line and the ear of a bulk omission (zomt_bulk.h).
#include "zomt_bulk.h"

#include <cmath>

#include "agb_omit.h"
#include "figstore.h"
#include "member_msgs.h"
#include "ventui.h"
#include "zbzi.h"

namespace {

// Finds the two ends of a break line laid across a set of member runs, and turns two ends into
// five points of an S-shaped curve. All of it works in plan, since z is dropped as a run is read.
// The first readable run sets the line's direction, and the runs that count then widen one
// interval, measured along the line from the given point.
constexpr double kPi = 3.14159265358979323846;
constexpr double kTol = 1e-9;

// Also false for a run that is vertical or has no length in plan, so callers can divide by its
// plan length.
bool runOf(const tagZOB_OmitSub& s, tagRPT* a, tagRPT* b) {
  if (!s.member || bfigIsAlive(s.member) != 1) return false;
  Z_CBzi part(s.member, 1);
  tagRPT3 p{}, q{};
  if (!part.GetVectPoi(s.start, &p) || !part.GetVectPoi(s.end, &q)) return false;
  *a = {p.x, p.y};
  *b = {q.x, q.y};
  return std::hypot(q.x - p.x, q.y - p.y) > kTol;
}

}  // namespace

// Returns how many runs the line crosses between their own ends, or -1 when no line can be made.
// With `within` set, runs crossed only on their extension are left out; otherwise they widen the
// line but are not in the result.
int zomtOmitGetMaxMinPt(const tagZOB_OmitSub* members, int32_t count, double protrusion, double angle,
                        const tagRPT* at, tagRPT* max, tagRPT* min, int within) {
  if (!members || count < 1 || !at || !max || !min) return -1;
  // The direction of the break line from the run of the first live member.
  double ux = 0, uy = 0;
  bool haveRun = false;
  for (int32_t i = 0; i < count && !haveRun; ++i) {
    tagRPT a{}, b{};
    if (!runOf(members[i], &a, &b)) continue;
    const double l = std::hypot(b.x - a.x, b.y - a.y);
    ux = (b.x - a.x) / l, uy = (b.y - a.y) / l;
    haveRun = true;
  }
  if (!haveRun) return -1;
  const double r = angle * kPi / 180.0;
  const double dx = ux * std::cos(r) - uy * std::sin(r), dy = ux * std::sin(r) + uy * std::cos(r);
  const tagZGB_Omit settings = AGB_sCSys.GetOmitData();
  double lo = 0, hi = 0, scale = 1;
  int counted = 0, held = 0;
  for (int32_t i = 0; i < count; ++i) {
    tagRPT a{}, b{};
    if (!runOf(members[i], &a, &b)) continue;
    // Where the break line meets the run's line: a + t (b - a) = at + s d.
    const double ex = b.x - a.x, ey = b.y - a.y;
    const double den = ex * dy - ey * dx;
    const double sinA = std::fabs(den) / std::hypot(ex, ey);
    // A line parallel to a readable run never crosses it, and one such run fails the whole call.
    if (sinA < 1e-9) return -1;
    const double wx = at->x - a.x, wy = at->y - a.y;
    const double t = (wx * dy - wy * dx) / den;
    const double s = (wx * ey - wy * ex) / den;
    const bool inside = t >= -kTol && t <= 1 + kTol;
    if (inside) ++held;
    if (within && !inside) continue;
    B_FigNode* m = members[i].member;
    // A slanted line needs more length to clear the same width: a half width of 100 crossed at 45
    // degrees takes about 141.
    const double h = zomOmitHalfWidth(m, zomOmitBlockIndex(m, 0), settings) / sinA;
    // The first counted run sets both bounds, because the initial zeros would otherwise pull the
    // point `at` into the interval.
    if (counted == 0 || s - h < lo) lo = s - h;
    if (counted == 0 || s + h > hi) hi = s + h;
    if (counted == 0) {
      BGB_CZum* zum = bfigGetNodeZum(m);
      scale = zum && zum->scaleDen > 0 ? zum->scaleDen : 1.0;
    }
    ++counted;
  }
  if (counted == 0) return -1;
  // The scale comes from the first counted member: a protrusion of 3 at scaleDen 100 adds 300 at
  // each end.
  lo -= protrusion * scale;
  hi += protrusion * scale;
  *min = {at->x + dx * lo, at->y + dy * lo};
  *max = {at->x + dx * hi, at->y + dy * hi};
  return held;
}

int zomtOmitGetMaxMinPt(const B_CAEAR<tagZOB_OmitSub>* list, double protrusion, double angle, const tagRPT* at,
                        tagRPT* max, tagRPT* min, int within) {
  if (!list || !list->data) return -1;
  return zomtOmitGetMaxMinPt(list->data, static_cast<int32_t>(list->count), protrusion, angle, at, max, min, within);
}

// `points` must have room for five. From (0,0) to (400,0) with ratio 0.5 the offset is 50, giving
// (0,0), (100,50), (200,0), (300,-50), (400,0).
int zomtOmitGetSplPt(const tagRPT* end1, const tagRPT* end2, tagRPT* points, double ratio) {
  if (!end1 || !end2 || !points) return 0;
  const double dx = end2->x - end1->x, dy = end2->y - end1->y, l = std::hypot(dx, dy);
  if (l < kTol) return 0;
  const double nx = -dy / l, ny = dx / l, off = ratio * l / 4;
  auto along = [&](double f, double side) { return tagRPT{end1->x + dx * f + nx * side, end1->y + dy * f + ny * side}; };
  points[0] = *end1;
  points[1] = along(0.25, off);
  points[2] = along(0.5, 0);
  points[3] = along(0.75, -off);
  points[4] = *end2;
  return 1;
}
