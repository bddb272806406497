// geomkit: planes in space (see lmen3d.h).
#include "lmen3d.h"

#include <cmath>
#include <initializer_list>

namespace {
double normalLength(const tagRMEN3& m) { return std::sqrt(m.a * m.a + m.b * m.b + m.c * m.c); }
}  // namespace

// Here 0 means success; a zero normal returns 1 and leaves out unwritten.
int lfig3dOptMen(const tagRMEN3* in, tagRMEN3* out) {
  const double l = normalLength(*in);
  if (l == 0) return 1;
  // Dividing d too keeps the plane in place: (0, 0, 2, -6) becomes (0, 0, 1, -3).
  tagRMEN3 m{in->a / l, in->b / l, in->c / l, in->d / l};
  for (double* v : {&m.a, &m.b, &m.c, &m.d})
    if (lfigCmpr0D(*v) == 0) *v = 0;
  *out = m;
  return 0;
}

int lchkpos3dPtMen(const tagRPT3* p, const tagRMEN3* men) {
  const double l = normalLength(*men);
  if (l == 0) return 0;
  // Division by l makes this a true distance, whatever the coefficients' scale.
  return lfigCmpr0D((men->a * p->x + men->b * p->y + men->c * p->z + men->d) / l) == 0 ? 1 : 0;
}
