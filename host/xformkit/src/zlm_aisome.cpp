// The isometric projection (zlm_aisome.h).
#include "zlm_aisome.h"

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
