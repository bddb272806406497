// The turn of a point form that carries one vector onto another (zlm_vectrot.h).
#include "zlm_vectrot.h"

#include <cmath>

namespace {

struct V {
  double x, y, z;
};
V sub(const tagRPT3& a, const tagRPT3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double dot(const V& a, const V& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V cross(const V& a, const V& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double len(const V& a) { return std::sqrt(dot(a, a)); }
V scale(const V& a, double k) { return {a.x * k, a.y * k, a.z * k}; }

// p turned about the unit axis k by the angle of cosine c and sine s (Rodrigues).
V turn(const V& p, const V& k, double c, double s) {
  const V kxp = cross(k, p);
  const double kp = dot(k, p);
  return {p.x * c + kxp.x * s + k.x * kp * (1 - c), p.y * c + kxp.y * s + k.y * kp * (1 - c),
          p.z * c + kxp.z * s + k.z * kp * (1 - c)};
}

}  // namespace

int zlmGeom3dVectRot(tagZLM_VectRotParm* parm) {
  if (!parm) return -1;
  parm->result.SetNum(0);
  const V a = sub(parm->from.vect.e, parm->from.vect.s), b = sub(parm->to.vect.e, parm->to.vect.s);
  const double la = len(a), lb = len(b);
  if (la < 1e-12 || lb < 1e-12) return -1;
  const V ua = scale(a, 1 / la), ub = scale(b, 1 / lb);
  V k = cross(ua, ub);
  double s = len(k);
  const double c = dot(ua, ub);
  if (s < 1e-12) {
    // Same or opposite directions: no turn, or a half turn about a line square to the vector.
    if (c > 0) {
      k = {0, 0, 1};
      s = 0;
    } else {
      const V helper = std::fabs(ua.z) < 0.9 ? V{0, 0, 1} : V{1, 0, 0};
      k = cross(ua, helper);
      k = scale(k, 1 / len(k));
      s = 0;
    }
  } else {
    k = scale(k, 1 / s);
  }
  const tagRPT3& o = parm->from.vect.s;
  const tagRPT3& t = parm->to.vect.s;
  for (uint32_t i = 0; i < parm->src.GetNum(); ++i) {
    const V r = turn(sub(parm->src.GetPt(i), o), k, c, s);
    parm->result.Add(tagRPT3{t.x + r.x, t.y + r.y, t.z + r.z});
  }
  return 0;
}
