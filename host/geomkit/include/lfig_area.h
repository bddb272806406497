// geomkit: an area given by two corners in any order made proper.
#pragma once
#include "geomkit.h"   // lfigAreaAdjust: x1 <= x2 and y1 <= y2 afterwards; a null area is left alone
