// Parts set at a point and turned in plan, laid on three points of their own: the part's centre
// at the first point, facing from the first point toward the third (the second only completes
// the record). The part has a length of its own and no connection ends; the axis answers its
// centre, the end behind it and the end ahead of it, so that a caller laying the part by its end
// learns where the end stands from its points.
#include <string>
#include "fitgen.h"
#include "partindex_internal.h"

namespace hs::fit::gen {

using namespace geo;

namespace {
// The length and the width of the mark, in the drawing's units.
constexpr double kLength = 200.0;
constexpr double kWidth = 120.0;
}  // namespace

bool threePoint(PartState* st, std::string* why) {
  const PartInput& in = st->in;
  if (in.pts.size() < 3) return refuse(why, "the part needs its three points");
  // An air outlet is drawn by its face (the first two values of its outline data).
  double length = kLength, width = kWidth;
  int32_t g[6] = {0, 0, 0, 0, 0, 0};
  if (hs::parts::outletOutline(st->srch->code, g) && g[0] > 0 && g[1] > 0) length = g[0], width = g[1];
  const tagRPT3 c = in.pts[0];
  tagRPT3 d = sub(in.pts[2], c);
  d.z = 0;
  if (len(d) < 0.001) return refuse(why, "the part has no way to face");
  const tagRPT3 u = unit(d);
  const tagRPT3 behind = sub(c, mul(u, length / 2)), ahead = add(c, mul(u, length / 2));
  st->axis = PointList{c, behind, ahead};
  st->side.setAnswer({c, behind, ahead});
  st->ports.clear();
  st->length = length;
  st->outline.clear();
  const tagRPT3 side = unit(cross({0, 0, 1}, u));
  const tagRPT3 h = mul(side, width / 2);
  if (singleLine(*st)) st->outline.push_back(line({behind, ahead}));
  else st->outline.push_back(band(behind, ahead, side, width));
  // The cross that marks the point the part is fixed at.
  st->outline.push_back(line({add(behind, h), sub(ahead, h)}));
  st->outline.push_back(line({sub(behind, h), add(ahead, h)}));
  return true;
}

}  // namespace hs::fit::gen
