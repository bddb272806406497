// Selection by a region of the drawing: the figures that lie wholly inside a rectangle.
#pragma once
#include <cstdint>
#include "geomtypes.h"

// A pick region: kind 1 (a rectangle), no allocated points, and the rectangle.
struct tagBSEL_Region {
  int32_t kind = 1;
  int32_t count = 0;
  tagRAREA area;
};

// Selects in the window of drawing zid every live top-level figure that lies wholly inside the
// region (its points and ports) and that the active selection conditions accept, in creation
// order; with no region (null) every live top-level figure of the drawing that the conditions
// accept. 1 when at least one figure was selected, 0 when none was or the drawing does not exist
// or the region is no rectangle.
int bselExecSelect(int16_t zid, const tagBSEL_Region* region);
