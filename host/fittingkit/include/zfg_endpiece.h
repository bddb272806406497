// The end-piece test of a member (figure message 0xC005279B, no data): 1 for the connection
// pieces whose end at a joint the part engine moves itself when the run beside it changes level
// (duct connection pieces of kind "D01SCV" and "D01SV6"), else 0. A level change gathering a run
// stops at such a piece, and the two ends of a move by the 3-D view take the S-curve when they
// are such pieces.
#pragma once
#include <cstdint>

enum : uint32_t { ZFG_MSG_IS_END_PIECE = 0xC005279Bu };
