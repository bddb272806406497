// xformkit: the point of a 3-D segment that a plan point meets, for picks made in plan on members
// that rise or fall along their length.
#pragma once
#include "geomtypes.h"

// The point of the 3-D segment whose plan position is the foot of the plan point `pt` on the
// segment's plan: 0 with that point (its height taken along the segment) in `out`; -1 (`out`
// untouched) when the foot lies before the start or beyond the end, or the segment has no plan
// length (an upright segment).
int zlmGeom3dNearXYSeg3dPt(const tagRVCT3* seg, const tagRPT* pt, tagRPT3* out);
