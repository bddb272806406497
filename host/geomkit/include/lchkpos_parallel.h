// The host's parallel test of two plan lines, kept apart from geomkit.h so that the header most
// sources include stays as it is.
#pragma once
#include "geomtypes.h"

// 1 when the two lines run parallel (the same or opposite ways) within the host's angle
// tolerance, else 0; 0 when either has no length.
int lchkposIsParallel(const tagRLINE* a, const tagRLINE* b);
