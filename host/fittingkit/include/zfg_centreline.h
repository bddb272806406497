// A member's centre line as a list of points, as the part engine answers it for the route move
// (which looks for the legs next to a flexible duct's ends and sections):
//
//   0xC00527E2  centre line (tagACC_BziPolyParm): the member's start point as its creation
//               record holds it, then its axis vertices in order (a flexible duct: its start
//               port, then every vertex from the start to the end; a straight: its start, then
//               both ends). The points are a host memory block (lmemAlloc) that the caller
//               gives back with lmemFree; `count` is their number. Refused, nothing handed
//               out, for a figure the part engine did not make.
#pragma once
#include <cstdint>

#include "geomtypes.h"

enum : uint32_t { ZFG_MSG_CENTRE_LINE = 0xC00527E2u };

// Centre-line request (fields in the request's order; the standard attributes are those of
// figure kind 104, which the engine does not read).
struct tagACC_BziPolyParm {
  int32_t word0 = 0;
  int32_t attrKind = 104;
  int32_t words[3] = {0, 1, 10};
  tagRPT3* points = nullptr;     // the answer: a host memory block
  int32_t count = -1;            // its points; -1 before the answer
};
