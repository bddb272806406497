// The segment engine's share of the route state.
#pragma once
#include <cstdint>
#include "geomtypes.h"

struct tagACD_RouteEngineState {
  // Kept by the segment engine: the reference normal that goes with the reference segment (the
  // route state's up axis: the engine measures every turn against it, so a level run stands at right
  // angles to it and a riser along it; lastSeg is only the segment last laid, which the point
  // step clears after each segment), the re-layout's hold flag (slopes are not flattened for the turn), the
  // family-3 refresh byte set by the point step, and the form bookkeeping of the height-change
  // classification.
  tagRPT3 refNormal;
  uint8_t relayoutHold;
  uint8_t family3Refresh;
  uint8_t forcedForm;         // 0 automatic; 1, 2, 3 chosen on the panel
  uint8_t formLock;           // 1 = the form chosen earlier holds
  uint8_t lockedForm;
  uint8_t elbowRetry;         // 1 = the level-leg handlers rerun their upper elbow as a trial
  // 1 when the segment's corner at a member's side could not be made in the member's size (the
  // part tables hold no tee of that size): the dispatcher builds nothing for the segment and the
  // point step refuses its point with the message of fittings that could not be drawn.
  uint8_t cornerRefused;
};
