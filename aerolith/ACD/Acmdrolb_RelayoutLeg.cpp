// The leg at an end on a member's side in the re-layout: the line that leaves the end becomes a
// leg a tee or elbow on the member can take (straight on, offset and lifted for a slope, bent by
// 45 degrees towards the far end, or bent through a rise or drop), and the route state's leg
// case tells the re-layout which. Every elbow it measures is a trial in a temporary list.
#include <cmath>

#include "ACC_Geom.h"
#include "Acmdrolb.h"
#include "Acmdrolb_Fit.h"
#include "Acmdrolb_Relayout.h"
#include "AcmdRolb2.h"
#include "AcmdRootSide.h"
#include "AcmdRootTee.h"
#include "AcmdRouteHost.h"
#include "forms.h"
#include "geomkit.h"
#include "AcmdRootData.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

namespace {

constexpr double kSqrt2 = 1.4142135623730951;

double ang(const tagRVCT3& a, const tagRVCT3& b) { return lfig3dGetVctVctAng(&a, &b); }
double dist3(const tagRPT3& a, const tagRPT3& b) { return lfig3dLengPtPt(&a, &b); }
tagRPT3 add(const tagRPT3& a, const tagRPT3& b) { return a.Add(b); }
double dot(const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
tagRPT3 unitOf(const tagRVCT3& l) { return accPt3Unit(l.Vector()); }
// The foot of p on a plane of unit normal.
tagRPT3 footOnPlane(const tagRPT3& p, const tagRMEN3& m) {
  const double d = m.a * p.x + m.b * p.y + m.c * p.z + m.d;
  return {p.x - m.a * d, p.y - m.b * d, p.z - m.c * d};
}
// The line from p with the vector of v.
tagRVCT3 withVector(const tagRPT3& p, const tagRVCT3& v) { return {p, add(p, v.Vector())}; }

// The rise of a line per unit of its plan length, 0 for a level or vertical line.
double slopeOf(const tagRVCT3& l) {
  if (!zlmGetKobai2(&l)) return 0;
  const double plan = std::hypot(l.e.x - l.s.x, l.e.y - l.s.y);
  return plan > 0 ? (l.e.z - l.s.z) / plan : 0;
}

// The line of a copy of the end (segment or segment copy) whose end lies nearer to p; the
// segment unless the copy's end is as near or nearer.
tagRVCT3 nearerLine(const tagACD_RootMember& e, const tagRPT3& p) {
  return dist3(e.seg2.e, p) <= dist3(e.seg.e, p) ? e.seg2 : e.seg;
}

}  // namespace

void acmdRouteSideEndLeg(tagACD_RootMember* end, uint8_t runKind, tagACD_RouteSize* size, double z, tagRVCT3* q,
                         uint8_t nearFlag, const tagRPT3* p, tagACD_RootContext* ctx) {
  if (!end || !q || !p || end->endState != ACD_END_SIDE) return;
  tagACD_RootData& st = *ctx->data;
  BGB_CSheet* sheet = end->sheet;
  // Set-up: the counters the trials use, put back at every exit.
  const uint8_t saved1 = st.kindVariant[0], saved2 = st.kindVariant[1], saved4 = st.kindVariant[3];
  struct Restore {
    tagACD_RootData& st;
    uint8_t c1, c2, c4;
    ~Restore() {
      st.kindVariant[0] = c1;
      st.kindVariant[1] = c2;
      st.kindVariant[3] = c4;
    }
  } restore{st, saved1, saved2, saved4};
  acmdRouteResolveJointKind(&st.kindVariant[0], 1, end, 0, end->continuation);
  st.kindVariant[1] = 3;
  acmdRouteResolveJointKind(&st.kindVariant[3], 4, end, 0, end->continuation);
  const uint8_t fam4 = st.kindVariant[3];
  const bool fam4Turn = fam4 == 3 || fam4 == 4;

  // Measures.
  const uint8_t k1 = acmdRouteLevelRefCodeOfRun(&st, 1, end->endState);
  const uint8_t k2 = acmdRouteLevelRefCode(&st, 1, end->endState);
  tagACD_RouteSize own = end->size;
  const double L0 =
      acmdRouteTryBendGeometry(*ctx, sheet, &own, size, fam4, end->sysKind, end->usageRow, 1, end->runKind);
  const uint8_t ch = st.portConfirm == 1 ? 4 : 1;
  const int32_t hA = k1 != 3 ? 1 : (st.altSide == 1 ? 1 : 0);
  const int32_t hB = k2 != 3 ? 1 : (st.altSide == 1 ? 1 : 0);
  const double LA = acmdRouteSideLength(*ctx, sheet, size, runKind, 1, 0, 0, end->endState, ch, 0, k1, hA);
  const double LB = acmdRouteSideLength(*ctx, sheet, size, runKind, 0, 0, 0, end->endState, ch, 0, k2, hB);
  const double Lfull =
      acmdRouteTryBendGeometry(*ctx, sheet, &own, size, 0, end->sysKind, end->usageRow, 1, runKind) + LB;
  double a0 = (LA + L0) / kSqrt2;
  if (fam4Turn) {
    const double u90 = acmdRouteSideLength(*ctx, sheet, &own, runKind, 0, 0, 1, end->endState, 1, 2, 255, 0);
    const double s30 = 0.5, c30 = std::sqrt(3.0) / 2;   // asin(sin 45 x sin 45) = 30 degrees
    a0 = (u90 * s30 / (c30 + 1) + L0) * s30;
  }
  const double s = st.usedSlope.slopeValue;
  tagRPT3 u{0, 0, 1};
  zlm3dVctToPosVctUnit(&st.upAxis, &u);
  const tagRVCT3& axis = end->figAxis;

  // The elbow fit: the legs turned through the rise or drop to the level z, then the corner
  // that brings the level leg onto the way the run goes.
  auto elbowFit = [&](bool nearForm, const tagRVCT3& W) {
    tagACD_RootMember copy = *end;
    acmdRouteTurnBendLegs(*ctx, sheet, fam4, z - axis.s.z, L0, &copy, 0);
    tagRVCT3 S = nearerLine(copy, *p);
    if (nearForm) S = accSeg3Scaled(accSeg3UnitLen(S), L0);
    B_CListForm list;
    // The level plane through z, at right angles to u.
    const tagRMEN3 plane{u.x, u.y, u.z, -z};
    tagRPT3 X = S.e;
    const int cut = zlmGeom3dXLineMenInfLineMen(&S, &plane, &X);
    if (nearForm && !fam4Turn) {
      tagRPT3 f1 = S.e, f2 = *p;
      lpt3dVertToLine(&S.e, &axis, &f1);
      lpt3dVertToLine(p, &axis, &f2);
      tagRPT3 d1 = accPt3Unit(f1.Sub(S.s)), d2 = accPt3Unit(f2.Sub(S.s));
      if (!lchkpos3dPtPt(&d1, &d2)) {
        list.DelAll();
        return;
      }
    }
    tagRVCT3 first{S.e, X};
    tagRPT3 beyond = X;
    acmdRouteMoveLine(&X, &S, 100, &beyond);
    const tagRPT3 foot = footOnPlane(beyond, plane);
    tagRVCT3 second{X, foot};
    tagRVCT3 carried = first;
    if (nearForm && cut != 0 && cut != 2) {
      first = S;
    } else {
      const double before = first.Length();
      acmdRouteMakeElbowAny(*ctx, sheet, &first, &second, size, &list, 1, 1, 1, runKind, 0, 0, nullptr, 0, -1, -1);
      carried = first.Length() > before ? withVector(S.e, first) : first;
    }
    tagRVCT3 legA, legB;
    if (nearForm) {
      legA = first;
      legB = withVector(first.e, W);
    } else {
      legA = second;
      legB = withVector(second.e, *q);
    }
    const tagRVCT3 levelLeg = second;
    const double turn = ang(legA, legB);
    uint8_t decision = 0;
    if (lfigCmprAng(turn, 90) == 0) {
      if (runKind == ACD_RUN_DRAIN)
        acmdRoutePipeTeeWithJoint90(*ctx, sheet, &legA, &legB, size, size, &list, 1, 1, 1, 0, 0, k2, &decision);
      else
        acmdRouteMakeElbow90(*ctx, sheet, &legA, &legB, size, &list, 1, 1, 1, runKind, 0, 0, nullptr, 0, 0, -1, -1);
    } else if (lfigCmprAng(turn, 45) == 0 || lfigCmprAng(turn, 135) == 0) {
      if (runKind == ACD_RUN_DRAIN)
        acmdRoutePipeTeeWithJoint45(*ctx, sheet, &legA, &legB, size, size, &list, 1, 1, 1, 0, 0, k1, &decision);
      else
        acmdRouteMakeElbow45(*ctx, sheet, &legA, &legB, size, &list, 1, 1, 1, runKind, 0, 0, nullptr, 0, 0, -1, -1);
    } else {
      acmdRouteMakeElbowAny(*ctx, sheet, &legA, &legB, size, &list, 1, 1, 1, runKind, 0, 0, nullptr, 0, -1, -1);
    }
    if (nearForm) {
      *q = {first.s, add(add(first.e, legA.Vector()), legB.Vector())};
    } else if (lfigCmprAng(turn, 90) == 0) {
      *q = legB;
    } else {
      *q = {first.s, add(add(add(carried.e, levelLeg.Vector()), legA.Vector()), legB.Vector())};
    }
    list.DelAll();
  };

  if (nearFlag == 0) {
    double h = 0, B = 0;
    const bool within = (lfigCmpr1D(z, axis.s.z) >= 0 && lfigCmpr1D(z, axis.e.z) <= 0) ||
                        (lfigCmpr1D(z, axis.e.z) >= 0 && lfigCmpr1D(z, axis.s.z) <= 0);
    if (within) {
      if (fam4Turn) {
        h = (LA + L0) / std::sqrt(s * s + 1) / kSqrt2;
        if (zlmGetKobai2(&axis)) B = slopeOf(axis) * h;
        st.legCase = ACD_LEG_OFFSET;
      } else {
        st.legCase = ACD_LEG_STRAIGHT;
      }
    } else {
      const double E = std::fabs(z - axis.s.z);
      if (a0 <= E && E < Lfull && fam4Turn) elbowFit(false, *q);
    }
    // Tail: the leg moved sideways by h to the side that suits the member's direction.
    tagRVCT3 Q1 = *q, Q2 = *q;
    acmdRouteShiftRun(q, &u, h, &Q1, 1);
    acmdRouteShiftRun(q, &u, h, &Q2, 2);
    const tagRPT3 ad = unitOf(axis), bd = accPt3Unit(Q1.s.Sub(q->s));
    const bool ahead = dot(ad, bd) >= 0;
    const double up1 = ahead ? B : -B;
    Q1.s.z += up1, Q1.e.z += up1, Q2.s.z -= up1, Q2.e.z -= up1;
    if (acmdYotoJointFamilyMatch(end->sysKind, end->usageRow) || fam4 == 3) *q = ahead ? Q1 : Q2;
    else *q = ahead ? Q2 : Q1;
    return;
  }

  // Near path.
  tagRVCT3 Ax = axis;
  const int planKind = sheet && sheet->zum ? sheet->zum->side.GetKindOfPlan() : BGB_PLAN_VIEW;
  if (planKind != BGB_PLAN_SECTION && !acmdDesignMode() && (runKind == ACD_RUN_PIPE || runKind == ACD_RUN_DRAIN) &&
      zlmGetKobai2(&Ax))
    Ax.s.z = Ax.e.z = end->seg.s.z;
  tagRPT3 F = *p;
  if (lpt3dVertToLine(p, &Ax, &F) & LFIG_POS_FAILED) return;
  const tagRVCT3 T{end->seg.s, F};
  const tagRPT3 bis = add(unitOf(T), unitOf(*q));
  const tagRVCT3 W = accSeg3UnitLen({T.s, add(T.s, bis)});
  if (end->seg.s.z == z) {
    if (!fam4Turn) {
      const double n = (LA + L0) / std::sqrt(s * s + 1);
      tagRPT3 at = q->s;
      acmdRouteMoveLine(&q->s, q, n, &at);
      *q = withVector(at, W);
      st.legCase = ACD_LEG_45_STRAIGHT;
    } else {
      tagACD_RootMember copy = *end;
      acmdRouteTurnBendLegs(*ctx, sheet, fam4, 0, L0, &copy, 0);
      const tagRVCT3 S = nearerLine(copy, *p);
      const tagRPT3 sd = unitOf(S), wd = unitOf(W);
      if (lchkpos3dPtPt(&sd, &wd)) {
        *q = S;
        st.legCase = ACD_LEG_PAIR;
      } else {
        const double n = (LB + L0) / std::sqrt(s * s + 1);
        tagRPT3 at = S.s;
        acmdRouteMoveLine(&S.s, &S, n, &at);
        *q = withVector(at, W);
        st.legCase = ACD_LEG_45_PAIR;
      }
    }
    return;
  }
  const double E = std::fabs(z - end->seg.s.z);
  if (E >= Lfull) {
    if (!fam4Turn) {
      *q = W;
      return;
    }
    tagACD_RootMember c3 = *end, c4 = *end;
    acmdRouteTurnBendLegs(*ctx, sheet, 3, 0, L0, &c3, 0);
    acmdRouteTurnBendLegs(*ctx, sheet, 4, 0, L0, &c4, 0);
    const tagRVCT3 cands[4] = {c3.seg, c3.seg2, c4.seg, c4.seg2};
    tagRVCT3 chosen = cands[0];
    for (int k = 1; k < 4; ++k)
      if (dist3(cands[k].e, *p) < dist3(cands[0].s, *p)) chosen = cands[k];
    *q = chosen;
  } else if (a0 <= E) {
    elbowFit(true, W);
  }
}
