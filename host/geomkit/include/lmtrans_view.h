// Turns of the 3-D matrix stack that bring a direction to face the viewer (the view turns of a
// part's projections), and a polygon taken through the planar matrix.
#pragma once
#include "geomtypes.h"

// Replaces the current 3-D matrix by the shortest turn about the origin that carries the
// direction `v` onto +Z (a point along v comes to lie straight above the origin). A direction
// along +Z gives the identity; so does one straight down (-Z), which has no shortest turn: a view
// from below is seen with a view vector pointing down instead. 1 done; 0 for a null or zero
// vector (the identity set).
int lmtrans3dSetTurnZ(const tagRPT3* v);
// Replaces the current 3-D matrix by the turn about the Y axis that carries the part of `v` in
// the XZ plane onto +Z (Y values stay). 1 done; 0 for a null vector or one along Y (the identity
// set).
int lmtrans3dSetTurnY(const tagRPT3* v);
// Every point of `in` through the current planar matrix (lmtransPt) into `out`, which may be
// `in`; n points.
void lmtransPoly(const tagRPT* in, tagRPT* out, int n);
