// The rise/drop leg of a rectangular run with two 45-degree elbows: a lower elbow turns the run
// into an incline in its own vertical plane, the incline climbs (or drops) the height asked for,
// an upper elbow turns it back; the incline's straight is laid and the rise/drop text placed.
#include <algorithm>
#include <cmath>

#include "ACC_BziAccess.h"
#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "AcmdRolb2.h"
#include "AcmdRootJoin.h"
#include "AcmdRootStraight.h"
#include "AcmdRootSub.h"
#include "AcmdRouteHost.h"
#include "AcmdRouteSegEnd.h"
#include "Acmdrolb.h"
#include "codekit.h"
#include "corekit.h"
#include "figstore.h"
#include "primkit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "zbzi.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"

static LDE_CSourceInfo s_srcInfo(".\\ACD\\Acmdrolb_SegEndLeg");

namespace {

constexpr double kGap = 0.001;

tagRPT3 unitOf(const tagRVCT3& l) {
  tagRPT3 u{};
  zlm3dVctToPosVctUnit(&l, &u);
  return u;
}
bool sameDir(const tagRPT3& a, const tagRPT3& b) { return lchkpos3dPtPt(&a, &b) == 1; }
bool samePt(const tagRPT3& a, const tagRPT3& b) { return lchkpos3dPtPt(&a, &b) == 1; }
tagRPT3 scaled(const tagRPT3& v, double k) { return {v.x * k, v.y * k, v.z * k}; }

// The text angle brought below 90 degrees.
double textAngle(double a) {
  if (lfigCmpr1D(a, 0) >= 0 && lfigCmpr1D(a, 90) < 0) return a;
  if (lfigCmpr1D(a, 90) >= 0 && lfigCmpr1D(a, 270) < 0) return a - 180;
  return a - 360;
}

}  // namespace

void acmdRouteLevelLeg45(tagACD_RootContext& caller, BGB_CSheet* sheet, tagRVCT3* seg, const tagRPT3* normal,
                         tagACD_RouteSize* firstSize,
                         double level, int turnType, B_CListForm* form, uint8_t* extended, uint8_t* joined,
                         int32_t mode, tagACD_RootMember* end, tagACD_RouteSize* secondSize, uint8_t side) {
  if (!sheet || !seg || !normal || !firstSize || !extended || !joined || !end || !secondSize) return;
  tagACD_RootContext bound = acmdRouteWithRun(caller);
  tagACD_RootContext* ctx = &bound;
  tagACD_RootData& st = *ctx->data;
  tagACD_RootRun& run = *ctx->run;
  // 1. The 45-degree line that goes on along the run and climbs (or drops) as far.
  tagRVCT3 s = *seg;
  const double m = s.Length();
  tagACD_RouteSize b = *secondSize;
  const double h = std::fabs(level);
  const tagRPT3 rise = scaled(*normal, level >= 0 ? m : -m);
  tagRVCT3 t{s.e, s.e.Add(s.e.Sub(s.s)).Add(rise)};
  // 2. The normal of the vertical plane of the run, the same sense for a climb and a drop.
  const tagRVCT3 c = accSeg3CrossPerp(t, s);
  tagRPT3 q = lfigCmpr0D(t.e.z - t.s.z) < 0 ? unitOf(accSeg3CrossPerp(c, t)) : unitOf(accSeg3CrossPerp(t, c));
  // 3.-5. Alignment, and the joint at the end giving way to the lower elbow.
  acmdRouteShiftForView(sheet, &s, &t, firstSize, &b, &q, side);
  tagRVCT3 u{s.s, s.s};
  {
    // Where the lower elbow begins: a trial of it. The trial trims the outgoing leg; when it
    // leaves the incoming one at the corner, the rectangular elbow's equal legs put its start as
    // far before the corner as its out port lies after it.
    const tagRVCT3 e = *seg;
    tagRVCT3 ts = s, tt = t;
    tagACD_RouteSize tf = *firstSize, tb = b;
    acmdRouteMakeElbow45(*ctx, sheet, &ts, &tt, &tf, form, *extended, 0, acmdRouteNormalizeShapeKind(mode), 0, 0, 0,
                         &tb, 1, 0, -1, -1);
    if (samePt(ts.e, s.e)) ts.e = s.e.Sub(scaled(unitOf(s), lfig3dLengPtPt(&s.e, &tt.s)));
    const tagRVCT3 w{ts.e, seg->s};
    const bool behind = w.Length() > kGap && sameDir(unitOf(w), unitOf(*seg));
    // The straight the segment leaves gives way to the elbow; anything else stays, and the elbow
    // moves on so that it begins at the segment's start.
    bool gaveWay = false;
    if (*joined == 1) {
      bool endsThere = false, endsAtCorner = false;
      if (end->node && bfigIsAlive(end->node) && bobjSend(end->node, ZFG_MSG_IS_STRAIGHT, nullptr) == 1)
        for (const tagRPT3& p : accFigPoints(end->node)) {
          endsThere = endsThere || samePt(p, seg->s);
          endsAtCorner = endsAtCorner || samePt(p, seg->e);
        }
      // A segment that is the whole straight up to the corner (the run goes on straight): the
      // elbow begins inside that straight, which gives way to it from the corner back.
      const tagRVCT3 toCorner{ts.e, seg->e};
      const bool inside = !behind && endsAtCorner && toCorner.Length() > kGap &&
                          sameDir(unitOf(toCorner), unitOf(*seg)) && toCorner.Length() < seg->Length() - kGap;
      if (behind && endsThere) {
        st.curStraight = acmdRouteRebuildJoint(*ctx, sheet->zum, end, &e, &ts, mode);
        u.s = ts.e;
        gaveWay = true;
      } else if (inside) {
        const tagRVCT3 fromCorner{seg->e, seg->s};
        st.curStraight = acmdRouteRebuildJoint(*ctx, sheet->zum, end, &fromCorner, &ts, mode);
        gaveWay = true;
      } else {
        st.curStraight = end->node;
      }
    }
    if (behind && !gaveWay) {
      const tagRPT3 d = w.Vector();
      ltrans3dMoveSeg(&s, &d, 1);
      ltrans3dMoveSeg(&t, &d, 1);
    }
  }
  // 6.-9. The lower elbow, and the outline up to it. The incline goes on from the elbow's out
  // port the way T was laid: the creator hands T back from that port to T's own end, which lies
  // behind the port when T is shorter than the elbow's leg.
  const tagRPT3 tu = unitOf(t), runDir = unitOf(s), lowerCorner = t.s;
  acmdRouteMakeElbow45(*ctx, sheet, &s, &t, firstSize, form, *extended, 0, mode, 0, 0, 0, &b, 1, 0, -1, -1);
  B_FigNode* node1 = nullptr;
  tagRPT p1{}, p2{};
  if (mode == ACD_BUILD_COMMIT) {
    node1 = run.lastCreated;
    p1 = {s.s.x, s.s.y};
  }
  *firstSize = b;
  *extended = 0;
  u.e = s.s;
  if ((acmdRouteEndsMatch(&end->size, secondSize, 0, nullptr) || acmdGetShokiKindFlag(0)) && turnType == 4)
    acmdRouteMakeOutlineForm(*ctx, sheet, end, firstSize, u, 0, 0, mode);
  // 10. The incline: as long along the 45-degree line as the height takes.
  const double ahead = std::max(0.0, t.e.Sub(t.s).x * tu.x + t.e.Sub(t.s).y * tu.y + t.e.Sub(t.s).z * tu.z);
  const tagRVCT3 vl{s.s, s.e.Add(scaled(tu, ahead))};
  tagRPT3 v = unitOf(vl);
  // The upper corner: as far from the lower elbow's corner along T as the height takes, so that
  // the run after the upper elbow lies the height above (or below) the run before the lower one;
  // the incline starts at the lower elbow's out port.
  const tagRPT3 y = lowerCorner.Add(scaled(tu, std::sqrt(2.0) * h));
  s = {t.s, y};
  // The level continuation: in the run's direction and as long as the segment was (the creator
  // hands S back from its far point to the elbow's port, which may lie the other way round).
  t = {y, y.Add(scaled(runDir, m))};
  // 11.-12. The upper elbow, tried first where the settings ask for it.
  if ((st.elbowRetry == 1 || acmdGetShokiKindFlag(0)) &&
      (mode == ACD_BUILD_PREVIEW || mode == ACD_BUILD_RELAY_PREVIEW)) {
    tagRVCT3 ts = s, tt = t;
    tagACD_RouteSize tf = *firstSize;
    acmdRouteMakeElbow45(*ctx, sheet, &ts, &tt, &tf, form, 0, 0, acmdRouteNormalizeShapeKind(mode), 0, 0, 0, nullptr, 0,
                         0, -1, -1);
    // The trial leaves S ending at the upper elbow's start; the incline must reach it from the
    // lower elbow's out port (where S starts): an upper elbow that would begin before that port
    // moves on along the incline so that the two elbows meet there.
    const tagRVCT3 zs{s.s, ts.e};
    if (zs.Length() > 0 && !sameDir(unitOf(zs), unitOf(s))) {
      const tagRPT3 d = s.s.Sub(ts.e);
      ltrans3dMoveSeg(&s, &d, 1);
      ltrans3dMoveSeg(&t, &d, 1);
    }
  }
  acmdRouteMakeElbow45(*ctx, sheet, &s, &t, firstSize, form, 0, 1, mode, 0, 0, 0, nullptr, 0, 0, -1, -1);
  // 13.-14. The incline's straight; the run goes on level after the upper elbow.
  B_FigNode* node2 = nullptr;
  if (mode == ACD_BUILD_COMMIT) {
    p2 = {t.e.x, t.e.y};
    node2 = run.lastCreated;
    if (s.Length() > kGap)
      acmdRouteMakeStraightPiece(*ctx, sheet, &s, &v, firstSize, form, mode, mode, mode, mode, -1, -1, FIG_KIND_MEMBER);
  }
  *seg = t;
  if (mode == ACD_BUILD_COMMIT) {
    // The run goes on level from the upper elbow's port that faces the run's way: the segment
    // comes back ending there, in the run's direction.
    for (const tagACC_PartPort& p : accPartPorts(node2))
      if (sameDir(p.dir, runDir)) *seg = {p.pos.Sub(scaled(runDir, std::max(m, 1.0))), p.pos};
  }
  // 15. The rise/drop text beside the incline.
  const ZGB_CShoki* shoki = acmdShokiOf(sheet->zum);
  if (mode != ACD_BUILD_COMMIT || !shoki || !shoki->general.riseDropSymbol || !node1 || !bfigIsAlive(node1)) return;
  if (p2.x < p1.x || (std::fabs(p2.x - p1.x) < 0.0002 && p2.y < p1.y)) std::swap(p1, p2);
  const double a = textAngle(lfigGetPtPtAng(&p1, &p2));
  Z_CBzi bzi(node1, 1);
  double width = bzi.GetDdctSizeW(1);
  BGB_CSheet* s1 = bfigGetNodeSheet(node1);
  accDestroyBzi(&bzi);
  const double k = s1 && s1->zum ? s1->zum->scale1 : 1.0;
  if (s1) width = accScaleByView2(width, s1);
  const tagRPT mid{(p1.x + p2.x) / 2, (p1.y + p2.y) / 2};
  const double d = k + 0.5 * width;
  const tagRPT e = B_CSeg(p1, p2).UnitVct();
  const tagRPT toward{mid.x + e.x * d, mid.y + e.y * d};
  // Turned by 90 degrees about the midpoint.
  const tagRPT anchor{mid.x - (toward.y - mid.y), mid.y + (toward.x - mid.x)};
  acmdRouteMakeUpDownText(anchor.x, anchor.y, node1, node2, p1.x, p1.y, a);
}
