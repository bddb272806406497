// The component record of a library part figure written back: its part code (the view
// character among it) changed in place, read with figcode.h's bfigGetPartCode.
#pragma once
#include <cstdint>

// Data: the 64-byte component record, beginning with the part code (NUL-terminated within its
// first 24 bytes). 0 done; 0x10000 for a figure that is not a library part, a null record or an
// empty code.
constexpr uint32_t ZCO_MSG_COMP_RECORD_SET = 0xC00003E9u;
constexpr int ZCO_COMP_RECORD_BYTES = 64;
constexpr int ZCO_COMP_CODE_BYTES = 24;
