// A rubber band made of several segments: a mouse-move callback adds the segments one by one and
// then draws them together, so that they show (and vanish at the next move) as one rubber band.
#pragma once
#include <cstdint>

#include "geomtypes.h"

// Adds the segment from `start` to `end` to the rubber band being gathered; 0 without points.
int bclbAddRubSeg(const tagRPT* start, const tagRPT* end);
// Draws the gathered segments as the rubber band of the drawing (brubberDraw) and starts a new
// gathering. 1 when they were drawn; 0 when none were gathered or the drawing does not exist
// (the gathered segments are dropped all the same).
int bclbRubExecute(int16_t zid);
