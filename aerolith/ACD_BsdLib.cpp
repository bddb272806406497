// The joint-change library's small helpers.
#include "ACD_BsdLib.h"

tagRVCT3 acdScaleVct3(const tagRVCT3& seg, double factor) {
  return {seg.s, {seg.s.x + (seg.e.x - seg.s.x) * factor, seg.s.y + (seg.e.y - seg.s.y) * factor,
                  seg.s.z + (seg.e.z - seg.s.z) * factor}};
}
