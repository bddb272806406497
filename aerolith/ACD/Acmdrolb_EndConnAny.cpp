// The end-connection handler for turns at any angle: after the run builder the run is aimed at
// the picked point lifted onto the turn plane and turns with one elbow of any angle (a
// 90-degree one where a section sheet asks for a square turn), with the branch corner first on
// a member's side and the two-elbow offset for a class-1 segment.
#include "AcmdRouteEndConn.h"

#include <cmath>

#include "AcmdBEdit01.h"
#include "AcmdRolb2.h"
#include "AcmdRootStraight.h"
#include "AcmdRootSub.h"
#include "AcmdRouteDispatch.h"
#include "AcmdRouteHost.h"
#include "AcmdRouteSection.h"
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

static LDE_CSourceInfo s_srcInfo(".\\ACD\\Acmdrolb_EndConnAny");

using namespace acdEndConn;

namespace {

bool pipeKind(uint8_t k) { return k == ACD_RUN_PIPE || k == ACD_RUN_DRAIN; }

// The size-change joint of this handler: only where the settings flag asks for it and the run's
// size as received differs from the member's.
void sizeJoint(tagACD_EndTurnFrame& f, tagRVCT3* O, int16_t receivedRun) {
  tagACD_RootMember* end = f.end;
  if (end->pipeSingleLink != 0 || !acmdGetShokiKindFlag(f.runKind) || receivedRun == end->size.size1) return;
  const bool pair = acmdRouteJointPairAllowed(f.A.size1, f.runSize->size1, end, 1) != 0;
  const bool needed = pipeKind(f.runKind)
                          ? (!acmdRouteJointCodesCompatible(f.A.size1, f.runSize->size1, nullptr) || !pair)
                          : f.A.size1 != f.runSize->size1;
  if (!needed) return;
  acmdRouteJointGeometry(f.ctx, f.sheet, O, &f.N, &f.A, f.runSize, 10.0, f.runKind, f.runFlag, 0, f.side, f.form, -1,
                         -1,
                         f.createMode, pair ? 0 : 1, nullptr, 0);
}

// One turn at any angle: the handler's arguments, its frame, and the aim and sizes the steps share.
struct TurnAny {
  BGB_CSheet* sheet;
  tagRVCT3* segment;
  tagRPT3* normal;
  const tagRPT* picked;
  double level;
  uint8_t segClass;
  B_CListForm* form;
  uint8_t runKind;
  int runFlag;
  int32_t createMode;
  tagACD_RootMember* end;
  tagACD_RouteSize* runSize;
  uint8_t relayout;
  uint8_t side;
  B_CListForm* altForm;
  tagACD_EndTurnFrame& f;
  tagACD_RootData& st;
  tagACD_RootContext* ctx;
  int16_t receivedRun = 0;
  tagACD_RouteSize a1{}, b1{};
  tagRVCT3 L{};               // the aim
  bool squareTurn = false;
  double theta17 = 0;

  void preamble(int turnSide);
  void aim();
  void sectionSquareTurn();
  void cornerOntoSide();
  void patternBookkeeping();
  void outline(const tagRPT3& from, const tagRPT3& to, bool withFlag);
  void rebuildJoint(tagRVCT3& S, tagRVCT3& O, tagRPT3& R0);
  bool rolledElbow(tagRVCT3& S, tagRVCT3& O, double* theta);
  void offsetElbows(tagRVCT3& S, tagRVCT3& O, tagRPT3& R0, double theta);
  void backToLevel(tagRVCT3& S, tagRVCT3& O, const tagRPT3& Y, double theta);
  void aimedElbow();
  void bendToLevelAndBack(tagRVCT3& S, tagRVCT3& O);
};

// The frame's preamble up to the run builder; a gently sloped pipe run (outside a section and
// design mode) is framed on the level plane.
void TurnAny::preamble(int turnSide) {
  double slope = 0;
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

// The aim: the picked point lifted onto the turn plane, at the route's slope.
void TurnAny::aim() {
  f.mismatch = 0;
  a1 = f.A;
  b1 = f.B;
  const tagRPT pickPlan{f.P.x, f.P.y};
  tagRPT3 Q;
  acmdProjectPointToPlaneZ(&f.W.e, &f.N, &pickPlan, &Q);
  L = {f.W.e, Q};
  if (segClass != 12 && segClass != 13 && st.usedSlope.slopeValue != 0)
    L.e.z = f.W.e.z + planLen(L) * st.usedSlope.slopeValue;
}

// On a section sheet the aim is measured in the section's frame: an aim that climbs at least
// ten units a unit there is made upright in it when that brings it closer to the segment, and
// an aim upright within atan(1/10), or a climbing aim from a segment upright in the frame, asks
// for a square turn.
void TurnAny::sectionSquareTurn() {
  ZLM_Trans3d toDrawing, toFrame;
  const int planKind = sheet->zum ? sheet->zum->side.GetKindOfPlan() : BGB_PLAN_VIEW;
  if (!(segClass != 12 && segClass != 13 && planKind == BGB_PLAN_SECTION && pipeKind(runKind) &&
        acmdRouteSectionFrame(sheet, L.s, &toDrawing, &toFrame)))
    return;
  tagRVCT3 Lf, S0f;
  toFrame.TransSeg(&L, &Lf);
  toFrame.TransSeg(segment, &S0f);
  const bool flat = lfigCmpr1D(Lf.s.z, Lf.e.z) == 0;
  const bool upright = lfigCmpr1D(Lf.s.x, Lf.e.x) == 0 && lfigCmpr1D(Lf.s.y, Lf.e.y) == 0;
  if (flat || upright) return;
  const double r = planLen(Lf) / std::fabs(Lf.e.z - Lf.s.z);
  if (zlmGetKobai2(&S0f) && r <= 0.1) {
    Lf.e.x = Lf.s.x;
    Lf.e.y = Lf.s.y;
    tagRVCT3 Lb;
    toDrawing.TransSeg(&Lf, &Lb);
    const double a0 = std::atan2(1.0, 10.0) * 57.29577951308232;
    const double ang1 = lfig3dGetVctVctAng(segment, &L), ang2 = lfig3dGetVctVctAng(segment, &Lb);
    if (ang1 >= ang2) {
      L = Lb;
      squareTurn = ang2 >= 90.0 - a0 && ang2 <= 90.0 + a0;
    }
  } else {
    const tagRPT s0{S0f.s.x, S0f.s.y}, s1{S0f.e.x, S0f.e.y};
    if (lchkposPtPt(&s0, &s1) && zlmGetKobai2(&Lf)) squareTurn = true;
  }
}

// The corner onto the member's side.
void TurnAny::cornerOntoSide() {
  if (!(acmdRouteShapeKindsMatch(runKind, end->runKind) && end->endState == ACD_END_SIDE)) return;
  tagRVCT3 w = f.W, axis = end->figAxis;
  BGB_CSheet* msheet = end->sheet ? end->sheet : sheet;
  if (acmdRouteKindIsDuctOrPipe(end->runKind)) {
    if (st.routeMode != 0) st.kindAllowed[3] = 1;
    B_CListForm* F = st.routeMode != 0 && st.connectKind == 1 && altForm ? altForm : form;
    acmdRouteBuildCorner(*ctx, msheet, &st.kindVariant[3], &axis, &w, &a1, &b1, end->usageCode, end->usageRow, F, 1,
                         createMode, end->joint1, end->runKind, end->groupAttr);
  } else {
    tagACD_RouteSize es = end->size;
    acmdRouteMakeFitting92(*ctx, msheet, &axis, &w, &es, &b1, form, 1, createMode, end->runKind, runFlag, end->joint1,
                           static_cast<int8_t>(end->usageCode), end->usageRow, nullptr);
  }
  f.A = b1;
  tagRPT3 lead;
  acmdRoutePointBeyondEnd(&w, 100.0, &lead);
  f.W = {w.e, lead};
  f.continues = 1;
}

// Pattern bookkeeping and machine room: family 3 for classes 4 and 19, family 2 otherwise;
// class 17 does neither.
void TurnAny::patternBookkeeping() {
  if (segClass == 17) return;
  const bool offset = segClass == 4 || segClass == 19;
  uint8_t* counter = offset ? &st.kindVariant[2] : &st.kindVariant[1];
  if (st.routeMode == 0 && st.patternAdvancePending == 1) {
    if (runKind == ACD_RUN_DRAIN && st.altRequest == 0) {
      ++*counter;
      acmdRouteResolveJointKind(counter, offset ? 3 : 2, end, st.routeDir, 0);
    }
    st.patternAdvancePending = 0;
  }
  if (acmdRouteIsEquipRoomMode(f.shoki) && st.routeMode == 0) st.altRequest = 1;
}

void TurnAny::outline(const tagRPT3& from, const tagRPT3& to, bool withFlag) {
  if ((acmdRouteEndsMatch(&end->size, runSize, runKind, nullptr) &&
       acmdRouteJointPairAllowed(end->size.size1, runSize->size1, end, 1)) ||
      (withFlag && acmdGetShokiKindFlag(runKind)))
    acmdRouteMakeOutlineForm(*ctx, sheet, end, &f.A, tagRVCT3{from, to}, runKind, runFlag, createMode);
}

// The joint at the member after a trial that pulled the first line back.
void TurnAny::rebuildJoint(tagRVCT3& S, tagRVCT3& O, tagRPT3& R0) {
  tagRVCT3 J = f.W;
  if (!lchkpos3dPtPt(&S.s, &f.W.s) && sameDir(unitFrom(S.s, f.W.s), unitOf(f.W))) {
    st.curStraight = acmdRouteRebuildJoint(*ctx, sheet->zum, end, &J, &S, createMode);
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

// R1 - R4: a 45-degree elbow rolled out of the plan towards the picked point's direction, and the
// roll `theta` that points its outgoing line at the picked point. False when nothing more is to
// be done here: outside the 45-degree window (the right-angle handler took the case) or with no
// roll.
bool TurnAny::rolledElbow(tagRVCT3& S, tagRVCT3& O, double* theta) {
  const double r = 135.0 * M_PI / 180;
  const double dx = f.W.s.x - f.W.e.x, dy = f.W.s.y - f.W.e.y;
  O = {f.W.e, {f.W.e.x + dx * std::cos(r) - dy * std::sin(r), f.W.e.y + dx * std::sin(r) + dy * std::cos(r), f.W.e.z}};
  acmdRouteMakeElbow45(*ctx, sheet, &S, &O, &f.A, form, f.continues, 0, acmdRouteNormalizeShapeKind(createMode),
                       runKind,
                       runFlag, 0, nullptr, 0, 0, -1, -1);
  // R3: outside the 45-degree window the right-angle handler of the route command takes the
  // case; what is made stays.
  const tagRPT ss{S.s.x, S.s.y}, se{S.e.x, S.e.y}, pp{f.P.x, f.P.y};
  const double beta = lfigGetPtPtPtAng(&se, &ss, &pp);
  if (beta <= 136.0 || beta >= 224.0) {
    tagRPT pk = picked ? *picked : tagRPT{f.P.x, f.P.y};
    acmdRouteEndHandlerB(sheet, segment, normal, &pk, level, segClass, form, runKind, runFlag, beta <= 136.0 ? 2 : 0,
                         createMode, end, runSize, relayout, side, altForm, 0);
    return false;
  }
  // R4: the roll that points the elbow's outgoing line at the picked point.
  const tagRPT3 u = unitOf(S);
  const tagRPT3 c0{S.e.x + 1000 * u.x, S.e.y + 1000 * u.y, 0};
  const tagRPT3 c1{c0.x - u.y, c0.y + u.x, 0};
  const double ax = f.P.x - S.e.x, ay = f.P.y - S.e.y, bx = c1.x - c0.x, by = c1.y - c0.y;
  const double den = ax * by - ay * bx;
  if (std::fabs(den) < 1e-12) return false;
  const double tt = ((c0.x - S.e.x) * by - (c0.y - S.e.y) * bx) / den;
  const tagRPT3 X{S.e.x + tt * ax, S.e.y + tt * ay, 0};
  const double l = std::hypot(X.x - S.e.x, X.y - S.e.y), k = std::sqrt(2.0) * 1000;
  *theta = std::acos(std::min(1.0, l / k));
  if (level < 0) *theta = -*theta;
  if (*theta == 0) return false;
  O.e = {X.x, X.y, O.s.z + std::sin(*theta) * k};
  return true;
}

// R5 - R6: second trial, the joint at the member, the rolled elbow for real, the size-change
// joint and the outline; then the second elbow back to the level.
void TurnAny::offsetElbows(tagRVCT3& S, tagRVCT3& O, tagRPT3& R0, double theta) {
  {
    tagRVCT3 s2 = S, o2 = O;
    acmdRouteMakeElbow45(*ctx, sheet, &s2, &o2, &f.A, form, f.continues, 0, acmdRouteNormalizeShapeKind(createMode),
                         runKind,
                         runFlag, 0, nullptr, 0, 0, -1, -1);
    if (f.joined == 1) rebuildJoint(s2, O, R0);
  }
  const tagRPT3 sStart = S.s;
  acmdRouteMakeElbow45(*ctx, sheet, &S, &O, &f.A, form, f.continues, 1, createMode, runKind, runFlag, 0, nullptr, 0, 0,
                       -1, -1);
  if (createMode == ACD_BUILD_RELAY_COMMIT) {
    notePoint(st, S.s);
    notePoint(st, S.e);
  }
  // R6.
  sizeJoint(f, &O, receivedRun);
  if (!(acmdRouteShapeKindsMatch(runKind, end->runKind) && end->endState == ACD_END_SIDE)) O.s = S.e;
  if (end->pipeSingleLink == 0) outline(R0, sStart, true);
  if (createMode == ACD_BUILD_RELAY_COMMIT) notePoint(st, S.e);
  const tagRPT3 Y = O.e;
  backToLevel(S, O, Y, theta);
}

// R7 - R9: the second elbow back to the level (from Y, the rolled elbow's far end), the straight
// between the two elbows, and the frame's tail.
void TurnAny::backToLevel(tagRVCT3& S, tagRVCT3& O, const tagRPT3& Y, double theta) {
  f.continues = 0;
  const double h = level / std::sin(theta);
  tagRPT3 e;
  acmdRoutePointBeyondEnd(&O, h - O.Length(), &e);
  S = {O.e, e};
  O = {S.e, S.e.Add(S.Vector())};
  O.e.z = S.e.z;
  const int planKind = sheet->zum ? sheet->zum->side.GetKindOfPlan() : BGB_PLAN_VIEW;
  if ((runKind == ACD_RUN_PIPE || runKind == ACD_RUN_DRAIN) && planKind != BGB_PLAN_SECTION &&
      AGB_sCSys.GetSekkeiMode() == 0 && st.usedSlope.slopeValue != 0)
    O.e.z = O.s.z + planLen(O) * st.usedSlope.slopeValue;
  if (runKind == ACD_RUN_DRAIN && st.routeMode != 0) st.kindAllowed[2] = 1;
  bool goOn = true;
  acmdRouteMakeElbowAny(*ctx, sheet, &S, &O, runSize, form, 0, 0, acmdRouteNormalizeShapeKind(createMode), runKind,
                        runFlag,
                        0, nullptr, 0, -1, -1);
  const tagRVCT3 toPick{O.e, f.P};
  if (acdSegDot(O, toPick) > 0) {
    acmdRouteMakeElbowAny(*ctx, sheet, &S, &O, runSize, form, 0, 1, createMode, runKind, runFlag, 0, nullptr, 0, -1,
                          -1);
  } else {
    S.s = S.e;
    goOn = false;
  }
  if (createMode == ACD_BUILD_RELAY_COMMIT) notePoint(st, S.e);
  // R9: the straight between the two elbows.
  tagRVCT3 between{Y, S.s};
  f.out = goOn ? O : between;
  tagRPT3 n0 = f.N;
  if ((createMode == ACD_BUILD_COMMIT || !goOn) && between.Length() > 0.001) {
    const tagRPT3 vert{0, 0, 1};
    acmdRouteSideVector(&between, &vert, 0, 0, 0, 0, &n0);
    B_FigNode* piece = acmdRouteMakeStraightPiece(*ctx, sheet, &between, &n0, runSize, form, createMode, runKind,
                                                  runFlag, 0,
                                                  -1, -1, FIG_KIND_MEMBER);
    if (!goOn) st.curStraight = piece;
  }
  acmdRouteEndFrameTail(&f, goOn, goOn ? nullptr : &n0);
}

// G1 - G5: the elbow towards the aim (of any angle, or the 90-degree one where the section asks
// for a square turn); class 17 then bends to the level and back, the others get the size-change
// joint and the outline.
void TurnAny::aimedElbow() {
  tagRVCT3 S = f.W;
  tagRVCT3 O{f.W.e, f.W.e.Add(L.Vector())};
  tagRPT3 R0 = f.W.s;
  const bool square = squareTurn && segClass != 17;
  auto elbow = [&](int append, int32_t mode) {
    if (square)
      acmdRouteMakeElbow90(*ctx, sheet, &S, &O, &f.A, form, f.continues, append, mode, runKind, runFlag, 0, nullptr, 0,
                           0, -1, -1);
    else
      acmdRouteMakeElbowAny(*ctx, sheet, &S, &O, &f.A, form, f.continues, append, mode, runKind, runFlag, 0, nullptr, 0,
                            -1, -1);
  };
  if (f.joined == 1) {
    elbow(0, acmdRouteNormalizeShapeKind(createMode));
    rebuildJoint(S, O, R0);
  }
  const tagRPT3 sStart = S.s;
  elbow(1, createMode);
  if (createMode == ACD_BUILD_RELAY_COMMIT) {
    notePoint(st, S.s);
    notePoint(st, S.e);
  }
  if (segClass == 17) {
    // G4: outline, then the bend to the level and back.
    outline(R0, sStart, false);
    bendToLevelAndBack(S, O);
  } else {
    // G5: size-change joint and outline (the tail deletes a cap left at the end).
    sizeJoint(f, &O, receivedRun);
    f.continues = 0;
    if (end->pipeSingleLink == 0) outline(R0, sStart, true);
  }
  f.out = O;
}

// E1 - E2: the bend of class 17 to the level and back with two elbows of any angle.
void TurnAny::bendToLevelAndBack(tagRVCT3& S, tagRVCT3& O) {
  f.continues = 1;
  const tagRPT3 D = level >= 0 ? f.N : tagRPT3{-f.N.x, -f.N.y, -f.N.z};
  auto anyElbow = [&] {
    acmdRouteMakeElbowAny(*ctx, sheet, &S, &O, &f.A, form, f.continues, 1, createMode, runKind, runFlag, 0, nullptr, 0,
                          -1, -1);
  };
  tagRPT3 e;
  acmdRoutePointBeyondEnd(&O, O.Length(), &e);
  S = {O.e, e};
  const double v = std::tan(theta17) * S.Length();
  O = {S.e, S.e.Add(S.Vector()).Add({D.x * v, D.y * v, D.z * v})};
  anyElbow();
  if (createMode == ACD_BUILD_RELAY_COMMIT) notePoint(st, S.e);
  const tagRVCT3 S1 = S;
  const double d = theta17 == M_PI / 2 ? std::fabs(level) - O.Length() : O.Length();
  acmdRoutePointBeyondEnd(&O, d, &e);
  S = {O.e, e};
  O = {S.e, S.e.Add(S1.Vector())};
  anyElbow();
  if (createMode == ACD_BUILD_RELAY_COMMIT) notePoint(st, S.e);
}

}  // namespace

void acmdRouteEndTurnAny(tagACD_RootContext& root, BGB_CSheet* sheet, tagRVCT3* segment, tagRPT3* normal,
                         const tagRPT* picked, double level, uint8_t segClass, B_CListForm* form, uint8_t runKind,
                         int runFlag, int turnSide, int32_t createMode, tagACD_RootMember* end,
                         tagACD_RouteSize* runSize, uint8_t relayout, uint8_t side, B_CListForm* altForm, int) {
  if (!sheet || !segment || !end || !runSize) return;
  tagACD_EndTurnFrame f(root, sheet, segment, normal, picked, level, segClass, form, runKind, runFlag, createMode, end,
                        runSize, relayout, side, altForm);
  tagACD_RootData& st = *root.data;
  tagACD_RootContext* ctx = &root;
  TurnAny t{sheet, segment, normal, picked, level, segClass, form, runKind, runFlag, createMode,
            end,   runSize, relayout, side, altForm, f,   st,    ctx,     runSize->size1};
  t.preamble(turnSide);
  t.aim();
  t.sectionSquareTurn();

  if (segClass == 1) {
    acmdRouteConnectHandler(f.ctx, sheet, &f.W, &t.L, &f.N, &f.A, level, form, &f.continues, &f.joined, createMode,
                            runKind, runFlag, end, runSize, relayout, altForm, side);
    f.out = f.W;
  } else if (segClass == 12 || segClass == 13) {
    f.out = f.W;
  } else {
    t.theta17 = segClass == 17 ? acmdRouteEndFrameBendAngle(&f, &t.a1, &t.b1, true) : 0;
    t.cornerOntoSide();
    t.patternBookkeeping();
    if (segClass == 4 || segClass == 19) {
      tagRVCT3 S = f.W, O;
      tagRPT3 R0 = f.W.s;
      double theta = 0;
      if (t.rolledElbow(S, O, &theta)) t.offsetElbows(S, O, R0, theta);
      return;
    }
    t.aimedElbow();
  }
  acmdRouteEndFrameTail(&f, true, nullptr);
}
