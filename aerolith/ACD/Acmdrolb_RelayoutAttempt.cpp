// One attempt of the re-layout: with one pattern, the two working ends are put in order, the way
// they meet is classified, and the legs, the corner fittings and the straight runs between them
// are built (into the form lists in a preview pass; in a confirming pass as parts, the straight
// member at a junction being replaced by the new run that continues it).
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "ACC_Geom.h"
#include "ACC_MainDataGuard.h"
#include "ACC_RecInit.h"
#include "Acmdrolb.h"
#include "Acmdrolb_Relayout.h"
#include "AcmdRolb2.h"
#include "Acmdrolb_Fit.h"
#include "AcmdRootJoin.h"
#include "AcmdRootSide.h"
#include "AcmdRootStraight.h"
#include "ACMDROOT_Level.h"
#include "AcmdRouteDispatch.h"
#include "AcmdRouteHost.h"
#include "AcmdRouteSegEnd.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

ACD_RelayoutLegHook acmdRelayoutLegHook = acmdRouteRelayoutMeasureLeg;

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

// True when the measured leg runs along u (in plan, about the up axis) and starts on the line
// from p along u, not behind p: the leg leaves that end where the attempt lays it.
bool leavesAlong(const tagRVCT3& leg, const tagRPT3& p, const tagRPT3& u, const tagRPT3& up) {
  auto flat = [&](const tagRPT3& v) { return v.Sub(mul(up, dot(v, up))); };
  const tagRPT3 d = flat(leg.Vector()), w = flat(u);
  if (d.Length() < 0.001 || w.Length() < 0.001) return true;
  if (dot(accPt3Unit(d), accPt3Unit(w)) < 1 - kAngTol) return false;
  const tagRPT3 off = flat(leg.s.Sub(p));
  const tagRPT3 uw = accPt3Unit(w);
  const double along = dot(off, uw);
  return along > -0.01 && off.Sub(mul(uw, along)).Length() < 0.01;
}

// True when the measured leg lies on the level line from p along u, both its ends at p's
// height (within the height tolerance) and at p or beyond: the leg from a rising end's turn. A
// right-angle turn of a rectangular duct reaches farther along the level line than the short
// probe of the turn, so the dispatcher hands that leg back from the turn's level port toward the
// probe's end, the other way round.
bool liesAlong(const tagRVCT3& leg, const tagRPT3& p, const tagRPT3& u, const tagRPT3& up) {
  for (const tagRPT3& q : {leg.s, leg.e})
    if (std::fabs(dot(q.Sub(p), up)) >= kHeightTol) return false;
  return leavesAlong(leg, p, u, up) || leavesAlong({leg.e, leg.s}, p, u, up);
}

// The turn at an end whose run line rises or drops: from its open end along its own way up to
// the run's level, where the level leg starts.
struct Rise {
  bool on = false;
  bool side = false;        // the end lies on a vertical member's side: no turn fitting
  tagRPT3 from;             // the end's own point
  tagRPT3 way;              // the way the run leaves it
  tagRPT3 corner;           // the turn at the run's level
  tagRPT3 start;            // where the level leg's straight begins (the turn's level port)
  tagRPT3 memberPort;       // the turn's port toward the end
  bool base = false;        // a level member's open end that first turns up or down beside it
  tagRPT3 memberEnd;        // that open end
};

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
    if (rk == ACD_RUN_DRAIN && (kind == 90 || kind == 45)) {
      // A drain-screw pipe turns through its screwed tee with the joint: connection kind 2 at a
      // right angle, 3 at 45 degrees; drawn into the second list while that kind is selected.
      tagACD_RootData& st = *ctx->data;
      const uint8_t connect = kind == 90 ? 2 : 3;
      const int k = connect == 2 ? 0 : 1;
      st.kindAllowed[k] = 1;
      acmdRouteResolveJointKind(&st.kindVariant[k], static_cast<uint8_t>(k + 1), job->start, st.routeDir, 0);
      B_CListForm* into = st.connectKind == connect && job->listB ? job->listB : list;
      tagACD_RouteSize s2 = s;
      const uint8_t ref = acmdRouteLevelRefCode(&st, 1, job->start->endState);
      r = kind == 90 ? acmdRouteDrainElbow90(*ctx, job->sheet, a, b, &s, &s2, into, 1, mode, 3, 0, ref)
                     : acmdRouteDrainElbow45(*ctx, job->sheet, a, b, &s, &s2, into, 1, mode, 3, 0, ref);
      point(at);
      return r;
    }
    if (kind == 90) r = acmdRouteMakeElbow90(*ctx, job->sheet, a, b, &s, list, 0, 1, mode, rk, 0, 0, nullptr, 0, 0,
                                             -1, -1);
    else if (kind == 45) r = acmdRouteMakeElbow45(*ctx, job->sheet, a, b, &s, list, 0, 1, mode, rk, 0, 0, nullptr, 0,
                                                  0, -1, -1);
    else r = acmdRouteMakeElbowAny(*ctx, job->sheet, a, b, &s, list, 0, 1, mode, rk, 0, 0, nullptr, 0, -1, -1);
    point(at);
    return r;
  }

  // How far a right-angle turn of the working size reaches along each of its lines (measured by
  // a trial into a scratch list); the largest double when none can be made.
  double elbowLeg() const {
    B_CListForm scratch;
    tagRVCT3 a{{0, 0, -1000}, {0, 0, 0}}, z{{0, 0, 0}, {1000, 0, 0}};
    tagACD_RouteSize s = job->work, s2 = job->work;
    const int32_t trial = acmdRouteNormalizeShapeKind(mode);
    int r = 0;
    if (job->runKind == ACD_RUN_DRAIN)
      r = acmdRouteDrainElbow90(*ctx, job->sheet, &a, &z, &s, &s2, &scratch, 1, trial, 3, 0, 0);
    else
      r = acmdRouteMakeElbow90(*ctx, job->sheet, &a, &z, &s, &scratch, 0, 1, trial, job->runKind, 0, 0, nullptr, 0, 0,
                               -1, -1);
    scratch.DelAll();
    if (!r) return LFIG_NO_VALUE;
    const tagRPT3 c{0, 0, 0};
    const tagRPT3 port = lfigCmpr0D(dist3(a.e, c)) == 0 ? a.s : a.e;
    return dist3(port, c);
  }

  // The turn at a rising end onto the level leg along u (length: how far the leg runs), with
  // its two ports; false when it does not fit between the end and the leg.
  bool rise(Rise* r, const tagRPT3& u, double length, bool first) const {
    if (r->side) return true;
    const tagRPT3 c = r->corner, far = c.Add(mul(u, length));
    if (r->base) {
      // The turn beside the member's open end into the rise or drop; the rise then runs from
      // its port.
      const tagRPT3 e = r->from, f = r->memberEnd;
      tagRVCT3 a = first ? tagRVCT3{f, e} : tagRVCT3{c, e};
      tagRVCT3 z = first ? tagRVCT3{e, c} : tagRVCT3{e, f};
      if (!corner(90, &a, &z)) return false;
      const tagRPT3 pa = lfigCmpr0D(dist3(a.e, e)) == 0 ? a.s : a.e;
      const tagRPT3 pz = lfigCmpr0D(dist3(z.s, e)) == 0 ? z.e : z.s;
      const tagRPT3 atMember = first ? pa : pz, atRise = first ? pz : pa;
      if (!onSegment(atMember, f, e) || !onSegment(atRise, e, c)) return false;
      if (first) straight(f, atMember, nullptr, nullptr);
      else straight(atMember, f, nullptr, nullptr);
      r->from = atRise;
    }
    tagRVCT3 a = first ? tagRVCT3{r->from, c} : tagRVCT3{far, c};
    tagRVCT3 z = first ? tagRVCT3{c, far} : tagRVCT3{c, r->from};
    if (!corner(90, &a, &z)) return false;
    const tagRPT3 pa = lfigCmpr0D(dist3(a.e, c)) == 0 ? a.s : a.e;
    const tagRPT3 pz = lfigCmpr0D(dist3(z.s, c)) == 0 ? z.e : z.s;
    if (first) {
      if (!onSegment(pa, r->from, c) || !onSegment(pz, c, far)) return false;
      r->memberPort = pa;
      r->start = pz;
    } else {
      if (!onSegment(pa, far, c) || !onSegment(pz, c, r->from)) return false;
      r->start = pa;
      r->memberPort = pz;
    }
    return true;
  }

  // Where the run's straight begins at an end: the tee's branch port when the end lies on a
  // round duct's or pipe's side (the tee laid toward the leg), else the end's point. False when
  // the tee reaches past `limit` (the next fitting's port).
  bool sideJoint(tagACD_RootMember* w, const tagRPT3& u, const tagRPT3& at, const tagRPT3& limit, tagRPT3* out) const {
    *out = at;
    if (w->endState != ACD_END_SIDE) return true;
    if (w->runKind == ACD_RUN_RECT && job->runKind == ACD_RUN_RECT && w->node && bfigIsAlive(w->node)) {
      // A rectangular duct's side: the take-off the drawing's branch method asks for (a collar
      // on the face, or a tee cut into the duct), from the segment end builder.
      tagRVCT3 seg = w->seg;
      tagRPT3 upVec = w->axisVectors.axisUp;
      tagACD_RouteSize startSize = w->size, runSize = job->work;
      tagACD_RootMember e = *w;
      e.runSize = job->work;
      uint8_t extended = 0, joined = 0;
      acmdRouteBuildSegmentEnd(*ctx, job->sheet, &seg, &upVec, &startSize, list, 0, w->seg.e.z, 0, mode, &extended,
                               &joined,
                               &e, &runSize, 1, 0, 1);
      if (!onSegment(seg.s, w->seg.s, limit)) return false;
      *out = seg.s;
      return true;
    }
    const tagRPT3 base = w->seg.s;
    tagRVCT3 branch{base, base.Add(mul(u, dist3(base, limit)))};
    tagACD_RouteSize s = job->work;
    if (!acmdRouteBuildTeeRun(*job->ctx, job->sheet, w, &branch, &s, list, mode, job->runKind)) return true;
    if (!onSegment(branch.e, base, limit)) return false;
    *out = branch.e;
    return true;
  }

  // True when the end is a straight member's open end of the run's own size, which the run
  // continues (one of another size keeps its size and the run starts at its end).
  bool continuable(const tagACD_RootMember* e) const {
    if (!e->node || !bfigIsAlive(e->node) || e->endState != ACD_END_OPEN) return false;
    if (bobjSend(e->node, ZFG_MSG_IS_STRAIGHT, reinterpret_cast<void*>(1)) != 1) return false;
    return e->size.size1 == job->work.size1 && (job->runKind != ACD_RUN_RECT || e->size.size2 == job->work.size2);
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
        if (!e || !continuable(e)) continue;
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
    tagRPT3 up = accPt3Unit(job->start->axisVectors.axisUp);
    if (up.Length() == 0 || std::fabs(dot(up, dirOf(stretch))) > 0.999) up = {0, 0, 1};
    if (std::fabs(dot(up, dirOf(stretch))) > 0.999) up = {1, 0, 0};   // a riser
    tagACD_RouteSize s = job->work;
    tagACD_RootData& st = *ctx->data;
    B_FigNode* made = acmdRouteMakeStraightRun(*ctx, job->sheet, nullptr, &stretch, &up, &s, list, mode, job->runKind,
                                               0, 0,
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

  // At a member's open end (or a fitting's end) whose size is not the run's: the size change
  // between the two sizes, set at the end; `at` becomes its far port, where the run goes on.
  // False (nothing made) when the end is no such member's or the sizes agree.
  // With `trial` the size change is only tried in outline, to tell where the run goes on from.
  bool sizeChangeAt(tagACD_RootMember* e, tagRPT3* at, bool trial = false) const {
    if (!e->node || !bfigIsAlive(e->node) || (e->endState != ACD_END_OPEN && e->endState != ACD_END_POINT)) return false;
    const bool same = job->runKind == ACD_RUN_REFR ? e->size.sizeA == job->work.sizeA && e->size.sizeB == job->work.sizeB
                      : job->runKind == ACD_RUN_RECT
                          ? e->size.size1 == job->work.size1 && e->size.size2 == job->work.size2
                          : e->size.size1 == job->work.size1;
    if (same) return false;
    tagRVCT3 seg = e->seg;   // the member's line, ending at the joint
    tagRPT3 up{0, 0, 1};
    tagACD_RouteSize memberSize = e->size, runSize = job->work;
    B_CListForm scratch;
    acmdRouteJointGeometry(*ctx, job->sheet, &seg, &up, &memberSize, &runSize, 10.0, job->runKind, 0, 0, 0,
                           trial ? &scratch : list, -1, -1, trial ? acmdRouteNormalizeShapeKind(mode) : mode, 1,
                           nullptr, 0);
    scratch.DelAll();
    *at = seg.e;
    return true;
  }

  // A leg through the leg builder: the leg from the end along the probe at the level given,
  // measured without building anything. False when none is linked or no leg can be laid.
  // The builder leaves the connection-kind variants as they were; only on the pattern's last leg
  // (`keep`) does a kind it found possible keep the variant it chose.
  bool leg(const tagACD_RootMember* w, const tagRVCT3& probe, double level, tagRVCT3* out, uint8_t keep = 0) const {
    if (!acmdRelayoutLegHook) return false;
    tagACD_RouteSize s = job->work;
    uint8_t saved[4], marks[4] = {};
    acmdRouteSavePatternCounters(ctx->data, saved);
    const bool laid = acmdRelayoutLegHook(job->sheet, job->runKind, &s, &probe, level, w, mode, out) == 1;
    acmdRouteRestorePatternCounters(ctx->data, marks, saved, keep);
    return laid;
  }
};

}  // namespace

int acmdRouteBuildTeeRun(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagACD_RootMember* end, tagRVCT3* branch,
                         tagACD_RouteSize* size, B_CListForm* list, int32_t mode, uint8_t runKind, int append) {
  if (!sheet || !end || !branch || !size) return 0;
  const tagACD_RootData& st = *ctx.data;
  tagACD_RootRun& run = acmdRouteRunOr(&ctx);
  const uint8_t mk = end->runKind;
  if (end->endState != ACD_END_SIDE || !end->node || !bfigIsAlive(end->node) || mk < ACD_RUN_ROUND || mk > ACD_RUN_DRAIN)
    return 0;
  uint8_t counter = st.kindVariant[3];
  tagRVCT3 axis = end->figAxis, line = *branch;
  tagACD_RouteSize memberSize, runSize;
  memberSize.size1 = end->size.size1;
  runSize.size1 = size->size1;
  run.lastCreated = nullptr;
  acmdRouteBuildCorner(ctx, sheet, &counter, &axis, &line, &memberSize, &runSize, end->usageCode, end->usageRow, list,
                       static_cast<uint8_t>(append ? 1 : 0), mode, end->joint1, mk, nullptr);
  // The tee is cut into the member: made in another size than the member's (the part tables hold
  // none of its size) it would stand in the run unjoined.
  if (line.Length() < 0.001 || memberSize.size1 != end->size.size1) return 0;
  if (mode == ACD_BUILD_COMMIT || mode == ACD_BUILD_RELAY_COMMIT)
    acmdRouteRelayMemberAroundCorner(ctx, end, axis, size, list, runKind, 0);
  *branch = line;
  return 1;
}

namespace {
uint8_t attemptOnce(tagACD_RelayoutJob* job, int32_t pattern);
}  // namespace

uint8_t acmdRouteRelayoutAttempt(tagACD_RelayoutJob* job, int32_t pattern) {
  tagACD_RootData& st = *job->ctx->data;
  const bool pendingRise = st.pendingA != 0;
  const bool pendingLevel = st.pendingC != 0;
  const uint8_t r = attemptOnce(job, pattern);
  // A pending rise or re-level that did not make the layout work is dropped, so that the next
  // attempts go on with the next patterns (the re-levelled equipment stays where it is until the
  // layout as a whole fails).
  if (r != ACD_RELAY_OK && pendingRise) st.pendingA = st.riseBridge = 0;
  if (r != ACD_RELAY_OK && pendingLevel) st.pendingC = 0;
  return r;
}

namespace {

// Sets the far end's equipment to the height (in the drawing's units at the sheet) at the free
// lead entry the run meets, and moves the far end's record with it; the first height is kept so
// that a failed layout can put the equipment back. False when no entry is free or the host
// refused.
bool relevel(tagACD_RelayoutJob* job, double height) {
  tagACD_RootMember* far = job->end;
  ZFG_PortListReply rec;
  accBziPtListReplyInit(&rec);
  rec.at = {far->seg.e.x, far->seg.e.y};
  rec.portMode = 0;
  int k = -1;
  bool done = false;
  if (acmdRouteReadLeadEntries(far->node, &rec, &k) && k >= 0) {
    const ZFG_PortEntry entry = rec.ports[static_cast<uint32_t>(k)];
    const double ratio = job->ratio > 0 ? job->ratio : 1;
    const double before = entry.point.z;
    if (acmdRouteSetMemberLevel(far->node, &entry, height / ratio)) {
      if (!job->relevelNode) {
        job->relevelNode = far->node;
        job->relevelTap = entry.tap;
        job->relevelOld = before;
      }
      const double dz = height - far->seg.e.z;
      acmdRouteEndShiftLevel(far, dz, 0);
      job->relevelShift += dz;
      done = true;
    }
  }
  accBziPtListReplyFree(&rec);
  return done;
}

// One attempt's working state: the two working ends in the pattern's order, the directions their
// legs leave along, the turns at rising ends and the run's slope, shared by the steps that lay
// the run out between them.
struct Attempt {
  tagACD_RelayoutJob* job;
  tagACD_RootContext* ctx;
  tagACD_RootData& st;
  uint8_t order = 0;
  tagACD_RootMember w1, w2;
  double level = 0;
  Builder b{};
  tagRPT3 up;
  int farK = 0;                          // which working end is the far end
  tagACD_RootMember* farW = nullptr;
  bool farIsSource = false;              // whether the far end gives the run its level
  Rise rise[2];
  tagACD_RootMember own1, own2;          // the working ends before their turns replace them
  tagRPT3 u1, u2, p1, p2;
  tagRVCT3 d1, d2;
  uint8_t cls = 0;
  double theta = 0;
  uint8_t angleClass = 2;
  double runSlope = 0;
  bool parallel = false;
  tagRPT3 gapV;                          // the way from the first end to the second
  tagRPT3 s1, s2;                        // where the level legs meet the ends (or their turns)
  tagACD_RootMember* end1 = nullptr;
  tagACD_RootMember* end2 = nullptr;

  Attempt(tagACD_RelayoutJob* j, tagACD_RootContext* c) : job(j), ctx(c), st(*c->data) {}

  uint8_t run(int32_t pattern);

  bool isVertical(const tagRPT3& u) const { return std::fabs(dot(u, up)) > 0.9999; }
  void begin();
  bool orderEnds(int32_t pattern);
  void takePendingFarRise();
  std::optional<uint8_t> turnRisingEnds();
  std::optional<uint8_t> placeTurns(double leg, tagRPT3* pts[2], tagRPT3* dirs[2]);
  std::optional<uint8_t> aimLevelLeg(tagRPT3* pts[2], tagRPT3* dirs[2]);
  std::optional<uint8_t> takeTurnsAsEnds(tagRPT3* pts[2], tagRPT3* dirs[2]);
  void classify();
  std::optional<uint8_t> checkLegs();
  void settleSlope();
  void layoutFrame();

  bool arrives(double planLength) const;
  uint8_t missed(double planLength);
  bool turns(double length1, double length2);
  void risers();
  tagRPT3 start1() const { return rise[0].on ? rise[0].start : s1; }
  tagRPT3 start2() const { return rise[1].on ? rise[1].start : s2; }
  uint8_t twoBendsBetween(const tagRPT3& from, tagACD_RootMember* atFrom, const tagRPT3& to, tagACD_RootMember* atTo,
                          const tagRPT3& c1, const tagRPT3& c2, double bend);
  // The two bends between the ends; an end on a member's side leaves it through the take-off
  // built there first (a tee cut into the member), the run starting from its branch port.
  uint8_t twoBends(const tagRPT3& c1, const tagRPT3& c2, double bend) {
    tagRPT3 from1 = p1, to2 = p2;
    if (!b.sideJoint(&w1, u1, p1, c1, &from1)) return ACD_RELAY_GAP;
    if (!b.sideJoint(&w2, u2, p2, c2, &to2)) return ACD_RELAY_GAP;
    return twoBendsBetween(from1, &w1, to2, &w2, c1, c2, bend);
  }
  double bendRadius() const;
  double sBendAngle(double R, double off) const;
  double sBendFor(double fromZ, double along) const;
  uint8_t sBendTo(const tagRPT3& from, tagACD_RootMember* atFrom, double bend);
  uint8_t verticalSBend(double along);
  bool socketFits() const;
  uint8_t rectRiseSocket(double along);

  std::optional<uint8_t> facingOnOneLine();
  uint8_t facingAtOtherHeights(double along);
  uint8_t offsetBends();
  uint8_t rectSocketOffset();
  uint8_t oneCorner();
  uint8_t cornerRuns(double cornerSBend, bool back1, bool back2, const tagRPT3& q1,
                     const tagRPT3& q2, const tagRPT3& port1, const tagRPT3& port2);
};

uint8_t attemptOnce(tagACD_RelayoutJob* job, int32_t pattern) {
  Attempt attempt(job, job->ctx);
  return attempt.run(pattern);
}

uint8_t Attempt::run(int32_t pattern) {
  begin();
  if (!orderEnds(pattern)) return ACD_RELAY_GAP;
  takePendingFarRise();
  if (const auto r = turnRisingEnds()) return *r;
  classify();
  if (const auto r = checkLegs()) return *r;
  settleSlope();
  layoutFrame();
  if (parallel && dot(u1, u2) < -0.9999)
    if (const auto r = facingOnOneLine()) return *r;
  if (parallel && cls != ACD_PLAN_CLOSE && cls != ACD_PLAN_OFFSET) {
    // Facing parallel ends that the plan did not place: an offset when they lie apart sideways.
    const double along = dot(gapV, u1);
    const tagRPT3 side = gapV.Sub(mul(u1, along));
    cls = side.Length() >= 0.001 ? ACD_PLAN_OFFSET : ACD_PLAN_OTHER;
  }
  // Parallel ends are joined by two bends (an offset), others by one corner where the legs meet.
  if (cls == ACD_PLAN_CLOSE || (cls == ACD_PLAN_OFFSET && parallel)) return offsetBends();
  return oneCorner();
}

// 1. Attempt start.
void Attempt::begin() {
  if (!st.pendingA) st.forcedOffset = 0;
  if (!st.pendingD) st.pendingDCorrection[0] = st.pendingDCorrection[1] = 0;
  if (job->listA) job->listA->DelAll();
  if (job->listB) job->listB->DelAll();
  job->offsetsCoincide = false;
}

// 2. The working ends in the order of the pattern and the level source; false when the run's
// kind has no layout.
bool Attempt::orderEnds(int32_t pattern) {
  order = static_cast<uint8_t>((pattern & 1) | (st.levelFromSecond ? 2 : 0));
  acmdRouteOrderEndPair(job->start, job->farEnd ? job->farEnd : job->end, &w1, &w2, &level, order, job->designShift);
  if (ctx->run) ctx->run->startTaken = w1.endState == ACD_END_OPEN ? 1 : 0;
  if (job->runKind > ACD_RUN_REFR) return false;

  b = Builder{job, ctx, job->pass == ACD_BUILD_RELAY_COMMIT ? ACD_BUILD_RELAY_PREVIEW : job->pass, job->listA};
  up = accPt3Unit(st.upAxis.Vector());
  farK = (order & 1) ? 0 : 1;
  farW = farK == 0 ? &w1 : &w2;
  farIsSource = (farK == 1) == ((order & 2) != 0);
  return true;
}

// 5. A pending rise at the far end (a level member's open end at another height than the run
// arrives at): the run turns up or down right beside that open end, so the far end becomes a
// rising end there.
// A gap that a rise socket or S-bend takes up is laid by the facing-ends layout instead.
void Attempt::takePendingFarRise() {
  if (!st.pendingA || farIsSource || st.riseBridge) return;
  const tagRPT3 F = st.relayoutPts[0], J = st.relayoutPts[1];
  const tagRPT3 um = dirOf(farW->seg);
  const double leg = b.elbowLeg();
  // Only the far end it was prepared for takes it.
  const bool same = lfigCmpr0D(dist3(F, farW->seg.e)) == 0;
  if (same && std::fabs(J.z - F.z) > 0.001 && !isVertical(um) && leg < LFIG_NO_VALUE) {
    const tagRPT3 E = F.Add(mul(um, leg));
    const tagRPT3 way = mul(up, J.z > F.z ? 1 : -1);
    farW->seg = farW->seg2 = {E.Sub(way), E};
    rise[farK].base = true;
    rise[farK].memberEnd = F;
  }
}

// 7. The directions along which the legs leave the two ends. An end whose run line rises or
// drops (a riser's open end) turns at the run's level onto a level leg toward the other end:
// that leg's start replaces the working end for the rest of the attempt.
std::optional<uint8_t> Attempt::turnRisingEnds() {
  own1 = w1;
  own2 = w2;
  u1 = dirOf(w1.seg);
  u2 = dirOf(w2.seg);
  p1 = w1.seg.e;
  p2 = w2.seg.e;
  rise[0].on = isVertical(u1);
  rise[1].on = isVertical(u2);
  if (!rise[0].on && !rise[1].on) return std::nullopt;
  const double leg = b.elbowLeg();
  if (!(leg < LFIG_NO_VALUE)) return ACD_RELAY_ANGLE;
  // A rising end that gives the run its level turns just beyond its open end.
  const bool sourceIsSecond = (order & 2) != 0;
  const Rise& src = rise[sourceIsSecond ? 1 : 0];
  if (src.on) level += dot(sourceIsSecond ? u2 : u1, up) * leg;
  tagRPT3* pts[2] = {&p1, &p2};
  tagRPT3* dirs[2] = {&u1, &u2};
  if (const auto r = placeTurns(leg, pts, dirs)) return r;
  if (const auto r = aimLevelLeg(pts, dirs)) return r;
  return takeTurnsAsEnds(pts, dirs);
}

// Where each rising end turns: at the run's level above or below its open end.
std::optional<uint8_t> Attempt::placeTurns(double leg, tagRPT3* pts[2], tagRPT3* dirs[2]) {
  const tagACD_RootMember* ends[2] = {&w1, &w2};
  for (int k = 0; k < 2; ++k) {
    if (!rise[k].on) continue;
    Rise& r = rise[k];
    r.from = *pts[k];
    r.way = *dirs[k];
    r.side = ends[k]->endState == ACD_END_SIDE;
    r.corner = r.from.Add(mul(up, level - dot(r.from, up)));
    // The run cannot turn back into the member it leaves.
    if (!r.side && dot(r.corner.Sub(r.from), r.way) < leg - 0.001) return ACD_RELAY_GAP;
  }
  return std::nullopt;
}

// The level leg's direction from each turn toward the other end.
std::optional<uint8_t> Attempt::aimLevelLeg(tagRPT3* pts[2], tagRPT3* dirs[2]) {
  if (rise[0].on && rise[1].on) {
    // Both ends rise or drop: one level leg between their turns.
    tagRPT3 v = rise[1].corner.Sub(rise[0].corner);
    v = v.Sub(mul(up, dot(v, up)));
    if (v.Length() < 0.001) return ACD_RELAY_GAP;
    u1 = accPt3Unit(v);
    u2 = mul(u1, -1);
    return std::nullopt;
  }
  // The turning point is the foot of the turn on the other end's line; when the riser stands
  // on that line the leg runs straight at the other end.
  const int k = rise[0].on ? 0 : 1;
  const tagRPT3 c = rise[k].corner;
  const tagRPT3 q = *pts[1 - k], w = *dirs[1 - k];
  tagRPT3 foot = q.Add(mul(w, dot(c.Sub(q), w)));
  tagRPT3 v = foot.Sub(c);
  v = v.Sub(mul(up, dot(v, up)));
  if (v.Length() < 0.001) {
    v = q.Sub(c);
    v = v.Sub(mul(up, dot(v, up)));
  }
  if (v.Length() < 0.001) return ACD_RELAY_GAP;
  *dirs[k] = accPt3Unit(v);
  return std::nullopt;
}

// Each turn's level port takes its rising end's place: a level end at the turn.
std::optional<uint8_t> Attempt::takeTurnsAsEnds(tagRPT3* pts[2], tagRPT3* dirs[2]) {
  tagACD_RootMember* work[2] = {&w1, &w2};
  for (int k = 0; k < 2; ++k) {
    if (!rise[k].on) continue;
    Rise& r = rise[k];
    // The vertical leg goes through the leg builder too: its line moved 10 toward the turn,
    // its probe 100 along the turn.
    const tagRPT3 at = r.from.Add(mul(*dirs[k], 10));
    tagRVCT3 measured{};
    if (b.leg(work[k], {at, at.Add(mul(*dirs[k], 100))}, level, &measured) &&
        !liesAlong(measured, r.corner, *dirs[k], up))
      return ACD_RELAY_GAP;
    // The leg's far end takes the working end's place: a level end at the turn.
    *pts[k] = r.corner;
    work[k]->seg = {r.corner.Sub(mul(*dirs[k], 100)), r.corner};
    work[k]->seg2 = work[k]->seg;
    work[k]->endState = ACD_END_POINT;
    r.start = r.side ? r.corner.Add(mul(*dirs[k], work[k]->size.size1 * job->ratio / 2)) : r.corner;
  }
  return std::nullopt;
}

// 8., 9. Classification and the angle class.
void Attempt::classify() {
  d1 = w1.seg;
  d2 = w2.seg;
  tagRVCT3 la = d1, lb = d2;
  cls = acmdRouteCornerPlan(&w1, &la, &w2, &lb, job->runKind, &job->work, level, ctx);
  if (st.forcedOffset) cls = ACD_PLAN_OFFSET;
  st.relayoutKind = cls;
  theta = ang(d1, d2);
  angleClass = 2;
  if (near(theta, 90)) angleClass = 0;
  else if (near(theta, 135)) angleClass = 1;
  else if (near(theta, 0) || near(theta, 180)) angleClass = st.offsetAt45 ? 1 : 0;
  st.relayoutWidth = job->work.size1;
}

// 10. The legs from both ends, along the probe from the first and along its own line from the
// second.
std::optional<uint8_t> Attempt::checkLegs() {
  const tagRVCT3 probe{p1, {p1.x + u1.x * 5000, p1.y + u1.y * 5000, p1.z + u1.z * 5000}};
  st.lastSeg = probe;
  if (ctx->run) ctx->run->curSeg = probe;
  b.point(rise[0].on ? rise[0].from : p1);
  st.legInProgress[0] = static_cast<uint8_t>(acmdGetShokiKindFlag(job->runKind) ? 1 : 0);
  // Each leg as the dispatcher lays it must leave its end along the attempt's line, at the end's
  // level; a leg it turns elsewhere cannot be laid along that line.
  const tagRVCT3 probe2{p2, p2.Add(mul(u2, 5000))};
  tagRVCT3 measured{};
  if (b.leg(&w1, probe, p1.z, &measured) && !leavesAlong(measured, p1, u1, up)) return ACD_RELAY_GAP;
  if (b.leg(&w2, probe2, p2.z, &measured, 1) && !leavesAlong(measured, p2, u2, up)) return ACD_RELAY_GAP;
  return std::nullopt;
}

// The slope of the legs: the route's slope when it applies and the far end is a free point or
// lies at another level (without an inclined plane); the end slopes follow the order.
void Attempt::settleSlope() {
  runSlope = 0;
  if (job->slopeApplies && (w2.endState == ACD_END_POINT || (!st.inclinedPlane && lfigCmpr1D(p1.z, p2.z) != 0))) {
    const int32_t count = st.panelSlope.slopeCount;
    const double first = (order & 1) ? job->endSlope : job->startSlope;
    const double second = (order & 1) ? job->startSlope : job->endSlope;
    if (count == -1) runSlope = order < 2 ? first : -second;
    else if (count != 0) runSlope = (order & 1) ? -st.panelSlope.slopeValue : st.panelSlope.slopeValue;
  }
}

// The ends as the layouts see them: whether they run parallel, the way between them (in plan, or
// in the inclined work plane when one is active: both ends lie in it, so the offset between
// parallel ends runs across the plane) and the members the level legs continue.
void Attempt::layoutFrame() {
  parallel = near(theta, 0) || near(theta, 180);
  gapV = st.inclinedPlane ? p2.Sub(p1) : tagRPT3{p2.x - p1.x, p2.y - p1.y, 0};
  s1 = p1;
  s2 = p2;
  end1 = rise[0].on ? nullptr : &w1;
  end2 = rise[1].on ? nullptr : &w2;
}

// 12. Height check: the height at which the legs from the first end arrive, at the run's slope
// over their plan length, against the far end's level, within 4.0 (not in an inclined plane).
bool Attempt::arrives(double planLength) const {
  return st.inclinedPlane || std::fabs(p1.z + runSlope * planLength - p2.z) < kHeightTol;
}

// The run misses the far end's height: when the far end is a level member's open end, the
// next attempt turns the run up or down beside it (the pending rise from the run's level to
// that open end).
uint8_t Attempt::missed(double planLength) {
  tagACD_RootMember* far = job->end;
  const tagRPT3 F = far->seg.e;
  // Equipment in a machine room at the far end is set to the height at which the run arrives
  // there, and the next attempt lays the run out to it.
  if (job->machineRoom && !st.pendingC && !st.pendingA) {
    const double arrival = farK == 1 ? p1.z + runSlope * planLength : p2.z - runSlope * planLength;
    if (std::fabs(arrival - F.z) > 0.001 && relevel(job, arrival)) {
      st.pendingC = 1;
      return ACD_RELAY_HEIGHT;
    }
  }
  if (!st.pendingA && !st.pendingC && !farIsSource && runSlope == 0 && !rise[farK].on &&
      far->endState == ACD_END_OPEN && far->node && bfigIsAlive(far->node) && !isVertical(dirOf(far->seg)) &&
      std::fabs(level - F.z) > 0.001) {
    st.relayoutPts[0] = F;
    st.relayoutPts[1] = {F.x, F.y, level};
    st.pendingA = 1;
  }
  return ACD_RELAY_HEIGHT;
}

// The turns at the rising ends, built once the layout is known; `length` is how far the level
// leg runs from the turn. False when a turn does not fit.
bool Attempt::turns(double length1, double length2) {
  if (rise[0].on && !b.rise(&rise[0], u1, length1, true)) return false;
  if (rise[1].on && !b.rise(&rise[1], u2, length2, false)) return false;
  return true;
}

// The straight pieces up the rising ends: each continues the member it leaves.
void Attempt::risers() {
  if (rise[0].on && !rise[0].side)
    b.straight(rise[0].from, rise[0].memberPort, rise[0].base ? nullptr : &own1, nullptr);
  if (rise[1].on && !rise[1].side)
    b.straight(rise[1].memberPort, rise[1].from, nullptr, rise[1].base ? nullptr : &own2);
}

// Two bends of the given angle at c1 and c2 on the way from `from` to `to`, with the straights
// between them; the straights at the two ends continue the members given there.
uint8_t Attempt::twoBendsBetween(const tagRPT3& from, tagACD_RootMember* atFrom, const tagRPT3& to,
                                 tagACD_RootMember* atTo, const tagRPT3& c1, const tagRPT3& c2, double bend) {
  const int kind = bend >= 90 - kAngTol ? 90 : near(bend, 45) ? 45 : 0;
  tagRVCT3 a{from, c1}, mid{c1, c2}, z{c2, to};
  if (!b.corner(kind, &a, &mid)) return ACD_RELAY_ANGLE;
  const tagRPT3 q1 = lfigCmpr0D(dist3(a.e, c1)) == 0 ? a.s : a.e;
  const tagRPT3 q2 = lfigCmpr0D(dist3(mid.s, c1)) == 0 ? mid.e : mid.s;
  tagRVCT3 rest{q2, c2};
  if (lfigCmpr0D(dist3(q2, c2)) == 0 || !onSegment(q1, from, c1) || !onSegment(q2, c1, c2)) return ACD_RELAY_GAP;
  if (!b.corner(kind, &rest, &z)) return ACD_RELAY_ANGLE;
  const tagRPT3 q3 = lfigCmpr0D(dist3(rest.e, c2)) == 0 ? rest.s : rest.e;
  const tagRPT3 q4 = lfigCmpr0D(dist3(z.s, c2)) == 0 ? z.e : z.s;
  if (!onSegment(q3, q2, c2) || !onSegment(q4, c2, to)) return ACD_RELAY_GAP;
  b.straight(from, q1, atFrom, nullptr);
  b.straight(q2, q3, nullptr, nullptr);
  b.straight(q4, to, nullptr, atTo);
  b.point(to);
  return ACD_RELAY_OK;
}

// The side length of the run's elbows (round ducts and pipes), the radius of an S-bend.
double Attempt::bendRadius() const {
  if (job->runKind == ACD_RUN_RECT) return LFIG_NO_VALUE;
  return acmdRouteSideLength(*ctx, job->sheet, &job->work, job->runKind, 0, 0, 0, 1, 1, 2, 255, 1);
}

// The angle of the two touching elbows of an S-bend of radius R across an offset `off`.
double Attempt::sBendAngle(double R, double off) const {
  const uint8_t style = acmdRouteScaleDrawParm(job->sheet, job->runKind, &job->work, 0);
  const double c = std::min(1.0, off / (2 * R));
  return (style == 1 ? M_PI / 2 - std::acos(c) : std::acos(std::max(-1.0, (2 * R - off) / (2 * R)))) * 180 / M_PI;
}

// The angle of the S-bend that takes a level run at `fromZ` to the far end's level over a plan
// distance `along`, or 0 when none applies: a round duct's or pipe's level run of the ends'
// size, a change of height less than two right-angled elbows take up, and room for the bend.
double Attempt::sBendFor(double fromZ, double along) const {
  if (rise[0].on || rise[1].on || runSlope != 0 || st.inclinedPlane || job->runKind == ACD_RUN_REFR) return 0;
  for (const tagACD_RootMember* w : {&w1, &w2})
    if (w->node && bfigIsAlive(w->node) && w->size.size1 != job->work.size1) return 0;
  const double R = bendRadius();
  const double off = std::fabs(p2.z - fromZ);
  if (!(R > 0 && R < LFIG_NO_VALUE) || off >= 2 * R) return 0;
  const double bend = sBendAngle(R, off);
  if (bend <= 0 || bend > 90) return 0;
  return off / std::tan(bend * M_PI / 180) > along ? 0 : bend;
}

// The S-bend from `from` (level, at the run's height) to the far end p2, halfway between them.
uint8_t Attempt::sBendTo(const tagRPT3& from, tagACD_RootMember* atFrom, double bend) {
  const tagRPT3 u = accPt3Unit(tagRPT3{p2.x - from.x, p2.y - from.y, 0});
  const double along = planDist(from, p2), off = std::fabs(p2.z - from.z);
  const double midAlong = off / std::tan(bend * M_PI / 180);
  const tagRPT3 c1 = from.Add(mul(u, (along - midAlong) / 2));
  const tagRPT3 c2 = c1.Add(mul(up, p2.z > from.z ? off : -off)).Add(mul(u, midAlong));
  return twoBendsBetween(from, atFrom, p2, &w2, c1, c2, bend);
}

// Facing ends on one line whose heights differ by less than two right-angled elbows take up: an
// S-bend of two elbows in the vertical plane through the line, so that the run reaches the
// end's level; 0xFF when it does not apply.
uint8_t Attempt::verticalSBend(double along) {
  const double bend = sBendFor(p1.z, along);
  return bend > 0 ? sBendTo(p1, &w1, bend) : 0xFF;
}

// Whether a rectangular rise socket takes up the height between facing ends: rectangular ends of
// the run's size, at heights that differ by less than two right-angled elbows take up.
bool Attempt::socketFits() const {
  if (job->runKind != ACD_RUN_RECT || rise[0].on || rise[1].on || runSlope != 0 || st.inclinedPlane) return false;
  for (const tagACD_RootMember* w : {&w1, &w2})
    if (w->node && bfigIsAlive(w->node) && (w->size.size1 != job->work.size1 || w->size.size2 != job->work.size2))
      return false;
  const double leg = b.elbowLeg();
  return leg < LFIG_NO_VALUE && std::fabs(p2.z - p1.z) < 2 * leg;
}

// Rectangular ends of the run's size facing each other on one line, at heights that differ by
// less than two right-angled elbows take up: the rectangular rise socket halfway between the
// ends (half the distance between them long, 500 from a distance of 1000 on), its first end at
// the first end's level and its second at the far end's, with straights from both ends on to
// it; 0xFF when it does not apply.
uint8_t Attempt::rectRiseSocket(double along) {
  if (!socketFits()) return 0xFF;
  const tagRPT3 d{0, 0, p2.z - p1.z};
  const double length = along >= 1000 * job->ratio ? 500 : along / 2;
  const tagRPT3 start = p1.Add(mul(u1, (along - length) / 2));
  const tagRPT3 finish = start.Add(mul(u1, length)).Add(d);
  // The lines into and out of the socket: the straights on either side.
  tagRVCT3 in{start.Sub(mul(u1, (along - length) / 2)), start}, out{finish, finish.Add(mul(u1, (along - length) / 2))};
  const tagRPT3 at = start.Add(d);
  tagACD_RouteSize size1 = job->work, size2 = job->work;
  b.straight(p1, start, end1, nullptr);
  if (!acmdRouteMakeDuctSocket(job->sheet, &in, &out, &at, &size1, b.list, 1, b.mode, 0, ctx->run, &size2, -1, -1, 0))
    return ACD_RELAY_ANGLE;
  b.point(start);
  b.point(finish);
  b.straight(finish, p2, nullptr, end2);
  b.point(p2);
  return ACD_RELAY_OK;
}

// Facing ends on one line: their offset lines coincide, and one straight run joins them (after
// the turns at rising ends, from the take-off at a duct's side). Nothing when the ends do not lie
// on one line.
std::optional<uint8_t> Attempt::facingOnOneLine() {
  const double along = dot(gapV, u1);
  const tagRPT3 sideV = gapV.Sub(mul(u1, along));
  if (!(along > 0 && sideV.Length() < 0.001)) return std::nullopt;
  // Two rectangular ducts' ends on one line where one differs from the run's size are left to the
  // collinear fallback's socket; a run from a free point to a duct's end of another size gets a
  // transition there; of one size, the straight runs on from the duct's end.
  job->offsetsCoincide = true;
  auto otherSize = [&](const tagACD_RootMember& w) {
    return w.node && bfigIsAlive(w.node) && (w.size.size1 != job->work.size1 || w.size.size2 != job->work.size2);
  };
  if (!rise[0].on && !rise[1].on && job->runKind == ACD_RUN_RECT && job->collinear && w1.node && w2.node &&
      (otherSize(w1) || otherSize(w2)))
    return ACD_RELAY_GAP;
  // A rectangular duct's end of another size: the transition at it keeps the run's top or
  // bottom flush with the duct, so the run arrives at the level the transition hands on.
  tagRPT3 q1 = p1, q2 = p2;
  if (job->runKind == ACD_RUN_RECT && !rise[0].on && !rise[1].on) {
    b.sizeChangeAt(&w1, &q1, true);
    b.sizeChangeAt(&w2, &q2, true);
  }
  if (!st.inclinedPlane && std::fabs(q1.z + runSlope * along - q2.z) >= kHeightTol) return facingAtOtherHeights(along);
  if (!turns(along, along)) return ACD_RELAY_GAP;
  tagRPT3 from1 = start1(), to2 = start2();
  if (!rise[0].on && !b.sideJoint(&w1, u1, p1, to2, &from1)) return ACD_RELAY_GAP;
  if (!rise[1].on && !b.sideJoint(&w2, u2, p2, from1, &to2)) return ACD_RELAY_GAP;
  if (dot(to2.Sub(from1), u1) < 0) return ACD_RELAY_GAP;
  risers();
  // A member's open end of another size keeps its size: the size change set at its end
  // carries the run on from its far port.
  tagACD_RootMember* e1 = end1;
  tagACD_RootMember* e2 = end2;
  if (!rise[0].on && b.sizeChangeAt(&w1, &from1)) e1 = nullptr;
  if (!rise[1].on && b.sizeChangeAt(&w2, &to2)) e2 = nullptr;
  b.straight(from1, to2, e1, e2);
  b.point(rise[1].on ? rise[1].from : p2);
  return ACD_RELAY_OK;
}

// 12. Facing ends on one line at heights that differ: this attempt ends with result 1, the
// pending states prepared. Where the pending rise was prepared and the gap is one that a
// rectangular rise socket (or, for round ducts and pipes, an S-bend of two elbows) takes up, the
// next attempt bridges it with that fitting.
uint8_t Attempt::facingAtOtherHeights(double along) {
  if (st.riseBridge && st.pendingA && lfigCmpr0D(dist3(st.relayoutPts[0], farW->seg.e)) == 0) {
    const uint8_t socket = rectRiseSocket(along);
    if (socket != 0xFF) return socket;
    const uint8_t r = verticalSBend(along);
    if (r != 0xFF) return r;
  }
  const bool pendingBefore = st.pendingA != 0;
  const bool bridges = socketFits() || sBendFor(p1.z, along) > 0;
  const uint8_t r = missed(along);
  if (bridges && !pendingBefore && st.pendingA) st.riseBridge = 1;
  return r;
}

// Parallel ends joined by two bends: an offset across the gap between their lines, or a short
// rectangular offset taken up by one duct socket.
uint8_t Attempt::offsetBends() {
  if (rise[0].on || rise[1].on) return ACD_RELAY_GAP;
  if (!parallel || dot(u1, u2) > -0.9999) return ACD_RELAY_GAP;
  const double along = dot(gapV, u1);
  if (along <= 0) return ACD_RELAY_GAP;
  const tagRPT3 side = gapV.Sub(mul(u1, along));
  const double off = side.Length();
  if (cls == ACD_PLAN_CLOSE && job->runKind == ACD_RUN_RECT) return rectSocketOffset();
  if (off < 0.001) return ACD_RELAY_GAP;
  const tagRPT3 n = mul(side, 1.0 / off);
  // The middle leg: at right angles (or 45 degrees with the 45-degree choice), or for ends
  // too close for separate fittings at the angle two elbows of their side length allow.
  double bend = st.offsetAt45 ? 45 : 90;
  // Round ducts and pipes whose two bends would not fit the offset take the S-bend of two
  // elbows that touch (ends too close for separate fittings).
  bool sBend = cls == ACD_PLAN_CLOSE;
  double R = 0;
  if (job->runKind != ACD_RUN_RECT) {
    R = bendRadius();
    if (R > 0 && R < LFIG_NO_VALUE && off < 2 * R * (1 - std::cos(bend * M_PI / 180))) sBend = true;
  }
  if (sBend) {
    if (!(R < LFIG_NO_VALUE) || R <= 0) return ACD_RELAY_ANGLE;
    bend = sBendAngle(R, off);
    if (bend <= 0 || bend > 90) return ACD_RELAY_ANGLE;
  }
  const double rad = bend * M_PI / 180;
  const double midAlong = bend >= 90 - kAngTol ? 0 : off / std::tan(rad);
  if (midAlong > along) return ACD_RELAY_GAP;
  const double before = (along - midAlong) / 2;
  tagRPT3 c1 = p1.Add(mul(u1, before));
  tagRPT3 c2 = c1.Add(mul(n, off)).Add(mul(u1, midAlong));
  const double l1 = planDist(p1, c1), l2 = planDist(c1, c2);
  if (!arrives(l1 + l2 + planDist(c2, p2))) return missed(l1 + l2 + planDist(c2, p2));
  if (!st.inclinedPlane) {
    c1.z = p1.z + runSlope * l1;
    c2.z = c1.z + runSlope * l2;
  }
  return twoBends(c1, c2, bend);
}

// A short rectangular offset: one duct socket between the two ends.
uint8_t Attempt::rectSocketOffset() {
  if (!arrives(0)) return missed(0);
  if (job->listA) job->listA->DelAll();
  if (job->listB) job->listB->DelAll();
  const double span = dist3(p1, p2);
  double h = span / 2;
  if (span >= 1000 * job->ratio) h = 500;
  tagRVCT3 l1{p1, p1.Add(mul(u1, h))}, l2{p2.Add(mul(u2, h)), p2};
  const tagRPT3 at = mul(p1.Add(p2), 0.5);
  tagACD_RouteSize size1 = job->work, size2 = job->work;
  if (!acmdRouteMakeDuctSocket(job->sheet, &l1, &l2, &at, &size1, job->listA, 1, b.mode, 0, ctx->run, &size2, -1, -1,
                               0))
    return ACD_RELAY_ANGLE;
  b.point(p2);
  return ACD_RELAY_OK;
}

// Classifications 3 and 4: one corner where the two legs meet (in the inclined work plane when
// one is active, else in plan at the run's level).
uint8_t Attempt::oneCorner() {
  tagRPT3 C;
  if (st.inclinedPlane ? !meetInSpace(p1, u1, p2, u2, &C) : !meetInPlan(p1, u1, p2, u2, &C)) return ACD_RELAY_GAP;
  // A far end at a height too near the run's for two right-angled elbows beside it: the corner
  // stays at the run's level and an S-bend on the leg beyond it takes the run to the end's level
  // (the leg must leave room for the corner's elbow and the bend).
  double cornerSBend = 0;
  if (!st.inclinedPlane) {
    if (!arrives(planDist(p1, C) + planDist(C, p2))) {
      if (w2.endState == ACD_END_OPEN) cornerSBend = sBendFor(p1.z, planDist(C, p2));
      if (cornerSBend <= 0) return missed(planDist(p1, C) + planDist(C, p2));
      C.z = p1.z;
    } else {
      C.z = p1.z + runSlope * planDist(p1, C);
    }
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
  // A corner right at a straight member's open end lies on the member's own line: the member is
  // cut back for the elbow, the leg running from the member's far end (the run continues it).
  const bool back1 = dist3(p1, C) < 0.001 && !rise[0].on && b.continuable(&w1);
  const bool back2 = cornerSBend <= 0 && dist3(C, p2) < 0.001 && !rise[1].on && b.continuable(&w2);
  const tagRPT3 q1 = back1 ? w1.seg.s : p1;
  // With the S-bend the corner's second leg runs at the run's level towards the end.
  const tagRPT3 q2 = back2 ? w2.seg.s : cornerSBend > 0 ? tagRPT3{p2.x, p2.y, C.z} : p2;
  tagRVCT3 a{q1, C}, z{C, q2};
  if (dist3(q1, C) < 0.001 || dist3(C, q2) < 0.001) return ACD_RELAY_GAP;
  if (!turns(dist3(p1, C), dist3(C, p2))) return ACD_RELAY_GAP;
  if (!b.corner(kind, &a, &z)) return ACD_RELAY_ANGLE;
  // The elbow's two ports: the ends of the lines the creator handed back that are not the corner
  // (some creators hand back the elbow's own legs, others the run lines up to its ports).
  const tagRPT3 port1 = lfigCmpr0D(dist3(a.e, C)) == 0 ? a.s : a.e;
  const tagRPT3 port2 = lfigCmpr0D(dist3(z.s, C)) == 0 ? z.e : z.s;
  // Each port lies on its leg, or the run would not reach the far end.
  if (!onSegment(port1, q1, C) || !onSegment(port2, C, q2)) return ACD_RELAY_GAP;
  return cornerRuns(cornerSBend, back1, back2, q1, q2, port1, port2);
}

// The straights from the corner's elbow on to both ends (or to the S-bend beyond it).
uint8_t Attempt::cornerRuns(double cornerSBend, bool back1, bool back2, const tagRPT3& q1,
                            const tagRPT3& q2, const tagRPT3& port1, const tagRPT3& port2) {
  tagRPT3 from1 = back1 ? q1 : start1(), to2 = back2 ? q2 : cornerSBend > 0 ? q2 : start2();
  if (!onSegment(from1, q1, port1) || !onSegment(to2, port2, q2)) return ACD_RELAY_GAP;
  if (cornerSBend > 0) {
    if (!rise[0].on && !b.sideJoint(&w1, u1, p1, port1, &from1)) return ACD_RELAY_GAP;
    if (sBendFor(p1.z, planDist(port2, p2)) <= 0) return ACD_RELAY_GAP;
    risers();
    b.straight(from1, port1, end1, nullptr);
    return sBendTo(port2, nullptr, sBendFor(p1.z, planDist(port2, p2)));
  }
  if (!rise[0].on && !b.sideJoint(&w1, u1, p1, port1, &from1)) return ACD_RELAY_GAP;
  if (!rise[1].on && !b.sideJoint(&w2, u2, p2, port2, &to2)) return ACD_RELAY_GAP;
  risers();
  b.straight(from1, port1, end1, nullptr);
  b.straight(port2, to2, nullptr, end2);
  b.point(rise[1].on ? rise[1].from : p2);
  return ACD_RELAY_OK;
}

}  // namespace
