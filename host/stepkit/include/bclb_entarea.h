// stepkit: the pick area around a point. A step that looks for the figures under a point of its
// own (rather than the figure the host's pick handed it) asks the host for the area a pick there
// covers: the drawing the figures are sought in, the aperture of the window the point was given
// in, and the point itself, ready for BCLB_CPickOut2::Set.
#pragma once
#include <cstdint>

#include "geomtypes.h"

struct tagBCLB_EntArea {
  int16_t zid = 0;          // window id of the drawing the figures are sought in
  int32_t aperture = 0;     // pick aperture, in drawing units
  tagRPT point{};           // the point, in that drawing
};

// The pick area around `point` in the drawing of window `zid`, taken with the aperture of the
// window `pickZid` the point was given in (0: the same window). 1 done; 0 when `area` or `point`
// is null or either window does not exist (`area` is left alone).
int bclbExchgEntArea(tagBCLB_EntArea* area, const tagRPT* point, int16_t zid, int16_t pickZid);
