// The height change at a member's end: turn classes, the thresholds of the bend forms, the corner
// at a round duct or pipe member and the form bookkeeping of the route state.
#include "ACMDROOT_Level.h"
#include "AcmdRootLib.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "AcmdRolb2.h"
#include "AcmdRootRec.h"
#include "AcmdRootSide.h"
#include "AcmdRootSub.h"
#include "AcmdRouteHost.h"
#include "AcmdSteel.h"
#include "Acmdrolb.h"
#include "Acmdrolb_Fit.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "geomkit.h"
#include "ventui.h"
#include "ACC_BokiReattach.h"
#include "ACC_MainDataGuard.h"
#include "AcmdRootStraight.h"
#include "AcmdRootTake.h"
#include "member_msgs.h"
#include "partengine.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "AcmdRouteOmit.h"
#include <vector>

namespace {

constexpr double kBig = DBL_MAX;
constexpr double kPi = 3.14159265358979323846;
const double kSqrt2 = std::sqrt(2.0);

tagACD_RouteSize sizeOf(int16_t a, int16_t b) {
  tagACD_RouteSize s;
  s.size1 = a;
  s.size2 = b;
  return s;
}

double legOf(tagACD_RootContext& ctx, BGB_CSheet* sheet, int16_t a, int16_t b, uint8_t runKind, bool fortyFive,
             int32_t relayout, uint8_t endState, int32_t mode) {
  tagACD_RouteSize s = sizeOf(a, b);
  return acmdRouteSideLength(ctx, sheet, &s, runKind, fortyFive ? 1 : 0, relayout, fortyFive ? 1 : 0, endState,
                             fortyFive ? 1 : 2, mode, 255, fortyFive ? 0 : 1);
}

double len(const tagRVCT3& l) { return lfig3dLengPtPt(&l.s, &l.e); }

bool parallelOrAnti(const tagRVCT3& axis, const tagRPT3& normal) {
  tagRVCT3 n{{0, 0, 0}, normal};
  const double a = lfig3dGetVctVctAng(&axis, &n);
  return lfigCmprAng(a, 0) == 0 || lfigCmprAng(a, 180) == 0;
}

// The setback of a run at a member by transition: a taper over the larger size step (steep by
// the alignment or the side), or the fixed transition length; at least 100.
double transitionSetback(const ZGB_CShoki* shoki, double x, bool steep, double base) {
  double s;
  if (shoki->marume.transByLength == 0) {
    const double a = AGB_sCSys.transAngle * kPi / 180;
    s = (steep ? x / std::tan(a) : x / (2 * std::tan(a / 2))) + base;
  } else {
    s = AGB_sCSys.transLength < base ? base + 50 : AGB_sCSys.transLength;
  }
  return std::max(s, 100.0);
}

}  // namespace

double acmdRouteRiseCornerUnturnedRoom(tagACD_RootContext& ctx, BGB_CSheet* sheet, const tagACD_RouteSize* size,
                                       int32_t relayout, uint8_t endState, int32_t mode) {
  if (!sheet || !size) return kBig;
  const tagACD_RootPointState& st = *ctx.data;
  const double lower = legOf(ctx, sheet, st.curSize[0], st.curSize[1], ACD_RUN_RECT, false, relayout, endState, mode);
  const double upper = legOf(ctx, sheet, size->size1, size->size2, ACD_RUN_RECT, false, relayout, endState, mode);
  return lower >= kBig || upper >= kBig ? kBig : lower + upper;
}

double acmdRouteRiseInclineUnturnedRoom(tagACD_RootContext& ctx, BGB_CSheet* sheet, const tagACD_RouteSize* size,
                                        int32_t relayout, uint8_t endState, int32_t mode) {
  if (!sheet || !size) return kBig;
  const tagACD_RootPointState& st = *ctx.data;
  const double lower = legOf(ctx, sheet, st.curSize[0], st.curSize[1], ACD_RUN_RECT, true, relayout, endState, mode);
  const double upper = legOf(ctx, sheet, size->size1, size->size2, ACD_RUN_RECT, true, relayout, endState, mode);
  return lower >= kBig || upper >= kBig ? kBig : (lower + upper) / kSqrt2;
}

namespace {

// One height change at a member's end: the call's arguments, the settings read at its start and
// what the steps found, shared by the steps that classify the change and keep the form.
struct LevelChange {
  BGB_CSheet* sheet;
  tagRVCT3* seg;
  double* change;
  B_CListForm* form;
  int32_t callMode;
  uint8_t runKind;
  int32_t arg92;
  uint8_t* segClass;
  int32_t* bendRoom;
  tagACD_RootMember* end;
  tagACD_RouteSize* size;
  int32_t relayout;
  B_CListForm* form2;
  uint8_t side;
  tagACD_RootContext& ctx;  // the caller's context: the creators get it, the run record notes the corner
  tagACD_RootData& st;
  const ZGB_CShoki* shoki;
  // 1.-3. The sheet, the turn and the end.
  int32_t planKind = 0;
  double ratio = 0, display = 0, table = 0;
  tagRVCT3 copy;
  double angle = 0;
  uint8_t mk = 0;
  bool bendPair = false;
  // Read once the turn is a right angle.
  double entryChange = 0;
  bool onSide = false;
  uint8_t alignment = 0;
  int16_t S1 = 0, S2 = 0, Wp = 0, Hp = 0;
  bool design = false;
  double memberZ = 0;
  uint8_t cls = 0;
  // A round duct's or pipe's run: its legs, the corner at the member and the thresholds.
  int16_t d = 0;
  double Tm = kBig, L1 = kBig, L2 = kBig, L1m = kBig, L2m = kBig, sock = 0;
  bool corner = false;
  tagRVCT3 axisCopy;
  double t = 0;
  tagACD_RouteSize memberSize, runSize;
  double T1 = 0, T2 = 0, T3 = kBig;

  LevelChange(BGB_CSheet* sh, tagRVCT3* sg, double* ch, B_CListForm* f, int32_t cm, uint8_t rk, int32_t a92,
              uint8_t* sc, int32_t* br, tagACD_RootMember* e, tagACD_RouteSize* sz, int32_t rl, B_CListForm* f2,
              uint8_t sd, tagACD_RootContext& cx, const ZGB_CShoki* sk)
      : sheet(sh), seg(sg), change(ch), form(f), callMode(cm), runKind(rk), arg92(a92), segClass(sc), bendRoom(br),
        end(e), size(sz), relayout(rl), form2(f2), side(sd), ctx(cx), st(*cx.data), shoki(sk) {}

  uint8_t& counter4() { return st.kindVariant[3]; }
  void readSheet();
  void levelCopy();
  bool rightAngle();
  void setSegHeights(double z) {
    seg->s.z = seg->e.z = z;
    end->seg2.s.z = end->seg2.e.z = z;
  }
  uint8_t memberThresholdClass(double tm, bool rect, uint8_t m);
  void rectClass();
  double rectSetback(uint8_t m, double base) const;
  bool roundOrPipeClass();
  void roundOrPipeLegs();
  double roundAtRectSetback() const;
  bool cornerAtMember();
  void refreshBendPair();
  bool buildCorner();
  void roundOrPipeThresholds();
  void roundOrPipeClassFromThresholds();
  void keepForm();
  bool retry(uint8_t now, uint8_t p) const;
  void lockedForm(uint8_t before);
  void recordForm();
};

// 1. Settings, the plan kind, the ratio and the display scale of the sheet.
void LevelChange::readSheet() {
  *bendRoom = 1;
  planKind = sheet->zum->side.GetKindOfPlan();
  ratio = acmdSheetScaleRatio(sheet);
  display = acmdSheetScaleDen(sheet);
  const int row = acmdSheetScaleIndex(sheet, shoki);
  table = row >= 0 && row <= 6 ? shoki->scaleRows[row].flangeWidth : 0;
  if ((callMode == 3 || callMode == 4) && runKind == ACD_RUN_DRAIN) runKind = ACD_RUN_PIPE;
}

// 2. The segment copy; a sloped pipe run is turned level for the turn.
void LevelChange::levelCopy() {
  copy = *seg;
  if (planKind != BGB_PLAN_SECTION && (runKind == ACD_RUN_PIPE || runKind == ACD_RUN_DRAIN) && !st.relayoutHold) {
    const double z = std::trunc(copy.e.z * 100 + 0.5) / 100;
    if (zlmGetKobai2(seg) && (relayout == 1 || lfigCmpr1D(*change, z) != 0)) copy.s.z = copy.e.z;
  }
}

// 3.-5. The turn (a bend pair on a member's side counts as a right angle); a change under 1.0 is
// none. Other turns than a right angle are only named: false then.
bool LevelChange::rightAngle() {
  angle = lfig3dGetVctVctAng(&st.upAxis, &copy);
  mk = end->runKind;
  bendPair = end->endState == ACD_END_SIDE && mk >= 1 && mk <= 3 && (counter4() == 3 || counter4() == 4);
  if (bendPair) angle = 90;
  // 4. Less than 1.0 is no change.
  if (std::fabs(*change) < 1.0) *change = 0;
  // 5. Other turns are only named.
  if (lfigCmprAng(angle, 90) != 0) {
    if (lfigCmprAng(angle, 45) == 0 || lfigCmprAng(angle, 135) == 0) *segClass = 12;
    else if (lfigCmprAng(angle, 0) == 0 || lfigCmprAng(angle, 180) == 0) *segClass = 11;
    else *segClass = 13;
    return false;
  }
  entryChange = *change;
  onSide = end->endState == ACD_END_SIDE;
  alignment = AGB_sCSys.levelRef;
  S1 = end->size.size1;
  S2 = end->size.size2;
  Wp = end->runSize.size1;
  Hp = end->runSize.size2;
  design = AGB_sCSys.GetSekkeiMode() != 0;
  memberZ = end->figAxis.s.z;
  return true;
}

// Class on reaching the member threshold, and the end heights (steps 8 / 16 with step 9).
uint8_t LevelChange::memberThresholdClass(double tm, bool rect, uint8_t m) {
  uint8_t c;
  switch (st.forcedForm) {
    case 1: c = 1; break;
    case 2: c = 4; break;
    case 3: c = rect ? 3 : 10; break;
    default: c = 10; break;
  }
  if (design) c = 10;
  if (st.forcedForm == 0 && mk == ACD_RUN_RECT && onSide && m != 2 && !parallelOrAnti(end->figAxis, st.refNormal)) {
    setSegHeights(seg->s.z + *change);
    const double offset = std::fabs(memberZ - seg->s.z);
    if (acmdRouteCheckHalfSizeOffset(end, side, &offset, 0)) {
      *change = 0;
      c = 0;
    } else {
      *change = *change < 0 ? -tm : tm;
      c = 10;
      setSegHeights(memberZ);
    }
  }
  return c;
}

// 6. The setback of a rectangular run at the member by connection method.
double LevelChange::rectSetback(uint8_t m, double base) const {
  const int16_t W = size->size1, H = size->size2;
  if (m == 0 || m == 1) {
    const int wp = m == 0 ? Wp + 200 : Wp;
    if (m == 1 && Wp == W && Hp == H) return 0;
    const double dw = std::abs(wp - W), dh = std::abs(Hp - H);
    const bool steep = (dh > dw ? alignment : side) != 0;
    return transitionSetback(shoki, std::max(dw, dh), steep, base);
  }
  if (m == 2) {
    tagACD_RouteSize mainSize = sizeOf(S2, S1), branchSize = sizeOf(H, W);
    return acmdRouteDuct92BranchLength(sheet, &mainSize, &branchSize, end->joint1, &ctx) - S2 / 2.0;
  }
  return 0;
}

// 6.-9. A rectangular run: the setback at the member, the leg lengths and thresholds, the class.
void LevelChange::rectClass() {
  const int16_t W = size->size1, H = size->size2;
  const double base = table * display * 2;
  const uint8_t m = shoki->general.rectTakeOff;
  const double s = rectSetback(m, base);
  // 7. Leg lengths and thresholds.
  const double l1 = legOf(ctx, sheet, H, W, ACD_RUN_RECT, false, relayout, end->endState, callMode);
  const double l2 = legOf(ctx, sheet, H, W, ACD_RUN_RECT, true, relayout, end->endState, callMode);
  const double tm = mk == ACD_RUN_RECT ? (S2 / 2.0 + s) * ratio + l1 : kBig;
  double o = 0;
  if (planKind != BGB_PLAN_SECTION && onSide && m == 2) o = (S2 - H) * ratio / 2 * (alignment == 1 ? -1 : 1);
  // The run's current size (the size the run came with, as the point step keeps it) gives
  // the lower of the two right-angle elbows its leg.
  const double t1 = legOf(ctx, sheet, st.curSize[0], st.curSize[1], ACD_RUN_RECT, false, relayout, end->endState,
                          callMode) + l1;
  const double t2 = 2 * l2 / kSqrt2;
  // 8.-9. The class.
  if (mk == ACD_RUN_RECT && onSide && std::fabs(*change - o) >= tm) {
    cls = memberThresholdClass(tm, true, m);
    return;
  }
  if (mk == ACD_RUN_RECT && onSide && Hp != H && m != 2 && planKind != BGB_PLAN_SECTION) {
    const double dz = (Hp - H) * ratio / 2;
    if (alignment == 1) *change -= dz;
    else if (alignment == 2) *change += dz;
    if (std::fabs(*change) < 1.0) *change = 0;
  }
  const double a = std::fabs(*change);
  cls = a == 0 ? 0 : a >= t1 ? 1 : a >= t2 ? 4 : 3;
}

// 11.-16. A round duct's or pipe's run: the joint-switch size for the corner, the legs, the
// corner at the member, the thresholds and the class. False when the member refuses the corner.
bool LevelChange::roundOrPipeClass() {
  // 11. The joint-switch size for the corner.
  const int16_t savedJoint = st.jointSize;
  st.jointSize = (runKind == ACD_RUN_PIPE || runKind == ACD_RUN_DRAIN) ? S1 : -1;
  roundOrPipeLegs();
  // 13. The bend pair of pattern family 4.
  corner = acmdRouteShapeKindsMatch(runKind, mk) && onSide;
  axisCopy = end->figAxis;
  t = 0;
  memberSize = sizeOf(S1, 0);
  runSize = sizeOf(d, 0);
  if (corner && !cornerAtMember()) {
    st.cornerRefused = 1;
    st.jointSize = savedJoint;
    *segClass = 0;
    return false;
  }
  roundOrPipeThresholds();
  roundOrPipeClassFromThresholds();
  st.jointSize = savedJoint;
  return true;
}

// The setback of a round run at a rectangular member by its take-off.
double LevelChange::roundAtRectSetback() const {
  const uint8_t m = shoki->general.roundTakeOff;
  double s = 0;
  if (m == 0) {
    const double base = table * display;
    const double x = std::max(std::abs(Wp - d), std::abs(Hp - d));
    const bool steep = (std::abs(Hp - d) > std::abs(Wp - d) ? alignment : side) != 0;
    if (shoki->marume.transByLength == 0 && x > 0) s = std::max(transitionSetback(shoki, x, steep, base), 100.0);
    else s = std::max(AGB_sCSys.transLength < base ? base + 50 : AGB_sCSys.transLength, 100.0);
  } else if (m == 1 || m == 2) {
    if (Wp != d) {
      tagACD_RouteSize a = sizeOf(Wp, 0), b = sizeOf(d, 0);
      acmdRouteJoinEndsWithSocket(sheet, &a, &b, ACD_RUN_ROUND, end->joint1, &s, &ctx);
    }
    if (m == 2) s += 50;
  }
  return s;
}

// 12. Leg lengths and the member threshold.
void LevelChange::roundOrPipeLegs() {
  d = size->size1;
  if (runKind == ACD_RUN_ROUND) {
    if (mk == ACD_RUN_RECT) Tm = (roundAtRectSetback() + S2 / 2.0 + d) * ratio;
    L1 = legOf(ctx, sheet, d, 0, ACD_RUN_ROUND, false, relayout, end->endState, callMode);
    L2 = legOf(ctx, sheet, d, 0, ACD_RUN_ROUND, true, relayout, end->endState, callMode);
  } else if (runKind == ACD_RUN_PIPE || runKind == ACD_RUN_DRAIN) {
    L1m = legOf(ctx, sheet, S1, 0, runKind, false, relayout, end->endState, callMode);
    L2m = legOf(ctx, sheet, S1, 0, runKind, true, relayout, end->endState, callMode);
    L1 = L1m;
    L2 = L2m;
    if (S1 != d) {
      tagACD_RouteSize a = sizeOf(S1, 0), b = sizeOf(d, 0);
      acmdRouteJoinEndsWithSocket(sheet, &a, &b, runKind, end->joint1, &sock, &ctx);
      L1 = legOf(ctx, sheet, d, 0, runKind, false, relayout, end->endState, callMode);
      L2 = legOf(ctx, sheet, d, 0, runKind, true, relayout, end->endState, callMode);
    }
    if (runKind == ACD_RUN_DRAIN) L1 = kBig;
  } else {
    L1 = 200;
  }
}

// 13.-15. The corner at a member's side of the run's shape: the bend pair refreshed, the corner
// (or the refrigerant fitting) made, the run going on from its branch port, and a committing call
// re-laying the member around it. False when the member cannot take the corner.
bool LevelChange::cornerAtMember() {
  refreshBendPair();
  if (!buildCorner()) return false;
  t = len(copy);
  // The run goes on from the corner's branch port: the segment handed back is the branch line
  // as the creator left it (from the corner on the member's axis to that port).
  if (!bendPair && t > 0.001) {
    *seg = copy;
    end->seg2 = copy;
  }
  if (runSize.size1 != d && mk != ACD_RUN_REFR) {
    tagACD_RouteSize shown = *size;
    acmdRouteSetPanelValue(&shown, runSize, mk);
    size->size1 = runSize.size1;
  }
  // 15. A committing call re-lays the member around the corner.
  if (callMode == ACD_BUILD_COMMIT || callMode == ACD_BUILD_RELAY_COMMIT)
    acmdRouteRelayMemberAroundCorner(ctx, end, axisCopy, size, form, runKind, arg92);
  return true;
}

// 13. The joint kind of pattern family 4 once more after a refresh, and whether it is a bend pair.
void LevelChange::refreshBendPair() {
  uint8_t& c4 = counter4();
  if (st.routeMode == 0 && st.patternAdvancePending == 1 && acmdRouteKindIsRoundOrPipe(mk)) {
    ++c4;
    acmdRouteResolveJointKind(&c4, 4, end, end->continuation, 0);
    if (c4 == 2) {
      B_CListForm trial;
      tagRVCT3 a = axisCopy, b = copy;
      tagACD_RouteSize sa = memberSize, sb = runSize;
      acmdRouteBuildCorner(ctx, sheet, &c4, &a, &b, &sa, &sb, end->usageCode, end->usageRow, &trial, 0,
                           acmdRouteNormalizeShapeKind(callMode), end->joint1, mk, nullptr);
      trial.DelAll();
      acmdRouteResolveJointKind(&c4, 4, end, end->continuation, 0);
    }
  }
  st.patternAdvancePending = 0;
  bendPair = c4 == 3 || c4 == 4;
}

// 14. The corner at the member. A committing call makes the tee for good (the member is cut
// back to it below, so a corner that were only previewed would leave the member cut open);
// the bend pair builds its own corner further on, so there it stays a trial. False when the
// corner could only be made in another size than the member's.
bool LevelChange::buildCorner() {
  uint8_t& c4 = counter4();
  const bool committing = callMode == ACD_BUILD_COMMIT || callMode == ACD_BUILD_RELAY_COMMIT;
  const int32_t cornerMode = committing && !bendPair ? callMode : acmdRouteNormalizeShapeKind(callMode);
  acmdRouteRunOr(&ctx).lastCreated = nullptr;
  if (mk >= 1 && mk <= 3) {
    // The corner is cut into the member: one that the part tables can only make in another
    // size than the member's would stand in it unjoined. It is tried first; such a segment
    // builds nothing.
    uint8_t trialCounter = c4;
    tagRVCT3 ta = axisCopy, tb = copy;
    tagACD_RouteSize tsa = memberSize, tsb = runSize;
    B_CListForm trial;
    acmdRouteBuildCorner(ctx, sheet, &trialCounter, &ta, &tb, &tsa, &tsb, end->usageCode, end->usageRow, &trial, 0,
                         acmdRouteNormalizeShapeKind(callMode), end->joint1, mk, nullptr);
    trial.DelAll();
    if (tb.Length() >= 0.001 && tsa.size1 != S1) return false;
    acmdRouteBuildCorner(ctx, sheet, &c4, &axisCopy, &copy, &memberSize, &runSize, end->usageCode, end->usageRow, form,
                         0, cornerMode, end->joint1, mk, nullptr);
  } else if (mk == ACD_RUN_REFR) {
    tagACD_RouteSize es = end->size, rs = *size;
    acmdRouteMakeFitting92(ctx, sheet, &axisCopy, &copy, &es, &rs, form, 0, cornerMode, mk, arg92, end->joint1,
                           static_cast<int8_t>(end->usageCode), end->usageRow, nullptr);
  }
  return true;
}

// The thresholds of the two forms and of the bend room.
void LevelChange::roundOrPipeThresholds() {
  const bool none = *change == 0;
  if (corner && mk >= 1 && mk <= 3) {
    if (none) {
      T1 = T2 = kBig;
    } else if (bendPair) {
      T1 = relayout == 1 ? acmdRouteTryBendGeometry(ctx, sheet, &memberSize, &runSize, counter4(), end->usageCode,
                                                    end->usageRow, 1, mk) +
                               L1
                         : (L2 + t) / kSqrt2;
      const double w = 0.5 * legOf(ctx, sheet, S1, 0, mk, false, relayout, end->endState, callMode);
      T2 = (w / (std::cos(30 * kPi / 180) + 1) + t) * 0.5;
    } else {
      T1 = t + L1;
      T2 = (L2 + t) / kSqrt2;
    }
  } else if (corner && mk == ACD_RUN_REFR) {
    T1 = 200 * ratio + t;
    T2 = (std::tan(22.5 * kPi / 180) * 200 * ratio + t) / kSqrt2;
  } else if (runKind == ACD_RUN_ROUND) {
    T1 = 2 * L1;
    T2 = kSqrt2 * L2;
    T3 = (L1 + L2) / kSqrt2;
  } else if (runKind == ACD_RUN_PIPE) {
    T1 = L1 + L1m + (acmdGetShokiKindFlag(2) ? sock : 0);
    T2 = (L2 + L2m) / kSqrt2;
    T3 = (L2 + L1m) / kSqrt2;
  } else if (runKind == ACD_RUN_DRAIN) {
    if (none) {
      T1 = T2 = T3 = kBig;
    } else {
      T1 = L1m + L1m + (acmdGetShokiKindFlag(3) && S1 != d ? sock : 0);
      T2 = (L2m + L2m) / kSqrt2;
      T3 = (L2m + L1m) / kSqrt2;
    }
  } else {
    T1 = 400 * ratio;
    T2 = std::tan(22.5 * kPi / 180) * 400 * ratio / kSqrt2;
    T3 = (std::tan(22.5 * kPi / 180) * 200 + 200) * ratio / kSqrt2;
  }
}

// 16. The class; a bend pair that takes the change turns its legs and builds its corner.
void LevelChange::roundOrPipeClassFromThresholds() {
  const double a = std::fabs(*change);
  if (mk == ACD_RUN_RECT && onSide && Tm != 0 && Tm <= a) {
    cls = memberThresholdClass(Tm, false, 0);
  } else if (a == 0) {
    cls = 0;
  } else if (a >= T1) {
    cls = 1;
  } else if (a >= T2) {
    cls = 4;
    if (a < T3) *bendRoom = 0;
  } else {
    cls = relayout == 1 ? 17 : 0;
  }
  uint8_t& c4 = counter4();
  if (bendPair && (cls == 1 || cls == 4)) {
    const double th = cls == 1 ? T1 : T2;
    acmdRouteTurnBendLegs(ctx, sheet, c4, *change < 0 ? -th : th, t, end, static_cast<uint8_t>(callMode));
    if (st.routeMode != 0) st.kindAllowed[3] = 1;
    B_CListForm* list = st.routeMode != 0 && st.connectKind == 1 && form2 ? form2 : form;
    acmdRouteBuildCorner(ctx, sheet, &c4, &axisCopy, &copy, &memberSize, &runSize, end->usageCode, end->usageRow, list,
                         1, callMode, end->joint1, mk, end->groupAttr);
    cls = cls == 1 ? 12 : 13;
  } else if (bendPair && a != 0) {
    acmdRouteTurnBendLegs(ctx, sheet, c4, 0.0, t, end, static_cast<uint8_t>(callMode));
  }
}

// 17.-19. Form bookkeeping: the form kept from the last change when the form is locked, else the
// form this change took recorded; whether the elbows are to be tried again.
void LevelChange::keepForm() {
  const uint8_t before = cls;
  acmdRouteResolveEndKind(runKind, st.forcedForm, &cls, end, static_cast<uint8_t>(relayout));
  st.elbowRetry = 0;
  if (st.formLock == 1) {
    lockedForm(before);
  } else {
    recordForm();
    if (retry(cls, before)) st.elbowRetry = 1;
  }
  *segClass = cls;
}

bool LevelChange::retry(uint8_t now, uint8_t p) const {
  if (bendPair || now == 19) return false;
  if (now == 10 && p != 10) return true;
  if (runKind == ACD_RUN_RECT) return (now == 4 && p == 3) || (now == 1 && (p == 3 || p == 4));
  return (now == 4 && p == 0) || (now == 1 && (p == 4 || p == 0));
}

// The locked form: the class the form kept stands for in this run's kind.
void LevelChange::lockedForm(uint8_t before) {
  const bool memberSide = mk == ACD_RUN_RECT && onSide;
  if (*change == 0) {
    cls = 0;
    if (relayout != 1) st.formLock = 0;
  } else {
    const uint8_t f = st.lockedForm;
    uint8_t c = cls;
    if (runKind == ACD_RUN_RECT) {
      const uint8_t byForm[4] = {3, 4, 1, 10};
      if (f < 3 || (f == 3 && memberSide)) c = byForm[f];
    } else if (bendPair) {
      c = f <= 1 ? 13 : 12;
    } else if (runKind == ACD_RUN_REFR) {
      if (f == 0) c = 4;
      else if (f == 1) c = 1;
    } else if (memberSide) {
      if (f == 0) c = 4;
      else if (f == 1) c = 1;
      else if (f == 2) c = 10;
    } else {
      if (f == 0) {
        c = 4;
        *bendRoom = 1;
      } else if (f == 1) {
        c = 19;
      } else if (f == 2) {
        c = 1;
      }
    }
    cls = c;
  }
  if (retry(cls, before)) st.elbowRetry = 1;
  if (runKind == ACD_RUN_RECT && before == 10 && cls != 10) *change = entryChange;
}

// The form this change took, kept for the next change.
void LevelChange::recordForm() {
  if (runKind == ACD_RUN_RECT) {
    if (cls == 10) st.lockedForm = 3;
    else if (cls == 1) st.lockedForm = 2;
    else if (cls == 4) st.lockedForm = 1;
    else if (cls == 3) st.lockedForm = 0;
  } else if (bendPair) {
    if (cls == 12 || cls == 1) st.lockedForm = 1, cls = 12;
    else if (cls == 13 || cls == 4 || cls == 0) st.lockedForm = 0, cls = cls == 0 ? 0 : 13;
  } else {
    if (cls == 10 || cls == 1) st.lockedForm = 2;
    else if (cls == 4) st.lockedForm = 0;
  }
}

}  // namespace

int acmdRouteEndLevelChange(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* up, double* change,
                            B_CListForm* form, int32_t callMode, uint8_t runKind, int32_t arg92, uint8_t* segClass,
                            int32_t* bendRoom, tagACD_RootMember* end, tagACD_RouteSize* size, int32_t relayout,
                            B_CListForm* form2, uint8_t side) {
  (void)up;
  if (!sheet || !seg || !change || !segClass || !bendRoom || !end || !size) return 0;
  const ZGB_CShoki* shoki = acmdShokiOf(sheet->zum);
  if (!shoki) return 0;
  LevelChange lc(sheet, seg, change, form, callMode, runKind, arg92, segClass, bendRoom, end, size, relayout, form2,
                 side, ctx, shoki);
  lc.readSheet();
  lc.levelCopy();
  if (!lc.rightAngle()) return 0;
  if (lc.runKind == ACD_RUN_RECT) lc.rectClass();
  else if (!lc.roundOrPipeClass()) return 0;
  lc.keepForm();
  return 0;
}

// ---- re-laying a member around a corner --------------------------------------------------------
namespace {

bool liveNode(B_FigNode* n) { return n && bfigIsAlive(n); }

bool unitDir(const tagRVCT3& l, tagRPT3* u) { return zlm3dVctToPosVctUnit(&l, u) == 0; }

}  // namespace

void acmdRouteRelayMemberAroundCorner(tagACD_RootContext& ctx, tagACD_RootMember* end, const tagRVCT3& axisLine,
                                      tagACD_RouteSize* size, B_CListForm* form, uint8_t runKind, int32_t arg92) {
  tagACD_RootRun& run = acmdRouteRunOr(&ctx);
  const tagACD_RouteEngineState& engine = *ctx.data;
  if (!end || !liveNode(end->node) || !size) return;
  B_FigNode* member = end->node;
  BGB_CZum* zum = bfigGetNodeZum(member);
  BGB_CSheet* sheet = end->sheet ? end->sheet : bfigGetNodeSheet(member);
  ZGB_CShoki* shoki = acmdShokiOfMutable(zum);
  ZGB_CShoki* shokiRec = ZGB_sCSys.GetShoki(zum);
  if (!zum || !sheet || !shoki || !shokiRec) return;
  // The corner fitting just made on the axis: it is joined to the pieces laid beside it.
  B_FigNode* corner = liveNode(run.lastCreated) && run.lastCreated != member ? run.lastCreated : nullptr;
  // 1. The corner's span on the axis, and the straights that continue the member on it.
  const tagRPT3 a0 = axisLine.s, a1 = axisLine.e;
  tagRVCT3 line = axisLine;
  std::vector<uint32_t> ids;
  acmdRouteCollectConnected(zum, &line, member, &ids);
  ids.push_back(member->id);
  // 2.-3. The member's omission links (the commit gives them to the new pieces), its annotation
  // groups and what they hold.
  acmdRouteTakeOmitLinks(&run, member);
  ACC_CBokiHost host;
  std::vector<tagZBO_BokiGroup> groups;
  for (const std::vector<B_FigNode*>& g : host.Groups(member)) {
    tagZBO_BokiGroup grp;
    grp.flag = 0;   // the stand-in host keeps no leader groups
    for (B_FigNode* t : g) {
      ZBO_BokiRec r{};
      grp.texts.push_back(t);
      grp.bytes.push_back(zboBokiRecord(t, &r) ? r.kind : 0);
    }
    groups.push_back(std::move(grp));
  }
  ZBO_CBokiLeadReConnect reconnect;
  int leaderLost = 0;
  uint8_t perKind[6] = {1, 1, 1, 1, 1, 1};
  int leaderGroups = 0;
  bool missing = false, leaderMissing = false;
  bool present[7] = {}, presentLead[7] = {};
  for (const tagZBO_BokiGroup& g : groups) {
    if (g.flag >= 1) ++leaderGroups;
    for (size_t i = 0; i < g.texts.size(); ++i) {
      const uint8_t k = g.bytes[i];
      if (k >= 1 && k <= 6) {
        present[k] = true;
        if (g.flag >= 1) presentLead[k] = true;
      }
      if (bobjSend(g.texts[i], ZBO_MSG_IS_MANUAL, nullptr) == 0) {
        missing = true;
        if (g.flag >= 1) {
          leaderMissing = true;
          leaderLost = 1;
          if (k >= 1 && k <= 6) perKind[k - 1] = 0;
        }
      }
    }
  }
  // 4. Which kinds can be made again.
  auto remade = [&](int k) {
    for (int i = 0; i < 6; ++i)
      if (shoki->bokiKinds[i] == k) return true;
    return false;
  };
  bool allKinds = true, leaderKinds = true;
  for (int k = 1; k <= 6; ++k) {
    if (present[k] && !remade(k)) allKinds = false;
    if (presentLead[k] && !remade(k)) leaderKinds = false;
    if (!present[k] && shoki->general.bokiMode == 2) perKind[k - 1] = 0;
  }
  // 5. The cone annotation kept as it is.
  B_FigNode* keptCone = nullptr;
  if (shoki->general.bokiOn) {
    for (B_FigNode* c : host.Cones(member)) {
      tagACC_BokiRecord rec;
      if (host.Record(c, &rec) && host.GroupByte(c) == 0) {
        keptCone = c;
        break;
      }
    }
  }
  // 6. Leader groups of the member.
  const bool leadMap = host.LeadGroupCount(member) > 0;
  const bool fixed = host.KeepsPositions(shokiRec);
  // 7. Annotations that cannot stay are deleted.
  bool deletion = missing && (fixed || !allKinds || leaderGroups >= 2 || shoki->general.bokiMode == 0 || leadMap);
  if (deletion) {
    ACC_CMainDataGuard guard(0, 1);
    int recreate = 0;
    for (size_t gi = 0; gi < groups.size();) {
      tagZBO_BokiGroup& g = groups[gi];
      if (!leaderMissing && g.flag >= 1) {
        groups.erase(groups.begin() + long(gi));
        continue;
      }
      if (leaderKinds && !fixed && leaderGroups < 2 && shoki->general.bokiMode != 0 && g.flag >= 1 && !leadMap) {
        groups.erase(groups.begin() + long(gi));
        recreate = 1;
        continue;
      }
      for (size_t i = 0; i < g.texts.size();) {
        B_FigNode* t = g.texts[i];
        const bool hostWordSet = (t->flags & 0x80000000u) != 0;   // the host word kept in the flag word
        if (t == keptCone || (g.flag == 0 && hostWordSet)) {
          g.texts.erase(g.texts.begin() + long(i));
          g.bytes.erase(g.bytes.begin() + long(i));
          continue;
        }
        bobjSend(t, ZBO_MSG_DELETE, nullptr);
        reconnect.EntryDelBokiNode(t);
        ++i;
      }
      ++gi;
    }
    leaderLost = recreate;
    reconnect.DelConnect(member);
  } else {
    groups.clear();
    if (!missing) leaderLost = 0;
  }
  // 8. The connections of the members that go.
  std::vector<tagACD_MemberConnect> notes;
  for (uint32_t id : ids) {
    B_FigNode* n = bfigNode(zum, id);
    if (liveNode(n)) acmdCollectMemberConnections(n, &notes);
  }
  run.relaidPiece[0] = run.relaidPiece[1] = nullptr;
  // 9. Directions of the two parts beside the corner.
  tagRVCT3 first{line.s, a0}, second{a1, line.e};
  tagRPT3 dA{}, dB{}, dM{};
  const bool hasA = unitDir(first, &dA), hasB = unitDir(second, &dB);
  unitDir(axisLine, &dM);
  const uint8_t savedSwitch = shoki->general.bokiMode;
  if (leaderGroups >= 2 && deletion) shoki->general.bokiMode = 0;
  tagRPT3 normal = engine.refNormal;
  // 10.-11. The new straight runs, each taking over the annotations on its side.
  const tagRPT viewA{end->seg.s.x, end->seg.s.y};
  if (hasA && lchkpos3dPtPt(&dA, &dM)) {
    tagACD_RouteSize s = *size;
    run.relaidPiece[0] = acmdRouteMakeStraightRun(ctx, sheet, member, &first, &normal, &s, form, 0, runKind, arg92, 0,
                                                  0, -1,
                                                  -1, FIG_KIND_MEMBER, 0, end->groupAttr, 0);
  }
  acmdReconnectBokiLeads(shoki, run.relaidPiece[0], &viewA, &groups, !hasB || !lchkpos3dPtPt(&dB, &dM) ? 1 : 0,
                         leaderLost, &reconnect, perKind);
  if (hasB && lchkpos3dPtPt(&dB, &dM)) {
    tagACD_RouteSize s = *size;
    run.relaidPiece[1] = acmdRouteMakeStraightRun(ctx, sheet, member, &second, &normal, &s, form, 0, runKind, arg92,
                                                  0, 0,
                                                  -1, -1, FIG_KIND_MEMBER, 0, end->groupAttr, 0);
  }
  acmdReconnectBokiLeads(shoki, run.relaidPiece[1], &viewA, &groups, 1, leaderLost, &reconnect, perKind);
  acmdRouteHidePiecesAtCommit(&run);
  leaderLost = 0;
  shoki->general.bokiMode = savedSwitch;
  // 12. The old members go; the members joined to them are joined to the new pieces.
  {
    ACC_CMainDataGuard guard(0, 1);
    ZFG_ReplacedReq replaced;   // {2, 0x50001}
    for (uint32_t id : ids) {
      B_FigNode* n = bfigNode(zum, id);
      if (liveNode(n)) bobjSend(n, FIT_MSG_REPLACED, &replaced);
    }
    if (!notes.empty()) {
      const int32_t savedType = ZGB_sCSys.statusWord;
      ZGB_sCSys.statusWord = 3;
      // The corner goes with them: where it sits right at the member's end no piece is laid on
      // that side and the member joined there meets the corner itself.
      B_FigNode* pieces[4] = {nullptr, nullptr, nullptr, nullptr};   // null-terminated for the host
      int np = 0;
      for (B_FigNode* p : run.relaidPiece)
        if (p) pieces[np++] = p;
      if (liveNode(corner)) pieces[np++] = corner;
      for (const tagACD_MemberConnect& c : notes) {
        if (!liveNode(c.member) || c.ctrNo == 0xFFFF) continue;
        zfigSetBziSetugoInfo(c.member, 0, 0, np ? pieces : nullptr, nullptr);
      }
      if (savedType == 0) {
        for (const tagACD_MemberConnect& c : notes) {
          if (!liveNode(c.member) || c.sheetFlag != 1) continue;
          if (acmdSheetHasLinkedView(bfigGetNodeZum(c.member))) {
            acmdRegisterShConnMessage(0, int32_t(c.member->id));
            break;
          }
        }
      }
      ZGB_sCSys.statusWord = savedType;
    }
    if (liveNode(corner)) {
      B_FigNode* pieces[3] = {nullptr, nullptr, nullptr};
      int np = 0;
      for (B_FigNode* p : run.relaidPiece)
        if (liveNode(p)) pieces[np++] = p;
      if (np) zfigSetBziSetugoInfo(corner, 0, 0, pieces, nullptr);
    }
  }
}
