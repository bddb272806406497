// geomkit: the angle a 3-D direction makes with a plane, which the level commands read to tell a
// joint that runs along a level (0 degrees) from one that rises or falls through it.
#pragma once
#include "geomkit.h"

// The angle in degrees, [-90, 90], between the direction of a segment (start to end) and a
// plane: 0 along the plane, 90 along its normal (a, b, c), -90 against it. 0 for a segment
// without length or a plane without a normal, and for a null argument.
double lfig3dGetVctMenAng(const tagRVCT3* vct, const tagRMEN3* plane);
