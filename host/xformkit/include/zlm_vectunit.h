// The plan direction of a segment as a unit vector: the route library compares plan directions
// with it (a 3-D segment's own direction is zlm3dVctToPosVctUnit).
#pragma once
#include "geomtypes.h"

// The unit vector from the segment's start to its end in plan: 0, or 1 for a segment without
// plan length (the vector is then zero).
int zlmVctToPosVctUnit(const tagRLINE* seg, tagRPT* out);
