// "connect": connection ports drawn freely and edited.
#pragma once
#include "figstore.h"
#include "geomtypes.h"
#include "stepkit.h"

int acmdConnStepFree(tagBCD_IF_Item* item);
int acmdConnStepEdit(tagBCD_IF_Item* item);
// The line of a free port: it ends at the first point (at the level) and starts 100 back along
// the direction from the first point to the second, or 100 below (up, 1) or above (down, -1)
// it. False when the direction is not given (the points are one in plan and the state is 0).
bool acmdConnFreePortLine(const tagRPT3& first, const tagRPT3& second, int upDown, double level, tagRPT3* start,
                          tagRPT3* end);
int acmdConnStepOnPart(tagBCD_IF_Item* item);
// Step 504's port line at the part: it ends at the first point at the level and faces the second
// point (up: straight up, down: straight down), 100 long at the part's sheet scale. False when
// the direction is not given.
bool acmdConnPartPortLine(int upDown, const tagRPT3& p1, const tagRPT3& p2, double level, B_FigNode* part,
                          tagRPT3* start, tagRPT3* end);
