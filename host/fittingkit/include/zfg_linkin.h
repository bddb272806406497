// Linking a new fitting into the members it stands on: figure message 0x50003 sent to a tee or a
// branch kit just placed on a pipe. Each listed member whose axis carries two ports of the
// fitting (the run ports, facing along the member) is cut there: the member keeps its part up to
// the first port, a copy of it takes its part from the second port on, and both are joined to
// the fitting. A port of the fitting that stands on a member's free end only joins it.
#pragma once
#include <cstdint>

#include "bliCAEAR.h"

struct B_FigNode;

constexpr uint32_t ZFG_MSG_LINK_IN = 0x50003u;

// The parameter record of the message: two flag bytes, a third byte (1), the reply set (the members
// cut and the pieces made, when given), the members the part is linked into, the mode word, an index
// (-1 none) and two words. Two modes:
//  - ZFG_LINKIN_MOVED (3), a member moved into a run: each open end of the member that lies inside
//    a straight of the list cuts that straight there, the pieces of the list that lie between two of
//    its ends (it covers them) are deleted, and the member is joined where its ends meet. Answers 0.
//  - any other, a fitting just placed: as said at the top. Answers 0 when the part was linked into
//    at least one member, FIG_MSG_REFUSED otherwise.
constexpr int32_t ZFG_LINKIN_MOVED = 3;
struct ZFG_LinkInParm {
  uint8_t flag0 = 0;
  uint8_t flag1 = 0;
  uint8_t flag2 = 1;
  B_CAEAR<B_FigNode*>* touched = nullptr;   // reply: the members cut and the pieces made
  B_CAEAR<B_FigNode*>* nodes = nullptr;     // the members the part is linked into
  int32_t word = 0;                         // the mode
  int32_t index = -1;
  int32_t words[2] = {0, 0};
};
