// The angle of a plan triangle at one corner, as the host measures it: used where a routine
// needs the turn from one leg to the other (mitres, outlines turned to a leg, side tests).
#pragma once
#include "geomtypes.h"

// The angle at `vertex` from the leg vertex->a to the leg vertex->b, counter-clockwise, in
// [0, 360) degrees; 0 when either leg has no length.
double lfigGetTriVctAng(const tagRPT* vertex, const tagRPT* a, const tagRPT* b);
