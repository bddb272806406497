// The segment engine's share of the route state.
//
// Owner: the segment engine (the dispatcher, the level change ACMDROOT_Level.cpp and the end
// builders). relayoutHold is only read (by the dispatcher, the level change, the end builders and
// the re-layout's plan): no step sets it yet, so it stays 0. Invariants: refNormal is a unit vector,
// (0, 0, 1) at load; formLock is 1 only while lockedForm holds a form chosen earlier; cornerRefused
// is read and cleared by the point step for the segment it was set for.
#pragma once
#include <cstdint>
#include "geomtypes.h"

struct tagACD_RouteEngineState {
  // Kept by the segment engine: the reference normal that goes with the reference segment (the
  // route state's up axis: the engine measures every turn against it, so a level run stands at right
  // angles to it and a riser along it; lastSeg is only the segment last laid, which the point
  // step clears after each segment), the re-layout's hold flag (slopes are not flattened for the turn), the
  // pattern-advance request and the form bookkeeping of the height-change classification.
  tagRPT3 refNormal;
  uint8_t relayoutHold;
  uint8_t patternAdvancePending;  // 1: the next end builder in segment mode 0 steps the joint pattern
                                  // counter once (drain-screw pipes) and clears it
  uint8_t forcedForm;         // 0 automatic; 1, 2, 3 chosen on the panel
  uint8_t formLock;           // 1 = the form chosen earlier holds
  uint8_t lockedForm;
  uint8_t elbowRetry;         // 1 = the level-leg handlers rerun their upper elbow as a trial
  // 1 when the segment's corner at a member's side could not be made in the member's size (the
  // part tables hold no tee of that size): the dispatcher builds nothing for the segment and the
  // point step refuses its point with the message of fittings that could not be drawn.
  uint8_t cornerRefused;
};
