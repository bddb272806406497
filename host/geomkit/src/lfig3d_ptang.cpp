// geomkit: the two angles of a direction given as a point (see lfig3d_ptang.h).
#include "lfig3d_ptang.h"

void lfig3dGetPtAng(const tagRPT3* v, double* plan, double* climb) {
  if (!v) return;
  const tagRVCT3 seg{{0, 0, 0}, *v};
  lfig3dGetVctAng(&seg, plan, climb);
}
