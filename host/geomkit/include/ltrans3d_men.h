// geomkit: a plane in space (tagRMEN3, a x + b y + c z + d = 0) moved by a vector.
#pragma once
#include "geomkit.h"

// Moves the plane by v: every point of the plane moved by v lies on the moved plane, so the
// normal (a, b, c) stays and d becomes d - (a vx + b vy + c vz). A move along the plane leaves
// it as it is. The mode word is accepted for the callers' sake, as the other moves take it.
void ltrans3dMoveMen(tagRMEN3* men, const tagRPT3* v, int mode);
