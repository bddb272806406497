// The arcs at the bends of a flexible part (see fitgen.h): each rounds the corner of the centre
// line in plan, tangent to both legs, so that a pick on it tells which bend it belongs to.
#include <algorithm>
#include <cmath>
#include "fitgen.h"

namespace hs::fit::gen {

using namespace geo;

namespace {

constexpr double kChordStep = 5.0 * M_PI / 180;

bool level(const tagRPT3& a, const tagRPT3& b) { return std::fabs(a.z - b.z) < 0.001; }

double planLen(const tagRPT3& a, const tagRPT3& b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

void flexBendArcs(PartState* st, const std::vector<tagRPT3>& pts, double d) {
  const size_t n = pts.size();
  if (n < 3) return;
  const std::vector<double>& given = st->in.bendRadii;
  const bool perBend = given.size() == n - 2;
  for (size_t k = 1; k + 1 < n; ++k) {
    const tagRPT3 &a = pts[k - 1], &v = pts[k], &b = pts[k + 1];
    if (!level(a, v) || !level(v, b)) continue;
    const double la = planLen(a, v), lb = planLen(v, b);
    if (la < 0.001 || lb < 0.001) continue;
    const tagRPT3 u1{(v.x - a.x) / la, (v.y - a.y) / la, 0}, u2{(b.x - v.x) / lb, (b.y - v.y) / lb, 0};
    const double turn = std::acos(std::clamp(u1.x * u2.x + u1.y * u2.y, -1.0, 1.0));
    // Straight on, or turned back on itself: no bend to round.
    if (turn < 1e-6 || turn > M_PI - 1e-6) continue;
    double r = perBend && given[k - 1] > 0 ? given[k - 1] : st->in.radius[0] > 0 ? st->in.radius[0] : d;
    if (!(r > 0) || !std::isfinite(r)) continue;
    // A leg between two bends leaves half its length to each, an end leg all of it.
    const double room = std::min(k == 1 ? la : la / 2, k + 2 == n ? lb : lb / 2);
    const double half = std::tan(turn / 2);
    r = std::min(r, room / half);
    const double t = r * half;
    const tagRPT3 t1{v.x - u1.x * t, v.y - u1.y * t, v.z}, t2{v.x + u2.x * t, v.y + u2.y * t, v.z};
    // The centre lies inside the bend, square off both legs at the tangent points.
    const double left = u1.x * u2.y - u1.y * u2.x > 0 ? 1 : -1;
    const tagRPT3 c{t1.x - u1.y * r * left, t1.y + u1.x * r * left, v.z};
    // Counter-clockwise from start to end: a left turn runs from the first tangent point.
    const tagRPT3 s = left > 0 ? t1 : t2;
    const double a0 = std::atan2(s.y - c.y, s.x - c.x);
    const int steps = std::max(2, static_cast<int>(std::ceil(turn / kChordStep)));
    PartForm f;
    f.kind = 56;
    f.arcRadius = r;
    f.arcCentre = c;
    f.arcVertex = static_cast<int32_t>(k);
    for (int i = 0; i <= steps; ++i) {
      const double ang = a0 + turn * i / steps;
      f.pts.push_back({c.x + r * std::cos(ang), c.y + r * std::sin(ang), v.z});
    }
    // The ends exactly at the tangent points.
    f.pts.front() = s;
    f.pts.back() = left > 0 ? t2 : t1;
    st->outline.push_back(std::move(f));
  }
}

}  // namespace hs::fit::gen
