// View turns of the 3-D matrix stack and planar polygons (lmtrans_view.h).
#include "lmtrans_view.h"

#include <cmath>

#include "geomkit.h"
#include "lmtrans3d_form.h"

namespace {

// The turn by the angle whose cosine is c and sine s about the unit axis (ax, ay, az), as the
// 16 doubles of the stack (row by row).
void setTurn(double ax, double ay, double az, double c, double s) {
  const double t = 1 - c;
  const double m[16] = {t * ax * ax + c,      t * ax * ay - s * az, t * ax * az + s * ay, 0,
                        t * ax * ay + s * az, t * ay * ay + c,      t * ay * az - s * ax, 0,
                        t * ax * az - s * ay, t * ay * az + s * ax, t * az * az + c,      0,
                        0,                    0,                    0,                    1};
  lmtrans3dSetMatx(m);
}

void setIdentity() { setTurn(0, 0, 1, 1, 0); }

}  // namespace

int lmtrans3dSetTurnZ(const tagRPT3* v) {
  const double l = v ? std::sqrt(v->x * v->x + v->y * v->y + v->z * v->z) : 0;
  if (!(l > 0)) {
    setIdentity();
    return 0;
  }
  const double x = v->x / l, y = v->y / l, z = v->z / l;
  // Axis v x Z = (y, -x, 0); its length is the sine of the angle between v and Z.
  const double s = std::sqrt(x * x + y * y);
  if (s < 1e-12) {
    setIdentity();
    return 1;
  }
  setTurn(y / s, -x / s, 0, z, s);
  return 1;
}

int lmtrans3dSetTurnY(const tagRPT3* v) {
  const double l = v ? std::sqrt(v->x * v->x + v->z * v->z) : 0;
  if (!(l > 0)) {
    setIdentity();
    return 0;
  }
  // About +Y by the angle a with x' = x cos a + z sin a, z' = -x sin a + z cos a: v's XZ part
  // comes onto +Z for cos a = z / l and sin a = -x / l.
  setTurn(0, 1, 0, v->z / l, -v->x / l);
  return 1;
}

void lmtransPoly(const tagRPT* in, tagRPT* out, int n) {
  if (!in || !out) return;
  for (int i = 0; i < n; ++i) {
    const tagRPT p = in[i];
    lmtransPt(&p, &out[i]);
  }
}
