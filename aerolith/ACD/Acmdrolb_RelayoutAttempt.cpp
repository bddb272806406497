// One attempt of the re-layout: with one pattern, the two working ends are put in order, the way
// they meet is classified, and the legs, the corner fittings and the straight runs between them
// are built (into the form lists in a preview pass; in a confirming pass as parts, the straight
// member at a junction being replaced by the new run that continues it).
#include <algorithm>
#include <cmath>
#include <vector>

#include "ACC_Geom.h"
#include "ACC_MainDataGuard.h"
#include "Acmdrolb.h"
#include "Acmdrolb_Relayout.h"
#include "AcmdRolb2.h"
#include "AcmdRootSide.h"
#include "AcmdRootStraight.h"
#include "AcmdRouteHost.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "partengine.h"

ACD_RelayoutLegHook acmdRelayoutLegHook = nullptr;

namespace {

constexpr double kAngTol = 0.0002;
constexpr double kHeightTol = 4.0;

double ang(const tagRVCT3& a, const tagRVCT3& b) { return lfig3dGetVctVctAng(&a, &b); }
bool near(double a, double v) { return std::fabs(a - v) < kAngTol; }
double dist3(const tagRPT3& a, const tagRPT3& b) { return lfig3dLengPtPt(&a, &b); }
double planDist(const tagRPT3& a, const tagRPT3& b) { return std::hypot(a.x - b.x, a.y - b.y); }
tagRPT3 mul(const tagRPT3& a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double dot(const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
tagRPT3 dirOf(const tagRVCT3& l) { return accPt3Unit(l.Vector()); }

// Where the two direction lines (from p along u, from q along v) meet in plan, at p's height;
// false when they are parallel.
bool meetInPlan(const tagRPT3& p, const tagRPT3& u, const tagRPT3& q, const tagRPT3& v, tagRPT3* out) {
  const double den = u.x * v.y - u.y * v.x;
  if (std::fabs(den) < 1e-12) return false;
  const double t = ((q.x - p.x) * v.y - (q.y - p.y) * v.x) / den;
  *out = {p.x + u.x * t, p.y + u.y * t, p.z};
  return true;
}

// Where the two direction lines meet in space; false when they are parallel or pass each other.
bool meetInSpace(const tagRPT3& p, const tagRPT3& u, const tagRPT3& q, const tagRPT3& v, tagRPT3* out) {
  const tagRPT3 w = p.Sub(q);
  const double a = dot(u, u), b = dot(u, v), c = dot(v, v), d = dot(u, w), e = dot(v, w);
  const double den = a * c - b * b;
  if (std::fabs(den) < 1e-12) return false;
  const double s = (b * e - c * d) / den, t = (a * e - b * d) / den;
  const tagRPT3 x1 = p.Add(mul(u, s)), x2 = q.Add(mul(v, t));
  if (lfigCmpr0D(dist3(x1, x2)) != 0) return false;
  *out = x1;
  return true;
}

// True when p lies on the segment from a to b (ends included).
bool onSegment(const tagRPT3& p, const tagRPT3& a, const tagRPT3& b) {
  return lfigCmpr0D(dist3(a, p) + dist3(p, b) - dist3(a, b)) == 0;
}

// The builder of one attempt: pass mode, lists and the pieces it has made.
struct Builder {
  tagACD_RelayoutJob* job;
  tagACD_RootContext* ctx;
  int32_t mode;            // the creators' mode: the pass, with a flexible confirming pass previewed
  B_CListForm* list;

  bool commit() const { return mode == ACD_BUILD_COMMIT; }
  int8_t sysKind() const { return -1; }

  void point(const tagRPT3& p) const { job->points.Add(p); }

  // The corner fitting that turns line a into line b; 0 when no fitting fits.
  int corner(int kind, tagRVCT3* a, tagRVCT3* b) const {
    const tagRPT3 at = a->e;
    tagACD_RouteSize s = job->work;
    const uint8_t rk = job->runKind;
    int r = 0;
    if (kind == 90) r = acmdRouteMakeElbow90(job->sheet, a, b, &s, list, 0, 1, mode, rk, 0, 0, ctx, nullptr, 0, 0, -1, -1);
    else if (kind == 45) r = acmdRouteMakeElbow45(job->sheet, a, b, &s, list, 0, 1, mode, rk, 0, 0, ctx, nullptr, 0, 0, -1, -1);
    else r = acmdRouteMakeElbowAny(job->sheet, a, b, &s, list, 0, 1, mode, rk, 0, 0, ctx, nullptr, 0, -1, -1);
    point(at);
    return r;
  }

  // The straight run from a to b; an end at a straight member's open end is continued: the member
  // gives way to one run from its far end, and the members that were joined to it are joined to
  // the new run.
  void straight(const tagRPT3& a, const tagRPT3& b, tagACD_RootMember* atA, tagACD_RootMember* atB) const {
    tagRVCT3 stretch{a, b};
    std::vector<tagACD_MemberConnect> notes;
    B_FigNode* replaced = nullptr;
    if (commit()) {
      for (tagACD_RootMember* e : {atA, atB}) {
        if (!e || !e->node || !bfigIsAlive(e->node) || e->meeting != ACD_END_OPEN) continue;
        if (bobjSend(e->node, ZFG_MSG_IS_STRAIGHT, reinterpret_cast<void*>(1)) != 1) continue;
        // The member's axis runs from its far end to the junction.
        if (e == atA) stretch.s = e->seg.s;
        else stretch.e = e->seg.s;
        acmdCollectMemberConnections(e->node, &notes);
        replaced = e->node;
        ACC_CMainDataGuard guard(0, 1);
        bobjDelete(e->node, 0x50001);
        e->node = nullptr;
        break;
      }
    }
    if (stretch.Length() < 0.001) return;
    tagRPT3 up = accPt3Unit(job->start->orient);
    if (up.Length() == 0 || std::fabs(dot(up, dirOf(stretch))) > 0.999) up = {0, 0, 1};
    tagACD_RouteSize s = job->work;
    tagACD_RootData& st = *ctx->data;
    B_FigNode* made = acmdRouteMakeStraightRun(job->sheet, nullptr, &stretch, &up, &s, list, mode, job->runKind, 0, 0,
                                               1, sysKind(), -1, FIG_KIND_MEMBER, st.legInProgress[0], nullptr, 1);
    if (made) {
      st.curStraight = made;
      if (ctx->run) ctx->run->lastCreated = made;
    }
    if (!replaced || notes.empty() || !made) return;
    ACC_CMainDataGuard guard(0, 1);
    const int32_t savedType = ZGB_sCSys.statusWord;
    ZGB_sCSys.statusWord = ZGB_SYS_TYPE_REJOIN;
    B_FigNode* pieces[2] = {made, nullptr};
    for (const tagACD_MemberConnect& c : notes)
      if (c.member && bfigIsAlive(c.member)) zfigSetBziSetugoInfo(c.member, 0, 0, pieces, nullptr);
    ZGB_sCSys.statusWord = savedType;
  }

  // A leg through the leg builder, when one is linked: it may build the joint at the member and
  // hand back the leg's far end in the working end.
  void leg(tagACD_RootMember* w, const tagRVCT3& probe, double slope) const {
    if (!acmdRelayoutLegHook) return;
    tagACD_RootData& st = *ctx->data;
    uint8_t saved[4];
    acmdRouteSavePatternCounters(&st, saved);
    B_CListForm forms;
    acmdRelayoutLegHook(job->sheet, job->runKind, job->subKind, &job->work, &probe, w, &forms,
                        acmdRouteNormalizeShapeKind(mode), slope);
    if (list) *list += forms;
    forms.DelAll();
    uint8_t out[4];
    acmdRouteRestorePatternCounters(&st, out, saved, 1);
  }
};

}  // namespace

uint8_t acmdRouteRelayoutAttempt(tagACD_RelayoutJob* job, int32_t pattern) {
  tagACD_RootContext* ctx = &acmdRootContext;
  if (!ctx->data) ctx->data = &acmdRootData;
  tagACD_RootData& st = *ctx->data;
  // 1. Attempt start.
  if (!st.relayoutBytes[0]) st.forcedOffset = 0;
  if (!st.relayoutB[1]) st.relayoutD2[0] = st.relayoutD2[1] = 0;
  if (job->listA) job->listA->DelAll();
  if (job->listB) job->listB->DelAll();
  job->offsetsCoincide = false;
  // 2. The working ends in the order of the pattern and the level source.
  const uint8_t order = static_cast<uint8_t>((pattern & 1) | (st.memberKeyToggle ? 2 : 0));
  tagACD_RootMember w1, w2;
  double level = 0;
  acmdRouteOrderEndPair(job->start, job->end, &w1, &w2, &level, order, job->designShift);
  if (ctx->run) ctx->run->startTaken = w1.meeting == ACD_END_OPEN ? 1 : 0;
  if (job->runKind > ACD_RUN_REFR) return ACD_RELAY_GAP;

  // 7. The directions along which the legs leave the two ends.
  const tagRVCT3 d1 = w1.seg, d2 = w2.seg;
  const tagRPT3 u1 = dirOf(d1), u2 = dirOf(d2);
  const tagRPT3 p1 = w1.seg.e, p2 = w2.seg.e;
  const bool vert1 = std::fabs(u1.z) > 0.9999, vert2 = std::fabs(u2.z) > 0.9999;
  if (vert1 || vert2) return ACD_RELAY_GAP;   // a vertical leg needs the leg builder's rise

  // 8., 9. Classification and the angle class.
  tagRVCT3 la = d1, lb = d2;
  uint8_t cls = acmdRouteCornerPlan(&w1, &la, &w2, &lb, job->runKind, &job->work, level, ctx);
  if (st.forcedOffset) cls = ACD_PLAN_OFFSET;
  st.relayoutKind = cls;
  const double theta = ang(d1, d2);
  uint8_t angleClass = 2;
  if (near(theta, 90)) angleClass = 0;
  else if (near(theta, 135)) angleClass = 1;
  else if (near(theta, 0) || near(theta, 180)) angleClass = st.annotationToggle ? 1 : 0;
  st.relayoutWidth = job->work.size1;

  // 10. The legs from both ends, along the probe from the first and along its own line from the
  // second.
  const int32_t mode = job->pass == ACD_BUILD_RELAY_COMMIT ? ACD_BUILD_RELAY_PREVIEW : job->pass;
  const Builder b{job, ctx, mode, job->listA};
  const tagRVCT3 probe{p1, {p1.x + u1.x * 5000, p1.y + u1.y * 5000, p1.z + u1.z * 5000}};
  st.lastSeg = probe;
  if (ctx->run) ctx->run->curSeg = probe;
  b.point(p1);
  st.legInProgress[0] = static_cast<uint8_t>(acmdGetShokiKindFlag(job->runKind) ? 1 : 0);
  b.leg(&w1, probe, 0);
  b.leg(&w2, d2, 0);

  // The slope of the legs: the route's slope when it applies and the far end is a free point or
  // lies at another level (without an inclined plane); the end slopes follow the order.
  double runSlope = 0;
  if (job->slopeApplies && (w2.meeting == ACD_END_POINT || (!st.slopeLock && lfigCmpr1D(p1.z, p2.z) != 0))) {
    const int32_t count = st.panelSlope.dir;
    const double first = (order & 1) ? job->endSlope : job->startSlope;
    const double second = (order & 1) ? job->startSlope : job->endSlope;
    if (count == -1) runSlope = order < 2 ? first : -second;
    else if (count != 0) runSlope = (order & 1) ? -st.panelSlope.value : st.panelSlope.value;
  }
  // 12. Height check: the height at which the legs from the first end arrive, at the run's slope
  // over their plan length, against the far end's level, within 4.0 (not in an inclined plane).
  auto arrives = [&](double planLength) {
    return st.slopeLock || std::fabs(p1.z + runSlope * planLength - p2.z) < kHeightTol;
  };

  const bool parallel = near(theta, 0) || near(theta, 180);
  const tagRPT3 gapV{p2.x - p1.x, p2.y - p1.y, 0};
  if (parallel && cls != ACD_PLAN_CLOSE && cls != ACD_PLAN_OFFSET) {
    // Facing parallel ends that the plan did not place: an offset when they lie apart sideways.
    const double along = dot(gapV, u1);
    const tagRPT3 side = gapV.Sub(mul(u1, along));
    cls = side.Length() >= 0.001 ? ACD_PLAN_OFFSET : ACD_PLAN_OTHER;
  }

  // Parallel ends are joined by two bends (an offset), others by one corner where the legs meet.
  if (cls == ACD_PLAN_CLOSE || (cls == ACD_PLAN_OFFSET && parallel)) {
    if (!parallel || dot(u1, u2) > -0.9999) return ACD_RELAY_GAP;
    const double along = dot(gapV, u1);
    if (along <= 0) return ACD_RELAY_GAP;
    const tagRPT3 side = gapV.Sub(mul(u1, along));
    const double off = side.Length();
    if (cls == ACD_PLAN_CLOSE && job->runKind == ACD_RUN_RECT) {
      // A short rectangular offset: one duct socket between the two ends.
      if (!arrives(0)) return ACD_RELAY_HEIGHT;
      if (job->listA) job->listA->DelAll();
      if (job->listB) job->listB->DelAll();
      const double span = dist3(p1, p2);
      double h = span / 2;
      if (span >= 1000 * job->ratio) h = 500;
      tagRVCT3 l1{p1, p1.Add(mul(u1, h))}, l2{p2.Add(mul(u2, h)), p2};
      const tagRPT3 at = mul(p1.Add(p2), 0.5);
      tagACD_RouteSize s1 = job->work, s2 = job->work;
      if (!acmdRouteMakeDuctSocket(job->sheet, &l1, &l2, &at, &s1, job->listA, 1, mode, 0, ctx->run, &s2, -1, -1, 0))
        return ACD_RELAY_ANGLE;
      b.point(p2);
      return ACD_RELAY_OK;
    }
    if (off < 0.001) return ACD_RELAY_GAP;
    const tagRPT3 n = mul(side, 1.0 / off);
    // The middle leg: at right angles (or 45 degrees with the 45-degree choice), or for ends
    // too close for separate fittings at the angle two elbows of their side length allow.
    double bend = st.annotationToggle ? 45 : 90;
    // Round ducts and pipes whose two bends would not fit the offset take the S-bend of two
    // elbows that touch (ends too close for separate fittings).
    bool sBend = cls == ACD_PLAN_CLOSE;
    double R = 0;
    if (job->runKind != ACD_RUN_RECT) {
      R = acmdRouteSideLength(job->sheet, &job->work, job->runKind, 0, 0, 0, 1, 1, 2, 255, 1);
      if (R > 0 && R < LFIG_NO_VALUE && off < 2 * R * (1 - std::cos(bend * M_PI / 180))) sBend = true;
    }
    if (sBend) {
      if (!(R < LFIG_NO_VALUE) || R <= 0) return ACD_RELAY_ANGLE;
      const uint8_t style = acmdRouteScaleDrawParm(job->sheet, job->runKind, &job->work, 0);
      const double c = std::min(1.0, off / (2 * R));
      bend = (style == 1 ? M_PI / 2 - std::acos(c) : std::acos(std::max(-1.0, (2 * R - off) / (2 * R)))) * 180 / M_PI;
      if (bend <= 0 || bend > 90) return ACD_RELAY_ANGLE;
    }
    const double rad = bend * M_PI / 180;
    const double midAlong = bend >= 90 - kAngTol ? 0 : off / std::tan(rad);
    if (midAlong > along) return ACD_RELAY_GAP;
    const double before = (along - midAlong) / 2;
    tagRPT3 c1 = p1.Add(mul(u1, before));
    tagRPT3 c2 = c1.Add(mul(n, off)).Add(mul(u1, midAlong));
    const double l1 = planDist(p1, c1), l2 = planDist(c1, c2);
    if (!arrives(l1 + l2 + planDist(c2, p2))) return ACD_RELAY_HEIGHT;
    if (!st.slopeLock) {
      c1.z = p1.z + runSlope * l1;
      c2.z = c1.z + runSlope * l2;
    }
    const int kind = bend >= 90 - kAngTol ? 90 : near(bend, 45) ? 45 : 0;
    tagRVCT3 a{p1, c1}, mid{c1, c2}, z{c2, p2};
    if (!b.corner(kind, &a, &mid)) return ACD_RELAY_ANGLE;
    const tagRPT3 q1 = lfigCmpr0D(dist3(a.e, c1)) == 0 ? a.s : a.e;
    const tagRPT3 q2 = lfigCmpr0D(dist3(mid.s, c1)) == 0 ? mid.e : mid.s;
    tagRVCT3 rest{q2, c2};
    if (lfigCmpr0D(dist3(q2, c2)) == 0 || !onSegment(q1, p1, c1) || !onSegment(q2, c1, c2)) return ACD_RELAY_GAP;
    if (!b.corner(kind, &rest, &z)) return ACD_RELAY_ANGLE;
    const tagRPT3 q3 = lfigCmpr0D(dist3(rest.e, c2)) == 0 ? rest.s : rest.e;
    const tagRPT3 q4 = lfigCmpr0D(dist3(z.s, c2)) == 0 ? z.e : z.s;
    if (!onSegment(q3, q2, c2) || !onSegment(q4, c2, p2)) return ACD_RELAY_GAP;
    b.straight(p1, q1, &w1, nullptr);
    b.straight(q2, q3, nullptr, nullptr);
    b.straight(q4, p2, nullptr, &w2);
    b.point(p2);
    return ACD_RELAY_OK;
  }

  // Classifications 3 and 4: one corner where the two legs meet (in the inclined work plane when
  // one is active, else in plan at the run's level).
  tagRPT3 C;
  if (st.slopeLock ? !meetInSpace(p1, u1, p2, u2, &C) : !meetInPlan(p1, u1, p2, u2, &C)) return ACD_RELAY_GAP;
  if (!st.slopeLock) {
    if (!arrives(planDist(p1, C) + planDist(C, p2))) return ACD_RELAY_HEIGHT;
    C.z = p1.z + runSlope * planDist(p1, C);
  }
  if (dot(C.Sub(p1), u1) < -0.001 || dot(C.Sub(p2), u2) < -0.001) return ACD_RELAY_GAP;
  int kind = 0;
  if (cls == ACD_PLAN_RIGHT || angleClass == 0) {
    kind = 90;
  } else if (angleClass == 1) {
    kind = 45;
  } else {
    const double cornerAngle = 180 - theta;
    if (!(cornerAngle > 0 && cornerAngle <= 90)) return ACD_RELAY_ANGLE;
    kind = 0;
  }
  if (job->runKind == ACD_RUN_DRAIN) return ACD_RELAY_ANGLE;   // the drain-screw corner needs its offset drawer
  tagRVCT3 a{p1, C}, z{C, p2};
  if (dist3(p1, C) < 0.001 || dist3(C, p2) < 0.001) return ACD_RELAY_GAP;
  if (!b.corner(kind, &a, &z)) return ACD_RELAY_ANGLE;
  // The elbow's two ports: the ends of the lines the creator handed back that are not the corner
  // (some creators hand back the elbow's own legs, others the run lines up to its ports).
  const tagRPT3 port1 = lfigCmpr0D(dist3(a.e, C)) == 0 ? a.s : a.e;
  const tagRPT3 port2 = lfigCmpr0D(dist3(z.s, C)) == 0 ? z.e : z.s;
  // Each port lies on its leg, or the run would not reach the far end.
  if (!onSegment(port1, p1, C) || !onSegment(port2, C, p2)) return ACD_RELAY_GAP;
  b.straight(p1, port1, &w1, nullptr);
  b.straight(port2, p2, nullptr, &w2);
  b.point(p2);
  return ACD_RELAY_OK;
}
