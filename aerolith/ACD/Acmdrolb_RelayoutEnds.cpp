// Two preparations of the re-layout on its end records: the open far end (the user's last point
// met no member), filled so that the rest of the re-layout treats it like an end at a member, and
// the plan point where the run line meets the branch line of an end on a round member's side or
// at a 45-degree tee.
#include <cmath>
#include <cstring>

#include "ACC_Geom.h"
#include "Acmdrolb.h"
#include "Acmdrolb_Fit.h"
#include "Acmdrolb_Relayout.h"
#include "AcmdRouteHost.h"
#include "bform.h"
#include "figstore.h"
#include "forms.h"
#include "geomkit.h"
#include "partengine.h"
#include "AcmdRootData.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

namespace {

constexpr double kAngTol = 0.0002;
constexpr double kStub = 100.0;

double ang(const tagRVCT3& a, const tagRVCT3& b) { return lfig3dGetVctVctAng(&a, &b); }
const tagRVCT3 kUp{{0, 0, 0}, {0, 0, 1}};
bool vertical(const tagRVCT3& l) {
  const double a = ang(l, kUp);
  return lfigCmpr1D(a, 0) == 0 || lfigCmpr1D(a, 180) == 0;
}
double planDist(const tagRPT3& a, const tagRPT3& b) { return std::hypot(a.x - b.x, a.y - b.y); }
tagRPT3 footOn(const tagRPT3& p, const tagRVCT3& line) {
  tagRPT3 f = p;
  lpt3dVertToLine(&p, &line, &f);
  return f;
}
// Plan directions from a to b and from a to c are one.
bool samePlanDir(const tagRPT3& a, const tagRPT3& b, const tagRPT3& c) {
  const tagRVCT3 l1{{a.x, a.y, 0}, {b.x, b.y, 0}}, l2{{a.x, a.y, 0}, {c.x, c.y, 0}};
  tagRPT3 u1, u2;
  zlm3dVctToPosVctUnit(&l1, &u1);
  zlm3dVctToPosVctUnit(&l2, &u2);
  const tagRPT p1{u1.x, u1.y}, p2{u2.x, u2.y};
  return lchkposPtPt(&p1, &p2) != 0;
}
// The point 100 from p along the line from `from` to p.
tagRPT3 stubStart(const tagRPT3& p, const tagRPT3& from) {
  const tagRVCT3 v{from, p};
  tagRPT3 d = p;
  acmdRouteMoveLine(&p, &v, kStub, &d);
  return d;
}

}  // namespace

void acmdRouteOpenFarEnd(tagACD_RootMember* a, tagACD_RootMember* b, const tagACD_RouteSize* size, uint8_t runKind,
                         double x) {
  if (!a || !b || !size) return;
  BGB_CSheet* sheet = a->sheet;
  const int planKind = sheet && sheet->zum ? sheet->zum->side.GetKindOfPlan() : BGB_PLAN_VIEW;
  // 2. The far end takes the run's size and kind.
  b->node = nullptr;
  b->sheet = sheet;
  b->runKind = runKind;
  b->endState = ACD_END_POINT;
  b->joint1 = a->joint1;
  b->size = *size;
  b->runSize = *size;
  b->figAxis = {};
  b->axisVectors.axisUp = {0, 0, 1};
  const tagRPT3 P = b->seg.e;
  const bool aVertical = vertical(a->seg);

  // 4. A start on the side of a riser.
  if (a->endState == ACD_END_SIDE && aVertical) {
    a->seg.s.z = a->seg.e.z = P.z;
    a->seg2.s.z = a->seg2.e.z = P.z;
    if (a->runKind == ACD_RUN_RECT) {
      const tagRPT3 s0 = accPt3Unit(a->axisVectors.axisUp);
      const tagRVCT3 S0{a->seg.s, a->seg.s.Add(s0)};
      const tagRVCT3 X = accSeg3UnitLen({a->seg.s, a->seg.s.Add(a->figAxis.Vector())});
      int best = 0;
      double bestD = 0;
      tagRVCT3 cands[4];
      for (int k = 0; k < 4; ++k) {
        lmtrans3dPush();
        lmtrans3dSetTurn(&X, 90.0 * k);
        tagRPT3 e = S0.e;
        lmtrans3dPt(&S0.e, &e);
        lmtrans3dPop();
        cands[k] = {S0.s, e};
        const double d = lfig3dLengPtPt(&e, &P);
        if (k == 0 || d < bestD) best = k, bestD = d;
      }
      const double length = best % 2 == 0 ? a->size.size2 : a->size.size1;
      const tagRVCT3 chosen = accSeg3Scaled(cands[best], length);
      a->seg = a->seg2 = chosen;
      return;
    }
    const tagRPT3 F = footOn(P, a->figAxis);
    const tagRPT3 P1{P.x, P.y, F.z};
    tagRPT3 D = stubStart(P1, F);
    if (x != 0 && samePlanDir(D, P1, a->seg.e)) D.z -= x * planDist(D, P1);
    b->seg = b->seg2 = {D, P1};
    return;
  }

  // 5. The base point.
  tagRPT3 S;
  if (a->endState == ACD_END_SIDE) {
    tagRVCT3 ax = a->figAxis;
    if (planKind != BGB_PLAN_SECTION && !acmdDesignMode() && (a->runKind == ACD_RUN_PIPE || a->runKind == ACD_RUN_DRAIN) &&
        zlmGetKobai2(&ax))
      ax.e.z = ax.s.z;
    S = footOn(P, ax);
  } else {
    const tagRPT3 F = footOn(P, a->seg);
    if (lchkpos3dPtPt(&F, &P)) {
      S = lchkpos3dPtPt(&P, &a->seg.s) ? a->seg.e : a->seg.s;
    } else {
      const tagRPT p2{P.x, P.y}, s2{a->seg.s.x, a->seg.s.y};
      const tagRPT3 E1 = lchkposPtPt(&p2, &s2) ? a->seg.e : a->seg.s;
      S = samePlanDir(E1, P, F) ? E1 : F;
    }
  }
  // 6. A level arrival at a level member takes no slope.
  const bool axisVertical = vertical(a->figAxis);
  if (lfigCmpr1D(P.z, a->seg.e.z) == 0 && !axisVertical) x = 0;
  // 7. A riser with a level change.
  if (a->figAxis.Length() > 0 && a->seg.e.z != P.z && axisVertical) {
    tagRPT3 D = stubStart(P, {S.x, S.y, P.z});
    if (x != 0 && (b->runKind == ACD_RUN_PIPE || b->runKind == ACD_RUN_DRAIN)) D.z -= x * planDist(D, P);
    b->seg.s = D;
    b->seg.e = P;
    b->seg2 = b->seg;
    return;
  }
  // 8. The stub that arrives at the open point.
  tagRPT3 from = S;
  if ((a->runKind == 1 || a->runKind == 2 || a->runKind == 3) && a->endState == ACD_END_SIDE) {
    tagRVCT3 out{};
    const double r0 =
        acmdRouteBranch45Offset(P, a->figAxis, a->seg.s, &out, acmdYotoJointFamilyMatch(a->sysKind, a->usageRow));
    const uint8_t mode = a->size.size1 == 0 ? 1 : a->joint1;
    const double w = a->size.size1 * acmdSheetScaleRatio(sheet);
    if (acmdRouteSymbolSpanExceeds(sheet, mode, a->runKind, w, r0, 1) == 1 && lfig3dLengPtPt(&a->bendPt, &S) > r0)
      from = out.s;
  }
  from.z = P.z;
  tagRPT3 D = stubStart(P, from);
  if (x != 0 && (b->runKind == ACD_RUN_PIPE || b->runKind == ACD_RUN_DRAIN) && samePlanDir(D, a->seg.e, P))
    D.z -= x * planDist(D, P);
  b->seg = {D, P};
  b->seg2 = b->seg;
}

int acmdRouteSideMeetPoint(tagRVCT3 line, tagACD_RootMember e, tagACD_RootData* state, const tagACD_RouteSize*,
                           tagRPT3* outPt, tagRVCT3* outLine, uint8_t planCode) {
  if (!state || !outPt || !outLine) return 0;
  const tagRPT3 R{e.seg.s.x, e.seg.s.y, 0};
  tagRPT3 H = R, I = R;
  B_CXptArr xs;
  const int planKind = e.node && e.sheet && e.sheet->zum ? e.sheet->zum->side.GetKindOfPlan() : BGB_PLAN_VIEW;
  uint8_t c = state->kindVariant[3];
  const bool roundSide = (e.runKind == 1 || e.runKind == 2 || e.runKind == 3) && e.endState == ACD_END_SIDE;
  if (roundSide) acmdRouteResolveJointKind(&c, 4, &e, 0, e.continuation);
  tagRVCT3 M;
  int mode = 0;
  if (roundSide && (c == 3 || c == 4)) {
    mode = 1;
    M = c == 3 ? e.figAxis : tagRVCT3{e.figAxis.e, e.figAxis.s};
  } else if ((e.runKind == 1 || e.runKind == 2 || e.runKind == 3) && e.endState == ACD_END_POINT && e.node) {
    char code[16] = {0};
    // The tee's main line: the points of its first two ends in its figure data (the origin
    // first, then end k at point k). A member without figure data answers 0.
    B_CFormVctPt form;
    if (zfigBziGetBziCode(e.node, code) && (!std::strncmp(code + 4, "T42S00", 6) || !std::strncmp(code + 4, "T42L00", 6)) &&
        bobjGetForm(e.node, &form) && form.GetNum() >= 3) {
      mode = 2;
      M = {form.GetPt(1), form.GetPt(2)};
    }
  }
  if (!mode) return 0;
  tagRVCT3 M2 = M;
  if (planKind != BGB_PLAN_SECTION && !acmdDesignMode() && (e.runKind == ACD_RUN_PIPE || e.runKind == ACD_RUN_DRAIN) &&
      state->relayoutHold == 0 && zlmGetKobai2(&M2))
    M2.s.z = M2.e.z;
  const tagRVCT3 K{footOn(line.e, M2), line.e};
  tagRVCT3 N;
  if (mode == 2) {
    N = e.seg;
  } else {
    const double d = e.seg.Length();
    tagRPT3 P1 = e.seg.s;
    acmdRouteMoveLine(&e.seg.s, &M2, d, &P1);
    const tagRPT3 c1 = P1.Add(e.seg.Vector()), c2 = P1.Add(e.seg2.Vector());
    N = {e.seg.s, lfig3dLengPtPt(&c2, &line.e) <= lfig3dLengPtPt(&c1, &line.e) ? c2 : c1};
  }
  auto crossing = [&](const tagRVCT3& a, tagRPT3* out) {
    if (acmdRoutePlanCrossingSide(a, N, &xs) == 1) *out = {xs[0].x, xs[0].y, 0};
  };
  crossing(K, &H);
  tagRVCT3 N2;
  if (mode == 1) {
    N2 = e.seg;
  } else {
    const tagRPT3 G = footOn(e.seg.e, M);
    const tagRPT3 dv = accPt3Unit(e.seg.e.Sub(G));
    N2 = {e.seg.s.Sub(e.seg.e.Sub(G)), e.seg.s.Add({dv.x * 10, dv.y * 10, dv.z * 10})};
  }
  crossing({footOn(line.e, N2), line.e}, &I);
  const tagRPT r2{R.x, R.y}, h2{H.x, H.y}, i2{I.x, I.y};
  if (lchkposPtPt(&h2, &r2) || lchkposPtPt(&i2, &r2) || planCode == 2) return 0;
  const tagRPT3 Q = planDist(I, R) > planDist(H, R) ? H : I;
  *outPt = {Q.x, Q.y, line.e.z};
  *outLine = {e.seg.s, {Q.x, Q.y, e.seg.s.z}};
  return 1;
}
