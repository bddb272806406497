// geomkit: a plane moved by a vector (see ltrans3d_men.h).
#include "ltrans3d_men.h"

void ltrans3dMoveMen(tagRMEN3* men, const tagRPT3* v, int) {
  if (!men || !v) return;
  men->d -= men->a * v->x + men->b * v->y + men->c * v->z;
}
