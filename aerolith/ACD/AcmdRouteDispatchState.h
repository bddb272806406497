// The segment dispatcher's share of the route state.
#pragma once
#include <cstdint>
#include "AcmdRouteSizeRec.h"

struct tagACD_RouteDispatchState {
  // Kept by the segment dispatcher: the built flag (1 before the hand-off, 0 when the turn falls
  // in a window that builds nothing), the copy of the size record for the builders and the
  // slope-locked flag (1 while the panel shows a slope taken from the member). The dispatcher's
  // run state is the start code: 0 while the run's start is free and no segment is built.
  uint8_t builtFlag;
  tagACD_RouteSize sizeCopy;
  int32_t slopeLocked;
};
