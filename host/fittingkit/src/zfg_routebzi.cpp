// fittingkit: the route-member search (zfg_routebzi.h).
#include "zfg_routebzi.h"

#include <cmath>

#include "geomkit.h"
#include "zbzi.h"
#include "zchain.h"

// Lists the members of a chain whose points all lie within the tolerance of the vertical plane
// through the start member's first point, square to the given direction. The list is emptied
// first, so a failure returns -1 with no entries.
int zfigGetRouteBzi(B_FigNode* member, const tagRPT3* dir, tagZFG_RouteBziResult* result, float tolerance, uint32_t) {
  if (!result) return -1;
  result->list.RemoveAll();
  result->state = 0;
  // Written as a negation so that a NaN tolerance is refused too.
  if (!member || !dir || !(tolerance >= 0)) return -1;
  const double len = std::hypot(dir->x, dir->y);
  if (len < 1e-9) return -1;
  Z_CChainInfo chain;
  chain.SetKeyScan(1000);
  if (chain.GetChainInfoData(member, nullptr, 0) != 0) return -1;
  tagRPT3 p0{};
  if (Z_CBziComn(member).GetVectPoi(0, &p0) != 1) return -1;
  result->point = p0;
  result->a = dir->x / len;
  result->b = dir->y / len;
  result->c = 0;
  // Direction (3,4) from point (10,0) gives a = 0.6, b = 0.8, d = -6; point (10,5) is then 4 away.
  result->d = -(result->a * p0.x + result->b * p0.y);
  result->plane = std::fabs(result->a) >= std::fabs(result->b) ? 1 : 2;
  const tagRPT v{dir->x, dir->y};
  result->angle = lfigGetPtAng(&v);
  for (int t = 0; t < chain.GetCount(); ++t) {
    B_FigNode* n = chain.GetEntry(t)->node;
    const Z_CBziComn m(n);
    bool in = m.GetVectPoiNum() > 0;
    for (int i = 0; in && i < m.GetVectPoiNum(); ++i) {
      tagRPT3 p{};
      in = m.GetVectPoi(i, &p) == 1 && std::fabs(result->a * p.x + result->b * p.y + result->d) <= tolerance;
    }
    if (!in) continue;
    tagZFG_RouteBziEntry e;
    e.status = n == member ? ZFG_ROUTE_START : 0;
    e.node = n;
    result->list.Add(e);
  }
  result->state = static_cast<int32_t>(result->list.GetSize());
  return 0;
}
