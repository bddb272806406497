// The end-connection handler for 45-degree turns: after the run builder the run leaves the
// segment's end at 45 degrees towards the side of the turn, through a 45-degree elbow (the
// screwed pipe tee for drain-screw pipes), with the branch corner first on a member's side, the
// two-elbow offset for a class-1 segment and a 45-degree offset to the level for class 4.
#include "AcmdRouteEndConn.h"

#include <algorithm>
#include <cmath>

#include "ACC_Geom.h"
#include "AcmdRolb2.h"
#include "AcmdRootStraight.h"
#include "AcmdRootSub.h"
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

// Builds the fittings of a 45-degree turn by passing one frame, f, through a fixed order of steps.
// The preamble fills the frame, the leg L is derived from its line W, a corner on a member's side
// may replace W and the size A, and the segment class then picks the path. Along the fitting path
// S is the incoming line and O the outgoing one; the fitting calls receive both by address, so
// each step starts from what the last one left. Each path sets f.out before the tail runs. Variant
// counters, pending flags and the current straight live in the shared root data and outlast the
// call.
static LDE_CSourceInfo s_srcInfo(".\\ACD\\Acmdrolb_EndConn45");

using namespace acdEndConn;

namespace {

bool pipeKind(uint8_t k) { return k == ACD_RUN_PIPE || k == ACD_RUN_DRAIN; }

// The corner onto the member's side: the branch tee (round ducts and pipes) or the 92 fitting,
// then a lead of 100 from the corner in the branch's direction.
void sideCorner(tagACD_EndTurnFrame& f, tagACD_RouteSize* a1, tagACD_RouteSize* b1, bool slopeRule, bool sizeCheck) {
  tagACD_RootData& st = *f.ctx.data;
  tagACD_RootMember* end = f.end;
  // On this early return f.W and f.A stay as the preamble left them, so the elbow starts straight
  // from the run's own line.
  if (!(acmdRouteShapeKindsMatch(f.runKind, end->runKind) && end->endState == ACD_END_SIDE)) return;
  tagRVCT3 w = f.W;
  // Only a line that is level so far gets the route's slope, so an existing fall is not applied
  // twice. With a plan length of 2000 and a slope of 0.01 the end rises by 20.
  if (slopeRule && st.inclinedPlane2 == 0 && st.usedSlope.slopeValue != 0 && lfigCmpr1D(w.s.z, w.e.z) == 0)
    w.e.z = w.s.z + planLen(w) * st.usedSlope.slopeValue;
  tagRVCT3 axis = end->figAxis;
  BGB_CSheet* msheet = end->sheet ? end->sheet : f.sheet;
  if (acmdRouteKindIsDuctOrPipe(end->runKind)) {
    if (st.routeMode != 0) st.kindAllowed[3] = 1;
    B_CListForm* F = st.routeMode != 0 && st.connectKind == 1 && f.altForm ? f.altForm : f.form;
    acmdRouteBuildCorner(f.ctx, msheet, &st.kindVariant[3], &axis, &w, a1, b1, end->usageCode, end->usageRow, F, 1,
                         f.createMode, end->joint1, end->runKind, end->groupAttr);
  } else {
    tagACD_RouteSize es = end->size;
    acmdRouteMakeFitting92(f.ctx, msheet, &axis, &w, &es, b1, f.form, 1, f.createMode, end->runKind, f.runFlag,
                           end->joint1, static_cast<int8_t>(end->usageCode), end->usageRow, nullptr);
  }
  // The branch size has to be in f.A before the check below, which can then withdraw a mismatch
  // found against the earlier size.
  f.A = *b1;
  if (sizeCheck && f.mismatch && acmdRouteJointCodesCompatible(f.A.size1, f.B.size1, nullptr) &&
      acmdRouteJointPairAllowed(f.A.size1, f.B.size1, end, 1))
    f.mismatch = 0;
  tagRPT3 lead;
  acmdRoutePointBeyondEnd(&w, 100.0, &lead);
  f.W = {w.e, lead};
  f.continues = 1;
}


}  // namespace

// Does nothing if the sheet, segment, end member or run size is null. runSize is also an output:
// the trial for a drain run writes its size back, and the later fittings use that value.
void acmdRouteEndTurn45(tagACD_RootContext& root, BGB_CSheet* sheet, tagRVCT3* segment, tagRPT3* normal,
                        const tagRPT* picked, double level, uint8_t segClass, B_CListForm* form, uint8_t runKind,
                        int runFlag, int turnSide, int32_t createMode, tagACD_RootMember* end,
                        tagACD_RouteSize* runSize, uint8_t relayout, uint8_t side, B_CListForm* altForm, int) {
  if (!sheet || !segment || !end || !runSize) return;
  tagACD_EndTurnFrame f(root, sheet, segment, normal, picked, level, segClass, form, runKind, runFlag, createMode, end,
                        runSize, relayout, side, altForm);
  tagACD_RootData& st = *root.data;
  tagACD_RootContext* ctx = &root;
  // Preamble; a gentle slope of a pipe turns about the vertical.
  {
    double slope = 0;
    tagRVCT3 w = *segment;
    const bool vertical = zlmGetKobai(&w, &slope, 1) == 1;
    const int planKind = sheet->zum ? sheet->zum->side.GetKindOfPlan() : BGB_PLAN_VIEW;
    // A slope of 0.02 counts as gentle and 0.2 does not; level and vertical lines are excluded as
    // well.
    const bool gentle = pipeKind(runKind) && planKind != BGB_PLAN_SECTION && AGB_sCSys.GetSekkeiMode() == 0 &&
                        !vertical && slope != 0 && std::fabs(slope) <= 0.1;
    if (gentle) {
      tagRPT3 up{0, 0, 1};
      f.normal = &up;
      acmdRouteEndFramePreamble(&f, static_cast<uint8_t>(turnSide), 1);
      // f.normal must stop pointing at the local `up` before this block ends, or the later steps
      // would hold a dangling pointer.
      f.normal = normal;
    } else {
      acmdRouteEndFramePreamble(&f, static_cast<uint8_t>(turnSide), 1);
    }
    tagACD_RouteSize a1 = f.A, b1 = f.B;
    // The 45-degree leg.
    const tagRPT3 D = level >= 0 ? f.N : tagRPT3{-f.N.x, -f.N.y, -f.N.z};
    const tagRPT3 M = st.inclinedPlane2 ? end->axisVectors.axisSide : f.N;
    const tagRPT3 K = f.W.e;
    tagRPT3 T0 = f.W.s;
    // A turn about the vertical keeps heights, so a start 20 lower than the corner would give a
    // leg ending 20 lower. Flattening the start first keeps the leg level until the route's slope
    // is applied below.
    if (!st.inclinedPlane2 && gentle) T0.z = f.W.e.z;
    tagRPT3 T45;
    lmtrans3dPush();
    const tagRVCT3 turnAxis{K, K.Add(M)};
    // The point being turned is the start of W, which lies behind the corner, hence 180 degrees
    // less or plus 45. For W from (0,0) to (1000,0), counter-clockwise turns of 135 and 225
    // degrees put the leg's end at (707,-707) and (707,707) from the corner. The leg keeps the
    // length of W.
    lmtrans3dSetTurn(&turnAxis, turnSide == 3 ? 135.0 : 225.0);
    lmtrans3dPt(&T0, &T45);
    lmtrans3dPop();
    tagRVCT3 L{f.W.e, T45};
    if (!st.inclinedPlane2 && segClass != 12 && segClass != 13 && st.usedSlope.slopeValue != 0)
      L.e.z = f.W.e.z + planLen(L) * st.usedSlope.slopeValue;

    if (segClass == 1) {
      acmdRouteConnectHandler(f.ctx, sheet, &f.W, &L, &f.N, &f.A, level, form, &f.continues, &f.joined, createMode,
                              runKind, runFlag, end, runSize, relayout, altForm, side);
      f.out = f.W;
    } else if (segClass == 12 || segClass == 13) {
      f.out = f.W;
    } else {
      // The bend angle is taken before sideCorner, which may replace the f.W and f.A of the frame.
      const double theta = segClass == 17 ? acmdRouteEndFrameBendAngle(&f, &a1, &b1, false) : 0;
      sideCorner(f, &a1, &b1, segClass != 4 && segClass != 17, true);
      // F1: the 45-degree fitting.
      uint8_t* counter = segClass == 4 ? &st.kindVariant[2] : &st.kindVariant[1];
      const uint8_t family = segClass == 4 ? 3 : 2;
      // A pending advance is used up here whatever the run kind, but only a drain run without an
      // alternate request steps its counter. This must precede the equipment room rule below,
      // which overwrites altRequest.
      if (st.routeMode == 0 && st.patternAdvancePending == 1) {
        if (runKind == ACD_RUN_DRAIN && st.altRequest == 0) {
          ++*counter;
          acmdRouteResolveJointKind(counter, family, end, st.routeDir, 0);
        }
        st.patternAdvancePending = 0;
      }
      const uint8_t runCode = acmdRouteLevelRefCodeOfRun(&st, relayout, end->endState);
      if (acmdRouteIsEquipRoomMode(f.shoki) && st.routeMode == 0) st.altRequest = runKind == ACD_RUN_DRAIN
                                                                                      ? (runCode == 3 ? 1 : 0)
                                                                                      : 1;
      tagRVCT3 S = f.W;
      // Only the vector of L is used, because the side corner may have moved the end of W since L
      // was built.
      tagRVCT3 O{f.W.e, f.W.e.Add(L.Vector())};
      tagRPT3 R0 = f.W.s;
      // The run size before the trial, kept so that `kept` can tell whether the trial changed it.
      const int16_t k = runSize->size1;
      uint8_t decision = 0;
      const uint8_t attach = segClass == 4 ? runCode : (end->endState == ACD_END_SIDE ? 3 : runCode);
      bool same = false, kept = false;
      // The trial runs the fitting with a normalized create mode to learn where the incoming line
      // would start; the joint at the member is then settled before the real fitting is made.
      const bool trial = segClass == 17 ? f.joined == 1
                                        : end->pipeSingleLink == 0 && (f.joined == 1 || acmdGetShokiKindFlag(runKind));
      if (trial) {
        tagRVCT3 J = f.W;
        if (runKind == ACD_RUN_DRAIN) {
          tagACD_RouteSize b2 = *runSize;
          acmdRoutePipeTeeWithJoint45(f.ctx, sheet, &S, &O, &f.A, &b2, form, f.continues, 0,
                                      acmdRouteNormalizeShapeKind(createMode), 3, 0, attach, &decision);
          if (decision != 2) decision = 0;
          *runSize = b2;
        } else {
          acmdRouteMakeElbow45(*ctx, sheet, &S, &O, &f.A, form, f.continues, 0, acmdRouteNormalizeShapeKind(createMode),
                               runKind, runFlag, 0, runSize, 0, 0, -1, -1);
        }
        if (f.mismatch && f.A.size1 == runSize->size1) {
          same = true;
          kept = k == runSize->size1;
        }
        // True when the trial pulled the start back behind W. If W runs from x=0 to x=300 and S.s
        // comes back as -100, the direction from S.s to W.s matches that of W and the joint is
        // rebuilt. A start moved forward to x=50 gives the opposite direction and goes to the
        // branches below.
        if (!lchkpos3dPtPt(&S.s, &f.W.s) && sameDir(unitFrom(S.s, f.W.s), unitOf(f.W))) {
          st.curStraight = acmdRouteRebuildJoint(root, sheet->zum, end, &J, &S, createMode);
          // The outgoing line follows the rebuilt corner at its old length, so the two lines still
          // meet.
          tagRPT3 e;
          acmdRouteMoveLine(&S.e, &O, O.Length(), &e);
          O = {S.e, e};
          R0 = S.s;
        } else if (f.joined == 1) {
          st.curStraight = acmdRouteEndFrameTrimForElbow(&f, f.W, S.s);
        } else {
          st.curStraight = end->node;
        }
      }
      // Saved before the real fitting call, which gets S by address; the outline runs from R0 to
      // this point.
      const tagRPT3 sStart = S.s;
      if (runKind == ACD_RUN_DRAIN) {
        tagACD_RouteSize b2 = *runSize;
        O.s = S.e;
        if (st.routeMode != 0) st.kindAllowed[1] = 1;
        B_CListForm* F = st.routeMode != 0 && st.connectKind == 3 && altForm ? altForm : form;
        acmdRoutePipeTeeWithJoint45(f.ctx, sheet, &S, &O, &f.A, &b2, F, f.continues, 1, createMode, 3, 0, attach,
                                    &decision);
      } else {
        acmdRouteMakeElbow45(*ctx, sheet, &S, &O, &f.A, form, f.continues, 1, createMode, runKind, runFlag, 0, runSize,
                             0, 0, -1, -1);
      }
      // Copied before the joint step, which may change O; class 17 measures its next line by this
      // length.
      const tagRVCT3 Z = O;
      acmdRouteEndFrameJoint(&f, &O, same, kept);
      if (createMode == ACD_BUILD_RELAY_COMMIT) {
        notePoint(st, S.s);
        notePoint(st, S.e);
      }
      if (end->pipeSingleLink == 0 && ((acmdRouteEndsMatch(&end->size, runSize, runKind, nullptr) &&
                                     acmdRouteJointPairAllowed(end->size.size1, runSize->size1, end, 1)) ||
                                    acmdGetShokiKindFlag(runKind)))
        acmdRouteMakeOutlineForm(root, sheet, end, &f.A, tagRVCT3{R0, sStart}, runKind, runFlag, createMode);
      if (segClass == 4) {
        // F2: a diagonal that climbs or falls at 45 degrees towards the level.
        const double g = O.Length();
        tagRPT3 e;
        acmdRoutePointBeyondEnd(&O, g, &e);
        S = {O.e, e};
        // u is the leg's unit direction and D the unit normal towards the level, so their sum lies
        // halfway between them: (1,0,0) and (0,0,1) give (1,0,1), a 45-degree climb. A negative
        // level flips D and the diagonal falls.
        const tagRPT3 u = unitOf(S);
        O = {S.e, along(S.e, u.Add(D), g)};
        // Works on the current S and O by reference, so both must be set before each call.
        auto offsetElbow = [&](int move, int levelFlag) {
          if (runKind == ACD_RUN_DRAIN) {
            tagACD_RouteSize b2 = *runSize;
            if (st.routeMode != 0) st.kindAllowed[2] = 1;
            const uint8_t a = acmdRouteLevelRefCodeForSlope(&st, level, levelFlag, st.routeDir, relayout, end->endState);
            if (st.routeMode != 0 && st.connectKind == 4 && altForm)
              acmdRoutePipeTeeWithJoint45(f.ctx, sheet, &S, &O, &f.A, &b2, altForm, move, 1, createMode, 3, 0, a,
                                          nullptr);
            else
              acmdRoutePipeTeeWithJoint45(f.ctx, sheet, &S, &O, runSize, &b2, form, move, 1, createMode, 3, 0, a,
                                          nullptr);
          } else {
            acmdRouteMakeElbow45(*ctx, sheet, &S, &O, runSize, form, move, 1, createMode, runKind, runFlag, 0, nullptr,
                                 0, 0, -1, -1);
          }
        };
        offsetElbow(1, 1);
        if (createMode == ACD_BUILD_RELAY_COMMIT) notePoint(st, S.e);
        // Keeps the leg's direction and the diagonal's near end, since S and O are both reassigned
        // for the second elbow.
        const tagRVCT3 S2 = S;
        const tagRPT3 Q = O.e;
        // F3: back to the leg's direction, √2 · |level| along the diagonal.
        const double d = std::sqrt(2.0) * std::fabs(level) - O.Length();
        acmdRoutePointBeyondEnd(&O, d, &e);
        S = {O.e, e};
        O = {S.e, S.e.Add(S2.Vector())};
        offsetElbow(0, 0);
        if (createMode == ACD_BUILD_RELAY_COMMIT) notePoint(st, S.e);
        // The straight between the elbows is made only on a plain commit, and a gap of 0.001 or
        // less gets no piece.
        if (createMode == ACD_BUILD_COMMIT && lfig3dLengPtPt(&Q, &S.s) > 0.001) {
          tagRVCT3 piece{Q, S.s};
          acmdRouteMakeStraightPiece(root, sheet, &piece, &f.N, runSize, form, 0, runKind, runFlag, 0, -1, -1,
                                     FIG_KIND_MEMBER);
        }
      }
      if (segClass == 17) {
        // E1 - E2: a bend of the angle towards the level and back with two elbows of any angle.
        auto anyElbow = [&] {
          acmdRouteMakeElbowAny(*ctx, sheet, &S, &O, runSize, form, 1, 1, createMode, runKind, runFlag, 0, nullptr, 0,
                                -1, -1);
        };
        tagRPT3 e;
        acmdRoutePointBeyondEnd(&O, Z.Length(), &e);
        S = {O.e, e};
        // The sideways offset that gives the bend its angle: with theta at 30 degrees and S 300
        // long, v is 173.2, so O runs 300 ahead and 173.2 towards D.
        const double v = std::tan(theta) * S.Length();
        O = {S.e, S.e.Add(S.Vector()).Add({D.x * v, D.y * v, D.z * v})};
        anyElbow();
        if (createMode == ACD_BUILD_RELAY_COMMIT) {
          notePoint(st, S.s);
          notePoint(st, S.e);
        }
        const tagRVCT3 S1 = S;
        // At a right angle the line is extended until it measures |level| in all; at other angles
        // it is extended by its own length.
        const double d = theta == M_PI / 2 ? std::fabs(level) - O.Length() : O.Length();
        acmdRoutePointBeyondEnd(&O, d, &e);
        S = {O.e, e};
        O = {S.e, S.e.Add(S1.Vector())};
        anyElbow();
        if (createMode == ACD_BUILD_RELAY_COMMIT) notePoint(st, S.e);
      }
      f.out = O;
    }
  }
  acmdRouteEndFrameTail(&f, true, nullptr);
}
