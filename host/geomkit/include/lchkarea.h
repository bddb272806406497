// geomkit: position tests of plan areas (boxes x1 <= x2, y1 <= y2), within the host's length
// tolerance.
#pragma once
#include "geomtypes.h"

// Where area `a` lies against area `b`: 0 apart, 1 overlapping or touching with neither inside
// the other, 2 `b` lies within `a`, 3 `a` lies within `b` (also for equal areas); 0 for a null
// argument.
int lchkposAreaArea(const tagRAREA* a, const tagRAREA* b);
