// The pick area around a point (bclb_entarea.h).
#include "bclb_entarea.h"

#include "bgbsys.h"
#include "figstore.h"

int bclbExchgEntArea(tagRAREA* area, const tagRPT* point, int16_t zidRun, int16_t zidPick) {
  if (!area || !point) return 0;
  const BGB_CZum* run = bgbZidToPtr(zidRun);
  const BGB_CZum* pick = bgbZidToPtr(zidPick);
  if (!run || !pick) return 0;
  // The aperture is one size on screen: a drawing at another scale takes it in proportion.
  const double ratio = pick->scaleDen > 0 && run->scaleDen > 0 ? run->scaleDen / pick->scaleDen : 1.0;
  const double a = pick->pickAperture * ratio;
  *area = {point->x - a, point->y - a, point->x + a, point->y + a};
  return 1;
}
