// framekit: the selection taken apart by figure or by the current selection conditions.
#pragma once
#include <cstdint>

struct B_FigNode;

// Frees one figure from the selection of the window of drawing zid (0: the current window), a
// figure that is no longer alive too; 1 when it was selected there, else 0.
int bselExecSelFree(int16_t zid, B_FigNode* node);
// Reorganises the selection of the window of drawing zid (0: the current window) under the
// current selection conditions (BGB_sCSel): every selected figure that they refuse, by its kind
// or by the per-figure check, and every figure that is no longer alive leaves the selection, the
// others keep their order. The number of figures that stay.
int bselReorg(int16_t zid, void* reserved, int mode);
