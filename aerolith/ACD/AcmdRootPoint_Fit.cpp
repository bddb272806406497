// The elbow leg of the point step: how much of a run a 90-degree or 45-degree elbow of a size
// takes up, measured on two unit legs that a trial elbow trims; nothing enters the drawing.
#include <cfloat>

#include "ACC_SourceInfo.h"
#include "AcmdRolb2.h"
#include "AcmdRouteDispatch.h"
#include "Acmdrolb.h"
#include "forms.h"
#include "geomkit.h"
#include "AcmdRootData.h"
#include "AcmdRootContext.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdRootPoint_Fit.cpp");

// The leg is what the elbow takes from its corner: the distance from the corner to the port
// the line was trimmed to. Round and pipe elbows hand their lines back as the elbow's own legs
// (port to corner), rectangular ones as the runs cut back to the ports (the far end kept), so
// the port is the line's end that is neither the corner nor the unit leg's far end. A line
// that comes back with neither (the rectangular 45-degree preview keeps its first line whole)
// takes the other line's port: both legs of an elbow of one size are alike.
double acmdRouteTrialLegLength(const tagRVCT3& in, const tagRVCT3& out, uint8_t fortyFive, uint8_t measureInlet) {
  const tagRPT3 corner{0, 0, 0}, farIn{-1, 0, 0};
  const tagRPT3 farOut = fortyFive ? tagRPT3{1, 1, 0} : tagRPT3{0, 1, 0};
  auto portOf = [&](const tagRVCT3& l, const tagRPT3& far, tagRPT3* port) {
    for (const tagRPT3* p : {&l.s, &l.e}) {
      if (lfig3dLengPtPt(p, &corner) > 1e-6 && lfig3dLengPtPt(p, &far) > 1e-6) {
        *port = *p;
        return true;
      }
    }
    return false;
  };
  tagRPT3 port{};
  const bool found = measureInlet ? portOf(in, farIn, &port) || portOf(out, farOut, &port)
                                  : portOf(out, farOut, &port) || portOf(in, farIn, &port);
  if (!found) {
    const tagRVCT3& l = measureInlet ? in : out;
    return lfig3dLengPtPt(&l.s, &l.e);
  }
  return lfig3dLengPtPt(&corner, &port);
}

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
    ok = fortyFive ? acmdRouteDrainElbow45(acmdRootContext, sheet, &in, &out, &copy, &second, &list, 0, trial,
                                           ACD_RUN_DRAIN, drawRequest, ref)
                   : acmdRouteDrainElbow90(acmdRootContext, sheet, &in, &out, &copy, &second, &list, 0, trial,
                                           ACD_RUN_DRAIN, drawRequest, ref);
  } else {
    ok = fortyFive ? acmdRouteMakeElbow45(acmdRootContext, sheet, &in, &out, &copy, &list, 0, 0, trial, kind,
                                          drawRequest, 0, nullptr, 0, variant, -1, -1)
                   : acmdRouteMakeElbow90(acmdRootContext, sheet, &in, &out, &copy, &list, 0, 0, trial, kind,
                                          drawRequest, 0, nullptr, 0, variant, -1, -1);
  }
  list.DelAll();
  if (!ok) return DBL_MAX;
  return acmdRouteTrialLegLength(in, out, fortyFive, measureInlet);
}
