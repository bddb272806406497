// The insertion-sheet settings that the host keeps for the member insertion between runs
// (AGB_CSys::GetBziSounyu and SetBziSounyu): a 388-byte record whose layout is the caller's. A
// started host keeps a cleared record.
#pragma once
#include <cstdint>

struct tagZGB_Save_Sounyu {
  uint8_t bytes[388];
};
static_assert(sizeof(tagZGB_Save_Sounyu) == 388);
