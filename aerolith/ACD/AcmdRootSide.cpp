// The route command's trial elbow leg.
#include "AcmdRootSide.h"

#include <cfloat>

#include "AcmdRolb2.h"
#include "AcmdRouteDispatch.h"
#include "AcmdRouteHost.h"
#include "forms.h"
#include "geomkit.h"
#include "AcmdRootContext.h"
#include "AcmdRouteSizeRec.h"

// Lays two lines that meet at the origin, lets the elbow creator change them in preview mode, and
// measures what it left. Any form45 other than 1 is built and measured as the 90-degree form.
double acmdRouteSideLength(tagACD_RootContext& ctx, BGB_CSheet* sheet, const tagACD_RouteSize* size, uint8_t runKind,
                           uint8_t form45,
                           int32_t, int32_t, int32_t, uint8_t, int32_t, uint8_t, int32_t firstLine) {
  if (!sheet || !size) return DBL_MAX;
  tagRVCT3 a{{-1, 0, 0}, {0, 0, 0}};
  // The first line runs along +x, so (0, 1, 0) turns it by 90 degrees and (1, 1, 0) by 45.
  tagRVCT3 b{{0, 0, 0}, form45 == 1 ? tagRPT3{1, 1, 0} : tagRPT3{0, 1, 0}};
  // The creators take the size by pointer, so they get a copy and the caller's record stays
  // unchanged.
  tagACD_RouteSize s = *size;
  B_CListForm list;
  const int ok = form45 == 1
                     ? acmdRouteMakeElbow45(ctx, sheet, &a, &b, &s, &list, 0, 1, ACD_BUILD_PREVIEW, runKind, 0, 0,
                                            nullptr, 0, 0, -1, -1)
                     : acmdRouteMakeElbow90(ctx, sheet, &a, &b, &s, &list, 0, 1, ACD_BUILD_PREVIEW, runKind, 0, 0,
                                            nullptr, 0, 0, -1, -1);
  list.DelAll();
  if (!ok) return DBL_MAX;
  return acmdRouteTrialLegLength(a, b, form45 == 1 ? 1 : 0, firstLine ? 1 : 0);
}
