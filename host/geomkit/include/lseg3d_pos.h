// Where a 3-D point stands against a 3-D segment: on it, on its line beyond one of its ends, or
// off its line. The sleeve and steel commands ask this of a member's axis.
#pragma once
#include "geomtypes.h"

// 0 when p lies on the segment (its ends included, within the length tolerance of lfigCmpr1D),
// 1 when it lies on the segment's line beyond the start, 2 beyond the end, 3 off the line;
// -1 for a segment without length. `mode` is kept for the callers' sake (0).
int zlmchkpos3dPtSeg(const tagRVCT3* seg, const tagRPT3* p, int mode);
