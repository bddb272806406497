// 3-D point helpers that the route editors share (the route change's corner conversion, the
// branch routing): the distance of two points, their exchange, the vector from a segment's start
// to a point. They keep no state.
#pragma once
#include "geomtypes.h"

// The distance of the two points.
double acdPt3Dist(const tagRPT3& a, const tagRPT3& b);
// Exchanges the two points.
void acdPt3Swap(tagRPT3* a, tagRPT3* b);
// The vector from the segment's start to the point.
tagRPT3 acdPt3Diff(const tagRVCT3& seg, const tagRPT3& point);
