// The handler of a rectangular run that rises or drops at a corner: the joint at the segment's
// end, a lower 90-degree elbow into the vertical, the riser, and an upper 90-degree elbow into the
// new plan direction (straight on, back, or a right angle either way), with the new leg laid
// towards the pick and the route panel kept in step.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ACC_BziAccess.h"
#include "ACC_Geom.h"
#include "ACC_SourceInfo.h"
#include "ACD_ROT1.h"
#include "AcmdRolb2.h"
#include "AcmdRootStraight.h"
#include "AcmdRootSub.h"
#include "AcmdRouteDispatch.h"
#include "AcmdRouteDispatch_Geom.h"
#include "AcmdRouteHost.h"
#include "AcmdRouteSegEnd.h"
#include "AcmdRootJoin.h"
#include "AcmdRouteEndConn.h"
#include "AcmdSteel.h"
#include "Acmdrolb.h"
#include "figstore.h"
#include "primkit.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "ventui.h"
#include "zbzi.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdRouteDispatch_Rise.cpp");

namespace {

using acdDispatch::unitOf;
bool hasLength(const tagRVCT3& s) { return lfig3dLengPtPt(&s.s, &s.e) >= LFIG_TOL_LEN; }
bool sameDir(const tagRVCT3& a, const tagRVCT3& b) {
  const tagRPT3 u = unitOf(a), v = unitOf(b);
  return lchkpos3dPtPt(&u, &v) != 0;
}
using acdDispatch::turnAbout;
bool isPreview(int32_t mode) { return mode == ACD_BUILD_PREVIEW || mode == ACD_BUILD_RELAY_PREVIEW; }

// The rise/drop text's angle, read left to right: kept within [0, 90], turned half a turn up to
// 270, a whole turn beyond.
double riseTextAngle(double a) {
  if (lfigCmpr1D(a, 0) >= 0 && lfigCmpr1D(a, 90) <= 0) return a;
  if (lfigCmpr1D(a, 90) > 0 && lfigCmpr1D(a, 270) <= 0) return a - 180;
  return a - 360;
}

// The rise/drop text beside the riser: p1 and p2 are the plan ends of the leg into the lower
// elbow (node1), q2 the plan end of the leg out of the upper elbow (node2). The text goes on the
// side of the corner away from the new leg, clear of the lower elbow's width.
void riseDropText(B_FigNode* node1, B_FigNode* node2, const tagRPT& p1, const tagRPT& p2, const tagRPT& q2,
                  const ZGB_CShoki*) {
  if (!node1 || !bfigIsAlive(node1)) return;
  tagRPT a = p1, b = p2;
  if (b.x < a.x || (std::fabs(b.x - a.x) < LFIG_TOL_ANG && a.y > b.y)) std::swap(a, b);
  const double ang = riseTextAngle(lfigGetPtPtAng(&a, &b));
  const double theta = lfigGetPtPtAng(&p1, &p2);
  BGB_CSheet* s1 = bfigGetNodeSheet(node1);
  Z_CBzi bzi(node1, 1);
  double w = bzi.GetDdctSizeW(3);
  accDestroyBzi(&bzi);
  if (s1) w = accScaleByView3(w, s1);
  const double k = s1 && s1->zum ? s1->zum->scale1 : 1.0;
  // The annotation text height: the host's default string attribute (the settings keep no
  // annotation text attributes of their own here).
  const double h = BGB_sCSys.word.GetStringAttr(0).height;
  const tagRPT x{q2.x - (p2.x - p1.x), q2.y - (p2.y - p1.y)};
  double beta = lfigGetPtPtPtAng(&p2, &p1, &x);
  if (beta >= 360) beta -= 360;
  int side = 1;
  if (lfigCmpr0D(beta) != 0) {
    const bool r = theta > 90 && theta <= 270;
    side = beta > 180 ? (r ? 2 : 1) : (r ? 1 : 2);
  }
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  const tagRPT e = len > 0 ? B_CSeg(a, b).UnitVct() : tagRPT{1, 0};
  const double d = side == 1 ? k + 0.5 * w : -((h + 1.0) * k + 0.5 * w);
  const tagRPT q{p2.x + d * e.x, p2.y + d * e.y};
  // Turned by 90 degrees about p2.
  const tagRPT anchor{p2.x - (q.y - p2.y), p2.y + (q.x - p2.x)};
  acmdRouteMakeUpDownText(anchor.x, anchor.y, node1, node2, p1.x, p1.y, ang);
}

}  // namespace

uint8_t acmdRouteRiseTurnCode(double a) {
  const double m = std::fabs(a);
  if (m <= 45 || m >= 315) return 4;
  if (m >= 135 && m <= 225) return 5;
  if ((a > 45 && a < 135) || (a > -315 && a < -225)) return 2;
  return 0;
}

namespace {

// One rise or drop at a corner: the call's arguments and the lines, sizes and elbows the steps
// share.
struct RiseCorner {
  tagACD_RootContext& root;  // the caller's context: its route state, run record and panel
  BGB_CSheet* sheet;
  tagRVCT3* seg;
  tagRPT3* normal;
  double level;
  uint8_t segClass;
  B_CListForm* form;
  int32_t type;
  int32_t mode;
  tagACD_RootMember* end;
  tagACD_RouteSize* runSize;
  int32_t relayout;
  uint8_t side;
  int trial;
  tagACD_RootData& st;
  tagACD_RootRun& run;
  double r = 0;
  tagRVCT3 l;
  tagRPT3 n;
  tagRPT p;
  tagACD_RouteSize startSize;
  tagACD_RouteSize runSizes{};
  uint8_t extended = 0, joined = 0;
  uint8_t align = 0;
  uint8_t relay = 0;
  uint8_t code = 0;
  bool square = false;
  tagACD_RouteSize inUse{};     // the size the lower elbow and the stretch before it are built with
  tagRVCT3 leg1, leg2;          // the legs of the lower elbow
  tagRPT3 u2, lowerCorner;      // the second leg's way and the corner, as the lower elbow was asked
  tagRVCT3 k, rr;
  bool moved = false;
  tagACD_RootContext* ctx = nullptr;
  B_FigNode* node1 = nullptr;
  B_FigNode* node2 = nullptr;
  tagRPT p1{}, p2{}, q2{};
  tagACD_RouteSize z2{};        // the upper elbow's size
  tagRVCT3 legB;                // the new leg

  RiseCorner(tagACD_RootContext& rt, BGB_CSheet* sh, tagRVCT3* sg, tagRPT3* nm, double lv, uint8_t sc, B_CListForm* fm,
             int32_t tp, int32_t md, tagACD_RootMember* e, tagACD_RouteSize* rs, int32_t rl, uint8_t sd, int tr)
      : root(rt), sheet(sh), seg(sg), normal(nm), level(lv), segClass(sc), form(fm), type(tp), mode(md), end(e),
        runSize(rs), relayout(rl), side(sd), trial(tr), st(*rt.data), run(acmdRouteRunOr(&rt)) {}

  void begin(const tagRPT* picked, double turn);
  void relayoutLevel();
  void lowerSize();
  void edgeCorner();
  void lowerLegs();
  void jointTrial();
  void lowerElbow();
  void stretchBeforeCorner();
  void upperElbow();
  void newLeg();
  void panelFollowsPreview(tagACD_RouteSize* copy);
};

// The call's lines and sizes copied, the turn's code.
void RiseCorner::begin(const tagRPT* picked, double turn) {
  r = acmdSheetScaleRatio(sheet);
  l = *seg;
  n = *normal;
  p = *picked;
  startSize = end->size;
  runSizes.size1 = runSize->size1;
  runSizes.size2 = runSize->size2;
  run.cornerElbow = 0;
  align = AGB_sCSys.levelRef;
  relay = static_cast<uint8_t>(relayout & 0xFF);
  code = acmdRouteRiseTurnCode(turn);
  square = code == 0 || code == 2;
}

// The level moved for a duct turned on edge in the re-layout.
void RiseCorner::relayoutLevel() {
  if (relay == 1) {
    const double a = hasLength(st.previewSeg) ? lfig3dGetVctVctAng(&st.previewSeg, &l) : 0;
    if (std::fabs(a) > LFIG_TOL_ANG && std::fabs(a - 180) > LFIG_TOL_ANG && end->endState == ACD_END_SIDE) {
      const double d = (double(runSize->size1) - runSize->size2) * r * 0.5;
      if (align == 1) level += d;
      else if (align == 2) level -= d;
    }
  }
  st.sizeCopy = runSizes;
}

// The size the lower elbow and the stretch before it are built with.
void RiseCorner::lowerSize() {
  inUse = runSizes;
  const tagACD_RouteSize& vert = end->runSize;
  if (end->endState == ACD_END_BEND93 || end->endState == ACD_END_BEND92) {
    inUse = *runSize;
    if (runSize->size2 != vert.size2) level += (double(vert.size2) - runSize->size2) * r * 0.5;
  } else if (end->endState == ACD_END_SIDE) {
    if (runSizes.size1 == vert.size1 && runSizes.size2 == vert.size2) {
      inUse = vert;
    } else {
      inUse = runSizes;
      if (runSizes.size2 != vert.size2) level += (double(vert.size2) - runSizes.size2) * r * 0.5;
    }
  } else if ((runSizes.size1 == end->size.size1 && runSizes.size2 == end->size.size2) || acmdGetShokiKindFlag(0)) {
    inUse = end->size;
    // The corner moves by half the height towards the side the run turns to.
    const bool straight = end->node && bfigIsAlive(end->node) && (bfigHandleID(end->node) & 0xFFFF) != 0x120 &&
                          bobjSend(end->node, ZFG_MSG_IS_STRAIGHT, nullptr) == 1;
    if (straight) edgeCorner();
  }
}

// At a straight member's end: with a side the drawn line is the duct's edge, so the riser stands
// where the axis of the run so far meets the axis of the new leg, each half the width beside its
// stretch of the drawn line (the segment ends half the width beside the drawn corner); the
// segment then starts where the walk along the member reaches it.
void RiseCorner::edgeCorner() {
  if (square && (side == 1 || side == 2)) {
    const bool section = sheet->zum && sheet->zum->side.GetKindOfPlan() == BGB_PLAN_SECTION;
    const double half = (section ? inUse.size2 : inUse.size1) * r * 0.5;
    const tagRPT3 d0 = unitOf(l);
    const tagRVCT3 up{{0, 0, 0}, n};
    const tagRPT3 d1 = unitOf({l.e, turnAbout(l.s, {l.e, l.e.Add(n)}, code == 2 ? 270 : 90)});
    const tagRPT3 a1 = turnAbout(d1, up, side == 2 ? 270 : 90);
    const double along = half * (a1.x * d0.x + a1.y * d0.y + a1.z * d0.z);
    l.e = l.e.Add({d0.x * along, d0.y * along, d0.z * along});
  }
  tagRPT3 outPt{}, target = l.e;
  if (acmdRouteWalkToPoint(&outPt, end->seg, &target, end) == 1) l.s = outPt;
}

// The legs of the lower elbow, lined up for the view and moved by the re-layout's move vector.
void RiseCorner::lowerLegs() {
  leg1 = l;
  leg2 = {l.e, level >= 0 ? l.e.Add(n) : l.e.Sub(n)};
  const tagRPT3 u = accPt3Unit(l.s.Sub(l.e));
  acmdRouteShiftForView(sheet, &leg1, &leg2, &startSize, &runSizes, &u, square ? 0 : side);

  k = {leg1.s, leg1.s};
  rr = {joined == 1 ? end->seg.e : l.s, l.s};
  if (relay == 1 && square && st.moveVec.Length() > 0) {
    const tagRVCT3 probe{rr.s, leg1.s.Add(st.moveVec)};
    if (joined == 1 || sameDir(probe, l)) {
      ltrans3dMoveLine(&leg1, &st.moveVec, 0);
      ltrans3dMoveLine(&leg2, &st.moveVec, 0);
      moved = true;
    }
  }
}

// A joined end: the end's segment taken from its open end, where the corner lies (as the turn
// handlers take it): when the elbow starts behind that end, the joint member gives way to it.
void RiseCorner::jointTrial() {
  if (joined != 1) return;
  const int32_t trialMode = acmdRouteNormalizeShapeKind(mode);
  const tagRVCT3 e{end->seg.e, end->seg.s};
  tagRVCT3 t1 = leg1, t2 = leg2;
  tagACD_RouteSize s = inUse, rs = runSizes;
  acmdRouteMakeElbow90(*ctx, sheet, &t1, &t2, &s, form, extended, 0, trialMode, ACD_RUN_RECT, 0, 0, &rs, 1, 0, -1, -1);
  const tagRVCT3 w{t1.e, e.s};
  if (hasLength(w) && sameDir(w, l)) {
    st.curStraight = acmdRouteRebuildJoint(root, sheet->zum, end, &e, &t1, mode);
    k.s = t1.s;
  } else {
    st.curStraight = end->node;
  }
}

// The lower elbow, and the stretch before the corner.
void RiseCorner::lowerElbow() {
  u2 = unitOf(leg2);
  lowerCorner = leg2.s;
  run.lastCreated = nullptr;
  acmdRouteElbowAtCorner(sheet, 0, &leg1, &leg2, &inUse, form, mode, ACD_RUN_RECT, extended);
  if (mode == ACD_BUILD_COMMIT) {
    node1 = run.lastCreated;
    p1 = {leg1.s.x, leg1.s.y};
    p2 = {leg1.e.x, leg1.e.y};
  }
  stretchBeforeCorner();
  if (acmdGetShokiKindFlag(0)) inUse = runSizes;
}

// The stretch before the corner: a straight up to a moved lower elbow, else the outline form.
void RiseCorner::stretchBeforeCorner() {
  if (moved) {
    rr.e = leg1.s;
    if (hasLength(rr) && sameDir(rr, leg1)) {
      B_FigNode* piece = nullptr;
      if (mode == ACD_BUILD_COMMIT && acmdRouteRebuildPieceHook)
        piece = acmdRouteRebuildPieceHook(sheet, &rr, &end->axisVectors.axisUp, &end->size, 1, 0, 0, relayout);
      acmdRouteMakeStraightRun(root, piece ? bfigGetNodeSheet(piece) : sheet, piece, &rr, &end->axisVectors.axisUp,
                               &startSize, form, mode,
                               0, 0, 0, 1, -1, -1, FIG_KIND_MEMBER, 1, nullptr, 1);
    }
  } else {
    k.e = leg1.s;
    if (acmdRouteEndsMatch(&end->size, &inUse, ACD_RUN_RECT, nullptr) && segClass != 12 && segClass != 13)
      acmdRouteMakeOutlineForm(root, sheet, end, &inUse, k, ACD_RUN_RECT, 0, mode);
  }
}

// The upper elbow into the new plan direction (turned on edge after a right angle), and the riser
// between the two elbows.
void RiseCorner::upperElbow() {
  const tagRPT3 b = accPt3Unit(leg1.s.Sub(leg1.e));
  // The new plan direction.
  tagRPT3 y{};
  if (code == 4) {
    acmdRoutePointBeyondEnd(&l, 5000.0, &y);
  } else if (code == 5) {
    const tagRVCT3 back{l.e, l.s};
    acmdRouteMoveLine(&l.e, &back, 5000.0, &y);
  } else {
    y = turnAbout(l.s, {l.e, l.e.Add(n)}, code == 2 ? 270 : 90);
  }
  const tagRVCT3 h{l.e, y};
  if (square) {
    z2.size1 = inUse.size2;
    z2.size2 = inUse.size1;
    const double d = (double(inUse.size1) - inUse.size2) * r * 0.5;
    if (align == 1) level -= d;
    else if (align == 2) level += d;
  } else {
    z2.size1 = inUse.size1;
    z2.size2 = inUse.size2;
  }
  // The riser's top lies |level| above (or below) the lower elbow's corner, so that the run after
  // the upper elbow lies at the level asked for; the upper elbow turns there into the new plan
  // direction. The riser itself starts at the lower elbow's second port.
  const tagRPT3 port2 = leg2.s;
  const tagRPT3 t = lowerCorner.Add({u2.x * std::fabs(level), u2.y * std::fabs(level), u2.z * std::fabs(level)});
  const tagRPT3 uh = unitOf(h);
  tagRVCT3 legA{port2, t};
  legB = {t, t.Add({uh.x * 1000, uh.y * 1000, uh.z * 1000})};
  run.lastCreated = nullptr;
  acmdRouteElbowAtCorner(sheet, 0, &legA, &legB, &z2, form, mode, ACD_RUN_RECT, extended);
  if (mode == ACD_BUILD_COMMIT) {
    node2 = run.lastCreated;
    q2 = {legB.e.x, legB.e.y};
  }
  // The riser between the two elbows.
  if (lfig3dLengPtPt(&port2, &legA.e) > LFIG_TOL_LEN) {
    tagRVCT3 riser{port2, legA.e};
    tagRPT3 orient = b;
    tagACD_RouteSize rs = inUse;
    acmdRouteMakeStraightPiece(root, sheet, &riser, &orient, &rs, form, mode == ACD_BUILD_COMMIT ? 0 : 1,
                               ACD_RUN_RECT, 0, 0,
                               -1, -1, FIG_KIND_MEMBER);
  }
  // The new leg runs on from the upper elbow's second port.
  legB = {legB.s.Sub(uh), legB.s};
}

// The new leg toward the pick, with the panel's sizes following the upper elbow's; in the
// re-layout the run takes the upper elbow's size.
void RiseCorner::newLeg() {
  if (relay == 0) {
    acmdRouteSegmentGeometry(root, sheet, &legB, &n, &p, &z2, form, mode, ACD_RUN_RECT, 0, 0, 0, nullptr);
    // The panel's sizes follow the upper elbow's, turned on edge after a right angle.
    tagACD_RouteSize copy = *runSize;
    if (!isPreview(mode)) {
      st.createdSize[0] = z2.size1;
      st.createdSize[1] = z2.size2;
      acmdRouteSetCurrentSize(ACD_RUN_RECT, &z2);
    } else {
      panelFollowsPreview(&copy);
    }
  } else if (relay == 1 && !trial) {
    *runSize = z2;
  }
}

// The panel keeps the size handed in; the size left for the run after the rise is that pair
// (turned on edge by the swap flag when the dispatcher hands it back to the host), so that the
// next cursor move hands the same size in again.
void RiseCorner::panelFollowsPreview(tagACD_RouteSize* copy) {
  tagACD_RouteSize saved{};
  saved.size1 = st.curSize[0];
  saved.size2 = st.curSize[1];
  acmdRouteSetPanelValue(copy, z2, 0);
  st.sizeChanged = saved.size1 != z2.size1 || saved.size2 != z2.size2 ? 1 : 0;
  int16_t w = z2.size1, hh = z2.size2;
  st.swapFlag = square ? 1 : 0;
  if (square) std::swap(w, hh);
  runSize->size1 = w;
  runSize->size2 = hh;
  st.rememberedSize[0] = w;
  st.rememberedSize[1] = hh;
  acmdRouteSetCurrentSize(ACD_RUN_RECT, &saved);
  if (!(sheet->zum && sheet->zum->side.GetKindOfPlan() == BGB_PLAN_SECTION)) {
    if (st.sizeChanged) acmdRouteSetCurrentSize(ACD_RUN_RECT, &z2);
    st.trialLevel = acmdRouteAdjustLevel(root.panel, legB.e.z / r, 0, segClass, &st.trialLevel);
    if (st.sizeChanged) acmdRouteSetCurrentSize(ACD_RUN_RECT, &saved);
    ACD_ROT1* panel = root.panel;
    const double shown = panel ? panel->level : st.trialLevel;
    st.levelChanged = shown == st.trialLevel ? 0 : 1;
    if (st.levelChanged) st.newLevel = shown;
  }
}

}  // namespace

void acmdRouteSegRiseCorner(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* normal, tagRPT* picked,
                            double turn, double level, uint8_t segClass, B_CListForm* form, int32_t type, int32_t mode,
                            tagACD_RootMember* end, tagACD_RouteSize* runSize, int32_t relayout, uint8_t side,
                            int trial) {
  if (!sheet || !seg || !normal || !picked || !end || !runSize) return;
  RiseCorner rc(ctx, sheet, seg, normal, level, segClass, form, type, mode, end, runSize, relayout, side, trial);
  tagACD_RootData& st = rc.st;
  rc.begin(picked, turn);
  rc.relayoutLevel();
  rc.lowerSize();
  acmdRouteBuildSegmentEnd(ctx, sheet, &rc.l, &rc.n, &rc.startSize, form, static_cast<uint8_t>(type), rc.level,
                           segClass,
                           mode, &rc.extended, &rc.joined, end, &rc.inUse, relayout, side, 0);
  rc.lowerLegs();
  rc.ctx = &ctx;
  rc.jointTrial();
  rc.lowerElbow();
  rc.upperElbow();
  rc.newLeg();
  if (isPreview(mode) && !trial) st.previewSeg = rc.legB;
  if (mode == ACD_BUILD_COMMIT || mode == ACD_BUILD_RELAY_COMMIT || rc.relay == 1 || rc.relay == 2) {
    *seg = rc.legB;
    *normal = accSeg3UnitLen({{0, 0, 0}, rc.n}).e;
  }
  const ZGB_CShoki* shoki = acmdShokiOf(sheet->zum);
  if (rc.relay == 0 && mode == ACD_BUILD_COMMIT && shoki && shoki->general.riseDropSymbol)
    riseDropText(rc.node1, rc.node2, rc.p1, rc.p2, rc.q2, shoki);
}

double acmdRouteAdjustLevel(ACD_ROT1* panel, double level, int panelFlag, uint8_t, const double* compare) {
  // A rectangular duct's level is shown at the side the alignment names.
  if (panelFlag == 0 && acmdCurSysClass() == ACD_SYS_RECT) {
    tagACD_RouteSize cur{};
    acmdRouteGetCurrentSize(ACD_RUN_RECT, &cur);
    if (AGB_sCSys.levelRef == 1) level += cur.size2 * 0.5;
    else if (AGB_sCSys.levelRef == 2) level -= cur.size2 * 0.5;
  }
  if (panel && (!compare || std::fabs(level - *compare) > 0.1)) {
    panel->level = level;
    if (panel->GetSafeHwnd()) panel->SetFieldValue(IDC_ROT1_FL, level, 0, nullptr);
  }
  return level;
}
