// Reducing rectangular elbows: a rectangular elbow whose second end has another size than its
// first (pair 2 of the attribute record against pair 1). Each end keeps its own size at its
// port; the cheeks narrow evenly along the bend from the first end's width to the second's, about
// the centre line, so the straights of either size meet the ends face to face.
#include <algorithm>
#include <cmath>
#include "fitgen.h"

namespace hs::fit::gen {

using namespace geo;

bool reducingRectElbow(const PartState& st) {
  if (portClass(st.srch->family) != 1) return false;
  const PartInput& in = st.in;
  if (!in.wh[1][0] || !in.wh[1][1]) return false;
  // An end that holds the first end's pair the other way round (height first) is of its size.
  if (in.wh[0][0] == in.wh[1][1] && in.wh[0][1] == in.wh[1][0]) return false;
  return in.wh[0][0] != in.wh[1][0] || in.wh[0][1] != in.wh[1][1];
}

std::vector<tagRPT3> reducingElbowRing(const tagRPT3& o, const tagRPT3& u, const tagRPT3& d1, double r, double theta,
                                       double w1, double w2) {
  // The centre arc's points, each pushed out and in by the half width at its share of the turn.
  const std::vector<tagRPT3> centre = arc(o, u, d1, r, theta);
  const size_t n = centre.size();
  std::vector<tagRPT3> outer, inner;
  outer.reserve(n);
  inner.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    const double share = n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 0;
    const double half = (w1 + (w2 - w1) * share) / 2;
    const tagRPT3 radial = unit(sub(centre[i], o));
    outer.push_back(add(centre[i], mul(radial, half)));
    inner.push_back(sub(centre[i], mul(radial, half)));
  }
  std::vector<tagRPT3> ring = outer;
  ring.insert(ring.end(), inner.rbegin(), inner.rend());
  ring.push_back(outer.front());
  return ring;
}

}  // namespace hs::fit::gen
