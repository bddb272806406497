// The two-elbow offset at a segment's end: a first elbow turns the joined segment onto the leg
// direction, the leg runs |level| long, and a second elbow turns the run onto the corner line's
// direction; a branch from a member's side builds the branch corner first.
#include "AcmdRouteEndConn.h"

#include <cmath>

#include "ACC_FigNode.h"
#include "AcmdRolb2.h"
#include "AcmdRootStraight.h"
#include "AcmdRootTee.h"
#include "AcmdRouteHost.h"
#include "Acmdrolb.h"
#include "Acmdrolb_Fit.h"
#include "corekit.h"
#include "figstore.h"
#include "geomkit.h"
#include "ventui.h"
#include "AcmdRootData.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

static LDE_CSourceInfo s_srcInfo(".\\ACD\\Acmdrolb_EndConnOffset");

using namespace acdEndConn;

namespace {
bool pipeKind(uint8_t k) { return k == ACD_RUN_PIPE || k == ACD_RUN_DRAIN; }

// One two-elbow offset: the handler's arguments and the lines and sizes its stages share.
struct Offset {
  BGB_CSheet* sheet;
  tagRVCT3* segment;
  tagRVCT3* cornerLine;
  tagRPT3* normal;
  tagACD_RouteSize* endSize;
  double level;
  B_CListForm* form;
  uint8_t* continues;
  uint8_t* joinedDirectly;
  int32_t createMode;
  uint8_t runKind;
  int runFlag;
  tagACD_RootMember* end;
  tagACD_RouteSize* runSize;
  uint8_t relayout;
  B_CListForm* altForm;
  uint8_t side;
  tagACD_RootData& st;
  tagACD_RootContext* ctx;
  // Stage A: preparation.
  tagACD_RouteSize a2, b2, b2Kept, third;
  double h0 = 0;
  tagRPT3 D;
  uint8_t decision = 0;
  tagRVCT3 W, L;
  B_FigNode* made = nullptr;
  B_CListForm* pipeForm = nullptr;
  // At a member's end: the pivot of a re-layout's move and what the trial at a direct join found.
  bool mismatch = false;
  tagRPT3 pivot;
  bool moved = false;
  bool same = false, kept = false;

  Offset(BGB_CSheet* sh, tagRVCT3* sg, tagRVCT3* cl, tagRPT3* nm, tagACD_RouteSize* es, double lv, B_CListForm* fm,
         uint8_t* ct, uint8_t* jd, int32_t cm, uint8_t rk, int rf, tagACD_RootMember* e, tagACD_RouteSize* rs,
         uint8_t rl, B_CListForm* af, uint8_t sd, tagACD_RootData& data, tagACD_RootContext* cx)
      : sheet(sh), segment(sg), cornerLine(cl), normal(nm), endSize(es), level(lv), form(fm), continues(ct),
        joinedDirectly(jd), createMode(cm), runKind(rk), runFlag(rf), end(e), runSize(rs), relayout(rl), altForm(af),
        side(sd), st(data), ctx(cx) {}

  uint8_t code(int flag) const {
    return acmdRouteLevelRefCodeForSlope(&st, level, flag, st.routeDir, relayout, end->endState);
  }
  B_FigNode* lastCreated() const { return ctx->run ? ctx->run->lastCreated : nullptr; }
  void prepare();
  void atMemberEnd();
  void relayoutMove();
  void directJoinTrial();
  void firstElbow();
  void pieceToMovedElbow(tagRPT3* noted);
  void outlineAtEnd(const tagRPT3& from);
  void branchFromSide();
  void legAndSecondElbow();
  void secondElbowRetry(const tagRVCT3& L0);
};

// Stage A: the sizes at the end and of the run, the leg's direction (the normal, turned for a
// drop) and the first lines.
void Offset::prepare() {
  a2.size1 = endSize->size1;
  a2.sizeA = endSize->sizeA;
  a2.sizeB = endSize->sizeB;
  b2.size1 = runSize->size1;
  b2.sizeA = runSize->sizeA;
  b2.sizeB = runSize->sizeB;
  b2Kept = b2;
  h0 = segment->e.z;
  D = level >= 0 ? *normal : tagRPT3{-normal->x, -normal->y, -normal->z};
  W = *segment;
  L = {W.e, W.e.Add(D)};
  pipeForm = st.routeMode != 0 && st.connectKind == 4 && altForm ? altForm : form;
}

// Stages A - C at a member's end (not its side): the size-mismatch flag, the family-3 refresh,
// the re-layout's move, the trial at a direct join and the first elbow.
void Offset::atMemberEnd() {
  // Size-mismatch flag, family-3 refresh and machine-room code.
  mismatch = end->pipeSingleLink == 0 && acmdGetShokiKindFlag(runKind) && pipeKind(runKind) &&
             (!acmdRouteJointCodesCompatible(endSize->size1, runSize->size1, nullptr) ||
              !acmdRouteJointPairAllowed(endSize->size1, runSize->size1, end, 1));
  if (st.routeMode == 0 && st.patternAdvancePending == 1) {
    if (runKind == ACD_RUN_DRAIN && st.altRequest == 0) {
      ++st.kindVariant[2];
      acmdRouteResolveJointKind(&st.kindVariant[2], 3, end, st.routeDir, 0);
    }
    st.patternAdvancePending = 0;
  }
  relayoutMove();
  directJoinTrial();
  firstElbow();
}

// A5 - A6: the re-layout moves the run by its move vector less the shift it made.
void Offset::relayoutMove() {
  pivot = *joinedDirectly == 1 ? W.e : W.s;
  tagRVCT3 K = *cornerLine;
  const int planKind = sheet->zum ? sheet->zum->side.GetKindOfPlan() : BGB_PLAN_VIEW;
  if (planKind != BGB_PLAN_SECTION && AGB_sCSys.GetSekkeiMode() == 0 && pipeKind(runKind) &&
      zlmGetKobai2(segment) != 0) {
    double g = 0;
    zlmGetKobai(segment, &g, 1);
    K.e.z = K.s.z + planLen(K) * g;
  }
  const tagRPT3 mv = st.moveVec;
  if (relayout == 1 && !sameDir(unitOf(*segment), unitOf(K)) && mv.Length() > 0) {
    const tagRPT3 M = W.s.Add(mv);
    if (*joinedDirectly == 1 || sameDir(unitFrom(pivot, M), unitOf(*segment))) {
      const tagRPT3 v = mv.Sub(st.relayoutPt);
      moveSeg(&W, v);
      moveSeg(&L, v);
      moveSeg(cornerLine, mv);
      h0 += v.z;
      moved = true;
    }
  }
}

// Stage B: a trial at a direct join trims the joint piece.
void Offset::directJoinTrial() {
  if (*joinedDirectly != 1) return;
  const int16_t before = runSize->size1;
  if (runKind == ACD_RUN_DRAIN) {
    third = *runSize;
    acmdRoutePipeTeeWithJoint90(*ctx, sheet, &W, &L, endSize, &third, form, *continues, 0,
                                acmdRouteNormalizeShapeKind(createMode), 3, 0, code(1), &decision);
    if (decision != 2) decision = 0;
    *runSize = third;
  } else {
    acmdRouteMakeElbow90(*ctx, sheet, &W, &L, endSize, form, *continues, 0, acmdRouteNormalizeShapeKind(createMode),
                         runKind,
                         runFlag, 0, runSize, 0, 0, -1, -1);
  }
  if (mismatch && endSize->size1 == runSize->size1) {
    same = true;
    kept = runSize->size1 == before;
  }
  const tagRVCT3 J{W.s, segment->s};
  if (J.Length() > 0 && sameDir(unitOf(J), unitOf(*segment))) {
    tagRVCT3 old = *segment;
    st.curStraight = acmdRouteRebuildJoint(*ctx, sheet->zum, end, &old, &W, createMode);
    L = {W.e, W.e.Add(D)};
    if (relayout == 1 && st.relayoutKind == 3) st.relayoutPt = W.s.Sub(segment->s);
  } else {
    // The member's open end is laid back to the elbow's port where the port lies inside it.
    const tagRVCT3 fromOpenEnd{segment->e, segment->s};
    tagRVCT3 leg{segment->e, W.s};
    st.curStraight = acmdRouteRebuildJoint(*ctx, sheet->zum, end, &fromOpenEnd, &leg, createMode);
  }
}

// Stage C: the first elbow, the size-change joint a mismatch asks for, the straight to a moved
// elbow or the outline at the end, and the corner line carried along.
void Offset::firstElbow() {
  const tagRPT3 startBefore = W.s;
  if (runKind == ACD_RUN_DRAIN) {
    third = *runSize;
    L.s = W.e;
    if (st.routeMode != 0) st.kindAllowed[2] = 1;
    const uint8_t c = code(1);
    if (c == 3)
      acmdRoutePipeTeeWithJoint90(*ctx, sheet, &W, &L, endSize, &third, pipeForm, *continues, 0, createMode, 3, 0, 3,
                                  &decision);
    else
      acmdRoutePipeTeeWithJoint90(*ctx, sheet, &W, &L, endSize, &third, pipeForm, *continues, 1, createMode, 3, 0, c,
                                  &decision);
  } else {
    acmdRouteMakeElbow90(*ctx, sheet, &W, &L, endSize, form, *continues, 1, createMode, runKind, runFlag, 0, runSize, 0,
                         0, -1, -1);
  }
  made = lastCreated();
  if (mismatch && same && !kept) {
    tagACD_RouteSize b3 = b2Kept;
    const int forced = acmdRouteJointPairAllowed(endSize->size1, b3.size1, end, 1) == 0 ? 1 : 0;
    acmdRouteJointGeometry(*ctx, sheet, &L, normal, endSize, &b3, 10.0, runKind, runFlag, 0, side, form, -1, -1,
                           createMode,
                           forced, nullptr, 0);
    *runSize = b3;
  }
  tagRPT3 noted = W.s;
  if (moved) pieceToMovedElbow(&noted);
  else outlineAtEnd(startBefore);
  // The corner line is carried along to the first elbow, keeping its direction.
  moveSeg(cornerLine, W.e.Sub(cornerLine->s));
  if (createMode == ACD_BUILD_RELAY_COMMIT) {
    if (moved) {
      notePoint(st, noted);
    } else {
      notePoint(st, W.s);
      notePoint(st, W.e);
    }
  }
}

// C4: the straight between the pivot and the moved first elbow.
void Offset::pieceToMovedElbow(tagRPT3* noted) {
  tagRVCT3 P{pivot, W.s};
  if (P.Length() > 0 && sameDir(unitOf(P), unitOf(W))) {
    if (createMode == ACD_BUILD_COMMIT) {
      B_FigNode* piece = acmdRouteRebuildPieceHook ? acmdRouteRebuildPieceHook(sheet, &P, &end->axisVectors.axisUp, &end->size, 1,
                                                                               runKind, createMode, relayout)
                                                   : nullptr;
      acmdRouteMakeStraightRun(*ctx, piece ? accNodeSheet(piece) : sheet, piece, &P, &end->axisVectors.axisUp,
                               endSize, form, createMode,
                               runKind, runFlag, 0, 1, -1, -1, FIG_KIND_MEMBER, 1, nullptr, 1);
    }
    *noted = pivot;
  } else if (createMode == ACD_BUILD_COMMIT || createMode == ACD_BUILD_RELAY_COMMIT) {
    B_FigNode* piece = acmdRouteRebuildPieceHook ? acmdRouteRebuildPieceHook(sheet, &P, &end->axisVectors.axisUp, &end->size, 0,
                                                                             runKind, createMode, relayout)
                                                 : nullptr;
    acmdRouteMakeStraightRun(*ctx, piece ? accNodeSheet(piece) : sheet, piece, &P, &end->axisVectors.axisUp, endSize,
                             form, createMode,
                             runKind, runFlag, end->joint1, 1, -1, -1, FIG_KIND_MEMBER, 1, nullptr, 1);
  }
}

// The outline form from the end's line to the first elbow, where the end's and the run's sizes
// join (or the settings flag asks for it) and the end does not alternate.
void Offset::outlineAtEnd(const tagRPT3& from) {
  if (((acmdRouteEndsMatch(&end->size, runSize, runKind, nullptr) &&
        acmdRouteJointPairAllowed(end->size.size1, runSize->size1, end, 1)) ||
       acmdGetShokiKindFlag(runKind)) &&
      end->pipeSingleLink == 0)
    acmdRouteMakeOutlineForm(*ctx, sheet, end, endSize, tagRVCT3{from, W.s}, runKind, runFlag, createMode);
}

// Stage D: branch from the member's side.
void Offset::branchFromSide() {
  if (acmdRouteShapeKindsMatch(runKind, end->runKind)) {
    tagRVCT3 BL{segment->e, segment->e.Add(D)};
    tagRVCT3 axis = end->figAxis;
    if (end->runKind >= 1 && end->runKind <= 3) {
      if (st.routeMode != 0) st.kindAllowed[3] = 1;
      uint8_t c = st.kindVariant[3];
      if (relayout == 1) c = c == 3 ? 0 : c == 4 ? 1 : c;
      B_CListForm* F = st.routeMode != 0 && st.connectKind == 1 && altForm ? altForm : form;
      acmdRouteBuildCorner(*ctx, end->sheet ? end->sheet : sheet, &c, &axis, &BL, &a2, &b2, end->usageCode,
                           end->usageRow, F, 1, createMode, end->joint1, end->runKind, end->groupAttr);
    } else {
      tagACD_RouteSize es = end->size;
      acmdRouteMakeFitting92(*ctx, end->sheet ? end->sheet : sheet, &axis, &BL, &es, &b2, form, 1, createMode,
                             end->runKind,
                             runFlag, end->joint1, static_cast<int8_t>(end->usageCode), end->usageRow, nullptr);
    }
    made = lastCreated();
    if (createMode == ACD_BUILD_RELAY_COMMIT) notePoint(st, BL.e);
    *endSize = b2;
    W = *segment;
    L = BL;
    *cornerLine = BL;
  }
  if (end->runKind == ACD_RUN_RECT && runKind == ACD_RUN_ROUND) {
    W = *segment;
    L = {W.e, W.e.Add(D)};
    const tagRPT3 startBefore = W.s;
    acmdRouteMakeElbow90(*ctx, sheet, &W, &L, endSize, form, *continues, 1, createMode, runKind, runFlag, 0, runSize, 0,
                         0, -1, -1);
    made = lastCreated();
    outlineAtEnd(startBefore);
    if (createMode == ACD_BUILD_RELAY_COMMIT) {
      notePoint(st, W.s);
      notePoint(st, W.e);
    }
  }
}

// Stage E: the leg and the second elbow.
void Offset::legAndSecondElbow() {
  const tagRVCT3 L0 = L;
  *continues = 0;
  if (level != 0 && lfigCmpr1D(L.s.z, h0) != 0) level -= L.s.z - h0;
  const double n = L.Length();
  tagRPT3 Q;
  if (std::fabs(level) - n > 0)
    acmdRoutePointBeyondEnd(&L, std::fabs(level) - n, &Q);
  else
    acmdRoutePointBeyondEnd(&L, 10.0, &Q);
  const tagRPT3 legStart = L.e;
  W = {L.e, Q};
  L = {Q, Q.Add(cornerLine->Vector())};
  if (st.usedSlope.slopeValue != 0) L.e.z += planLen(L) * st.usedSlope.slopeValue;
  if (st.elbowRetry == 1 && (createMode == ACD_BUILD_PREVIEW || createMode == ACD_BUILD_RELAY_PREVIEW))
    secondElbowRetry(L0);
  if (runKind == ACD_RUN_DRAIN) {
    third = *runSize;
    L.s = W.e;
    if (st.routeMode != 0) st.kindAllowed[2] = 1;
    acmdRoutePipeTeeWithJoint90(*ctx, sheet, &W, &L, runSize, &third, pipeForm, 0, 1, createMode, 3, 0, code(0),
                                &decision);
  } else {
    acmdRouteMakeElbow90(*ctx, sheet, &W, &L, runSize, form, 0, 1, createMode, runKind, runFlag, 0, nullptr, 0, 0, -1,
                         -1);
  }
  made = ctx->run ? ctx->run->lastCreated : made;
  if (createMode == ACD_BUILD_RELAY_COMMIT) notePoint(st, Q);
  // The leg between the two elbows' ports.
  tagRVCT3 leg{legStart, W.s};
  if (createMode == ACD_BUILD_COMMIT && leg.Length() > 0.001) {
    acmdRouteMakeStraightPiece(*ctx, sheet, &leg, normal, runSize, form, createMode, runKind, runFlag, createMode, -1,
                               -1,
                               FIG_KIND_MEMBER);
  }
  if (!sameDir(unitOf(*segment), unitOf(*cornerLine)) || relayout == 1) {
    if (ctx->run) ctx->run->lastSegment = W;
  }
  *segment = L;
}

// A preview after an elbow retry: the second elbow tried first, and moved back onto the leg when
// the trial left a gap off its line (`L0`: the leg's line before).
void Offset::secondElbowRetry(const tagRVCT3& L0) {
  if (runKind == ACD_RUN_DRAIN) {
    third = *runSize;
    L.s = W.e;
    acmdRoutePipeTeeWithJoint90(*ctx, sheet, &W, &L, runSize, &third, form, 0, 0, createMode, 3, 0, code(0), &decision);
    if (decision != 2) decision = 0;
  } else {
    acmdRouteMakeElbow90(*ctx, sheet, &W, &L, runSize, form, 0, 0, createMode, runKind, runFlag, 0, nullptr, 0, 0, -1,
                         -1);
  }
  const tagRVCT3 gap{L0.e, W.s};
  if (gap.Length() > 0 && !sameDir(unitOf(gap), unitOf(W))) {
    const tagRPT3 v = L0.e.Sub(W.s);
    moveSeg(&W, v);
    moveSeg(&L, v);
  }
}

}  // namespace

B_FigNode* acmdRouteConnectHandler(tagACD_RootContext& root, BGB_CSheet* sheet, tagRVCT3* segment, tagRVCT3* cornerLine,
                                   tagRPT3* normal, tagACD_RouteSize* endSize, double level, B_CListForm* form,
                                   uint8_t* continues, uint8_t* joinedDirectly, int32_t createMode, uint8_t runKind,
                                   int runFlag, tagACD_RootMember* end, tagACD_RouteSize* runSize, uint8_t relayout,
                                   B_CListForm* altForm, uint8_t side) {
  if (!sheet || !segment || !cornerLine || !normal || !endSize || !end || !runSize) return nullptr;
  tagACD_RootData& st = *root.data;
  tagACD_RootContext* ctx = &root;
  Offset o(sheet, segment, cornerLine, normal, endSize, level, form, continues, joinedDirectly, createMode, runKind,
           runFlag, end, runSize, relayout, altForm, side, st, ctx);
  o.prepare();
  if (end->endState != ACD_END_SIDE) o.atMemberEnd();
  else o.branchFromSide();
  o.legAndSecondElbow();
  return o.made;
}
