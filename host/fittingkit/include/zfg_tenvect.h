// fittingkit: the tap-vector request. A placement that has laid some points of a part asks where
// two of the part's taps (its connection ports, by number) stand when the part is made on those
// points: the part engine builds the part from its code and the points (nothing is drawn) and
// answers the two taps' connection points. The segment from the first to the second is the
// way the part runs between the two taps, which a placement compares with a member it meets.
#pragma once
#include <cstdint>

#include "geomtypes.h"

struct tagZFG_BziTenVect {
  char code[16] = {};                       // in: the part code
  tagRPT3* pts = nullptr;                   // in: the part's first point, then its further points
                                            //     (malloc; zfigBziTenVectFree releases it)
  int32_t count = 0;                        // in: points in pts
  uint16_t tap[2] = {0xFFFF, 0xFFFF};       // in: the first and the second tap
  int16_t size[2] = {0, 0};                 // in: the part's first and second size (0: the
                                            //     engine's own)
  tagRPT3 vect[2];                          // out: the connection points of the two taps
  uint8_t orient = 0;                       // out: 2 when the part is made with its first end
                                            //     height first (turned), else 0
};

// Fills `vect` of the request. 1 answered; 0 (vect left as it was) for no request, an unknown
// code, fewer than two points, points that make no part, or a tap the part made has not.
int zfigBziGetTenVect(tagZFG_BziTenVect* req);
// Sets the request's points (a copy of `n` points); false when they cannot be kept.
bool zfigBziTenVectSetPoints(tagZFG_BziTenVect* req, const tagRPT3* pts, int32_t n);
// Releases the request's point memory.
void zfigBziTenVectFree(tagZFG_BziTenVect* req);
