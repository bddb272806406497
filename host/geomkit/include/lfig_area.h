// geomkit: an area given by two corners in any order made proper.
#pragma once
#include "geomkit.h"

// lfigAreaAdjust (geomkit.h): x1 <= x2 and y1 <= y2 afterwards, the area itself changed; a null
// area is left alone.
