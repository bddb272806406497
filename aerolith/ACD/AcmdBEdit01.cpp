// Geometric helpers of the member insertion step.
#include "AcmdBEdit01.h"

double acdSegDot(const tagRVCT3& a, const tagRVCT3& b) {
  return (a.e.x - a.s.x) * (b.e.x - b.s.x) + (a.e.y - a.s.y) * (b.e.y - b.s.y);
}
