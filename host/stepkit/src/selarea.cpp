// stepkit: the selection area of a window (bclb_selarea.h).
#include "bclb_selarea.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bform.h"
#include "bgbsys.h"
#include "bsel.h"
#include "figstore.h"

int bclbGetSelArea(int16_t zid, B_CEntRegion* out, bool) {
  if (!out) return 0;
  const int16_t at = zid ? zid : BGB_sCSys.curZid;
  if (!bgbZidToPtr(at)) return 0;
  void* h = nullptr;
  if (bselGetSelFigInit(&h, at, 1, nullptr) != 0) return 0;
  const double angle = BGB_sCSys.GetCoordAngle();
  const double c = std::cos(angle * std::numbers::pi / 180), s = std::sin(angle * std::numbers::pi / 180);
  // Corners of each figure's extent, taken into the user's axes.
  double u1 = 0, v1 = 0, u2 = 0, v2 = 0;
  bool any = false;
  for (B_FigNode* f = nullptr; bselGetSelFigInf(h, 1, &f, nullptr) == 0;) {
    tagRAREA a;
    if (!bfigGetNodeArea(f, &a)) continue;
    const double xs[2] = {a.x1, a.x2}, ys[2] = {a.y1, a.y2};
    for (double x : xs)
      for (double y : ys) {
        const double u = x * c + y * s, v = -x * s + y * c;
        if (!any) u1 = u2 = u, v1 = v2 = v;
        u1 = std::min(u1, u), u2 = std::max(u2, u), v1 = std::min(v1, v), v2 = std::max(v2, v);
        any = true;
      }
  }
  bselGetSelFigEnd(h);
  if (!any) return 0;
  const double us[4] = {u1, u2, u2, u1}, vs[4] = {v1, v1, v2, v2};
  B_CEntRegion r;
  for (int i = 0; i < 4; ++i) r.Add(us[i] * c - vs[i] * s, us[i] * s + vs[i] * c);
  r.Optimize();
  *out = r;
  return 1;
}
