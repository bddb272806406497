// The segment end builder's and the turn handlers' share of the route run record.
#pragma once
#include <cstdint>
#include "geomtypes.h"

struct tagACD_RootRunSegEnd {
  // Kept by the segment end builder and the turn handlers.
  uint8_t keepLine;           // 1 = the last segment is placed one length behind the segment
  int32_t levelHandBack;      // non-zero: a rectangular size change at an end hands the level back
  uint8_t cornerElbow;        // 1 = the last corner was a 90-degree elbow made for good
  tagRVCT3 lastCornerLeg;     // the incoming leg of the last corner made for good
  tagRPT3 lastCornerDir;      // the end's up vector at that corner
  int32_t noAlign;            // non-zero switches the straight handler's level alignment off
};
