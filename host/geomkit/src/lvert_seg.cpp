// The plan foot of a perpendicular on a segment's line (see lvert_seg.h).
#include "lvert_seg.h"

#include "geomkit.h"

uint32_t lptVertToSeg(const tagRPT* p, const tagRSEG* seg, tagRPT* foot) {
  if (!p || !seg || !foot) return LFIG_POS_FAILED;
  const tagRLINE line{seg->s, seg->e};
  return lptNearToLine(p, &line, foot);
}
