// The rise/drop bend pair at a segment's end: the next bend of the rise/drop pattern kept in the
// route work record (a 90-degree or a 45-degree bend, or none), tried first to find where it
// starts, then made; the segment's last straight is laid up to the bend, and the rising or
// dropping straight is laid up to the member's level, with a fire damper where it is asked for.
#include <cmath>
#include <vector>

#include "ACC_BziAccess.h"
#include "ACC_Geom.h"
#include "ACC_MainDataGuard.h"
#include "AcmdRolb2.h"
#include "Acmdrolb_Fit.h"
#include "AcmdRootDrv.h"
#include "AcmdRootJoin.h"
#include "AcmdRootStraight.h"
#include "AcmdRootSub.h"
#include "AcmdRootTee.h"
#include "AcmdRouteHost.h"
#include "AcmdRouteSegEnd.h"
#include "Acmdrolb.h"
#include "corekit.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "ventui.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

static LDE_CSourceInfo s_srcInfo(".\\ACD\\Acmdrolb_SegEndRise");

namespace {

constexpr double kGap = 0.001;
constexpr double kLevelTol = 0.0002;

tagRPT3 unitOf(const tagRVCT3& l) {
  tagRPT3 u{};
  zlm3dVctToPosVctUnit(&l, &u);
  return u;
}
tagRPT3 unitFrom(const tagRPT3& a, const tagRPT3& b) { return unitOf({a, b}); }
bool sameDir(const tagRPT3& a, const tagRPT3& b) { return lchkpos3dPtPt(&a, &b) == 1; }
void moveLine(tagRVCT3* l, const tagRPT3& v) {
  l->s = l->s.Add(v);
  l->e = l->e.Add(v);
}
bool pipeKind(uint8_t k) { return k == ACD_RUN_PIPE || k == ACD_RUN_DRAIN; }

// The usage row of the current pipe usage is of the classifications that take fire dampers.
bool damperUsage(BGB_CSheet* sheet) {
  const ZGB_CShoki* shoki = sheet ? acmdShokiOf(sheet->zum) : nullptr;
  const int16_t code = acmdYotoRowCode(shoki, 0, AGB_sCSys.GetYoto(0));
  return code == 0 || code == 1;
}

// One rise or drop bend pair: the call's arguments and the lines, sizes and bend the steps share.
struct RiseDrop {
  BGB_CSheet* sheet;
  tagACD_RootMember* end;
  tagRVCT3* seg;
  tagRPT3* axis;
  tagACD_RouteSize* endSize;
  double level;
  B_CListForm* form;
  uint8_t* joinedDirectly;
  int32_t mode;
  uint8_t runKind;
  int runFlag;
  tagACD_RouteSize* runSize;
  uint8_t side;
  tagACD_RootData& st;
  tagACD_RootRun& run;
  tagACD_RootContext* ctx;
  bool section = false;
  bool incompatible = false;
  tagACD_RouteSize runCopy;
  tagRPT3 axisCopy;
  tagRVCT3 entry;
  tagRPT3 v;
  tagRVCT3 copy;
  tagRVCT3 leg, incoming{}, trialLeg{};
  uint8_t code = 0;
  bool bent = false;
  bool atPort = false;   // the bend made in the drawing: its port towards the level
  tagRPT3 upperPort{};
  // The bend: how the rectangular run was lined up, the pipe tee's decision, the legs as they
  // came, the trial's lines and whether the bend took the end's size.
  int shifted = 0;
  uint8_t decision = 0;
  tagRVCT3 in0, leg0, raw, trial;
  tagRPT3 sd;            // the segment's direction as the bend was placed at its end
  bool sizeChanged = false, sizeKept = false;

  RiseDrop(BGB_CSheet* sh, tagACD_RootMember* e, tagRVCT3* sg, tagRPT3* ax, tagACD_RouteSize* es, double lv,
           B_CListForm* fm, uint8_t* jd, int32_t md, uint8_t rk, int rf, tagACD_RouteSize* rs, uint8_t sn,
           tagACD_RootData& data, tagACD_RootRun& rr, tagACD_RootContext* cx)
      : sheet(sh), end(e), seg(sg), axis(ax), endSize(es), level(lv), form(fm), joinedDirectly(jd), mode(md),
        runKind(rk), runFlag(rf), runSize(rs), side(sn), st(data), run(rr), ctx(cx) {}

  void jointSizes();
  void referenceVector();
  void family3Step();
  void noBend();
  void bendPair();
  void bend(int append, int32_t m, bool first);
  void trialBend();
  void bendAtSegmentEnd();
  void makeBend();
  void lastStraightToBend();
  void straightToLevel();
  void riseStraight(tagRVCT3& l2, const tagRPT3& k);
};

// 1. Sizes that the joint at the end cannot take as they are.
void RiseDrop::jointSizes() {
  section = sheet->zum && sheet->zum->side.GetKindOfPlan() == BGB_PLAN_SECTION;
  if (acmdGetShokiKindFlag(runKind)) {
    if (runKind == ACD_RUN_RECT)
      incompatible = endSize->size1 != runSize->size1 || endSize->size2 != runSize->size2;
    else if (pipeKind(runKind))
      incompatible = !acmdRouteJointCodesCompatible(endSize->size1, runSize->size1, nullptr) ||
                     acmdRouteJointPairAllowed(endSize->size1, runSize->size1, end, 1) == 0;
  }
  runCopy = *runSize;
  axisCopy = *axis;
  entry = *seg;
}

// 2. The reference vector; a sloped pipe is measured from its end's height.
void RiseDrop::referenceVector() {
  v = *axis;
  copy = *seg;
  if (pipeKind(runKind) && !section && !acmdDesignMode() && zlmGetKobai2(seg)) {
    v = {0, 0, 1};
    copy.s.z = copy.e.z;
  }
}

// 3. The family-3 counter steps once for drain-screw pipes after the point step asked for it.
void RiseDrop::family3Step() {
  if (st.patternAdvancePending != 1) return;
  if (runKind == ACD_RUN_DRAIN) {
    ++st.kindVariant[2];
    acmdRouteResolveJointKind(&st.kindVariant[2], 3, end, end->continuation, 0);
  }
  st.patternAdvancePending = 0;
}

// 5. No bend: a size change where the joint needs one.
void RiseDrop::noBend() {
  if (incompatible) {
    int32_t force = 0;
    bool lay = true;
    if (pipeKind(runKind)) {
      force = acmdRouteJointPairAllowed(endSize->size1, runSize->size1, end, 1) == 0 ? 1 : 0;
      lay = !acmdRouteJointCodesCompatible(endSize->size1, runSize->size1, nullptr) || force == 1;
    }
    if (lay) {
      acmdRouteJointGeometry(*ctx, sheet, seg, &v, endSize, runSize, 10.0, runKind, runFlag, 0, side, form, -1, -1,
                             mode,
                             force, nullptr, 0);
      *joinedDirectly = 0;
    }
  }
  leg = *seg;
  if (zlmGetKobai2(&leg)) leg.s.z = leg.e.z;
  incoming = {leg.s.Add(v), leg.s};
  code = 0;
}

// 6.-11. The bend of the pattern: the incoming leg (a rectangular run first lined up for the
// view), a trial that finds where it starts, the bend made at the segment's end, and the
// segment's last straight up to it.
void RiseDrop::bendPair() {
  bent = true;
  incoming = *seg;
  if (runKind == ACD_RUN_RECT) {
    tagRPT3 d = unitFrom(incoming.e, incoming.s);
    if (code == 4) {
      d.z = 0;
      d = accPt3Unit(d);
    }
    acmdRouteShiftForView(sheet, &incoming, &leg, endSize, runSize, &d, side);
    shifted = 1;
  }
  trialBend();
  bendAtSegmentEnd();
  makeBend();
  lastStraightToBend();
}

// The bend of the pattern's code on the incoming leg and the leg (a pipe tee with its joint for a
// drain-screw pipe); the first call, a trial, keeps the tee's decision and the run's size.
void RiseDrop::bend(int append, int32_t m, bool first) {
  if (runKind != ACD_RUN_DRAIN) {
    if (code == 1)
      acmdRouteMakeElbow90(*ctx, sheet, &incoming, &leg, endSize, form, 0, append, m, runKind, runFlag, 0, runSize,
                           shifted, 0, -1, -1);
    else
      acmdRouteMakeElbow45(*ctx, sheet, &incoming, &leg, endSize, form, 0, append, m, runKind, runFlag, 0, runSize,
                           shifted, 0, -1, -1);
    return;
  }
  tagACD_RouteSize rs = *runSize;
  if (first) {
    leg.s = incoming.e;
    decision = 0;
  }
  const double rise = code == 1 ? leg.e.z - incoming.e.z : level;
  const uint8_t attach = acmdRouteLevelRefCodeForSlope(&st, rise, 1, end->continuation, 0, end->endState);
  if (code == 1)
    acmdRoutePipeTeeWithJoint90(*ctx, sheet, &incoming, &leg, endSize, &rs, form, 0, uint8_t(append), m, 3, 0, attach,
                                &decision);
  else
    acmdRoutePipeTeeWithJoint45(*ctx, sheet, &incoming, &leg, endSize, &rs, form, 0, uint8_t(append), m, 3, 0, attach,
                                &decision);
  if (first) {
    if (decision != 2) decision = 0;
    *runSize = rs;
  }
}

// 7.-8. The first bend only measures where it starts, and whether it took the end's size.
void RiseDrop::trialBend() {
  const int16_t remembered[2] = {runSize->size1, runSize->size2};
  in0 = incoming;
  leg0 = leg;
  bend(0, acmdRouteNormalizeShapeKind(mode), true);
  // The trial leaves the incoming leg from the bend's start to the corner and the leg from the
  // corner to the bend's far port (a creator that cuts the legs back instead leaves the incoming
  // leg ending at the bend's start and the leg starting at its far port); the bend's start and
  // corner are what the steps below go by.
  raw = incoming;
  const auto atCorner = [&](const tagRPT3& p) { return p.Sub(in0.e).Length() <= kGap; };
  trial = {atCorner(raw.e) ? raw.s : raw.e, in0.e};
  trialLeg = leg;
  if (atCorner(trialLeg.s)) trialLeg = {leg.e, leg.s};
  incoming = in0;
  leg = leg0;
  // 8. Whether the bend took the end's size.
  if (incompatible) {
    sizeChanged = runKind == ACD_RUN_RECT ? runSize->size1 == endSize->size1 && runSize->size2 == endSize->size2
                                          : runSize->size1 == endSize->size1;
    sizeKept = sizeChanged && runSize->size1 == remembered[0] && runSize->size2 == remembered[1];
  }
}

// 9. The bend starts at the segment's end; it is made on the legs as they came, moved as far.
void RiseDrop::bendAtSegmentEnd() {
  const tagRPT3 d = seg->e.Sub(trial.e);
  moveLine(&incoming, d);
  moveLine(&leg, d);
  moveLine(&trial, d);
  moveLine(&trialLeg, d);
  sd = unitOf(*seg);
  if (lchkpos3dPtPt(&seg->e, &trial.s) == 1) return;
  if (*joinedDirectly == 1) {
    if (!sameDir(unitFrom(seg->s, trial.s), sd)) {
      tagRVCT3 measured{raw.s.Add(d), trial.s};
      st.curStraight = acmdRouteRebuildJoint(*ctx, sheet->zum, end, seg, &measured, ACD_BUILD_PREVIEW);
    } else {
      st.curStraight = end->node;
    }
  } else if (!sameDir(unitFrom(seg->e, trial.s), sd)) {
    const tagRPT3 back = seg->e.Sub(trial.s);
    moveLine(&incoming, back);
    moveLine(&leg, back);
    moveLine(&trial, back);
    moveLine(&trialLeg, back);
  }
}

// 10. The bend itself, and the size change it could not take.
void RiseDrop::makeBend() {
  run.lastCreated = nullptr;
  bend(1, mode, false);
  if (mode == ACD_BUILD_COMMIT)
    for (const tagACC_PartPort& p : accPartPorts(run.lastCreated))
      if (sameDir(p.dir, unitOf(leg0))) {
        upperPort = p.pos;
        atPort = true;
      }
  if (incompatible && sizeChanged && !sizeKept) {
    const int32_t force = acmdRouteJointPairAllowed(endSize->size1, runCopy.size1, end, 1) == 0 ? 1 : 0;
    acmdRouteJointGeometry(*ctx, sheet, &leg, axis, endSize, &runCopy, 10.0, runKind, runFlag, 0, side, form, -1, -1,
                           mode,
                           force, nullptr, 0);
    *runSize = runCopy;
  }
}

// 11. The segment's last straight reaches the bend: laid on to a bend that starts beyond the
// segment's end, or cut back to one that starts inside it (only a straight there is cut).
void RiseDrop::lastStraightToBend() {
  if (!(mode == ACD_BUILD_COMMIT && trial.s.Sub(seg->e).Length() > kGap)) return;
  tagRVCT3 piece{seg->e, trial.s};
  tagRPT3 up = axisCopy;
  B_FigNode* node =
      acmdRouteRebuildPieceHook ? acmdRouteRebuildPieceHook(sheet, &piece, &up, endSize, 1, runKind, 0, 0) : nullptr;
  const bool ahead = sameDir(unitFrom(seg->e, trial.s), sd);
  BGB_CSheet* ns = node ? bfigGetNodeSheet(node) : nullptr;
  if (node || ahead)
    acmdRouteMakeStraightRun(*ctx, ns ? ns : sheet, node, &piece, &up, endSize, form, 0, runKind, runFlag, 0, 1, -1, -1,
                             FIG_KIND_MEMBER, 1, nullptr, 1);
}

// 12. The straight up or down to the level.
void RiseDrop::straightToLevel() {
  const tagRMEN3 plane{0, 0, 1, -level};
  tagRPT3 k{};
  const int r = zlmGeom3dXLineMenInfLineMen(&leg, &plane, &k);
  if (r == 1 || r == -1) {
    *seg = leg;
    *axis = {0, 0, 1};
    st.curStraight = nullptr;
    return;
  }
  // The straight starts where the bend's upper port is (as the trial placed it), so that it
  // meets the bend.
  tagRVCT3 l2{atPort ? upperPort : bent ? trialLeg.s : leg.e, k};
  if (bent) {
    tagRPT3 p = incoming.s;
    if (runKind == ACD_RUN_RECT) p = p.Add(leg.s.Sub(incoming.e));
    lmtrans3dPush();
    lmtrans3dSetTurn(&leg, 180);
    tagRPT3 q;
    lmtrans3dPt(&p, &q);
    lmtrans3dPop();
    v = unitFrom(p, q);
    *axis = v;
  }
  if (std::fabs(l2.s.z - l2.e.z) > kLevelTol) {
    if (sameDir(unitOf(l2), unitOf(leg)) || (code == 0 && *joinedDirectly == 1)) {
      riseStraight(l2, k);
    } else {
      l2 = entry;
      st.curStraight = nullptr;
    }
  } else {
    l2 = leg;
    st.curStraight = nullptr;
  }
  *seg = l2;
}

// The rising or dropping straight `l2` up to the level at `k`, with a fire damper where a rising
// pipe of a damper usage asks for one.
void RiseDrop::riseStraight(tagRVCT3& l2, const tagRPT3& k) {
  B_FigNode* node = nullptr;
  if (mode == ACD_BUILD_COMMIT) {
    if (acmdRouteRebuildPieceHook) node = acmdRouteRebuildPieceHook(sheet, &l2, &v, endSize, 1, runKind, 0, 0);
    const tagRPT3 u = unitOf(l2);
    if (run.fireDamper == 1 && u.z == 1.0 && AGB_sCSys.block.kind == AGB_KIND_PIPE && damperUsage(sheet) &&
        (!acmdYotoJointFamilyMatch(AGB_sCSys.block.kind, AGB_sCSys.GetYoto(AGB_sCSys.block.kind)) ||
         end->continuation == 1)) {
      tagRVCT3 at{k, l2.s};
      acmdRouteInsertFireDamper(*ctx, sheet, &at, unitOf(incoming), runSize, form, 1, 0, 0, end->usageCode,
                                end->usageRow);
      l2.e = at.e;
    }
  }
  const tagRVCT3 before = l2;
  BGB_CSheet* ns = node ? bfigGetNodeSheet(node) : nullptr;
  st.curStraight = acmdRouteMakeStraightRun(*ctx, ns ? ns : sheet, node, &l2, &v, runSize, form, mode, runKind,
                                            runFlag, 0, 1,
                                            -1, -1, FIG_KIND_MEMBER, 1, nullptr, 1);
  if (!sameDir(unitOf(l2), unitOf(before))) l2 = before;
}

}  // namespace

void acmdRouteRiseDropBendPair(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagACD_RootMember* end, tagRVCT3* seg,
                               tagRPT3* axis, tagACD_RouteSize* endSize, double level, B_CListForm* form,
                               uint8_t* joinedDirectly, int32_t mode, uint8_t runKind, int runFlag,
                               tagACD_RouteSize* runSize, uint8_t side) {
  if (!sheet || !end || !seg || !axis || !endSize || !runSize || !joinedDirectly) return;
  tagACD_RootData& st = *ctx.data;
  tagACD_RootRun& run = *ctx.run;
  RiseDrop rd(sheet, end, seg, axis, endSize, level, form, joinedDirectly, mode, runKind, runFlag, runSize, side, st,
              run, &ctx);
  rd.jointSizes();
  rd.referenceVector();
  rd.family3Step();
  // 4. The next bend of the pattern.
  rd.leg = rd.copy;
  acmdRouteBendPattern(&rd.copy, &rd.v, level, &rd.leg, &rd.code);
  if (rd.code != 1 && rd.code != 4) rd.noBend();
  else rd.bendPair();
  rd.straightToLevel();
  // 13. Where the last rise or drop ended, in plan.
  run.lastRiseDropPlan = {seg->e.x, seg->e.y};
}
