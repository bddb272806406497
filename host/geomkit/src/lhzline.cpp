// Crossings with a horizontal line (lhzline.h).
#include "lhzline.h"

#include <algorithm>

#include "geomkit.h"

int lxptSegHzLine(const tagRSEG* seg, int infinite, const tagRHZLINE* line, tagRPT* out) {
  if (!seg || !line || !out) return 0;
  const double dy = seg->e.y - seg->s.y;
  // A level segment gives no crossing, even when it lies on the line.
  if (lfigCmpr0D(dy) == 0) return 0;
  const double t = (line->y - seg->s.y) / dy;
  // The bounds are compared in y within the tolerance, so a line just past an end still counts and
  // t may fall slightly outside 0 to 1.
  if (!infinite && (lfigCmpr1D(line->y, std::min(seg->s.y, seg->e.y)) < 0 ||
                    lfigCmpr1D(line->y, std::max(seg->s.y, seg->e.y)) > 0))
    return 0;
  *out = tagRPT{seg->s.x + t * (seg->e.x - seg->s.x), line->y};
  return 1;
}

void ltransMoveHzSeg(tagRHZSEG* seg, double dx, double dy) {
  if (!seg) return;
  seg->x1 += dx;
  seg->x2 += dx;
  seg->y += dy;
}
