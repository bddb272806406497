// geomkit: the coefficients of a 3-D line, so that a caller can give a plan point on the line its
// height. A move along a sloped run takes the height of the point it reaches this way.
#pragma once
#include <cstdint>

#include "geomtypes.h"

// Bits of lfig3dCoeffLine (length tolerance of lfigCmpr0D).
enum : uint32_t {
  LFIG_COEF_NO_DY = 0x8000,   // the line has no extent in y
  LFIG_COEF_NO_DX = 0x4000,   // no extent in x
  LFIG_COEF_DX = 0x2000,      // an extent in x: the height follows x
  LFIG_COEF_DY = 0x1000,      // an extent in y: the height follows y
};
// The line's heights as z = c[0] + c[1] (x - sx) and z = c[0] + c[2] (y - sy), with c[0] the
// start's height (a coefficient of an axis without extent is 0). The bits say which hold: both
// LFIG_COEF_NO_DY and LFIG_COEF_NO_DX (0xC000) for a line upright in plan (the start's height is
// all there is), LFIG_COEF_NO_DY with LFIG_COEF_DX (0xA000) for one along x (height from x),
// otherwise the height follows y.
uint32_t lfig3dCoeffLine(const tagRVCT3* line, double c[3]);
// The height of a plan point on the line by the bits above, measured from the line's start.
double lfig3dCoeffHeight(const tagRVCT3* line, const tagRPT* p);
