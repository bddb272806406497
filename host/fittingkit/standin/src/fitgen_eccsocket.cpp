// Eccentric pipe joints: a joint whose second end is set off to one side of the first end's line,
// so that pipes of two sizes lie flush along one side. The axis holds the base on the first
// end's line, the first end, the second end and the second end's own base (the base moved
// across to the second end's line):
//   from three points (base, first end, second end behind the base) it is made at those points: the
//   first end's line runs from the base to the first end, the second end's base is the foot of
//   the base on the second end's line (parallel to the first);
//   from two points (base, a point along the first end's line), or three whose third does not
//   lie behind the base, the joint is made in its standard shape: both halves as long as the straight joint of the first size makes them,
//   the second end set off by half the difference of the two outside diameters, to the left of
//   the first end's line in plan.
#include <algorithm>
#include <cmath>
#include "fitgen.h"

namespace hs::fit::gen {

using namespace geo;

namespace {

void secondEndSizes(PartInput* in) {
  for (int k = 1; k < 4; ++k)
    if (!in->dia[k]) in->dia[k] = in->dia[0];
  for (int k = 1; k < 8; ++k)
    if (!in->pipe[k]) in->pipe[k] = in->pipe[0];
}

// The plan direction to the left of d; x for a vertical d.
tagRPT3 leftOf(const tagRPT3& d) {
  const tagRPT3 l{-d.y, d.x, 0};
  return len(l) < 1e-9 ? tagRPT3{1, 0, 0} : unit(l);
}

}  // namespace

bool eccSocket(PartState* st, std::string* why) {
  PartInput& in = st->in;
  if (portClass(st->srch->family) != 3) return refuse(why, "eccentric joints are pipe joints");
  clampSizes(st);
  secondEndSizes(&in);
  double sz[4], w0 = 0, w1 = 0;
  if (!slotSize(*st, 0, sz, &w0)) return refuse(why, "no size for the part");
  if (!slotSize(*st, 1, sz, &w1)) w1 = w0;
  if (in.pts.size() < 2) return refuse(why, "an eccentric joint needs its base and its first end's line");
  const tagRPT3 base = in.pts[0];
  if (dist(in.pts[1], base) < 0.001) return refuse(why, "the first end's line has no direction");
  const tagRPT3 d = unit(sub(in.pts[1], base));
  tagRPT3 e0, e1, base1;
  const double back = in.pts.size() >= 3 ? dot(sub(base, in.pts[2]), d) : 0;
  if (back >= 0.001) {
    e0 = in.pts[1];
    e1 = in.pts[2];
    base1 = add(e1, mul(d, back));
  } else {
    const double half = std::max(20.0, std::round(w0 * 0.8)) / 2;
    e0 = add(base, mul(d, half));
    base1 = add(base, mul(leftOf(d), std::fabs(w0 - w1) / 2));
    e1 = sub(base1, mul(d, half));
  }
  in.pts = {base, e0, e1};
  in.segCount = 3;
  st->axis = {base, e0, e1, base1};
  st->ports = {port(*st, e0, d, 0, 1), port(*st, e1, mul(d, -1), 1, 2)};
  st->length = dist(base, e0) + dist(base1, e1);
  st->outline.clear();
  if (!singleLine(*st)) {
    const tagRPT3 side = leftOf(d);
    st->outline.push_back(band(base, e0, side, w0));
    st->outline.push_back(band(e1, base1, side, w1));
    if (dist(base, base1) > 0.001) st->outline.push_back(line({base, base1}));
  }
  st->outline.push_back(line({e0, base, base1, e1}));
  return true;
}

}  // namespace hs::fit::gen
