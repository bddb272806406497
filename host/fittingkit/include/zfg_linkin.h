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

// The parameter record of the message: two flag bytes, a third byte (1), the members the part is
// linked into, a further list, a word, an index (-1 none) and two words. The message answers 0
// when the part was linked into at least one member, 0x10000 otherwise.
struct ZFG_LinkInParm {
  uint8_t flag0 = 0;
  uint8_t flag1 = 0;
  uint8_t flag2 = 1;
  B_CAEAR<B_FigNode*>* nodes = nullptr;   // the members the part is linked into
  B_CAEAR<B_FigNode*>* extra = nullptr;
  int32_t word = 0;
  int32_t index = -1;
  int32_t words[2] = {0, 0};
};
