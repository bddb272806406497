// xformkit: the polyline of a point spline (zlm_hokan.h).
#include "zlm_hokan.h"

#include <vector>

#include "forms.h"

namespace {

// The curve runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the slopes at its ends.
// Values 0, 0, 8, 8 give 4 at t = 0.5.
tagRPT3 catmullRom(const tagRPT3& p0, const tagRPT3& p1, const tagRPT3& p2, const tagRPT3& p3, double t) {
  const double t2 = t * t, t3 = t2 * t;
  auto c = [&](double a, double b, double d, double e) {
    return 0.5 * (2 * b + (-a + d) * t + (2 * a - 5 * b + 4 * d - e) * t2 + (-a + 3 * b - 3 * d + e) * t3);
  };
  return {c(p0.x, p1.x, p2.x, p3.x), c(p0.y, p1.y, p2.y, p3.y), c(p0.z, p1.z, p2.z, p3.z)};
}

}  // namespace

int zlmHokan(BGB_CZum*, const B_CFormVctPt* spline, B_CFormVctPt* out, int) {
  if (!spline || !out || spline->GetNum() < 2) return 0;
  const std::vector<tagRPT3> p = spline->Points();
  const size_t n = p.size();
  // The polyline is built aside and assigned at the end, so a failed Add leaves `out` as it was.
  B_CFormVctPt result;
  static_cast<B_CStdAttr&>(result) = static_cast<const B_CStdAttr&>(*spline);
  result.closed = 0;
  if (!result.Add(p[0])) return 0;
  for (size_t i = 0; i + 1 < n; ++i) {
    const tagRPT3& a = i > 0 ? p[i - 1] : p[i];
    const tagRPT3& d = i + 2 < n ? p[i + 2] : p[i + 1];
    for (int k = 1; k <= ZLM_HOKAN_STEPS; ++k) {
      // The end of a span takes the given point itself, free of rounding from the formula. Three
      // points make 1 + 2 * 8 = 17 points in the result.
      const tagRPT3 q = k == ZLM_HOKAN_STEPS ? p[i + 1]
                                             : catmullRom(a, p[i], p[i + 1], d, static_cast<double>(k) / ZLM_HOKAN_STEPS);
      if (!result.Add(q)) return 0;
    }
  }
  *out = result;
  return 1;
}
