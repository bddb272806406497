// The isometric projection (zlm_aisome.h).
#include "zlm_aisome.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kRad = 3.14159265358979323846 / 180.0;
}

int zlmAisomeChgBuzaiVct(const tagRPT3* p, const tagRPT3* base, tagRPT3* out, double sx, double sy, double sz,
                         double right, double left) {
  if (!p || !base || !out || right < 0 || right > 90 || left < 0 || left > 90) return 0;
  const double dx = (p->x - base->x) * sx, dy = (p->y - base->y) * sy, dz = (p->z - base->z) * sz;
  const double cr = std::cos(right * kRad), sr = std::sin(right * kRad);
  const double cl = std::cos(left * kRad), sl = std::sin(left * kRad);
  *out = tagRPT3{base->x + dx * cr - dy * cl, base->y + dx * sr + dy * sl + dz, 0};
  return 1;
}

tagRPT3 zlmAisomeTurnView(const tagRPT3& p, const tagRPT3& base, double rotation) {
  if (std::fabs(rotation - 45) < 1e-9) return p;
  const double a = (rotation - 45) * kRad, c = std::cos(a), s = std::sin(a);
  const double dx = p.x - base.x, dy = p.y - base.y;
  return tagRPT3{base.x + dx * c - dy * s, base.y + dx * s + dy * c, p.z};
}

int zlmAisomeVctFixDisp(std::vector<tagRPT3>* path, double fittingScale, int32_t scaleNum, int32_t scaleDen,
                        double size, uint32_t keepMask) {
  if (!path || path->size() < 3 || path->size() % 2 == 0 || !(fittingScale > 0)) return 0;
  const tagRPT3 c = (*path)[1];
  const double least = scaleNum > 0 && scaleDen > 0 && size > 0 ? size * scaleDen / scaleNum : 0;
  for (size_t i = 0; i < path->size(); i += 2) {
    tagRPT3& j = (*path)[i];
    const size_t leg = i / 2;
    if (leg < 32 && (keepMask >> leg) & 1u) continue;
    const double dx = j.x - c.x, dy = j.y - c.y, dz = j.z - c.z;
    const double len = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (len < 1e-9) continue;
    const double drawn = std::max(len * fittingScale, std::min(least, len));
    j = tagRPT3{c.x + dx / len * drawn, c.y + dy / len * drawn, c.z + dz / len * drawn};
  }
  return 1;
}
