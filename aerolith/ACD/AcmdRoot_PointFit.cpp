// The elbow leg of the point step: how much of a run a 90-degree or 45-degree elbow of a size
// takes up, measured on two unit legs that a trial elbow trims; nothing enters the drawing.
#include <cfloat>

#include "ACC_SourceInfo.h"
#include "AcmdRolb2.h"
#include "AcmdRouteDispatch.h"
#include "Acmdrolb.h"
#include "forms.h"
#include "geomkit.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdRoot_PointFit.cpp");

double acmdRouteElbowLegLength(BGB_CSheet* sheet, const tagACD_RouteSize* size, uint8_t kind, uint8_t fortyFive,
                               int drawRequest, int levelFlag, int meetWay, int32_t mode, uint8_t variant,
                               uint8_t levelRef, uint8_t measureInlet) {
  if (!size) return DBL_MAX;
  tagACD_RouteSize copy = *size;
  B_CListForm list;
  tagRVCT3 in{{-1, 0, 0}, {0, 0, 0}};
  tagRVCT3 out{{0, 0, 0}, fortyFive ? tagRPT3{1, 1, 0} : tagRPT3{0, 1, 0}};
  const int32_t trial = acmdRouteNormalizeShapeKind(mode);
  int ok = 0;
  if (kind == ACD_RUN_DRAIN && variant != 1 && variant != 2) {
    // Drain screwed pipe: the segment builder's elbows, with the level-reference code of the
    // pattern choices when none is given.
    uint8_t ref = levelRef;
    if (ref == 0xFF) {
      const uint8_t flag = static_cast<uint8_t>(levelFlag), way = static_cast<uint8_t>(meetWay);
      ref = fortyFive ? acmdRouteLevelRefCodeOfRun(&acmdRootData, flag, way)
                      : acmdRouteLevelRefCode(&acmdRootData, flag, way);
    }
    tagACD_RouteSize second = *size;
    ok = fortyFive ? acmdRouteDrainElbow45(sheet, &in, &out, &copy, &second, &list, 0, trial, ACD_RUN_DRAIN,
                                           drawRequest, ref)
                   : acmdRouteDrainElbow90(sheet, &in, &out, &copy, &second, &list, 0, trial, ACD_RUN_DRAIN,
                                           drawRequest, ref);
  } else {
    ok = fortyFive ? acmdRouteMakeElbow45(sheet, &in, &out, &copy, &list, 0, 0, trial, kind, drawRequest, 0,
                                          &acmdRootContext, nullptr, 0, variant, -1, -1)
                   : acmdRouteMakeElbow90(sheet, &in, &out, &copy, &list, 0, 0, trial, kind, drawRequest, 0,
                                          &acmdRootContext, nullptr, 0, variant, -1, -1);
  }
  list.DelAll();
  if (!ok) return DBL_MAX;
  const tagRVCT3& l = measureInlet ? in : out;
  return lfig3dLengPtPt(&l.s, &l.e);
}
