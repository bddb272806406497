// Small helpers many commands share: whether two 3-D segments differ.
#pragma once
#include "geomtypes.h"

// 0 when both start points and both end points coincide (start with start, end with end), else 1.
int acdSeg3Differs(const tagRPT3 a[2], const tagRPT3 b[2]);
