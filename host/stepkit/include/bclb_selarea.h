// stepkit: the selection area of a drawing's window, the box the figures selected there take, in
// the axes of the user's coordinate system (turned by the coordinate angle when one is set). A
// step reads where a selection lies from it, such as the centre a new component is based on.
#pragma once
#include <cstdint>

class B_CEntRegion;

// Fills `out` with the selection area of the window of drawing zid (0: the current window): a
// box (BENT_REGION_BOX) of its four corners when the coordinate angle is 0, else the box in the
// turned axes (BENT_REGION_TURNED_BOX, corners in drawing coordinates). Non-zero when done; 0 when
// nothing is selected there or the drawing does not exist (`out` is left alone).
int bclbGetSelArea(int16_t zid, B_CEntRegion* out, bool reserved);
