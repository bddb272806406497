// fittingkit: the box-on-outlet test (see zfig_boxsetsu.h).
#include "zfig_boxsetsu.h"

#include <cmath>
#include <cstdint>

#include "figstore.h"
#include "forms.h"
#include "zco_compdisp.h"

namespace {

constexpr double kTol = 1.0;

}  // namespace

int zfigCheckBoxSetsu(B_FigNode* box, const B_CFormVctPt* points) {
  if (!box || bfigIsAlive(box) != 1 || (box->kind & 0xFFFFu) != FIG_KIND_COMPONENT || !points || points->count == 0)
    return -1;
  tagRPT3 c[4] = {};
  if (bobjSend(box, ZCO_MSG_BOX, c) != 0) return -1;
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
