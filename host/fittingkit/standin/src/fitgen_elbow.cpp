// Elbows and bends of every family: the corner and the two run directions come from the
// creation record (corner, start of the first run, end of the second run; or, with four points,
// the second run given by its own start and end). Kinds x91 are right-angle elbows, x41
// 45-degree elbows, xX1 take their angle from the points. The bend radius follows the radius
// letter at byte 7 of the code.
#include <algorithm>
#include <cmath>
#include "fitgen.h"

namespace hs::fit::gen {

using namespace geo;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Nominal angle of the code's kind in degrees; 0 when the points give it.
double nominalAngle(const std::string& code) {
  if (code.size() < 7) return 0;
  if (code.compare(5, 2, "91") == 0) return 90;
  if (code.compare(5, 2, "41") == 0) return 45;
  return 0;
}

// The point of line a (through pa along da) nearest to line b (through pb along db).
bool nearestOnFirst(const tagRPT3& pa, const tagRPT3& da, const tagRPT3& pb, const tagRPT3& db, tagRPT3* out) {
  double b = dot(da, db);
  double den = 1 - b * b;
  if (den < 1e-12) return false;
  tagRPT3 w = sub(pa, pb);
  double t = (b * dot(db, w) - dot(da, w)) / den;
  *out = add(pa, mul(da, t));
  return true;
}

}  // namespace

std::vector<tagRPT3> geo::arc(const tagRPT3& o, const tagRPT3& u, const tagRPT3& d1, double r, double theta) {
  std::vector<tagRPT3> pts;
  int n = std::max(2, static_cast<int>(std::ceil(theta / (kPi / 16))));
  for (int i = 0; i <= n; ++i) {
    double f = theta * i / n;
    pts.push_back(add(o, add(mul(u, -r * std::cos(f)), mul(d1, r * std::sin(f)))));
  }
  return pts;
}

bool elbow(PartState* st, std::string* why) {
  PartInput& in = st->in;
  const bool rect = portClass(st->srch->family) == 1;
  if (in.pts.size() < 3) return refuse(why, "an elbow needs its corner and both runs");
  // A second run of its own (start and end) when a fourth point is given.
  const bool fourPoints = in.pts.size() >= 4 && (in.pts[3].x != 0 || in.pts[3].y != 0 || in.pts[3].z != 0) &&
                          dist(in.pts[2], in.pts[3]) > 0.001;
  const tagRPT3 a = in.pts[1];
  tagRPT3 c = in.pts[0];
  if (dist(a, c) < 0.001) return refuse(why, "the first run has no length");
  const tagRPT3 d1 = unit(sub(c, a));
  tagRPT3 d2, far;
  if (fourPoints) {
    d2 = unit(sub(in.pts[3], in.pts[2]));
    far = in.pts[3];
    if (!nearestOnFirst(c, d1, in.pts[2], d2, &c)) return refuse(why, "the runs are parallel");
  } else {
    if (dist(in.pts[2], c) < 0.001) return refuse(why, "the second run has no length");
    d2 = unit(sub(in.pts[2], c));
    far = in.pts[2];
    // The points not used stay out of the part, so a move or rebuild reads the same three.
    in.pts.resize(3);
  }
  double cosT = std::clamp(dot(d1, d2), -1.0, 1.0);
  double theta = std::acos(cosT);
  if (theta < kPi / 180 || theta > kPi * 179 / 180) return refuse(why, "the runs do not turn");
  const tagRPT3 u = across(d1, d2);
  // A fitting of a nominal angle is laid at that angle; runs that meet within a small deviation
  // of it (two sloped pipes square in plan meet a hair off 90 degrees) keep their own second
  // direction, the fitting taking up the deviation, so that its port stays on the second run.
  if (double nom = nominalAngle(in.code); nom > 0 && (std::fabs(theta - nom * kPi / 180) > kPi / 180 || std::fabs(theta - nom * kPi / 180) < 1e-7)) {
    theta = nom * kPi / 180;
    d2 = add(mul(d1, std::cos(theta)), mul(u, std::sin(theta)));
  }
  clampSizes(st);
  // Both ends carry a size; a missing second size is the first one's.
  for (int k = 1; k < 4; ++k) {
    if (!in.wh[k][0]) {
      in.wh[k][0] = in.wh[0][0];
      in.wh[k][1] = in.wh[0][1];
    }
    if (!in.dia[k]) in.dia[k] = in.dia[0];
    if (in.refr1[k] <= 0 && in.refr2[k] <= 0) {
      in.refr1[k] = in.refr1[0];
      in.refr2[k] = in.refr2[0];
    }
  }
  for (int k = 1; k < 8; ++k)
    if (!in.pipe[k]) in.pipe[k] = in.pipe[0];
  double sz[4], w1 = 0, w2 = 0;
  if (!slotSize(*st, 0, sz, &w1) || !slotSize(*st, 1, sz, &w2)) return refuse(why, "no size for the part");
  const double w = std::max(w1, w2);
  // A radius given to the part is a curvature ratio: the radius over the size across.
  const double r = in.radius[0] > 0 && w > 0 ? in.radius[0] * w : bendRadius(in.code, w);
  st->bendRatio = w > 0 ? r / w : 0;
  // The legs are those of the nominal angle (the fitting's own), whatever deviation it takes up.
  const double nominal = nominalAngle(in.code);
  const double leg = r * std::tan((nominal > 0 && std::fabs(theta - nominal * kPi / 180) <= kPi / 180
                                       ? nominal * kPi / 180
                                       : theta) /
                                  2);
  const tagRPT3 e1 = sub(c, mul(d1, leg)), e2 = add(c, mul(d2, leg));
  st->length = r * theta;
  st->side.setAnswer({});
  if (rect) {
    st->axis = {e1, a, e2, far};
    st->ports = {port(*st, e1, mul(d1, -1), 0, 0), port(*st, e2, d2, 1, 2)};
    // The 45-degree bend answers about its origin, the corner: the creators place it by that
    // point (the move after creation, the outline builder), so the corner stands first in the
    // points it answers; its outline points keep the layout of the other rectangular elbows.
    if (nominalAngle(in.code) == 45) st->side.setAnswer({c, a, e2, far});
  } else {
    st->axis = {c, e1, e2};
    st->ports = {port(*st, e1, mul(d1, -1), 0, 1), port(*st, e2, d2, 1, 2)};
  }
  const tagRPT3 o = add(e1, mul(u, r));
  st->outline.clear();
  if (singleLine(*st)) {
    st->outline.push_back(line(arc(o, u, d1, r, theta)));
  } else {
    if (rect && reducingRectElbow(*st)) {
      st->outline.push_back(line(reducingElbowRing(o, u, d1, r, theta, w1, w2)));
    } else {
      std::vector<tagRPT3> outer = arc(o, u, d1, r + w / 2, theta), inner = arc(o, u, d1, r - w / 2, theta);
      std::vector<tagRPT3> ring = outer;
      ring.insert(ring.end(), inner.rbegin(), inner.rend());
      ring.push_back(outer.front());
      st->outline.push_back(line(ring));
    }
    st->outline.push_back(line(arc(o, u, d1, r, theta)));
  }
  return true;
}

}  // namespace hs::fit::gen
