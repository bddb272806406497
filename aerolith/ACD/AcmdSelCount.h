// The number of figures in the host's current selection, read the way the steps that need two
// figures or more check their selection input ("interfer", "shconn").
#pragma once
#include <cstdint>

// Opens the current selection of the drawing (0: the current one), takes its count and closes it
// again; 1 with the count, 0 when it cannot be opened or closed (the selection is then freed).
int acmdSelectionCount(int16_t zid, int* count);
