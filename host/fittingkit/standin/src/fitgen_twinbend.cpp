// Rectangular duct fittings of two bends: the first run turns at the first corner onto a middle
// run, which turns again at the second corner onto the last run. The creation record gives the
// first corner, a point of the first run behind it, the second corner and a point of the last
// run beyond it. The axis keeps the layout of the rectangular elbows first (end 1, start of the
// first run, end 2, end of the last run), then the two corners, and a part read back from its
// axis is the same part.
#include <algorithm>
#include <cmath>
#include "fitgen.h"

namespace hs::fit::gen {

using namespace geo;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTiny = 0.001;

// The angle between two unit directions (radians).
double turnOf(const tagRPT3& a, const tagRPT3& b) { return std::acos(std::clamp(dot(a, b), -1.0, 1.0)); }

}  // namespace

bool twinBend(PartState* st, std::string* why) {
  PartInput& in = st->in;
  if (in.pts.size() < 4) return refuse(why, "a fitting of two bends needs both corners and its outer runs");
  // Read back from its axis: the ends, then the corners.
  const bool axisForm = in.pts.size() >= 6;
  const tagRPT3 a = in.pts[1], far = in.pts[3];
  const tagRPT3 c1 = axisForm ? in.pts[4] : in.pts[0], c2 = axisForm ? in.pts[5] : in.pts[2];
  if (dist(a, c1) < kTiny || dist(c1, c2) < kTiny || dist(c2, far) < kTiny)
    return refuse(why, "a run of the fitting has no length");
  const tagRPT3 d1 = unit(sub(c1, a)), dm = unit(sub(c2, c1)), d3 = unit(sub(far, c2));
  const double t1 = turnOf(d1, dm), t2 = turnOf(dm, d3);
  const double least = kPi / 180, most = kPi * 179 / 180;
  if (t1 < least || t1 > most || t2 < least || t2 > most) return refuse(why, "a bend of the fitting does not turn");
  clampSizes(st);
  // Both ends carry a size; a missing second size is the first one's.
  for (int k = 1; k < 4; ++k)
    if (!in.wh[k][0]) {
      in.wh[k][0] = in.wh[0][0];
      in.wh[k][1] = in.wh[0][1];
    }
  double sz[4], w1 = 0, w2 = 0;
  if (!slotSize(*st, 0, sz, &w1) || !slotSize(*st, 1, sz, &w2)) return refuse(why, "no size for the part");
  const double w = std::max(w1, w2);
  const double r = in.radius[0] > 0 && w > 0 ? in.radius[0] * w : bendRadius(in.code, w);
  st->bendRatio = w > 0 ? r / w : 0;
  // Each bend takes the legs of its own angle; the middle run holds both.
  const double l1 = r * std::tan(t1 / 2), l2 = r * std::tan(t2 / 2);
  if (dist(c1, c2) + kTiny < l1 + l2) return refuse(why, "the bends of the fitting overlap");
  const tagRPT3 e1 = sub(c1, mul(d1, l1)), b1 = add(c1, mul(dm, l1));
  const tagRPT3 b2 = sub(c2, mul(dm, l2)), e2 = add(c2, mul(d3, l2));
  st->length = r * (t1 + t2) + dist(b1, b2);
  st->side.setAnswer({});
  st->axis = {e1, a, e2, far, c1, c2};
  st->ports = {port(*st, e1, mul(d1, -1), 0, 0), port(*st, e2, d3, 1, 2)};
  // The centre line: the first bend's arc, then the second's (the middle run between them).
  const tagRPT3 u1 = across(d1, dm), u2 = across(dm, d3);
  const tagRPT3 o1 = add(e1, mul(u1, r)), o2 = add(b2, mul(u2, r));
  const std::vector<tagRPT3> arc1 = arc(o1, u1, d1, r, t1), arc2 = arc(o2, u2, dm, r, t2);
  std::vector<tagRPT3> centre = arc1;
  centre.insert(centre.end(), arc2.begin(), arc2.end());
  st->outline.clear();
  if (singleLine(*st)) {
    st->outline.push_back(line(centre));
    return true;
  }
  // The two sides: each point of an arc away from (and toward) its bend's centre; the second
  // arc's sides are taken the same way round as the first's along the middle run.
  const double flip = dot(sub(b1, o1), sub(b2, o2)) >= 0 ? 1.0 : -1.0;
  std::vector<tagRPT3> left, right;
  for (size_t k = 0; k < centre.size(); ++k) {
    const bool first = k < arc1.size();
    const tagRPT3 side = mul(unit(sub(centre[k], first ? o1 : o2)), (first ? 1.0 : flip) * w / 2);
    left.push_back(add(centre[k], side));
    right.push_back(sub(centre[k], side));
  }
  std::vector<tagRPT3> ring = left;
  ring.insert(ring.end(), right.rbegin(), right.rend());
  ring.push_back(left.front());
  st->outline.push_back(line(ring));
  st->outline.push_back(line(centre));
  return true;
}

}  // namespace hs::fit::gen
