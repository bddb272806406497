// geomkit: the angle that three plan points make at the middle one, read counter-clockwise. The
// side tests of annotation labels tell with it on which side of a run a point lies.
#pragma once
#include "geomtypes.h"

// The counter-clockwise angle at `o` from the ray o->a to the ray o->b, in [0, 360) degrees
// (180 when b lies straight behind a, 0 when it lies on the ray itself); 0 when a leg has no
// length (by the host's length tolerance) or a point is null.
double lfigGetTriVctAng(const tagRPT* a, const tagRPT* o, const tagRPT* b);
