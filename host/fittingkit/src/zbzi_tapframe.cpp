// fittingkit: whether a plan point lies on the frame of a part's end (Z_CBziComn::IsOnTappFrm).
#include <algorithm>
#include <cmath>

#include "figstore.h"
#include "partengine_internal.h"
#include "zbzi.h"

namespace {

// Plan distance from the point to the segment a-b.
double toSegment(const tagRPT& p, const tagRPT3& a, const tagRPT3& b) {
  const double dx = b.x - a.x, dy = b.y - a.y, L2 = dx * dx + dy * dy;
  double t = L2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / L2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + dx * t), p.y - (a.y + dy * t));
}

}  // namespace

int Z_CBziComn::IsOnTappFrm(const tagRPT* point, int16_t* tap) const {
  const hs::fit::PartState* st = m_node && point ? hs::fit::partOf(m_node) : nullptr;
  if (!st) return 0;
  const BGB_CZum* zum = bfigGetNodeZum(m_node);
  const double aperture = zum && zum->pickAperture > 0 ? zum->pickAperture : 10;
  Z_CBzi bzi(m_node, 1);
  double best = -1;
  int16_t found = -1;
  // Every tap of the member: its own ends and those a take-off put on its side.
  for (size_t e = 0; e < m_node->data->ports.size(); ++e) {
    tagZOB_BziTapInf inf;
    if (bzi.GetBziTapInf(static_cast<int>(e), 0, 0, 0, &inf) != 1) continue;
    // The face's outline round its corners (pt 1, 3, 9, 7).
    const tagRPT3 c[4] = {inf.pt[1], inf.pt[3], inf.pt[9], inf.pt[7]};
    double d = -1;
    for (int i = 0; i < 4; ++i) {
      const double di = toSegment(*point, c[i], c[(i + 1) % 4]);
      if (d < 0 || di < d) d = di;
    }
    if (d > aperture || (best >= 0 && d >= best)) continue;
    best = d;
    found = static_cast<int16_t>(e);
  }
  if (found < 0) return 0;
  if (tap) *tap = found;
  return 1;
}
