// The pick area around a point, for the picks a command makes itself in a drawing (a branch's
// target, the parts at a take-off point): the pick aperture of the drawing the user picked in,
// carried over to the drawing the figures are looked for in.
#pragma once
#include <cstdint>

#include "geomtypes.h"

// The square of the pick drawing's aperture about the point, in the units of the drawing
// `zidRun` (the aperture scaled by the ratio of the two drawings' scales): 1 given, 0 when either
// drawing does not exist (`area` untouched).
int bclbExchgEntArea(tagRAREA* area, const tagRPT* point, int16_t zidRun, int16_t zidPick);
