// The part code a figure was made from: the code of a member's part or of a library part placed
// as a component. (Message 0xC00003E8 answers a figure's reference point in this host, so the
// code has a call of its own.)
#pragma once
#include <cstddef>

struct B_FigNode;

// Copies the figure's part code, NUL-terminated and cut to `size` bytes, into `out`; 1 when the
// figure is alive and carries a code, else 0 with `out` emptied (when given).
int bfigGetPartCode(B_FigNode* node, char* out, size_t size);
