// fittingkit: a stretch of a part's axis, and where a plan span along the axis meets the part
// (Z_CBzi::GetFlexPartsSeg, Z_CBzi::GetChknVectPtPt).
#include <algorithm>
#include <cmath>
#include <vector>

#include "geomkit.h"
#include "zbzi.h"

int Z_CBzi::GetFlexPartsSeg(int start, int end, tagRPT3 out[2]) const {
  if (!out) return 0;
  tagRPT3 a{}, b{};
  if (!GetVectPoi(start, &a) || !GetVectPoi(end, &b)) return 0;
  out[0] = a;
  out[1] = b;
  return 1;
}

namespace {

// The place of a plan point along an axis polyline: the distance from its first vertex to the
// point's foot on the nearest stretch, the first stretch reaching back and the last one on beyond
// the axis' ends; the stretch it falls on in `seg`.
double along(const std::vector<tagRPT3>& axis, const std::vector<double>& at, const tagRPT& p, int* seg) {
  double best = -1, place = 0;
  const int n = static_cast<int>(axis.size());
  for (int i = 0; i + 1 < n; ++i) {
    const tagRPT3& a = axis[static_cast<size_t>(i)];
    const tagRPT3& b = axis[static_cast<size_t>(i + 1)];
    const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
    if (lfigCmpr0D(l) == 0) continue;
    double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / l;
    const double lo = i == 0 ? -1e300 : 0.0, hi = i + 2 == n ? 1e300 : l;
    t = std::clamp(t, lo, hi);
    const double d = std::hypot(a.x + dx * t / l - p.x, a.y + dy * t / l - p.y);
    if (best < 0 || lfigCmpr1D(d, best) < 0) {
      best = d;
      place = at[static_cast<size_t>(i)] + t;
      *seg = i;
    }
  }
  return place;
}

}  // namespace

int Z_CBzi::GetChknVectPtPt(const tagRPT* p1, const tagRPT* p2, int16_t* start, int16_t* end) const {
  if (!p1 || !p2) return -1;
  std::vector<tagRPT3> axis;
  for (int i = 0; i < GetVectPoiNum(); ++i) {
    tagRPT3 v{};
    if (GetVectPoi(i, &v)) axis.push_back(v);
  }
  if (axis.size() < 2) return -1;
  std::vector<double> at{0};
  for (size_t i = 1; i < axis.size(); ++i)
    at.push_back(at.back() + std::hypot(axis[i].x - axis[i - 1].x, axis[i].y - axis[i - 1].y));
  const double length = at.back();
  if (lfigCmpr0D(length) == 0) return -1;
  int s1 = 0, s2 = 0;
  double a = along(axis, at, *p1, &s1), b = along(axis, at, *p2, &s2);
  if (a > b) {
    std::swap(a, b);
    std::swap(s1, s2);
  }
  // A span that only touches an end of the part does not meet it.
  if (lfigCmpr1D(b, 0) <= 0 || lfigCmpr1D(a, length) >= 0) return -1;
  const bool holdsStart = lfigCmpr1D(a, 0) <= 0, holdsEnd = lfigCmpr1D(b, length) >= 0;
  const int last = static_cast<int>(axis.size()) - 1;
  if (start) *start = static_cast<int16_t>(holdsStart ? 0 : s1);
  if (end) *end = static_cast<int16_t>(holdsEnd ? last : s2 + 1);
  if (holdsStart && holdsEnd) return 0;
  if (holdsStart) return 1;
  if (holdsEnd) return 2;
  return 3;
}
