// The segment end builder's and the rectangular handlers' share of the route state.
#pragma once
#include <cstdint>
#include "geomtypes.h"

struct tagACD_RouteSegEndState {
  // Kept by the segment end builder and the rectangular handlers: the side of the run (0 none,
  // 1 left, 2 right) and the segment the handlers leave in the preview modes (the rectangular end
  // handlers measure their turn from it).
  int32_t runSide;
  tagRVCT3 previewSeg;
};
