// The rectangular beam wrap ("DDCTD01HAL"): one part that takes a rectangular duct over or under
// a beam. Its creation record gives a polyline of 3 to 19 points in one upright plane; each run
// between two points lies level or stands upright. End 1 leaves the first point against the first
// run, end 2 the last point along the last run; both take the duct's section (width across in
// plan, height up). The outline is the band of each run seen from above (an upright run shows as
// the section's width across), and the centre line.
#include <algorithm>
#include <cmath>
#include "fitgen.h"

namespace hs::fit::gen {

using namespace geo;

namespace {

constexpr size_t kMaxPoints = 19;
constexpr double kTiny = 0.001;

}  // namespace

bool beamWrap(PartState* st, std::string* why) {
  PartInput& in = st->in;
  const size_t n = std::min<size_t>(static_cast<size_t>(in.segCount) + 1, in.pts.size());
  if (n < 3) return refuse(why, "a beam wrap needs three points");
  if (n > kMaxPoints) return refuse(why, "a beam wrap has at most nineteen points");
  std::vector<tagRPT3> pts(in.pts.begin(), in.pts.begin() + static_cast<long>(n));
  // The plan direction of the wrap: every level run goes along it (either way).
  tagRPT3 along{0, 0, 0};
  for (size_t k = 0; k + 1 < n; ++k) {
    const tagRPT3 d = sub(pts[k + 1], pts[k]);
    if (len(d) < kTiny) return refuse(why, "a run of the beam wrap has no length");
    const double plan = std::hypot(d.x, d.y);
    if (plan < kTiny) continue;   // upright
    if (std::fabs(d.z) > kTiny) return refuse(why, "a run of the beam wrap is neither level nor upright");
    const tagRPT3 u = unit(tagRPT3{d.x, d.y, 0});
    if (len(along) == 0) along = u;
    else if (std::fabs(std::fabs(dot(along, u)) - 1) > 1e-9) return refuse(why, "the beam wrap leaves its plane");
  }
  if (len(along) == 0) return refuse(why, "a beam wrap needs a level run");
  if (std::fabs(pts.front().z - pts.back().z) > kTiny) return refuse(why, "the ends of a beam wrap lie at two levels");
  clampSizes(st);
  for (int k = 1; k < 4; ++k)
    if (!in.wh[k][0]) {
      in.wh[k][0] = in.wh[0][0];
      in.wh[k][1] = in.wh[0][1];
    }
  double sz[4], w = 0;
  if (!slotSize(*st, 0, sz, &w) || w <= 0) return refuse(why, "no size for the part");
  const PolyLegs legs = polylineLegs(pts);
  polylineBody(st, pts, legs);
  if (singleLine(*st)) return true;
  const tagRPT3 side = unit(cross({0, 0, 1}, along));
  for (size_t k = 0; k + 1 < n; ++k) st->outline.push_back(band(pts[k], pts[k + 1], side, w));
  return true;
}

}  // namespace hs::fit::gen
