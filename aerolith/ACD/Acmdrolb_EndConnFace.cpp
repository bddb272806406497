// The take-off of a round run through the top or bottom face of a rectangular duct: a
// rectangular-to-round transition, a round collar or a plain opening by the settings, the
// vertical leg, a 90-degree elbow and the run of the drawn segment.
#include "AcmdRouteEndConn.h"

#include <cmath>

#include "ACC_Geom.h"
#include "ACC_MainDataGuard.h"
#include "ACD_ROT1.h"
#include "AcmdRolb2.h"
#include "AcmdRouteDispatch.h"
#include "AcmdRootStraight.h"
#include "AcmdRootSub.h"
#include "AcmdRouteHost.h"
#include "Acmdrolb.h"
#include "Acmdrolb_Fit.h"
#include "codekit.h"
#include "corekit.h"
#include "figstore.h"
#include "partengine.h"
#include "geomkit.h"
#include "ventui.h"
#include "zbzi.h"
#include "AcmdRootData.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

static LDE_CSourceInfo s_srcInfo(".\\ACD\\Acmdrolb_EndConnFace");

using namespace acdEndConn;

namespace {
bool commits(int32_t mode) { return mode == ACD_BUILD_COMMIT || mode == ACD_BUILD_RELAY_COMMIT; }
bool previews(int32_t mode) { return mode == ACD_BUILD_PREVIEW || mode == ACD_BUILD_RELAY_PREVIEW; }
}  // namespace

void acmdRouteFaceTakeOff(tagACD_RootContext& root, BGB_CSheet* sheet, tagRVCT3* segment, tagRPT3* up,
                          const tagRPT* picked, double height, B_CListForm* form, int32_t createMode,
                          tagACD_RootMember* end, tagACD_RouteSize* runSize, int relayout, uint8_t side, int) {
  if (!sheet || !segment || !up || !end || !runSize) return;
  tagACD_RootData& st = *root.data;
  tagACD_RootContext* ctx = &root;
  const ZGB_CShoki* shoki = acmdShokiOf(sheet->zum);
  const double ratio = acmdSheetScaleRatio(sheet);
  // 2. The transition's length from the duct's and the run's sizes.
  tagACD_RouteSize rect = end->size, round;
  round.size1 = runSize->size1;
  const double L = acmdRouteTransitionLength(sheet, &rect, &round, 0, side);
  // 3. - 5. The face point and the direction of the take-off.
  double h = 0;
  if (end->joint1 != 1 && end->node) {
    Z_CBzi bzi(end->node, 1);
    h = bzi.GetDdctSizeH(0) * ratio;
  }
  const tagRPT3 d = height >= 0 ? *up : tagRPT3{-up->x, -up->y, -up->z};
  const double q = 0.5 * L * ratio;
  tagRPT3 Q1 = along(segment->s, d, 0.5 * h);
  tagRPT3 Q2 = along(Q1, d, q);
  const uint8_t c = shoki ? shoki->general.roundTakeOff : 0;
  const tagRPT3 back = unitFrom(segment->e, segment->s);
  const int16_t v1 = end->runSize.size1;
  tagACD_RouteSize work = *runSize;
  tagRVCT3 lineB;
  double k = 0;
  // The first member made stands on the duct's face and is joined to it there.
  B_FigNode* const before = ctx->run ? ctx->run->lastCreated : nullptr;
  B_FigNode* legPiece = nullptr;
  if (c == 0) {
    // A rectangular-to-round transition from the face.
    tagRVCT3 b0{Q2, along(Q2, d, q)};
    acmdRouteShiftRun(&b0, &back, 0.5 * (v1 - round.size1 + 200) * ratio, &lineB, side);
    tagACD_RouteSize opening;
    opening.size1 = static_cast<int16_t>(v1 + 200);
    opening.size2 = v1;
    // The creator takes the run arriving at the piece's rectangular end (the face) and the one
    // leaving its round end (the far end of the second half).
    tagRVCT3 in{along(Q1, d, -q), Q1}, out{lineB.e, along(lineB.e, d, q)};
    acmdRouteMakeDuctTransition(sheet, &in, &out, &back, &opening, &work, form, 1, createMode, end->joint1, ctx->run,
                                -1, -1);
    lineB.e = out.s;
    k = L * ratio;
  } else {
    // A round collar (take-off 2) or a plain opening, and a socket where the sizes differ.
    tagRVCT3 collar{along(Q1, d, -10.0), Q1};
    double o = 0;
    if (c == 2) {
      collar = {Q1, along(Q1, d, 100 * ratio)};
      acmdRouteMakeSpiralCollar(sheet, &collar, &end->runSize, form, 1, createMode, end->joint1, ctx->run, -1, -1);
      o = 50 * ratio;
    }
    double s = 0;
    if (v1 != round.size1) {
      tagACD_RouteSize opening;
      opening.size1 = v1;
      tagRPT3 b = back;
      acmdRouteJointGeometry(*ctx, sheet, &collar, &b, &opening, &work, 10.0, ACD_RUN_ROUND, 0, 0, side, form, -1, -1,
                             createMode, 0, nullptr, 0);
      acmdRouteJoinEndsWithSocket(sheet, &opening, &work, ACD_RUN_ROUND, end->joint1, &s, ctx);
    }
    k = s + o;
    lineB = collar;
  }
  B_FigNode* opening = ctx->run && ctx->run->lastCreated != before ? ctx->run->lastCreated : nullptr;
  // 8. The working size and the start of the vertical leg.
  end->size = work;
  if (ctx->run) ctx->run->lastSegment = lineB;
  const tagRVCT3 L2 = lineB;
  const tagRPT3 legStart = lineB.e;
  // 9. The vertical leg up to the elbow's corner, and the run beyond it.
  Q1 = legStart;
  double t = std::fabs(height) - k - 0.5 * h;
  if (t <= 0) t = 100.0;
  // The elbow must not reach back past the opening into the duct: the leg is at least the
  // elbow's own leg long.
  const double elbowLeg = acmdRouteElbowLegLength(sheet, &work, ACD_RUN_ROUND, 0, 0, 0, 0, createMode, 0, 0xFF, 1);
  if (elbowLeg < 1e300 && t < elbowLeg) t = elbowLeg;
  Q2 = along(Q1, d, t);
  tagRVCT3 M = *segment;
  moveSeg(&M, Q2.Sub(M.s));
  tagRPT3 P;
  const tagRPT pick{picked ? picked->x : M.e.x, picked ? picked->y : M.e.y};
  acmdProjectPointToPlaneZ(&M.e, up, &pick, &P);
  lineB = {Q2, P};
  tagRVCT3 elbowLine{Q1, Q2};
  auto elbow = [&](int placement, int append, int32_t mode) {
    acmdRouteMakeElbow90(*ctx, sheet, &elbowLine, &lineB, &work, form, static_cast<uint8_t>(placement), append, mode,
                         ACD_RUN_ROUND, 0, 0, nullptr, 0, 0, -1, -1);
  };
  // 10. - 11. The elbow, tried first where asked. It keeps its corner at the leg's top (the
  // creators' placement move would set it down on the leg's start).
  if (st.elbowRetry == 1 && previews(createMode)) {
    elbow(0, 0, acmdRouteNormalizeShapeKind(createMode));
    const double l = lfig3dLengPtPt(&L2.s, &elbowLine.s);
    if (L2.Length() > l || !sameDir(unitFrom(L2.s, elbowLine.s), unitOf(L2))) {
      const tagRPT3 v = L2.e.Sub(elbowLine.s);
      moveSeg(&elbowLine, v);
      moveSeg(&lineB, v);
    }
  }
  if (commits(createMode)) {
    tagRVCT3 e1 = elbowLine, e2 = lineB;
    tagACD_RouteSize w2 = work;
    acmdRouteMakeElbow90(*ctx, sheet, &e1, &e2, &w2, form, 0, 0, acmdRouteNormalizeShapeKind(createMode),
                         ACD_RUN_ROUND, 0,
                         0, nullptr, 0, 0, -1, -1);
  }
  elbow(0, 1, createMode);
  // 12. The leg's straight from the face up to the elbow.
  tagRVCT3 leg{legStart, elbowLine.s};
  if (leg.Length() > 0.001) {
    if (createMode == ACD_BUILD_COMMIT) {
      tagRPT3 orient = back;
      legPiece =
          acmdRouteMakeStraightPiece(*ctx, sheet, &leg, &orient, &work, form, 0, ACD_RUN_ROUND, 0, 0, -1, -1,
                                     FIG_KIND_MEMBER);
    } else if (createMode == ACD_BUILD_RELAY_COMMIT) {
      notePoint(st, leg.s);
    }
  }
  if (createMode == ACD_BUILD_RELAY_COMMIT) notePoint(st, elbowLine.e);
  // The opening's piece on the face (the transition, the collar or the socket; a plain opening's
  // leg straight) joins the duct there.
  if (commits(createMode)) {
    if (!opening) opening = legPiece;
    if (!opening && ctx->run && ctx->run->lastCreated != before) opening = ctx->run->lastCreated;
    if (opening && end->node && bfigIsAlive(opening) == 1 && bfigIsAlive(end->node) == 1) {
      ACC_CMainDataGuard guard(0, 1);
      zfigSetBziFaceSetugo(opening, end->node);
    }
  }
  // 13. The run of the segment and the size and level bookkeeping.
  if (relayout == 0) {
    tagRPT pk = pick;
    acmdRouteSegmentGeometry(*ctx, sheet, &lineB, up, &pk, &work, form, createMode, 1, 0, 0,
                             0, nullptr);
    if (previews(createMode)) {
      tagACD_RouteSize shown = *runSize;
      acmdRouteSetPanelValue(&shown, work, ACD_RUN_ROUND);
      if (work.size1 == st.curSize[0]) {
        st.sizeChanged = 0;
        AGB_sCSys.block.wh[0][0] = work.size1;
        AGB_sCSys.block.wh[0][1] = work.size1;
      } else {
        st.sizeChanged = 1;
      }
      st.rememberedSize[0] = work.size1;
      st.rememberedSize[1] = 0;
      runSize->size1 = work.size1;
      runSize->size2 = 0;
      // The level the run goes on at, shown in the panel's level field.
      if (!(sheet->zum && sheet->zum->side.GetKindOfPlan() == BGB_PLAN_SECTION)) {
        st.trialLevel = acmdRouteAdjustLevel(ctx->panel, lineB.e.z / ratio, 1, 1, &st.trialLevel);
        ACD_ROT1* panel = ctx->panel;
        const double shown = panel ? panel->level : st.trialLevel;
        st.levelChanged = shown == st.trialLevel ? 0 : 1;
        if (st.levelChanged) st.newLevel = shown;
      }
    } else {
      st.createdSize[0] = work.size1;
      st.createdSize[1] = 0;
    }
  }
  // 14. Hand-back.
  if (commits(createMode) || relayout == 1 || relayout == 2) {
    *segment = lineB;
    *up = accSeg3UnitLen(tagRVCT3{{0, 0, 0}, *up}).e;
  }
}
