// Vector helpers of the transformation library for spatial work: the unit vector, the angle at a
// point and between two vectors, and the length between two points. A component that is not a
// number counts as 0 in each of them.
#pragma once
#include "geomtypes.h"

// The unit vector of v; the zero vector for a vector of no length (within the host tolerance).
tagRPT3 Z_Unit(const tagRPT3& v);
// The spatial angle at `c` between the directions to `a` and to `b`, degrees in [0, 180];
// 0 when either direction has no length.
double zlfig3dGetPtPtPtAng(const tagRPT3* a, const tagRPT3* c, const tagRPT3* b);
// The angle between two vectors, degrees in [0, 180]; 0 when either has no length.
double zlfig3dGetVctVctAng(const tagRPT3* u, const tagRPT3* v);
// The spatial distance between two points.
double zlfig3dLengPtPt(const tagRPT3* a, const tagRPT3* b);
