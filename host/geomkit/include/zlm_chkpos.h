// Geometry of the host: whether two plan points are one, by the host's length tolerance, as
// point lists are thinned of repeated points.
#pragma once
#include "geomtypes.h"

// 1 when the points lie within the length tolerance of each other (LFIG_TOL_LEN, scaled by
// `scale` when it is above 0), else 0. `mode` is kept for the callers.
int zlmchkposPtPt(const tagRPT* a, const tagRPT* b, int mode, double scale);
