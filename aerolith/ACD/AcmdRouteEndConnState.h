// The end-connection builders' share of the route state.
#pragma once
#include <cstdint>

struct tagACD_RouteEndConnState {
  // Kept by the end-connection builders: the outline flag (1 = the end's outline point may
  // serve as reference point, and the end's outline is drawn), the route direction flag and
  // the leg-order flags of a replaced fitting (ducts, pipes).
  uint8_t outlineFlag;
  uint8_t routeDir;
  uint8_t legOrder[2];
};
