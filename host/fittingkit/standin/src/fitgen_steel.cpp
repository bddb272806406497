// Structural steel members (see zba_steel.h): the section box along the axis. Angles, channels
// and H sections hang from the axis (A along the orientation, B across it); pipes and square
// tubes are centred on it. The axis keeps the three points (start, end, orientation point); a
// steel member has no connection ends.
#include <string>
#include "fitgen.h"
#include "partindex_internal.h"
#include "zba_steel.h"

namespace hs::fit::gen {

using namespace geo;

bool steel(PartState* st, std::string* why) {
  PartInput& in = st->in;
  const int kind = zbaSteelKindOfCode(in.code.c_str());
  if (kind < 0 || kind > 4) return refuse(why, "not a steel member");
  if (in.pts.size() < 2) return refuse(why, "a steel member needs its two axis points");
  const tagRPT3 s = in.pts[0], e = in.pts[1];
  if (dist(s, e) < 0.001) return refuse(why, "the steel member has no length");
  const tagRPT3 u = unit(sub(e, s));
  // The orientation: from the start to the orientation point, square to the axis.
  tagRPT3 o{0, 0, -1};
  if (in.pts.size() >= 3) {
    tagRPT3 v = sub(in.pts[2], s);
    v = sub(v, mul(u, dot(v, u)));
    if (len(v) >= 1e-9) o = unit(v);
  }
  if (len(cross(u, o)) < 1e-9) o = across(u, {0, 0, 1});
  const tagRPT3 n = unit(cross(o, u));
  const double A = in.wh[0][0], B = in.wh[0][1];
  if (A <= 0 || (kind != 3 && B <= 0)) return refuse(why, "no size for the steel member");
  double a0, a1, b0, b1;   // the section's extent along o and along n
  switch (kind) {
    case 3: a0 = b0 = -A / 20.0, a1 = b1 = A / 20.0; break;
    case 4: a0 = -B / 2, a1 = B / 2, b0 = -A / 2, b1 = A / 2; break;
    default: a0 = 0, a1 = A, b0 = 0, b1 = B; break;
  }
  auto at = [&](const tagRPT3& p, double a, double b) { return add(p, add(mul(o, a), mul(n, b))); };
  const tagRPT3 o3 = add(s, o);
  st->axis = PointList{s, e, o3};
  st->side.setAnswer({s, e, o3});
  st->ports.clear();
  st->length = dist(s, e);
  st->outline.clear();
  const double as[2] = {a0, a1}, bs[2] = {b0, b1};
  for (double a : as)
    for (double b : bs) st->outline.push_back(line({at(s, a, b), at(e, a, b)}));
  for (const tagRPT3& p : {s, e})
    st->outline.push_back(line({at(p, a0, b0), at(p, a1, b0), at(p, a1, b1), at(p, a0, b1), at(p, a0, b0)}));
  return true;
}

}  // namespace hs::fit::gen
