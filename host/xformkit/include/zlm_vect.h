// xformkit: how two 3-D segments lie to each other, and angles compared as directions. The route
// moves ask whether two axes are in line before they carry a member from one onto the other.
#pragma once
#include <cstdint>

#include "geomtypes.h"

// Bits of zlmchk3dVect (the angle and length tolerances are geomkit's).
enum : uint32_t {
  ZLM_VCT_PARALLEL = 0x100000,   // the directions are parallel (same or opposite)
  ZLM_VCT_ONLINE = 0x020000,     // parallel and on one endless line
  ZLM_VCT_OPPOSITE = 0x010000,   // parallel and of opposite directions
  ZLM_VCT_SAME = 0x008000,       // parallel and of the same direction
  ZLM_VCT_APART = 0x000400,      // opposite, on one line, pointing away from each other (the
                                 // two ends lie farther apart than the two starts)
  ZLM_VCT_SHARED = 0x000200,     // an end of one coincides with an end of the other
  ZLM_VCT_NOLENGTH = 0x000001,   // a segment has no length (no other bit is set then)
};
// The bits that hold for segments a and b (start to end each).
uint32_t zlmchk3dVect(const tagRVCT3* a, const tagRVCT3* b);
// Two angles in degrees compared as directions (modulo 360) with the host's angle tolerance: 0
// equal, -1 when a lies below b, 1 above (both taken into 0 <= angle < 360 first).
int zlmCmprAng(double a, double b);
