// The end-connection handler for turns at any angle: after the run builder the run is aimed at
// the picked point lifted onto the turn plane and turns with one elbow of any angle (a
// 90-degree one where a section sheet asks for a square turn), with the branch corner first on
// a member's side and the two-elbow offset for a class-1 segment.
#include "AcmdRouteEndConn.h"

#include <cmath>

#include "AcmdRolb2.h"
#include "AcmdRootSub.h"
#include "AcmdRouteHost.h"
#include "Acmdrolb.h"
#include "Acmdrolb_Fit.h"
#include "corekit.h"
#include "figstore.h"
#include "geomkit.h"
#include "ventui.h"

static LDE_CSourceInfo s_srcInfo(".\\ACD\\Acmdrolb_EndConnAny");

using namespace acdEndConn;

namespace {

bool pipeKind(uint8_t k) { return k == ACD_RUN_PIPE || k == ACD_RUN_DRAIN; }

// The size-change joint of this handler: only where the settings flag asks for it and the run's
// size as received differs from the member's.
void sizeJoint(tagACD_EndTurnFrame& f, tagRVCT3* O, int16_t receivedRun) {
  tagACD_RootMember* end = f.end;
  if (end->alternation != 0 || !acmdGetShokiKindFlag(f.runKind) || receivedRun == end->size.size1) return;
  const bool pair = acmdRouteJointPairAllowed(f.A.size1, f.runSize->size1, end, 1) != 0;
  const bool needed = pipeKind(f.runKind)
                          ? (!acmdRouteJointCodesCompatible(f.A.size1, f.runSize->size1, nullptr) || !pair)
                          : f.A.size1 != f.runSize->size1;
  if (!needed) return;
  acmdRouteJointGeometry(f.sheet, O, &f.N, &f.A, f.runSize, 10.0, f.runKind, f.runFlag, 0, f.side, f.form, -1, -1,
                         f.createMode, pair ? 0 : 1, nullptr, 0);
}

}  // namespace

void acmdRouteEndTurnAny(BGB_CSheet* sheet, tagRVCT3* segment, tagRPT3* normal, const tagRPT* picked, double level,
                         uint8_t segClass, B_CListForm* form, uint8_t runKind, int runFlag, int turnSide,
                         int32_t createMode, tagACD_RootMember* end, tagACD_RouteSize* runSize, uint8_t relayout,
                         uint8_t side, B_CListForm* altForm, int) {
  if (!sheet || !segment || !end || !runSize) return;
  tagACD_EndTurnFrame f;
  f.sheet = sheet;
  f.segment = segment;
  f.normal = normal;
  f.picked = picked;
  f.level = level;
  f.segClass = segClass;
  f.form = form;
  f.runKind = runKind;
  f.runFlag = runFlag;
  f.createMode = createMode;
  f.end = end;
  f.runSize = runSize;
  f.relayout = relayout;
  f.side = side;
  f.altForm = altForm;
  tagACD_RootData& st = state();
  tagACD_RootContext* ctx = &acmdRootContext;
  const int16_t receivedRun = runSize->size1;
  double slope = 0;
  {
    tagRVCT3 w = *segment;
    const bool vertical = zlmGetKobai(&w, &slope, 1) == 1;
    const int planKind = sheet->zum ? sheet->zum->side.GetKindOfPlan() : BGB_PLAN_VIEW;
    const bool gentle = pipeKind(runKind) && planKind != BGB_PLAN_SECTION && AGB_sCSys.GetSekkeiMode() == 0 &&
                        !vertical && slope != 0 && std::fabs(slope) <= 0.1;
    tagRPT3 up{0, 0, 1};
    if (gentle) f.normal = &up;
    acmdRouteEndFramePreamble(&f, static_cast<uint8_t>(turnSide), 1);
    f.normal = normal;
  }
  f.mismatch = 0;
  tagACD_RouteSize a1 = f.A, b1 = f.B;
  // The aim: the picked point lifted onto the turn plane.
  const tagRPT pickPlan{f.P.x, f.P.y};
  tagRPT3 Q;
  acmdProjectPointToPlaneZ(&f.W.e, &f.N, &pickPlan, &Q);
  tagRVCT3 L{f.W.e, Q};
  if (segClass != 12 && segClass != 13 && st.usedSlope.value != 0)
    L.e.z = f.W.e.z + planLen(L) * st.usedSlope.value;

  if (segClass == 1) {
    acmdRouteConnectHandler(sheet, &f.W, &L, &f.N, &f.A, level, form, &f.continues, &f.joined, createMode, runKind,
                            runFlag, end, runSize, relayout, altForm, side);
    f.out = f.W;
  } else if (segClass == 12 || segClass == 13) {
    f.out = f.W;
  } else {
    // The corner onto the member's side.
    if (acmdRouteShapeKindsMatch(runKind, end->runKind) && end->meeting == ACD_END_SIDE) {
      tagRVCT3 w = f.W, axis = end->figAxis;
      BGB_CSheet* msheet = end->sheet ? end->sheet : sheet;
      if (acmdRouteKindIsRoundOrPipe(end->runKind)) {
        if (st.routeMode != 0) st.patternFlags[3] = 1;
        B_CListForm* F = st.routeMode != 0 && st.patternSelector == 1 && altForm ? altForm : form;
        acmdRouteBuildCorner(msheet, &st.patternChoice[3], &axis, &w, &a1, &b1, end->usageCategory, end->usage, F, 1,
                             createMode, end->joint1, end->runKind, end->groupAttr);
      } else {
        tagACD_RouteSize es = end->size;
        acmdRouteMakeFitting92(msheet, &axis, &w, &es, &b1, form, 1, createMode, end->runKind, runFlag, end->joint1,
                               ctx, static_cast<int8_t>(end->usageCategory), end->usage, nullptr);
      }
      f.A = b1;
      tagRPT3 lead;
      acmdRoutePointBeyondEnd(&w, 100.0, &lead);
      f.W = {w.e, lead};
      f.continues = 1;
    }
    // Pattern bookkeeping and machine room (family 2).
    if (st.routeMode == 0 && st.family3Refresh == 1) {
      if (runKind == ACD_RUN_DRAIN && st.altRequest == 0) {
        ++st.patternChoice[1];
        acmdRouteResolveJointKind(&st.patternChoice[1], 2, end, st.routeDir, 0);
      }
      st.family3Refresh = 0;
    }
    if (acmdRouteIsEquipRoomMode(f.shoki) && st.routeMode == 0) st.altRequest = 1;
    // G1 - G3: the elbow towards the aim.
    tagRVCT3 S = f.W;
    tagRVCT3 O{f.W.e, f.W.e.Add(L.Vector())};
    tagRPT3 R0 = f.W.s;
    if (f.joined == 1) {
      tagRVCT3 J = f.W;
      acmdRouteMakeElbowAny(sheet, &S, &O, &f.A, form, f.continues, 0, acmdRouteNormalizeShapeKind(createMode),
                            runKind, runFlag, 0, ctx, nullptr, 0, -1, -1);
      if (!lchkpos3dPtPt(&S.s, &f.W.s) && sameDir(unitFrom(S.s, f.W.s), unitOf(f.W))) {
        st.lastJoint = acmdRouteRebuildJoint(sheet->zum, end, &J, &S, createMode);
        tagRPT3 e;
        acmdRouteMoveLine(&S.e, &O, O.Length(), &e);
        O = {S.e, e};
        R0 = S.s;
      } else {
        st.lastJoint = end->node;
      }
    }
    const tagRPT3 sStart = S.s;
    acmdRouteMakeElbowAny(sheet, &S, &O, &f.A, form, f.continues, 1, createMode, runKind, runFlag, 0, ctx, nullptr, 0,
                          -1, -1);
    if (createMode == ACD_BUILD_RELAY_COMMIT) {
      notePoint(S.s);
      notePoint(S.e);
    }
    // G5: size-change joint and outline (the tail deletes a cap left at the end).
    sizeJoint(f, &O, receivedRun);
    f.continues = 0;
    if (end->alternation == 0 && ((acmdRouteEndsMatch(&end->size, runSize, runKind, nullptr) &&
                                   acmdRouteJointPairAllowed(end->size.size1, runSize->size1, end, 1)) ||
                                  acmdGetShokiKindFlag(runKind)))
      acmdRouteMakeOutlineForm(sheet, end, &f.A, tagRVCT3{R0, sStart}, runKind, runFlag, createMode);
    f.out = O;
  }
  acmdRouteEndFrameTail(&f, true, nullptr);
}
