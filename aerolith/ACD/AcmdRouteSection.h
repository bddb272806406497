// The frame of a section sheet in which the route's corner checks measure a run: the section's
// turn (about Y for a right-side section, about Z for the others, by the section's line) followed
// by a move to a point of the run.
#pragma once
#include "figstore.h"
#include "geomtypes.h"
#include "zlm_trans3d.h"

// True when the sheet's drawing carries section information; toDrawing then takes points of the
// frame (origin at `at`) into the drawing and toFrame (its inverse) the other way.
bool acmdRouteSectionFrame(BGB_CSheet* sheet, const tagRPT3& at, ZLM_Trans3d* toDrawing, ZLM_Trans3d* toFrame);
