// The end-connection builders' share of the route state.
//
// Owner: the end-connection builders (Acmdrolb_EndConn*.cpp, Acmdrolb_SegEnd.cpp). routeDir is
// also set by the segment dispatcher and the point step before they hand a segment's end to the
// builders, and read by the re-layout. Invariant: legOrder describes the fitting being replaced
// and is only read while the same end connection runs.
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
