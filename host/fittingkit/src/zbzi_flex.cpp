// Vertices, bend limit and widths of a part for the moves of flexible parts (see zbzi.h).
#include <cmath>

#include "figstore.h"
#include "member_msgs.h"
#include "zbzi.h"
#include "figstore_internal.h"
#include "partengine_internal.h"

// Distance is measured in plan, so of two vertices above one another the lower index is returned.
int Z_CBzi::GetNearBziVct(const tagRPT* point) const {
  if (!point) return -1;
  int best = -1;
  double bestD = 0;
  const int n = GetVectPoiNum();
  for (int i = 0; i < n; ++i) {
    tagRPT3 v{};
    if (!GetVectPoi(i, &v)) continue;
    const double d = std::hypot(v.x - point->x, v.y - point->y);
    if (best < 0 || d < bestD) {
      best = i;
      bestD = d;
    }
  }
  return best;
}

// Hands back the whole axis stretch nearest in plan, with its heights, not the foot point. `out`
// is written only when 0 is returned.
int Z_CBzi::GetFlexNearVct3(const tagRPT* point, tagRVCT3* out, int) const {
  if (!point || !out) return -1;
  const int n = GetVectPoiNum();
  double bestD = -1;
  tagRPT3 a{}, b{};
  for (int i = 0; i + 1 < n; ++i) {
    if (!GetVectPoi(i, &a) || !GetVectPoi(i + 1, &b)) continue;
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    // A vertical stretch has no plan length and would divide by zero below.
    if (l2 < 1e-12) continue;
    double t = ((point->x - a.x) * dx + (point->y - a.y) * dy) / l2;
    // Holds the foot within the stretch: t = 1.3 becomes 1, so the distance is taken to vertex b.
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    const double d = std::hypot(a.x + dx * t - point->x, a.y + dy * t - point->y);
    if (bestD < 0 || d < bestD) {
      bestD = d;
      out->Set(a, b);
    }
  }
  return bestD < 0 ? -1 : 0;
}

// The limit is the first radius the part was made with, or else its width or diameter at end 0; 0
// for a part that is not straight.
double Z_CBzi::GetFlexLimitLeng(int) const {
  B_FigNode* n = GetNode();
  if (!n || bobjSend(n, ZFG_MSG_IS_STRAIGHT2, nullptr) != 1) return 0;
  const hs::fit::PartState* st = hs::fit::partOf(n);
  if (!st) return 0;
  if (st->in.radius[0] > 0) return st->in.radius[0];
  return GetBziFlnDSiz_OfDbl(0);
}

double Z_CBzi::GetDspiGaikei(int end) const {
  const int16_t d = GetDspiSize(end);
  return d > 0 ? d : GetPipeSize(end) > 0 ? GetPipeSize(end) : 0;
}

// The rectangular test comes first, so a rectangular duct answers with its width; otherwise the
// duct diameter goes before the pipe size, and 0 means neither is set.
double Z_CBzi::GetBziFlnDSiz_OfDbl(int end) const {
  if (IsRectDuct()) return GetDdctSizeW(end);
  if (GetDspiSize(end) > 0) return GetDspiSize(end);
  return GetPipeSize(end) > 0 ? GetPipeSize(end) : 0;
}
