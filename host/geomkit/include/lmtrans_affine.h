// Further operations of the host's matrix stacks (geomkit.h): scaling along each axis, a 3-D
// matrix given by its values (so that a library can put a projection of its own on the stack),
// whole polylines, and the planar affine map that carries one triangle onto another.
#pragma once
#include "geomtypes.h"

// A 3-D affine matrix, row-major: x' = m[0] x + m[1] y + m[2] z + m[3], y' = m[4] x + ... + m[7],
// z' = m[8] x + ... + m[11].
struct tagRMATX3 {
  double m[12] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
};

// The current 3-D matrix becomes the scaling about the centre by sx, sy and sz along the axes.
void lmtrans3dSetXYZScale(const tagRPT3* centre, double sx, double sy, double sz);
// The current 3-D matrix becomes the given one, or the given one applied after it.
void lmtrans3dSetMatx(const tagRMATX3* m);
void lmtrans3dOpeMatx(const tagRMATX3* m);
// The current 3-D matrix.
tagRMATX3 lmtrans3dGetMatx();
// The n points of a polyline through the current 3-D matrix (in and out may be the same array).
void lmtrans3dPoly(const tagRPT3* in, tagRPT3* out, int n);

// The current planar matrix becomes the scaling about the centre (the origin when null) by fx
// along x and fy along y.
void lmtransSetXYScale(double fx, double fy, const tagRPT* centre);
// The planar affine map that carries the three points src onto the three points dst: 1 and the
// map, 0 when src lie on one line (out untouched).
int lmtransCalcMatx(const tagRPT src[3], const tagRPT dst[3], tagRMATX* out);
