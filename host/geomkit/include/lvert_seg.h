// The plan foot of a perpendicular on a segment's line, with where it falls against the segment
// (the plan sibling of lpt3dVertToSeg).
#pragma once
#include <cstdint>

#include "geomtypes.h"

// Foot of the perpendicular from p on the line through the segment's ends; the answer is the
// position code of the foot against the segment (LFIG_POS_*, geomkit.h), LFIG_POS_FAILED with
// `foot` untouched for a segment without length.
uint32_t lptVertToSeg(const tagRPT* p, const tagRSEG* seg, tagRPT* foot);
