// geomkit: the two angles of a direction in space given as a point (a vector from the origin).
#pragma once
#include "geomkit.h"

// The direction's plan angle [0, 360) (0 for a vertical direction) into `plan` and its climb
// above the plan [-90, 90] (0 for no direction) into `climb`; either may be null.
void lfig3dGetPtAng(const tagRPT3* v, double* plan, double* climb);
