// A plan segment carried by the current planar matrix.
#pragma once
#include "geomtypes.h"

// Both ends of the segment through the current planar matrix (lmtransPt); `out` may be `in`.
void lmtransSeg(const tagRSEG* in, tagRSEG* out);
