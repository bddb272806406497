// The segment dispatcher's share of the route state.
//
// Owner: the segment dispatcher (AcmdRouteDispatch*.cpp), which writes every field; the re-layout's
// dispatch and the route panel read builtFlag and slopeLocked. Invariants: sizeCopy is the size
// record of the segment being built, valid only during one dispatch; slopeLocked is 1 only while
// the panel shows a slope taken from a member.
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
