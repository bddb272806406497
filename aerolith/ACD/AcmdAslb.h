// "bsubset": the path input of line members (flexible ducts) that step 501 hands its inputs to.
#pragma once
#include <cstdint>

#include "stepkit.h"

class ACC_CBsubset1;

// One input of step 501 for a line member: a point adds to the path (snapped to the open end of
// a round duct near it), Enter ends the path (two points at least), a point given after the
// path reached an open end ends it there, and a step back takes the last point back. The wizard
// answer; `pickZid` is the drawing of the path.
int32_t acmdBsubsetPathInput(tagBCD_IF_Item* item, ACC_CBsubset1* o, int16_t* pickZid);
// The path's preview with the cursor as its next point; 0.
int acmdBsubsetPathDrag(ACC_CBsubset1* o, int16_t zid, int16_t pickZid);
// Forgets the path's connections (a new path starts).
void acmdBsubsetPathReset();
