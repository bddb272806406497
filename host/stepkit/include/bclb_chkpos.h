// stepkit: the position check of a point given at a repeated input.
#pragma once
#include "geomtypes.h"

struct tagBCD_WIZD_Save;

// 1 when the point is refused: it is one of the points already picked in the step (the pick
// list of the record, its last pick, the one being judged, aside); 0 otherwise or without a
// record or point.
int bclbWizdChkPosPtPt(const tagBCD_WIZD_Save* rec, const tagRPT* point);
