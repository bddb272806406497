// Geometry of the host: the nearest points of two 3-D lines, which a path that meets a connection
// at a skew angle turns at.
#pragma once
#include "geomtypes.h"

// The points of the unbounded lines through the segments `a` and `b` that lie nearest to each
// other: 0 with the point on a's line in `pa` and the point on b's line in `pb` (they coincide,
// within the length tolerance, where the lines meet); -1 when the lines are parallel or a segment
// has no length (the outputs untouched).
int zlmGeom3dNearLineLine(const tagRVCT3* a, const tagRVCT3* b, tagRPT3* pa, tagRPT3* pb);
