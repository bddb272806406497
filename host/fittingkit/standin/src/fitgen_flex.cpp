// Flexible ducts ("DFLX"), and flexible, sheath and refrigerant flexible pipes ("PFLX", "ZFLX")
// laid the same way: a round duct that follows a polyline of 2 to 19 points (what one creation
// record holds). The axis is
// the polyline itself (and the orientation point after it); end 1 leaves the first point against the first leg, end 2 the last point
// along the last leg; both take the duct's diameter (the round-duct size group, or the pipe
// group when the creator filled that one) and join round ducts. The outline is the band of each
// leg, the centre line and the duct's ribs: short cross lines from the centre line to either
// edge, half the duct's width long, so that the longest segment of the figure tells the width
// it was drawn with. Each level bend is rounded by an arc of the centre line at its radius.
#include <algorithm>
#include "fitgen.h"

namespace hs::fit::gen {

using namespace geo;

namespace {

constexpr size_t kMaxPoints = 19;
constexpr double kRibPitch = 100.0;

}  // namespace

bool flex(PartState* st, std::string* why) {
  PartInput& in = st->in;
  const size_t n = std::min<size_t>(static_cast<size_t>(in.segCount) + 1, in.pts.size());
  if (n < 2) return refuse(why, "a flexible duct needs two points");
  if (n > kMaxPoints) return refuse(why, "a flexible duct has at most nineteen points");
  std::vector<tagRPT3> pts(in.pts.begin(), in.pts.begin() + static_cast<long>(n));
  const PolyLegs legs = polylineLegs(pts);
  if (legs.first < 0) return refuse(why, "the flexible duct has no extent");
  // The diameter of the group the creator filled goes into both groups; a refrigerant flexible
  // pipe takes its gas and liquid diameters, drawn by the larger, and so does a sheath pipe
  // given two sizes.
  const bool refrigerant = portClass(st->srch->family) == 4 || st->sheathSized();
  for (int k = 0; k < 4; ++k) {
    if (refrigerant) {
      if (in.refr1[k] <= 0) in.refr1[k] = in.refr1[0];
      if (in.refr2[k] <= 0) in.refr2[k] = in.refr2[0];
      continue;
    }
    if (!in.dia[k]) in.dia[k] = in.dia[0] ? in.dia[0] : in.pipe[0];
    if (!in.pipe[k]) in.pipe[k] = in.dia[k];
  }
  const double d = refrigerant ? std::max(in.refr1[0], in.refr2[0]) : in.dia[0];
  if (d <= 0 && !in.undecided) return refuse(why, "no size for the part");

  // The axis keeps the orientation point as every part does, so that a reshape or a reopened
  // drawing builds the same duct; the only segments of the figure are the ribs.
  polylineBody(st, pts, legs);
  const bool single = singleLine(*st);
  for (size_t k = 0; k + 1 < n; ++k) {
    const double l = dist(pts[k], pts[k + 1]);
    if (l < 0.001) continue;
    const tagRPT3 dir = unit(sub(pts[k + 1], pts[k]));
    const tagRPT3 side = cross(dir, across(dir, {0, 0, 1}));
    if (!single && d > 0) st->outline.push_back(band(pts[k], pts[k + 1], side, d));
    if (d <= 0) continue;
    const int ribs = std::max(1, static_cast<int>(l / kRibPitch));
    for (int r = 0; r <= ribs; ++r) {
      const tagRPT3 at = add(pts[k], mul(dir, l * r / ribs));
      st->outline.push_back(line({at, add(at, mul(side, d / 2))}));
      st->outline.push_back(line({at, sub(at, mul(side, d / 2))}));
    }
  }
  flexBendArcs(st, pts, d);
  return true;
}

}  // namespace hs::fit::gen
