// What a member keeps of one of its ends: the member joined there and the end's duct record.
#pragma once
#include <cstdint>

#include "bziattr.h"

struct B_FigNode;

// The figure number of the member joined at end `end` of a member; -1 when the end is open (or
// the figure is no live part).
int32_t zfigBziGetSetuAtr(B_FigNode* member, int end);
// The duct-end record of end `end` (group 1290): 1 copied, 0 for a member without one.
int zfigBziGetFlngAtr(B_FigNode* member, int end, ZBA_DuctEnd* out);
// The pipe-end record of end `end` (group 1291): 1 copied, 0 for a member without one.
int zfigBziGetFlngAtr(B_FigNode* member, int end, ZBA_PipeEnd* out);
