// geomkit: planes in space (tagRMEN3, a x + b y + c z + d = 0) beside the plane from three points
// of geomkit.h: a plane made ready for tests (unit normal) and a point tested on a plane.
#pragma once
#include "geomkit.h"
#include "geomtypes.h"

// The plane with its normal made a unit vector and coefficients within the length tolerance of
// 0 set to 0 (`in` and `out` may be the same). 0 done; 1 for a plane without a normal (out
// untouched).
int lfig3dOptMen(const tagRMEN3* in, tagRMEN3* out);
// 1 when the point lies on the plane (its distance within the length tolerance of lfigCmpr0D),
// else 0; 0 for a plane without a normal.
int lchkpos3dPtMen(const tagRPT3* p, const tagRMEN3* men);
