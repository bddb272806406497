// The block of figure message 0x52795, the part engine's change bracket of a member, in one place:
// every sender (route re-lays, insertions, flexible-duct moves, the attribute change's keep check)
// and the kept-attribute record of a slide move, which begins with these same bytes, use it.
//
// The kind is 1 before a member changes, 0x1E12 after it changed, 0x2000 at the end of a change;
// 0x5001 before and 0x1002 after when the member is to keep the attributes of its ends (the
// member then hands back a block in `data` and sets `owner` to 1: the sender frees it with
// zfigKeepAtrDataFree); 0x1012 gives such a block back (zfg_keepattr.h). `head`, `index` and
// `word` are filled by the member that answers.
#pragma once
#include <cstdint>

struct tagZFG_DisplayControl {
  uint32_t head = 0;
  int16_t kind = 0;
  int32_t index = -1;
  uint32_t word = 0;
  void* data = nullptr;
  uint32_t owner = 0;
};
