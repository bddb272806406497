// 3-D point helpers (see AcdSpaceVector.h).
#include "AcdSpaceVector.h"

#include <utility>

double acdPt3Dist(const tagRPT3& a, const tagRPT3& b) { return a.Sub(b).Length(); }

void acdPt3Swap(tagRPT3* a, tagRPT3* b) {
  // With either pointer null, neither point changes.
  if (a && b) std::swap(*a, *b);
}

// The segment's end plays no part: start (1, 2, 3) and point (4, 6, 3) give (3, 4, 0).
tagRPT3 acdPt3Diff(const tagRVCT3& seg, const tagRPT3& point) { return point.Sub(seg.s); }
