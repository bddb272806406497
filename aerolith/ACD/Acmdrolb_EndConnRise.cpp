// Rise or drop at a run's end: the segment is cut at the member's level, its last 100 units
// become the incoming leg, a new leg leaves the cut point on the level, and a corner fitting
// (45 degrees, 90 degrees or any angle) joins the two; the straight up to the incoming leg is
// rebuilt, and a size-change joint follows where the sizes did not fit.
#include "AcmdRouteEndConn.h"

#include <cmath>

#include "AcmdRolb2.h"
#include "AcmdRootStraight.h"
#include "AcmdRootTee.h"
#include "AcmdRouteSection.h"
#include "Acmdrolb.h"
#include "ACC_FigNode.h"
#include "corekit.h"
#include "figstore.h"
#include "geomkit.h"
#include "AcmdRootData.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

static LDE_CSourceInfo s_srcInfo(".\\ACD\\Acmdrolb_EndConnRise");

using namespace acdEndConn;

double acmdRouteSnapRiseDropTurn(double t) {
  if (t > 89 && t < 180) return 90;
  if (t > 180 && t < 271) return 270;
  if (t > -180 && t < -89) return -90;
  if (t > -271 && t < -180) return -270;
  return t;
}

namespace {

bool commits(int32_t mode) { return mode == ACD_BUILD_COMMIT || mode == ACD_BUILD_RELAY_COMMIT; }

double planAngle(const tagRPT3& a, const tagRPT3& b) {
  const tagRPT pa{a.x, a.y}, pb{b.x, b.y};
  double v = lfigGetPtPtAng(&pa, &pb);
  return v > 180 ? v - 360 : v;
}

// p turned by deg degrees about the vertical line through c.
tagRPT3 turnedAbout(const tagRPT3& p, const tagRPT3& c, double deg) {
  const double r = deg * M_PI / 180, dx = p.x - c.x, dy = p.y - c.y;
  return {c.x + dx * std::cos(r) - dy * std::sin(r), c.y + dx * std::sin(r) + dy * std::cos(r), p.z};
}

}  // namespace

void acmdRouteEndRiseDrop(tagACD_RunSubWork* wp) {
  tagACD_RunSubWork& w = *wp;
  tagACD_RootData& st = *w.ctx->data;
  tagACD_RootMember* end = w.end;
  const uint8_t runKind = w.runKind;

  // 1. Pattern bookkeeping.
  if (st.routeMode == 0 && st.patternAdvancePending == 1 && end->endState != ACD_END_SIDE) {
    if (runKind == ACD_RUN_DRAIN) {
      ++st.kindVariant[2];
      acmdRouteResolveJointKind(&st.kindVariant[2], 3, end, st.routeDir, 0);
    }
    st.patternAdvancePending = 0;
  }
  // 2. The run goes on about the vertical.
  tagRPT3 savedAxis = w.axis ? *w.axis : tagRPT3{0, 0, 1};
  const tagACD_RouteSize savedRun = *w.runSize;
  tagRPT3 vertical{0, 0, 1};
  if (w.axis) *w.axis = vertical;
  tagRPT3* axis = w.axis ? w.axis : &vertical;

  // 3. The cut point on the member's level and the incoming leg.
  tagRVCT3& seg = *w.segment;
  tagRPT3 P = seg.e;
  if (std::fabs(seg.e.z - seg.s.z) > 1e-12) {
    const double t = (w.level - seg.s.z) / (seg.e.z - seg.s.z);
    P = {seg.s.x + t * (seg.e.x - seg.s.x), seg.s.y + t * (seg.e.y - seg.s.y), w.level};
  }
  const tagRPT3 back = unitFrom(seg.e, seg.s), fwd = unitOf(seg);
  const tagRPT3 Q = along(P, back, 100.0);
  tagRVCT3 in{Q, P};

  // 4. Sizes that do not fit.
  bool incompatible = false;
  if (acmdGetShokiKindFlag(runKind) && (runKind == ACD_RUN_PIPE || runKind == ACD_RUN_DRAIN))
    incompatible = !acmdRouteJointCodesCompatible(w.endSize->size1, savedRun.size1, nullptr) ||
                   acmdRouteJointPairAllowed(w.endSize->size1, savedRun.size1, end, 1) == 0;
  w.incompatible = incompatible ? 1 : 0;

  // 5. The new leg on the level.
  const double slope = st.usedSlope.slopeValue;
  tagRPT3 M = along(P, fwd, 100.0);
  M.z = P.z;
  if (slope != 0) M.z += std::hypot(M.x - P.x, M.y - P.y) * slope;
  tagRVCT3 nl{P, M};
  bool parallel = false;
  double R = 0;
  if (w.legMode != 4) {
    const tagRPT3 pick{w.pickedPoint ? w.pickedPoint->x : M.x, w.pickedPoint ? w.pickedPoint->y : M.y, P.z};
    const double theta = acmdRouteSnapRiseDropTurn(planAngle(P, pick) - planAngle(P, M));
    nl.e = turnedAbout(M, P, theta);
  }
  R = lfig3dGetVctVctAng(&in, &nl);

  // 6. On a section sheet the legs are measured in the section's frame: a new leg that climbs
  // at least ten units a unit there is made upright in it, and a corner that then stands within
  // atan(1/10) of a right angle takes the 90-degree fitting.
  ZLM_Trans3d toDrawing, toFrame;
  const bool sectionSheet = w.sheet->zum && w.sheet->zum->side.GetKindOfPlan() == BGB_PLAN_SECTION &&
                            (runKind == ACD_RUN_PIPE || runKind == ACD_RUN_DRAIN);
  if (sectionSheet && (w.legMode != 4 || w.segClass == 13) &&
      acmdRouteSectionFrame(w.sheet, P, &toDrawing, &toFrame)) {
    tagRVCT3 inF, nlF;
    toFrame.TransSeg(&in, &inF);
    toFrame.TransSeg(&nl, &nlF);
    const bool upright = lfigCmpr1D(nlF.s.x, nlF.e.x) == 0 && lfigCmpr1D(nlF.s.y, nlF.e.y) == 0;
    if (lfigCmpr1D(nlF.s.z, nlF.e.z) != 0 && !(w.legMode != 4 && upright)) {
      const double ratio = planLen(nlF) / std::fabs(nlF.e.z - nlF.s.z);
      if (zlmGetKobai2(&inF) && ratio <= 0.1) {
        if (w.legMode == 4) {
          if (ratio == 0) parallel = true;
        } else {
          nlF.e.x = nlF.s.x;
          nlF.e.y = nlF.s.y;
          tagRVCT3 straightened;
          toDrawing.TransSeg(&nlF, &straightened);
          const double a = std::atan2(1.0, 10.0) * 57.29577951308232;
          const double v = lfig3dGetVctVctAng(&in, &straightened);
          if ((R > 89 && R < 91) || R >= v) {
            nl = straightened;
            if (v >= 90 - a && v <= 90 + a) parallel = true;
          }
        }
      }
    }
  }

  // The corner fitting: measuring (m 0) or for real (m 1).
  uint8_t decision = 0;
  auto corner = [&](int m, int32_t mode, bool secondCall) {
    B_CListForm* f = w.form;
    tagACD_RootContext* ctx = w.ctx;
    const bool r90 = (R > 89 && R < 91) || parallel, r45 = R > 44 && R < 46;
    int kind = 0;   // 1 90-degree, 2 45-degree, 3 any angle
    if (w.legMode != 4)
      kind = r90 ? 1 : r45 ? 2 : 3;
    else if (w.segClass == 13)
      kind = parallel ? 1 : 3;
    else
      kind = 2;
    if (secondCall && w.segClass == 12 && w.legMode == 4 && runKind == ACD_RUN_DRAIN && st.routeMode != 0)
      st.kindAllowed[2] = 1;
    if (secondCall && st.routeMode != 0 && st.connectKind == 4 && w.altForm) f = w.altForm;
    if (runKind == ACD_RUN_DRAIN && kind != 3) {
      const uint8_t sel = acmdRouteLevelRefCodeForSlope(&st, w.level, 0, st.routeDir, w.relayout, end->endState);
      tagACD_RouteSize copy = *w.runSize;
      if (kind == 1)
        acmdRoutePipeTeeWithJoint90(*ctx, w.sheet, &in, &nl, w.endSize, &copy, f, 0, m, mode, 3, 0, sel, &decision);
      else
        acmdRoutePipeTeeWithJoint45(*ctx, w.sheet, &in, &nl, w.endSize, &copy, f, 0, m, mode, 3, 0, sel, &decision);
      if (!secondCall) {
        *w.runSize = copy;
        if (decision != 2) decision = 0;
      }
      return;
    }
    if (kind == 1)
      acmdRouteMakeElbow90(*ctx, w.sheet, &in, &nl, w.endSize, f, 0, m, mode, runKind, w.runFlag, 0, w.runSize, 0, 0,
                           -1, -1);
    else if (kind == 2)
      acmdRouteMakeElbow45(*ctx, w.sheet, &in, &nl, w.endSize, f, 0, m, mode, runKind, w.runFlag, 0, w.runSize, 0, 0,
                           -1, -1);
    else
      acmdRouteMakeElbowAny(*ctx, w.sheet, &in, &nl, w.endSize, f, 0, m, mode, runKind, w.runFlag, 0, w.runSize, 0, -1,
                            -1);
  };

  // 7. First fitting, measuring only.
  const int16_t remembered = w.runSize->size1;
  corner(0, acmdRouteNormalizeShapeKind(w.createMode), false);
  // 8. Size flags.
  bool changed = false, kept = false;
  if (incompatible) {
    changed = w.runSize->size1 == w.endSize->size1;
    kept = changed && w.runSize->size1 == remembered;
  }
  // 9. The joint at the member and the legs against the segment.
  tagRPT3 q = in.s;
  if (!lchkpos3dPtPt(&q, &seg.e)) {
    if (*w.joinedDirectly == 1 && !sameDir(unitFrom(seg.s, q), fwd)) {
      const tagRPT3 before = in.s;
      st.curStraight = acmdRouteRebuildJoint(*w.ctx, w.sheet->zum, end, &seg, &in, w.createMode);
      moveSeg(&nl, in.s.Sub(before));
    } else {
      st.curStraight = end->node;
    }
    if (*w.joinedDirectly == 0 && !sameDir(unitFrom(seg.e, q), fwd)) {
      const tagRPT3 d = seg.e.Sub(q);
      moveSeg(&in, d);
      moveSeg(&nl, d);
    }
  }
  q = in.s;
  // 10. The straight from the segment's end to the incoming leg.
  tagRVCT3 X{seg.e, q};
  if (commits(w.createMode) && X.Length() > 0.001) {
    const int same = sameDir(unitOf(X), fwd) ? 1 : 0;
    B_FigNode* node = acmdRouteRebuildPieceHook ? acmdRouteRebuildPieceHook(w.sheet, &X, &savedAxis, w.endSize, same,
                                                                            runKind, w.createMode, w.relayout)
                                                : nullptr;
    if (w.createMode == ACD_BUILD_RELAY_COMMIT && !node) {
      notePoint(st, X.s);
    } else {
      acmdRouteMakeStraightRun(*w.ctx, node ? accNodeSheet(node) : w.sheet, node, &X, &savedAxis, w.endSize, w.form, 0,
                               runKind, w.runFlag, 0, 1, -1, -1, FIG_KIND_MEMBER, 1, nullptr, 1);
      if (w.createMode == ACD_BUILD_RELAY_COMMIT) notePoint(st, X.s);
    }
  }
  // 11. Second fitting, for real.
  corner(1, w.createMode, true);
  // 12. The size-change joint at the new leg.
  if (incompatible && changed && !kept) {
    tagACD_RouteSize saved = savedRun;
    const int m2 = acmdRouteJointPairAllowed(w.endSize->size1, saved.size1, end, 1) == 0 ? 1 : 0;
    acmdRouteJointGeometry(*w.ctx, w.sheet, &nl, axis, w.endSize, &saved, 10.0, runKind, w.runFlag, 0, w.side, w.form,
                           -1,
                           -1, w.createMode, m2, nullptr, 0);
    *w.runSize = saved;
  }
  // 13. - 15.
  if (w.legMode == 4) *w.endSize = *w.runSize;
  if (w.createMode == ACD_BUILD_RELAY_COMMIT) {
    if (lfig3dLengPtPt(&q, &seg.e) < 0.001) notePoint(st, q);
    notePoint(st, P);
  }
  if (w.legMode != 4) w.continuation = in;
  seg = nl;
}
