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
// Display-mode bit 0x10 of a drawing's view on or off; the host is told (1036 on, 1037 off).
void acmdViewModeOn(int16_t zid);
void acmdViewModeOff(int16_t zid);
// The temporary line from the last point to the cursor while the points are picked; a cursor in
// another drawing gives the working drawing its display mode back and says so on the status bar.
// Returns 0.
int32_t acmdCurveRubber(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
// 1 when the cursor lies within 5 window units of the point in the drawing's window, either way.
int acmdCurveNearPoint(const tagRPT& point, const tagRPT& cursor, int16_t zid);
// The check of a further point: 1 accepts it; 0 for an input without a point, the point picked
// just before given again, or (when the host asks for the test) a point on the last one.
int acmdCurvePointCheck(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
