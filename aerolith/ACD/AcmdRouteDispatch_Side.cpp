// The side outline of a rectangular segment whose drawn line is one of the duct's edges: the
// segment from the run's current end towards the picked point (the trial copy that the
// dispatcher measures the turn on) and the strip between that line and the edge on the chosen
// side, for the temporary display.
#include "ACC_Geom.h"
#include "ACC_SourceInfo.h"
#include "AcmdRouteDispatch.h"
#include "AcmdRouteDispatch_Geom.h"
#include "Acmdrolb.h"
#include "geomkit.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdRouteDispatch_Side.cpp");

namespace {

// The unit vector across a direction towards the chosen side: the direction turned by 90 degrees
// (side 1) or 270 degrees (side 2) about the up vector.
tagRPT3 acrossTo(const tagRPT3& dir, const tagRPT3& up, uint8_t side) {
  const tagRVCT3 axis{{0, 0, 0}, up};
  return acdDispatch::turnAbout(dir, axis, side == 2 ? 270.0 : 90.0);
}
tagRPT3 scaled(const tagRPT3& v, double k) { return {v.x * k, v.y * k, v.z * k}; }

}  // namespace

bool acmdRouteSideOutline(BGB_CSheet*, const tagRVCT3* seg, const tagRPT3* up, const tagRPT* picked,
                          const tagRPT* used, tagRVCT3* trial, double half, tagRPT3 outline[4], uint8_t,
                          int, const tagACD_RootMember*, const tagACD_RouteSize*, int, uint8_t side) {
  if (!seg || !up || !picked || !trial || !outline) return false;
  (void)used;
  // The run's axis ends at the segment's end; the drawn line, the duct's edge on the chosen side,
  // ends half the width across from it.
  const tagRPT3 base = seg->e;
  const tagRPT3 dir0 = acdDispatch::unitOf(*seg);
  const tagRPT3 corner = base.Sub(scaled(acrossTo(dir0, *up, side), half));
  tagRPT3 target{};
  acmdProjectPointToPlaneZ(&corner, up, picked, &target);
  const tagRVCT3 drawn{corner, target};
  // A pick on the drawn corner leaves the trial copy as it came: there is no direction to show.
  if (lfigCmpr0D(lfig3dLengPtPt(&drawn.s, &drawn.e)) == 0) return false;
  // The trial copy leaves the axis end along the drawn line.
  *trial = {base, base.Add(drawn.Vector())};
  const tagRPT3 shift = scaled(acrossTo(acdDispatch::unitOf(drawn), *up, side), half);
  outline[0] = corner;
  outline[1] = base;
  outline[2] = target;
  outline[3] = target.Add(shift);
  return true;
}
