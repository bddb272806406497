// geomkit: an area given by two corners in any order made proper.
#pragma once
#include "geomtypes.h"

// x1 <= x2 and y1 <= y2 afterwards (the area itself changed, and returned; null stays null).
tagRAREA* lfigAreaAdjust(tagRAREA* area);
