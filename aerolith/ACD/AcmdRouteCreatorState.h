// The fitting creators' share of the route state, set by the route step and read by the creators.
#pragma once
#include <cstdint>

// The fields the fitting creators share with the route step.
struct tagACD_RouteCreatorState {
  uint8_t runForward;         // 1 when the two run lines come in the fitting's own order
  int16_t jointSize;          // size at which joint families are switched, -1 none
  int16_t screwedMaxSize[9];  // largest and smallest size of the screwed-joint fittings,
  int16_t screwedMinSize[9];  // by fitting kind 1 to 9
  uint8_t buildFromStart;     // 0: the straight creators build from the stretch's end
};
