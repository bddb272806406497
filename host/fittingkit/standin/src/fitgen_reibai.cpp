// Refrigerant pipe lines ("ZCU1HFK001"): a gas and a liquid pipe laid together along a polyline of
// 2 to 19 points. The axis is the polyline (and the orientation point after it); end 1 leaves the
// first point against the first leg, end 2 the last point along the last leg; both carry the two
// diameters of the refrigerant size slots and join refrigerant pipes and refrigerant ports. The
// outline is the centre line and, drawn double, the band of each leg at the larger diameter.
#include <algorithm>
#include <cstring>
#include "fitgen.h"

namespace hs::fit::gen {

using namespace geo;

namespace {
constexpr size_t kMaxPoints = 19;   // the point slots of a creation record
}  // namespace

bool reibaiLine(PartState* st, std::string* why) {
  PartInput& in = st->in;
  // The points are the vertices and the orientation point after them, whether they come from a
  // creation record or a new form.
  const size_t n = in.pts.empty() ? 0 : in.pts.size() - 1;
  in.segCount = static_cast<int>(n > 0 ? n - 1 : 0);
  if (n < 2) return refuse(why, "a refrigerant pipe line needs two points");
  if (n > kMaxPoints) return refuse(why, "a refrigerant pipe line has at most 19 points");
  std::vector<tagRPT3> pts(in.pts.begin(), in.pts.begin() + static_cast<long>(n));
  in.pts.resize(n);
  in.pts.push_back(tagRPT3{pts.back().x, pts.back().y, pts.back().z + 1});
  const PolyLegs legs = polylineLegs(pts);
  if (legs.first < 0) return refuse(why, "the refrigerant pipe line has no extent");
  // Both ends carry the sizes of the first slot the creator filled.
  for (int k = 1; k < 4; ++k) {
    if (in.refr1[k] <= 0) in.refr1[k] = in.refr1[0];
    if (in.refr2[k] <= 0) in.refr2[k] = in.refr2[0];
  }
  if (in.refr1[0] <= 0 && in.refr2[0] <= 0 && !in.undecided) return refuse(why, "no size for the part");

  polylineBody(st, pts, legs);
  for (PartPort& p : st->ports) std::memcpy(p.family, "JREI", 4);

  const double width = std::max(in.refr1[0], in.refr2[0]);
  if (!singleLine(*st) && width > 0)
    for (size_t k = 0; k + 1 < n; ++k) {
      if (dist(pts[k], pts[k + 1]) < 0.001) continue;
      const tagRPT3 dir = unit(sub(pts[k + 1], pts[k]));
      st->outline.push_back(band(pts[k], pts[k + 1], cross(dir, across(dir, {0, 0, 1})), width));
    }
  return true;
}

}  // namespace hs::fit::gen
