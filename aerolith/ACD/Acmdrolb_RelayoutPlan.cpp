// The corner plan of the re-layout: which way the two ends of the run can be joined (too close
// for separate fittings, an offset, a right-angle corner of level ends, or any other meeting),
// with the side codes it finds for the shifted lines, and the alignment that slides an end on a
// member's side along that member so that the two ends line up. Geometry only: the trial tee and
// the leg builder build into temporary lists.
#include <cmath>

#include "ACC_Geom.h"
#include "Acmdrolb.h"
#include "Acmdrolb_Fit.h"
#include "Acmdrolb_Relayout.h"
#include "AcmdRootSide.h"
#include "AcmdRouteHost.h"
#include "codekit.h"
#include "forms.h"
#include "geomkit.h"
#include "AcmdRootData.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

namespace {

constexpr double kAngTol = 0.0002;

double ang(const tagRVCT3& a, const tagRVCT3& b) { return lfig3dGetVctVctAng(&a, &b); }
double dist3(const tagRPT3& a, const tagRPT3& b) { return lfig3dLengPtPt(&a, &b); }
bool near(double a, double v) { return std::fabs(a - v) < kAngTol; }
bool parallelAng(double a) { return near(a, 0) || near(a, 180); }
bool isAng(double a, double v) { return lfigCmprAng(a, v) == 0; }

tagRPT3 footOn(const tagRPT3& p, const tagRVCT3& line) {
  tagRPT3 f = p;
  lpt3dVertToLine(&p, &line, &f);
  return f;
}

// The point where the unbounded line meets the plane through three points; `out` is left as it
// was when the plane cannot be made or the line runs parallel to it.
void meetPlane(const tagRVCT3& line, const tagRPT3& p1, const tagRPT3& p2, const tagRPT3& p3, tagRPT3* out) {
  tagRMEN3 men;
  if (lfig3dMakeMen(&p1, &p2, &p3, &men) != 0) return;
  zlmGeom3dXLineMenInfLineMen(&line, &men, out);
}

// True when two unbounded lines meet (their nearest points lie within the length tolerance).
bool linesMeet(const tagRVCT3& a, const tagRVCT3& b) {
  const tagRPT3 d1 = a.Vector(), d2 = b.Vector();
  const tagRPT3 n{d1.y * d2.z - d1.z * d2.y, d1.z * d2.x - d1.x * d2.z, d1.x * d2.y - d1.y * d2.x};
  const double ln = n.Length();
  const tagRPT3 w = b.s.Sub(a.s);
  if (ln < 1e-12) return lfig3dLengPtLine(&b.s, &a) < LFIG_TOL_LEN;
  return std::fabs(w.x * n.x + w.y * n.y + w.z * n.z) / ln < LFIG_TOL_LEN;
}

uint8_t advance(uint8_t g) { return g >= 2 ? 0 : static_cast<uint8_t>(g + 1); }

struct Shifter {
  tagRPT3 u;
  bool off;
  tagRVCT3 operator()(const tagRVCT3& line, double distance, uint8_t code) const {
    if (off) return line;
    tagRVCT3 out = line;
    acmdRouteShiftRun(&line, &u, distance, &out, code);
    return out;
  }
};

// Both lines in one plane whose normal lies at right angles to the reference (or no plane).
bool inPlane(const tagRVCT3& j, const tagRVCT3& k, bool aroundJ, const tagRVCT3& ref) {
  tagRMEN3 m1, m2;
  int r1, r2;
  if (aroundJ) {
    r1 = lfig3dMakeMen(&j.s, &j.e, &k.s, &m1);
    r2 = lfig3dMakeMen(&j.s, &j.e, &k.e, &m2);
  } else {
    r1 = lfig3dMakeMen(&k.s, &k.e, &j.s, &m1);
    r2 = lfig3dMakeMen(&k.s, &k.e, &j.e, &m2);
  }
  if (r1 != 0 || r2 != 0) return true;
  const tagRVCT3 n1{{0, 0, 0}, {m1.a, m1.b, m1.c}}, n2{{0, 0, 0}, {m2.a, m2.b, m2.c}};
  return near(ang(n1, ref), 90) && near(ang(n2, ref), 90);
}

// The single-line condition under which the side codes are not used: a rectangular run drawn
// single line at end A's sheet meeting a member's side where the branch method is a 92 tee.
bool singleLineTee(const tagACD_RootMember* a, const tagACD_RootMember* b, uint8_t runKind,
                   const tagACD_RouteSize* size) {
  if (a->runKind != ACD_RUN_RECT || runKind != ACD_RUN_RECT) return false;
  if (a->endState != ACD_END_SIDE && b->endState != ACD_END_SIDE) return false;
  if (acmdRouteDrawnSingleLine(a->sheet, runKind, size) != 1) return false;
  const ZGB_CShoki* shoki = acmdShokiOf(a->sheet ? a->sheet->zum : nullptr);
  return shoki && shoki->general.rectTakeOff == 2;
}

bool roundOrPipe(uint8_t kind) { return kind == 1 || kind == 2 || kind == 3; }

}  // namespace

uint8_t acmdRouteCornerPlan(tagACD_RootMember* a, tagRVCT3* lineA, tagACD_RootMember* b, tagRVCT3* lineB,
                            uint8_t runKind, tagACD_RouteSize* size, double level, tagACD_RootContext* ctx) {
  tagACD_RootData& st = *ctx->data;
  st.legCase = ACD_LEG_NONE;
  if (!a->node && !b->node) return ACD_PLAN_OTHER;
  const tagRVCT3 L = st.upAxis;   // the route's reference: the up axis of the layout
  tagRPT3 u{0, 0, 0};
  zlm3dVctToPosVctUnit(&L, &u);
  const double alpha = ang(L, *lineA), beta = ang(L, *lineB);
  const tagRVCT3 keptA = *lineA, keptB = *lineB;

  uint8_t s = 0;
  if (!parallelAng(alpha) || !parallelAng(beta))
    s = acmdRouteAlignSideEnds(a, lineA, b, lineB, runKind, size, level, 0, ctx);
  double oA = 0, oB = 0;
  acmdRouteEndAlignOffsets(a, b, runKind, size, &oA, &oB);
  uint8_t gA = static_cast<uint8_t>(st.variantLow), gB = s == 3 ? st.variantHigh : gA;
  if (singleLineTee(a, b, runKind, size)) gA = gB = 0;
  const Shifter shift{u, a->runKind != 0 && b->runKind != 0 && runKind != 0};
  tagRVCT3 J = shift(*lineA, oA, gA), K = shift(*lineB, oB, gB);

  const bool aroundJ = !parallelAng(alpha);
  uint8_t plan = inPlane(J, K, aroundJ, L) ? ACD_PLAN_OFFSET : ACD_PLAN_OTHER;
  if (plan != ACD_PLAN_OFFSET && !shift.off) {
    uint8_t ga = static_cast<uint8_t>(st.variantLow);
    for (int i = 0; i < 3 && plan != ACD_PLAN_OFFSET; ++i, ga = advance(ga)) {
      J = shift(*lineA, oA, ga);
      uint8_t gb = st.variantHigh;
      for (int k = 0; k < 3; ++k, gb = advance(gb)) {
        K = shift(*lineB, oB, gb);
        if (!inPlane(J, K, aroundJ, L)) continue;
        if (s == 3) {
          st.variantLow = ga;
          st.variantHigh = gb;
        } else {
          st.variantLow = ga == st.variantLow ? gb : ga;
        }
        plan = ACD_PLAN_OFFSET;
        break;
      }
    }
  }

  const double gamma = ang(a->seg, b->seg);
  const bool parallel = parallelAng(gamma);
  const tagRPT3 F = footOn(a->seg.s, b->seg);
  bool rightAngleStep = false;
  if (parallel && a->runKind == 0 && b->runKind == 0 && a->endState != ACD_END_SIDE && b->endState != ACD_END_SIDE &&
      runKind == ACD_RUN_RECT) {
    // Stacked rectangular ends of one size side by side.
    const double gap = dist3(a->seg.s, F);
    if (a->size.size1 == b->size.size1 && a->size.size2 == b->size.size2 && a->seg.s.z == b->seg.s.z &&
        a->seg.e.z == b->seg.e.z && gap < 2.0 * b->size.size1 && gap > kAngTol)
      return ACD_PLAN_CLOSE;
  } else if (runKind >= 1 && runKind <= 4 && plan == ACD_PLAN_OTHER) {
    // An offset of two 45-degree elbows.
    if (a->endState == ACD_END_SIDE || b->endState == ACD_END_NONE || !parallel) {
      rightAngleStep = true;
    } else {
      const uint8_t ch = st.portConfirm == 1 ? 4 : 1;
      auto legs = [&](uint8_t attach) {
        return std::cos(M_PI / 4) * (acmdRouteSideLength(*ctx, a->sheet, size, runKind, 1, 0, 1, a->endState, ch, 0,
                        attach, 1) +
                                     acmdRouteSideLength(*ctx, a->sheet, size, runKind, 1, 0, 1, a->endState, ch, 0,
                                                         attach, 0));
      };
      const double e1 = legs(255), e2 = legs(3);
      tagRPT3 G = footOn(a->seg.e, b->seg);
      if (st.relayoutHold != 1) G.z = a->seg.e.z;
      const double d = dist3(a->seg.e, G);
      if (lfigCmpr0D(d) == 0) {
        rightAngleStep = true;
      } else if (d < e2) {
        return ACD_PLAN_CLOSE;
      } else if (e2 < d && d < e1) {
        st.kindVariant[1] = 2;
        return ACD_PLAN_CLOSE;
      } else {
        rightAngleStep = true;
      }
    }
  }
  if (!rightAngleStep && plan == ACD_PLAN_OFFSET) {
    if (!parallelAng(alpha) && !parallelAng(beta) && !parallelAng(ang(*lineA, *lineB))) {
      plan = ACD_PLAN_OTHER;
    } else {
      *lineA = keptA;
      *lineB = keptB;
      acmdRouteAlignSideEnds(a, lineA, b, lineB, runKind, size, level, 2, ctx);
      return ACD_PLAN_OFFSET;
    }
  }
  // A right-angle corner of level ends.
  const double delta = ang(*lineA, *lineB);
  tagRVCT3 SA = a->seg, SB = b->seg;
  if ((runKind == ACD_RUN_PIPE || runKind == ACD_RUN_DRAIN) && st.relayoutHold == 0) {
    if (zlmGetKobai2(&SA)) SA.s.z = SA.e.z;
    if (zlmGetKobai2(&SB)) SB.s.z = SB.e.z;
  }
  if (near(delta, 90) && near(ang(L, SA), 90) && near(ang(L, SB), 90)) return ACD_PLAN_RIGHT;
  return plan;
}

uint8_t acmdRouteAlignSideEnds(tagACD_RootMember* a, tagRVCT3* lineA, tagACD_RootMember* b, tagRVCT3* lineB,
                               uint8_t runKind, tagACD_RouteSize* size, double level, uint8_t mode,
                               tagACD_RootContext* ctx) {
  tagACD_RootData& st = *ctx->data;
  st.legCase = ACD_LEG_NONE;
  uint8_t result = 3;
  const tagACD_RootMember* m = a->node ? a : b;
  const double r = acmdSheetScaleRatio(m->sheet);
  const int planKind = m->sheet && m->sheet->zum ? m->sheet->zum->side.GetKindOfPlan() : BGB_PLAN_VIEW;
  const tagRVCT3 L = st.upAxis;   // the route's reference: the up axis of the layout
  tagRPT3 u{0, 0, 0};
  zlm3dVctToPosVctUnit(&L, &u);

  const double omega = ang(*lineA, *lineB), alpha = ang(*lineA, L), beta = ang(*lineB, L);
  if (isAng(alpha, 90) && isAng(beta, 90) && !isAng(omega, 0) && !isAng(omega, 180) && !isAng(omega, 45) &&
      !isAng(omega, 135))
    return 3;

  // The gap between the two lines and the branch offset at a round member's side.
  double d = 0, r0 = LFIG_NO_VALUE;
  const tagRPT3 up{u.x, u.y, u.z};
  auto shifted = [&](const tagRPT3& p) { return tagRPT3{p.x + up.x, p.y + up.y, p.z + up.z}; };
  if (!parallelAng(ang(L, *lineA))) {
    tagRPT3 F = footOn(lineB->e, *lineA);
    F.z = lineB->e.z;
    d = dist3(lineB->e, F);
    if (roundOrPipe(a->runKind) && a->endState == ACD_END_SIDE) {
      if (isAng(beta, 0) || isAng(beta, 180)) {
        tagRVCT3 out;
        r0 = acmdRouteBranch45Offset(lineB->e, a->figAxis, lineA->s, &out, acmdYotoJointFamilyMatch(a->sysKind, a->usageRow));
      } else if (b->endState != ACD_END_SIDE) {
        tagRPT3 X = a->seg.s;
        meetPlane(a->figAxis, lineB->s, lineB->e, shifted(lineB->s), &X);
        r0 = dist3(a->seg.s, X);
      }
    }
    if (roundOrPipe(a->runKind) && a->endState != ACD_END_SIDE && b->endState == ACD_END_SIDE) {
      tagRPT3 G = footOn(lineA->e, *lineB);
      G.z = lineA->e.z;
      d = dist3(lineA->e, G);
      tagRPT3 X = b->seg.s;
      meetPlane(b->figAxis, lineA->s, lineA->e, shifted(lineA->s), &X);
      r0 = dist3(b->seg.s, X);
    }
  } else {
    tagRPT3 G = footOn(lineA->e, *lineB);
    G.z = lineA->e.z;
    d = dist3(lineA->e, G);
    if (roundOrPipe(a->runKind) && b->endState == ACD_END_SIDE && (isAng(alpha, 0) || isAng(alpha, 180))) {
      tagRVCT3 out;
      r0 = acmdRouteBranch45Offset(lineA->e, b->figAxis, lineB->s, &out, acmdYotoJointFamilyMatch(b->sysKind, b->usageRow));
    }
  }
  const uint8_t f = r0 < d ? 1 : 0;
  const double g = f ? r0 : d;

  // The span test of the far end's symbol.
  uint8_t spanMode = b->joint1;
  double w = b->size.size1 * r;
  if (b->size.size1 == 0) spanMode = 1;
  if (runKind == ACD_RUN_REFR) w = 200 * r;
  if (acmdRouteSymbolSpanExceeds(b->sheet, spanMode, b->runKind, w, g, f) == 0 && mode != 2) return 3;

  tagRVCT3 Q = *lineA, R = *lineB;
  double oA = 0, oB = 0;
  acmdRouteEndAlignOffsets(a, b, runKind, size, &oA, &oB);
  result = acmdRouteSizeAlignCode(a, &Q, b, &R, runKind, size, 2, planKind);
  uint8_t gA = static_cast<uint8_t>(st.variantLow), gB = st.variantHigh;
  if (singleLineTee(a, b, runKind, size)) gA = gB = 0;
  const Shifter shift{u, a->runKind != 0 && b->runKind != 0 && runKind != 0};
  Q = shift(Q, oA, gA);
  R = shift(R, oB, result == 3 ? gB : gA);

  // Slides the end on a member's side (`e`, its line `own`, the other line `other`) along its
  // member; `rest` is the other end record.
  auto slide = [&](tagACD_RootMember* e, tagACD_RootMember* rest, tagRVCT3* own, tagRVCT3* other, tagRVCT3* line,
                   double otherAng, bool isB) {
    uint8_t& fam4 = st.kindVariant[3];
    if (isB && a->endState == ACD_END_SIDE && b->endState == ACD_END_SIDE && (fam4 == 3 || fam4 == 4)) fam4 = 5;
    if (roundOrPipe(e->runKind) && fam4 == 2) {
      tagRVCT3 mainLine{{-100, 0, 0}, {100, 0, 0}}, branch{{0, 0, 0}, {0, 100, 0}};
      B_CListForm trial;
      tagACD_RouteSize es = e->size;
      acmdRouteBuildCorner(*ctx, e->sheet, &fam4, &mainLine, &branch, &es, size, e->sysKind, e->usageRow, &trial, 0, 1,
                           e->joint1, e->runKind, nullptr);
      trial.DelAll();
    }
    double z = level;
    if (f == 1 && (fam4 == 3 || fam4 == 4)) {
      const tagRVCT3& rs = rest->seg;
      const bool endNearer = dist3(rs.e, e->seg.s) <= dist3(rs.s, e->seg.s);
      const tagRPT3 N = endNearer ? rs.e : rs.s;
      const tagRVCT3 T{N, endNearer ? rs.s : rs.e};
      const tagRVCT3 S{e->seg.s, N};
      if (lfigCmpr0D(ang(S, T)) == 0) z = e->seg.s.z;
    }
    acmdRouteSideEndLeg(e, runKind, size, z, own, f, &other->e, ctx);
    if (isAng(otherAng, 0) || isAng(otherAng, 180)) {
      const tagRPT3 du = accPt3Unit(own->Vector());
      other->e = other->s.Sub(du);
    }
    tagRPT3 U{0, 0, 0};
    const bool axisAlong = parallelAng(ang(e->figAxis, L));
    if (axisAlong && (isB || linesMeet(*other, e->figAxis))) {
      U = {0, 0, 0};
    } else {
      const tagRPT3 n = accPt3Unit(e->axisVectors.axisUp);
      tagRPT3 P1 = e->figAxis.s, P2 = e->figAxis.s;
      const tagRPT3 oe{other->e.x + n.x, other->e.y + n.y, other->e.z + n.z};
      const tagRPT3 we{own->e.x + n.x, own->e.y + n.y, own->e.z + n.z};
      meetPlane(e->figAxis, other->s, other->e, oe, &P1);
      meetPlane(e->figAxis, own->s, own->e, we, &P2);
      U = P1.Sub(P2);
    }
    if (mode == 1 || mode == 2) {
      ltrans3dMoveSeg(&e->seg, &U, 1);
      ltrans3dMoveSeg(&e->seg2, &U, 1);
      ltrans3dMoveSeg(&e->figAxis, &U, 1);
    }
    tagRVCT3 moved = e->runKind == ACD_RUN_RECT ? *line : *own;
    ltrans3dMoveSeg(&moved, &U, 1);
    *line = moved;
  };
  if (a->endState == ACD_END_SIDE && b->endState != ACD_END_SIDE) slide(a, b, &Q, &R, lineA, beta, false);
  if (b->endState == ACD_END_SIDE) slide(b, a, &R, &Q, lineB, alpha, true);
  return result;
}
