// "acurve": the polyline through picked points.
#pragma once
#include <vector>
#include "geomtypes.h"
#include "stepkit.h"

// Step 501: the points, then the polyline.
int acmdCurveStep(tagBCD_IF_Item* item);
// The points of the curve from the points as picked: a point repeated directly is left out
// once, a spike (a point that the one after the next returns to) with the point it went out to.
std::vector<tagRPT3> acmdCurveKeptPoints(const std::vector<tagRPT3>& pts);
