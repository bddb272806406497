// Geometric helpers of the member insertion step shared with the route commands.
#pragma once
#include "geomtypes.h"

// Dot product of the plan directions of two segments: (end - start) of one times (end - start)
// of the other, x and y only.
double acdSegDot(const tagRVCT3& a, const tagRVCT3& b);
