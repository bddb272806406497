// geomkit: the crossings of a plan segment with a circle (the ends of the segment count; a
// segment touching the circle crosses it once). A rise of a flexible duct offers the points where
// its guide line leaves the duct's width as places to hold.
#pragma once
#include "geomtypes.h"

// The crossings of the segment with the circle of `centre` and `radius`, in the order of the
// segment's direction, into `out` (room for two): their number (0, 1 or 2). 0 for a segment
// without length or a circle without radius.
int lxptSegCir(const tagRLINE* seg, const tagRPT* centre, double radius, tagRPT out[2]);
