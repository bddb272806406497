// The isometric projection (zlm_aisome.h).
#include "zlm_aisome.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kRad = 3.14159265358979323846 / 180.0;
}

int zlmAisomeChgBuzaiVct(const tagRPT3* p, const tagRPT3* base, tagRPT3* out, double sx, double sy, double sz,
                         double right, double left) {
  // *out is written once, from a finished value, so it may be the same point as p or base.
  if (!p || !base || !out || right < 0 || right > 90 || left < 0 || left > 90) return 0;
  // With both angles 30 and scales 1, an offset of (100, 100, 50) is drawn at x 86.6 - 86.6 = 0
  // and y 50 + 50 + 50 = 150 from the base.
  const double dx = (p->x - base->x) * sx, dy = (p->y - base->y) * sy, dz = (p->z - base->z) * sz;
  const double cr = std::cos(right * kRad), sr = std::sin(right * kRad);
  const double cl = std::cos(left * kRad), sl = std::sin(left * kRad);
  *out = tagRPT3{base->x + dx * cr - dy * cl, base->y + dx * sr + dy * sl + dz, 0};
  return 1;
}

tagRPT3 zlmAisomeTurnView(const tagRPT3& p, const tagRPT3& base, double rotation) {
  // The plain view hands the point back untouched, without rounding from a turn by almost nothing.
  if (std::fabs(rotation - 45) < 1e-9) return p;
  // Positive angles turn anticlockwise in plan: rotation 135 turns by 90 and takes the offset (10,
  // 0) to (0, 10). The height is kept.
  const double a = (rotation - 45) * kRad, c = std::cos(a), s = std::sin(a);
  const double dx = p.x - base.x, dy = p.y - base.y;
  return tagRPT3{base.x + dx * c - dy * s, base.y + dx * s + dy * c, p.z};
}

int zlmAisomeVctFixDisp(std::vector<tagRPT3>* path, double fittingScale, const tagFRACT& scale, double size,
                        uint32_t keepMask) {
  const int32_t scaleNum = scale.num, scaleDen = scale.den;
  if (!path || path->size() < 3 || path->size() % 2 == 0 || !(fittingScale > 0)) return 0;
  const tagRPT3 c = (*path)[1];
  // The mark size in model units: 3 mm at 1/50 gives 150. An unusable scale or size gives 0, which
  // means no minimum.
  const double least = scaleNum > 0 && scaleDen > 0 && size > 0 ? size * scaleDen / scaleNum : 0;
  for (size_t i = 0; i < path->size(); i += 2) {
    tagRPT3& j = (*path)[i];
    const size_t leg = i / 2;
    // The test against 32 comes first because shifting a 32-bit mask by 32 or more is undefined;
    // later legs are always scaled.
    if (leg < 32 && (keepMask >> leg) & 1u) continue;
    const double dx = j.x - c.x, dy = j.y - c.y, dz = j.z - c.z;
    const double len = std::sqrt(dx * dx + dy * dy + dz * dz);
    // A joint on the centre gives no direction to draw along, and the division by len below would
    // fail.
    if (len < 1e-9) continue;
    // The minimum is capped at the leg's own length, so it cannot push a joint outwards. With a
    // minimum of 150 and magnification 0.5, a leg of 200 is drawn at 150 and a leg of 100 stays at
    // 100.
    const double drawn = std::max(len * fittingScale, std::min(least, len));
    j = tagRPT3{c.x + dx / len * drawn, c.y + dy / len * drawn, c.z + dz / len * drawn};
  }
  return 1;
}

int zlmAisomeMatrix(double right, double left, const tagRPT3* base, tagRMATX3* out) {
  if (!out || right < 0 || right > 90 || left < 0 || left > 90) return 0;
  // A missing base counts as the origin here, whereas zlmAisomeChgBuzaiVct refuses it.
  const tagRPT3 b = base ? *base : tagRPT3{0, 0, 0};
  const double cr = std::cos(right * kRad), sr = std::sin(right * kRad);
  const double cl = std::cos(left * kRad), sl = std::sin(left * kRad);
  // rows of the linear part about the base: drawn x, drawn y, height
  const double r[3][3] = {{cr, -cl, 0}, {sr, sl, 1}, {0, 0, 1}};
  const double bv[3] = {b.x, b.y, b.z};
  for (int i = 0; i < 3; ++i) {
    // The move of each row is b - R b, which maps the base point to itself. With right 30 and base
    // (10, 0, 5) the drawn y row gets 0 - 5 - 5 = -10.
    double t = bv[i];
    for (int j = 0; j < 3; ++j) {
      out->m[i * 4 + j] = r[i][j];
      t -= r[i][j] * bv[j];
    }
    out->m[i * 4 + 3] = t;
  }
  return 1;
}

int zlmSetAisomeMatrix(double right, double left, const tagRPT3* base) {
  tagRMATX3 m;
  // The matrix is built aside first, so a refused angle leaves the stack alone.
  if (!zlmAisomeMatrix(right, left, base, &m)) return 0;
  lmtrans3dSetMatx(&m);
  return 1;
}

int zlmOpeAisomeMatrix(double right, double left, const tagRPT3* base) {
  tagRMATX3 m;
  if (!zlmAisomeMatrix(right, left, base, &m)) return 0;
  lmtrans3dOpeMatx(&m);
  return 1;
}

int zlmGetAisomeMatxInverse(double right, double left, tagRMATX3* out) {
  if (!out || right < 0 || right > 90 || left < 0 || left > 90) return 0;
  const double cr = std::cos(right * kRad), sr = std::sin(right * kRad);
  const double cl = std::cos(left * kRad), sl = std::sin(left * kRad);
  // [cr -cl 0; sr sl 1; 0 0 1]^-1: the height row stays; x and y solve the 2x2 block after the
  // height is taken off the drawn y.
  const double det = cr * sl + cl * sr;   // sin(right + left)
  // Angles of 90 and 90 fail here as well as 0 and 0: both model axes are then drawn along one
  // line and cannot be told apart.
  if (std::fabs(det) < 1e-12) return 0;
  const double a = sl / det, b = cl / det, c = -sr / det, d = cr / det;
  tagRMATX3 m;
  // The -b and -d entries take the height off the drawn y. With both angles 30, b and d are 1, so
  // the drawn offset (0, 150) at height 50 goes back to x 100, y 100.
  const double v[12] = {a, b, -b, 0, c, d, -d, 0, 0, 0, 1, 0};
  for (int i = 0; i < 12; ++i) m.m[i] = v[i];
  *out = m;
  return 1;
}
