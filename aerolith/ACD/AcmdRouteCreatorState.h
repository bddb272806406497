// The fitting creators' share of the route state.
//
// Owner: the route point step and the member connection set it (the screwed-joint limits when a
// run starts, buildFromStart per segment); the fitting creators (AcmdRolb2_*.cpp, ACMDROOT_Tee*.cpp,
// ACMDROOT_Pipe*.cpp) read it, and the pipe tee creator alone refills the screwed-joint limits.
// Invariants: jointSize is -1 while no joint family is switched; screwedMaxSize[k] is 32767 and
// screwedMinSize[k] 0 until the limits of fitting kind k+1 are read from the part tables.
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
