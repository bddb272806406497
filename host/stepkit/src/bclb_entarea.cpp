// The pick area around a point (see bclb_entarea.h).
#include "bclb_entarea.h"

#include "bgbsys.h"
#include "figstore.h"

// Fills the area with the id of zid and the given point, but takes the aperture from the drawing
// of pickZid, or zid's own when pickZid is 0.
int bclbExchgEntArea(tagBCLB_EntArea* area, const tagRPT* point, int16_t zid, int16_t pickZid) {
  if (!area || !point) return 0;
  BGB_CZum* target = bgbZidToPtr(zid);
  BGB_CZum* picked = pickZid ? bgbZidToPtr(pickZid) : target;
  if (!target || !picked) return 0;
  area->zid = zid;
  area->aperture = picked->pickAperture > 0 ? picked->pickAperture : 0;
  area->point = *point;
  return 1;
}
