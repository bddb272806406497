// A 3-D segment taken through a matrix that the caller holds (one read from the matrix stack
// with lmtrans3dGetCurMatx, or one kept between calls), without touching the stack.
#pragma once
#include "geomtypes.h"

// Both ends of `in` through the 16 doubles of `m` (row by row, points as columns, as
// lmtrans3dGetCurMatx gives them) into `out`, which may be `in`.
void ltrans3dMatxSeg(const double m[16], const tagRVCT3* in, tagRVCT3* out);
