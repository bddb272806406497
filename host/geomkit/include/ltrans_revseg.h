// Mirroring a plan point about a line: the refrigerant take-out puts a branch's second outlet on
// the other side of the stretch it stands on.
#pragma once
#include "geomtypes.h"

// The point mirrored about the endless line through `line` (its plan coordinates). 1, or 0 for a
// line without length (the point is then handed back unchanged).
int ltransRevSeg(const tagRPT* p, const tagRLINE* line, tagRPT* out);
