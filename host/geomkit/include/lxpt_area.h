// geomkit: the crossings of an unbounded plan line with the border of an area, and a segment
// made longer or shorter at its ends. A rise of a flexible duct at a duct's end may move outward
// up to the border of the drawing's area, and keeps clear of the duct's bends by a limit length.
#pragma once
#include "geomtypes.h"

// The crossings of the unbounded line through `line` with the border of the area, in the order
// of the line's direction, into `out` (room for two): their number (0, 1 or 2). A line along a
// side or through a corner crosses it where it meets it; 0 for a line without length.
int lxptLineArea(const tagRLINE* line, const tagRAREA* area, tagRPT out[2]);
// The segment moved out by `head` at its start and by `tail` at its end along its direction
// (negative amounts shorten it): the signed length left (at or below 0 when nothing is left, the
// segment then untouched). 0 for a segment without length.
double B_CSeg_Fat(tagRLINE* seg, double head, double tail);
