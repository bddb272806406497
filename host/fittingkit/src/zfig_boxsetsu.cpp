// fittingkit: the box-on-outlet test (see zfig_boxsetsu.h).
#include "zfig_boxsetsu.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "figstore.h"
#include "forms.h"
#include "zco_compdisp.h"
#include "zbzi.h"

namespace {

constexpr double kTol = 1.0;

}  // namespace

namespace {

// The box of a box part of the part tables set at a point (its outline data g0 long along its
// facing, g1 across, g2 high from its point up): its base corner, the ends of its two plan edges
// from it and a point at its top, as a placed component's box answers them.
bool partBox(B_FigNode* box, tagRPT3 c[4]) {
  Z_CBzi bzi(box, 1);
  tagZOB_BziGbxData g;
  const int kind = bzi.GetBziKind();
  if (kind != 1406 && kind != 1438 && kind != 1439) return false;
  // Its placement: its point, the end behind it and the end ahead of it.
  std::vector<tagRPT3> form;
  if (bzi.GetGbxData(&g) != 1 || zfigGetBziVectNode(box, &form) != 1 || form.size() < 3) return false;
  const tagRPT3 p = form[0], behind = form[1], ahead = form[2];
  double ux = ahead.x - behind.x, uy = ahead.y - behind.y;
  const double l = std::hypot(ux, uy);
  if (!(l > 0)) return false;
  ux /= l, uy /= l;
  // A round box (1439) keeps its diameter in g0 and its height in g1.
  const double along = g.g0, across = kind == 1439 ? g.g0 : g.g1, high = kind == 1439 ? g.g1 : g.g2;
  const double vx = -uy, vy = ux;
  c[0] = {p.x - ux * along / 2 - vx * across / 2, p.y - uy * along / 2 - vy * across / 2, p.z};
  c[1] = {c[0].x + ux * along, c[0].y + uy * along, p.z};
  c[2] = {c[0].x + vx * across, c[0].y + vy * across, p.z};
  c[3] = {c[0].x, c[0].y, p.z + high};
  return true;
}

}  // namespace

int zfigCheckBoxSetsu(B_FigNode* box, const B_CFormVctPt* points) {
  if (!box || bfigIsAlive(box) != 1 || !points || points->count == 0) return -1;
  tagRPT3 c[4] = {};
  if ((box->kind & 0xFFFFu) == FIG_KIND_COMPONENT) {
    if (bobjSend(box, ZCO_MSG_BOX, c) != 0) return -1;
  } else if (!partBox(box, c)) {
    return -1;
  }
  const double ex = c[1].x - c[0].x, ey = c[1].y - c[0].y, fx = c[2].x - c[0].x, fy = c[2].y - c[0].y;
  const double le = std::hypot(ex, ey), lf = std::hypot(fx, fy);
  if (!(le > 0) || !(lf > 0)) return -1;
  const double bottom = std::fmin(c[0].z, c[3].z), top = std::fmax(c[0].z, c[3].z);
  for (uint32_t i = 0; i < points->count; ++i) {
    const tagRPT3 p = points->GetPt(i);
    const double dx = p.x - c[0].x, dy = p.y - c[0].y;
    const double u = (dx * ex + dy * ey) / le, v = (dx * fx + dy * fy) / lf;
    if (u < -kTol || u > le + kTol || v < -kTol || v > lf + kTol) return 1;
    if (p.z < bottom - kTol || p.z > top + kTol) return 1;
  }
  return 0;
}
