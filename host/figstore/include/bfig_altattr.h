// Rewriting an alternate attribute of a figure in place.
#pragma once
#include "figstore.h"

// Gives the figure's alternate attribute of the header's kind the header's length and the bytes
// as one change (recorded for undo like an addition): 1 done; 0 for a dead figure, a missing
// header or data, or a figure without that attribute (bfigAltAttrAdd adds one).
int bfigAltAttr(B_FigNode* node, const BFG_AttrInfo* header, const void* data);
