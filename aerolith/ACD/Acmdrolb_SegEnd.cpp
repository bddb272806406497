// The segment end builder: where a rectangular run leaves a member, the joint is made there (a
// tee in the side of a straight, a new 93, 92 or 42 fitting in place of a bend picked at its
// corner, a size change or a rectangular-to-round transition at a member's end), the old members
// go and their neighbours are joined to the new ones, and the segment comes back ending where
// the run goes on. The side branch of a rectangular straight, the elbows of the vertical turn
// classes and the hand-off to the rise/drop bend pair are here too.
#include "AcmdRouteSegEnd.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "ACC_BziAccess.h"
#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "ACC_MainDataGuard.h"
#include "AcmdRolb2.h"
#include "AcmdRootJoin.h"
#include "AcmdRootStraight.h"
#include "AcmdRootSub.h"
#include "AcmdRootTake.h"
#include "AcmdRouteHost.h"
#include "Acmdrolb.h"
#include "codekit.h"
#include "corekit.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "ventui.h"
#include "zbzi.h"
#include "zomt.h"
#include "AcmdRouteOmit.h"
#include "ACD_ROT1.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

static LDE_CSourceInfo s_srcInfo(".\\ACD\\Acmdrolb_SegEnd");

namespace {

constexpr double kGap = 0.001;
constexpr uint32_t kIdMask = 0x7FFFFFF;
constexpr uint32_t kDeleteSplit = 0x50001;   // deletion of a straight that is split

bool alive(B_FigNode* n) { return n && bfigIsAlive(n); }
bool committing(int32_t mode) { return mode == ACD_BUILD_COMMIT || mode == ACD_BUILD_RELAY_COMMIT; }

tagRPT3 unitOf(const tagRVCT3& l) {
  tagRPT3 u{};
  zlm3dVctToPosVctUnit(&l, &u);
  return u;
}
tagRPT3 unitFrom(const tagRPT3& a, const tagRPT3& b) { return unitOf({a, b}); }
tagRPT3 neg(const tagRPT3& v) { return {-v.x, -v.y, -v.z}; }
tagRPT3 scaled(const tagRPT3& v, double k) { return {v.x * k, v.y * k, v.z * k}; }
bool sameDir(const tagRPT3& a, const tagRPT3& b) { return lchkpos3dPtPt(&a, &b) == 1; }
bool samePt(const tagRPT3& a, const tagRPT3& b) { return lchkpos3dPtPt(&a, &b) == 1; }
double dist(const tagRPT3& a, const tagRPT3& b) { return a.Sub(b).Length(); }

void moveLine(tagRVCT3* l, const tagRPT3& v) {
  l->s = l->s.Add(v);
  l->e = l->e.Add(v);
}

// A point turned about the axis line through `at` along `dir` by an angle in degrees.
tagRPT3 turnedAbout(const tagRPT3& at, const tagRPT3& dir, const tagRPT3& p, double deg) {
  const tagRVCT3 axis{at, at.Add(dir)};
  lmtrans3dPush();
  lmtrans3dSetTurn(&axis, deg);
  tagRPT3 r;
  lmtrans3dPt(&p, &r);
  lmtrans3dPop();
  return r;
}

tagRPT3 beyondEnd(const tagRVCT3& l, double d) {
  tagRPT3 out;
  acmdRoutePointBeyondEnd(&l, d, &out);
  return out;
}

const tagRPT3 kVertical{0, 0, 1};

bool vertical(const tagRPT3& u) { return sameDir(u, kVertical) || sameDir(u, neg(kVertical)); }

bool sameSizes(const tagACD_RouteSize& a, const tagACD_RouteSize& b) {
  return a.size1 == b.size1 && a.size2 == b.size2;
}

// What every step of one call shares.
struct SegEndWork {
  BGB_CSheet* sheet = nullptr;
  BGB_CZum* zum = nullptr;
  ZGB_CShoki* shoki = nullptr;
  double ratio = 1.0;
  bool section = false;          // plan kind 2
  uint8_t branchMethod = 0;      // initial settings: rectangular branch method
  bool verticalSide = false;     // the end is the side of a vertical straight
  tagRVCT3* seg = nullptr;
  tagRPT3* up = nullptr;
  B_CListForm* form = nullptr;
  uint8_t turnType = 0;
  double level = 0;
  uint8_t segClass = 0;
  int32_t mode = 0;
  tagACD_RootMember* end = nullptr;
  const tagACD_RouteSize* runArg = nullptr;
  tagACD_RouteSize* runArgMut = nullptr;
  int32_t relayout = 0;
  uint8_t side = 0;
  tagACD_RouteSize keptEnd;      // the end's size as the round cases leave it
  tagACD_RouteSize start;        // handed back as the start size
  uint8_t extend = 0;
  uint8_t handStart = 1;
  uint8_t* joined = nullptr;
  tagACD_RootContext* ctx = nullptr;  // the creators' context; its route state and run record
};

// The extend rule of the transitions and collars: not for the vertical classes, nor for a
// straight continuation of a level run or a short offset.
uint8_t extendRule(const SegEndWork& w) {
  if (w.segClass == 11 || w.segClass == 12 || w.segClass == 13) return 0;
  return w.turnType != 4 || (w.segClass != 0 && w.segClass != 3) ? 1 : 0;
}

// The work record's last segment behind a transition: one segment length behind the segment's
// start when the keep-line flag is set, else the segment itself.
void lastSegAfterTransition(const SegEndWork& w) {
  tagACD_RootRun& run = *w.ctx->run;
  if (run.keepLine != 1) {
    run.lastSegment = *w.seg;
    return;
  }
  const tagRPT3 p0 = w.seg->s, p1 = w.seg->e;
  const tagRPT3 u = unitFrom(p1, p0);
  const tagRPT3 e = p0.Add(scaled(u, dist(p1, p0)));
  tagRPT3 s;
  const tagRVCT3 dirLine{p1, p0};
  acmdRouteMoveLine(&e, &dirLine, w.end->seg.Length(), &s);
  run.lastSegment = {s, e};
}

// ---- procedures S, T and N ------------------------------------------------------------------

// Splits the straight (with the straights that continue it on its axis) around a new tee whose
// extent on the axis is `tee`: the parts on both sides become new straights, the old ones go,
// their neighbours and the tee are joined to the new pieces.
void splitAroundTee(SegEndWork& w, const tagRVCT3& tee, uint8_t memberKind) {
  B_FigNode* member = w.end->node;
  if (!alive(member)) return;
  tagACD_RootRun& run = *w.ctx->run;
  BGB_CZum* zum = bfigGetNodeZum(member);
  BGB_CSheet* sheet = w.end->sheet ? w.end->sheet : bfigGetNodeSheet(member);
  tagRVCT3 line = tee;
  std::vector<uint32_t> ids;
  acmdRouteCollectConnected(zum, &line, member, &ids);
  ids.push_back(member->id & kIdMask);
  // The work record's omission-link array takes the member's omission links before the member
  // goes; the commit gives them to the new pieces.
  acmdRouteTakeOmitLinks(&run, member);
  std::vector<tagACD_MemberConnect> noted;
  for (uint32_t id : ids) {
    B_FigNode* n = bfigNode(zum, id);
    if (alive(n)) acmdCollectMemberConnections(n, &noted);
  }
  run.relaidPiece[0] = run.relaidPiece[1] = nullptr;
  const tagRPT3 dir = unitOf(line);
  const tagRVCT3 pieces[2] = {{line.s, tee.s}, {tee.e, line.e}};
  for (int i = 0; i < 2; ++i) {
    tagRVCT3 p = pieces[i];
    if (p.Length() < kGap || !sameDir(unitOf(p), dir)) continue;
    tagRPT3 up = *w.up;
    tagACD_RouteSize size = w.end->size;
    run.relaidPiece[i] = acmdRouteMakeStraightRun(*w.ctx, sheet, member, &p, &up, &size, w.form, ACD_BUILD_COMMIT,
                                                  memberKind,
                                                  0, 0, 0, -1, -1, FIG_KIND_MEMBER, 1, w.end->groupAttr, 0);
  }
  acmdRouteHidePiecesAtCommit(&run);
  std::vector<B_FigNode*> made;
  {
    ACC_CMainDataGuard guard(0, 1);
    for (uint32_t id : ids) {
      B_FigNode* n = bfigNode(zum, id);
      if (alive(n)) bobjDelete(n, kDeleteSplit);
    }
    for (B_FigNode* p : run.relaidPiece)
      if (alive(p)) made.push_back(p);
    acmdRouteReattachNoted(noted, made, 1);
    B_FigNode* fitting = run.lastCreated;
    if (alive(fitting)) {
      std::vector<B_FigNode*> array = made;
      array.push_back(nullptr);
      zfigSetBziSetugoInfo(fitting, 0, 0, array.data(), nullptr);
    }
  }
}

// Deletes the replaced member and joins its noted neighbours to the new fitting.
void replaceMember(const tagACD_RootRun& run, B_FigNode* member, const std::vector<tagACD_MemberConnect>& noted) {
  ACC_CMainDataGuard guard(0, 1);
  if (alive(member)) bobjDelete(member, 0);
  acmdRouteReattachNoted(noted, {run.lastCreated}, 0);
}

// The straights joined to the old member are trimmed (or laid again up) to the new fitting's
// ports; one that lies inside the fitting goes.
void trimNeighbours(SegEndWork& w, B_FigNode* member) {
  B_FigNode* fitting = w.ctx->run->lastCreated;
  if (!alive(member) || !alive(fitting)) return;
  Z_CBzi old(member, 1), now(fitting, 1);
  std::vector<B_FigNode*> neighbours;
  for (int k = 0; k < old.GetConnectNum(); ++k) neighbours.push_back(old.GetConnectNode(k));
  for (B_FigNode* n : neighbours) {
    if (!alive(n) || bobjSend(n, ZFG_MSG_IS_STRAIGHT, nullptr) != 1) continue;
    const std::vector<tagRPT3> pts = accFigPoints(n);
    if (pts.size() < 2) continue;
    const tagRPT3 p1 = pts[0], p2 = pts[1];
    for (int j = 0; j < now.GetFlngCnt(); ++j) {
      // The flange's centre line from the fitting's centre (where the run leaves) out to its port.
      tagRPT3 pp{}, u{};
      if (!now.GetVectPoi(now.GetCtrNo(j), &pp) || !now.GetCtrVct(j, &u)) continue;
      const tagRPT3 kk = w.seg->s;
      const bool a = sameDir(unitFrom(pp, p1), u), b = sameDir(unitFrom(pp, p2), u);
      if (!a && !b) {
        if (sameDir(unitFrom(kk, p1), u) && sameDir(unitFrom(kk, p2), u)) {
          ACC_CMainDataGuard guard(0, 1);
          bobjDelete(n, 0);
          break;
        }
        continue;
      }
      tagRPT3 farEnd = a && !b ? p1 : !a && b ? p2 : (dist(p1, pp) > dist(p2, pp) ? p1 : p2);
      tagRVCT3 line{farEnd, pp};
      tagRPT3 up = *w.up;
      tagACD_RouteSize none{};
      BGB_CSheet* sheet = bfigGetNodeSheet(n);
      ACC_CMainDataGuard guard(0, 1);
      acmdRouteMakeStraightRun(*w.ctx, sheet ? sheet : w.sheet, n, &line, &up, &none, w.form, w.mode, w.end->runKind, 0,
                               w.end->joint1, 1, -1, -1, FIG_KIND_MEMBER, 1, w.end->groupAttr, 1);
      break;
    }
  }
  accDestroyBzi(&old);
  accDestroyBzi(&now);
}

// The port of a fitting whose flange faces the direction u.
bool facingPort(B_FigNode* fitting, const tagRPT3& u, tagRPT3* port) {
  if (!alive(fitting)) return false;
  Z_CBzi bzi(fitting, 1);
  bool found = false;
  for (int j = 0; j < bzi.GetFlngCnt() && !found; ++j) {
    tagRPT3 pp{}, c{};
    if (bzi.GetVectPoi(bzi.GetCtrNo(j), &pp) && bzi.GetCtrVct(j, &c) && sameDir(c, u)) {
      *port = pp;
      found = true;
    }
  }
  accDestroyBzi(&bzi);
  return found;
}

// The legs of a tee or bend member from its figure: pairs of points from the centre.
std::vector<tagRVCT3> memberLegs(B_FigNode* member) {
  std::vector<tagRVCT3> legs;
  Z_CBzi bzi(member, 1);
  for (int j = 0; j < bzi.GetFlngCnt(); ++j) {
    tagRPT3 pp{}, kk{};
    if (bzi.GetVectPoi(bzi.GetSCtrNo(j), &kk) && bzi.GetVectPoi(bzi.GetCtrNo(j), &pp)) legs.push_back({kk, pp});
  }
  accDestroyBzi(&bzi);
  return legs;
}

tagACD_RouteSize connectSize(B_FigNode* member, int16_t endNo) {
  tagACD_RouteSize s{};
  acmdReadMemberConnectInfo(bfigGetNodeZum(member), int32_t(member->id & kIdMask), endNo, &s);
  return s;
}

// The rectangular fitting creators hand a leaving leg back from its port to the leg's far end;
// the builder hands on the leg from where it began to that port, where the run goes on.
tagRVCT3 legToPort(const tagRVCT3& given, const tagRVCT3& returned, int32_t mode) {
  return committing(mode) ? tagRVCT3{given.s, returned.s} : returned;
}

BGB_CSheet* memberSheet(const SegEndWork& w) {
  return w.end->sheet ? w.end->sheet : (alive(w.end->node) ? bfigGetNodeSheet(w.end->node) : w.sheet);
}

// ---- the cases ------------------------------------------------------------------------------

// A: a round tee in the side of a round straight.
void caseA(SegEndWork& w) {
  tagRVCT3 a = w.end->figAxis, b = *w.seg;
  tagACD_RouteSize endSize = w.keptEnd, rs{};
  rs.size1 = w.section ? w.runArg->size1 : w.runArg->size2;
  acmdRouteMakeFitting92(*w.ctx, memberSheet(w), &a, &b, &endSize, &rs, w.form, 1, w.mode, ACD_RUN_ROUND, 0,
                         w.end->joint1, int8_t(w.end->sysKind), w.end->usageRow, w.end->groupAttr);
  w.keptEnd = rs;
  if (committing(w.mode)) splitAroundTee(w, a, ACD_RUN_ROUND);
  *w.seg = b;
  w.ctx->run->lastSegment = b;
}

// B: a rectangular 93 fitting in place of the member.
void caseB(SegEndWork& w) {
  B_FigNode* member = w.end->node;
  const std::vector<tagRVCT3> legs = memberLegs(member);
  if (legs.size() < 3) return;
  const std::vector<ZBA_DuctEnd> ends = acmdQueryAttrList<ZBA_DuctEnd>(member, BZA_DUCT_ENDS);
  auto sizeOf = [&](size_t i) {
    tagACD_RouteSize s{};
    if (i < ends.size() && ends[i].noSize != 1) {
      s.size1 = ends[i].size1;
      s.size2 = ends[i].size2;
    }
    return s;
  };
  const size_t first = w.ctx->data->legOrder[0] ? 1 : 0, second = 1 - first;
  // The creator takes the main leg arriving at its port and the other legs leaving theirs, each
  // along the line from the fitting's centre (where the run leaves) through the port; the new
  // leg leaves the centre as far out as the member's own first leg.
  const tagRPT3 centre = w.seg->s;
  auto outward = [&](const tagRVCT3& l) { return unitFrom(centre, l.e); };
  const double reach = dist(centre, legs[first].e);
  const tagRPT3 d0 = outward(legs[first]), d1 = outward(legs[second]), d2 = outward(legs[2]);
  const tagRPT3 su = unitOf(*w.seg);
  const tagRPT3 port = centre.Add(scaled(su, reach));
  tagRVCT3 lines[4] = {{legs[first].e.Add(scaled(d0, reach)), legs[first].e},
                       {legs[second].e, legs[second].e.Add(scaled(d1, reach))},
                       {legs[2].e, legs[2].e.Add(scaled(d2, reach))},
                       {port, port.Add(scaled(su, reach))}};
  tagACD_RouteSize sizes[4] = {sizeOf(first), sizeOf(second), sizeOf(2), *w.runArg};
  std::vector<tagACD_MemberConnect> noted;
  if (committing(w.mode)) acmdCollectMemberConnections(member, &noted);
  const tagRVCT3 given{w.seg->s, lines[3].e};
  acmdRouteMakeDuct93(memberSheet(w), lines, 0, sizes, w.form, 1, w.mode, w.end->joint1, w.ctx->run,
                      int8_t(w.end->sysKind), w.end->usageRow, w.end->groupAttr);
  lines[3] = legToPort(given, lines[3], w.mode);
  if (committing(w.mode)) {
    trimNeighbours(w, member);
    replaceMember(*w.ctx->run, member, noted);
  }
  *w.seg = lines[3];
  w.start = sizes[3];
  w.extend = w.turnType != 4 || w.segClass != 0 ? 1 : 0;
  w.ctx->run->lastSegment = *w.seg;
}

// P: a rectangular 92 pair in place of a bend picked at its corner.
void caseP(SegEndWork& w) {
  B_FigNode* member = w.end->node;
  // A bend's figure holds each leg as its port and its far point; the new pair's legs run from
  // the corner (where the segment starts) out to those far points.
  const std::vector<tagRPT3> pts = accFigPoints(member);
  if (pts.size() < 4) return;
  std::vector<tagRVCT3> legs = {{w.seg->s, pts[1]}, {w.seg->s, pts[3]}};
  tagACD_RouteSize e1 = connectSize(member, 1), e3 = connectSize(member, 3);
  // Ends the member does not number 1 and 3 take the sizes of its two ends in port order.
  const std::vector<ZBA_DuctEnd> ends = acmdQueryAttrList<ZBA_DuctEnd>(member, BZA_DUCT_ENDS);
  auto byPort = [&](size_t i, tagACD_RouteSize* s) {
    if (s->size1 != 0 || s->size2 != 0 || i >= ends.size() || ends[i].noSize == 1) return;
    s->size1 = ends[i].size1;
    s->size2 = ends[i].size2;
  };
  byPort(0, &e1);
  byPort(1, &e3);
  const tagRPT3 back = unitFrom(w.seg->e, w.seg->s);
  if (sameDir(unitOf(legs[1]), back)) {
    std::swap(legs[0], legs[1]);
    std::swap(e1, e3);
  }
  tagACD_RouteSize segSize = *w.runArg;
  if (vertical(unitOf(*w.seg))) {
    segSize = e1;
    w.handStart = 0;
  }
  const bool order = w.ctx->data->legOrder[0] != 0;
  tagRVCT3 a = order ? *w.seg : legs[0], b = order ? legs[0] : *w.seg, third = legs[1];
  tagACD_RouteSize sizeA = order ? segSize : e1, sizeB = order ? e1 : segSize, rs = e3;
  std::vector<tagACD_MemberConnect> noted;
  if (committing(w.mode)) acmdCollectMemberConnections(member, &noted);
  const tagRVCT3 givenA = a, givenB = b;
  acmdRouteMakeDuct92Pair(memberSheet(w), &a, &third, &b, 0, &sizeA, &sizeB, &rs, w.form, 1, w.mode, w.end->joint1,
                          w.ctx->run, int8_t(w.end->sysKind), w.end->usageRow, w.end->groupAttr);
  if (order)
    a = legToPort(givenA, a, w.mode);
  else
    b = legToPort(givenB, b, w.mode);
  if (committing(w.mode)) {
    // The pair's creator hands back its main and branch runs only; the segment's leg ends at
    // the new fitting's port that faces the segment's way.
    tagRVCT3& held = order ? a : b;
    const tagRVCT3 given = order ? givenA : givenB;
    tagRPT3 port{};
    if (facingPort(w.ctx->run->lastCreated, unitOf(given), &port)) held = {given.s, port};
    trimNeighbours(w, member);
    replaceMember(*w.ctx->run, member, noted);
  }
  *w.seg = order ? a : b;
  w.start = order ? sizeA : sizeB;
  w.extend = w.segClass != 11 && w.segClass != 12 && w.segClass != 13 && (w.turnType != 4 || w.segClass != 0) ? 1 : 0;
  w.ctx->run->lastSegment = *w.seg;
}

// D and F: a round 93 or 42 fitting in place of the member.
void caseDF(SegEndWork& w, bool tee93) {
  B_FigNode* member = w.end->node;
  tagACD_RouteSize endSize = connectSize(member, 1), rs = connectSize(member, tee93 ? 3 : 2);
  tagRVCT3 a = w.end->figAxis, b = *w.seg;
  if (tee93 && w.ctx->data->legOrder[1]) std::swap(a.s, a.e);
  // A 45-degree bend whose run goes straight on along one leg's line becomes a 42 whose main
  // run is that leg and the run, and whose branch is the other leg: both of the bend's
  // straights keep a port to meet, and the run leaves by the main run's far port.
  bool onLeg = false;
  if (!tee93) {
    // The bend's figure holds the corner and a point out along each leg.
    const tagRPT3 c = w.seg->s;
    std::vector<tagRPT3> far;
    for (const tagRPT3& q : accFigPoints(member))
      if (!samePt(q, c) && far.size() < 2) far.push_back(q);
    for (size_t i = 0; i < far.size() && far.size() == 2 && !onLeg; ++i) {
      if (!sameDir(unitFrom(far[i], c), unitOf(*w.seg))) continue;
      onLeg = true;
      a = {far[i], c.Add(c.Sub(far[i]))};
      b = {c, far[1 - i]};
      if (i == 1) std::swap(endSize, rs);
    }
  }
  std::vector<tagACD_MemberConnect> noted;
  if (committing(w.mode)) acmdCollectMemberConnections(member, &noted);
  const tagRVCT3 given = *w.seg;
  auto make = tee93 ? acmdRouteMakeFitting93 : acmdRouteMakeFitting42;
  make(*w.ctx, memberSheet(w), &a, &b, &endSize, &rs, w.form, 1, w.mode, ACD_RUN_ROUND, 0, w.end->joint1,
       int8_t(w.end->sysKind), w.end->usageRow, tee93 ? w.end->groupAttr : nullptr);
  if (onLeg) {
    // The run goes on from the main run's far port, at the main run's size.
    *w.seg = {given.s, a.e};
    tagRPT3 port{};
    if (committing(w.mode) && facingPort(w.ctx->run->lastCreated, unitOf(given), &port)) w.seg->e = port;
    w.keptEnd = endSize;
  } else {
    *w.seg = b;
    w.keptEnd = rs;
  }
  if (committing(w.mode)) {
    if (onLeg) trimNeighbours(w, member);
    replaceMember(*w.ctx->run, member, noted);
  }
  w.ctx->run->lastSegment = *w.seg;
}

// E: a round 92 fitting on the corner of a bend picked there.
void caseE(SegEndWork& w) {
  B_FigNode* member = w.end->node;
  tagACD_RouteSize endSize = connectSize(member, 1), rs = connectSize(member, 2);
  const tagRPT3 p0 = w.seg->s, q = w.end->seg.e, q2 = w.end->seg2.e;
  const tagRPT3 m = p0.Add(p0.Sub(q));
  const bool order = w.ctx->data->legOrder[1] != 0;
  tagRVCT3 a = order ? tagRVCT3{q, m} : tagRVCT3{m, q};
  tagRVCT3 b{p0, p0.Add(p0.Sub(q2))};
  std::vector<tagACD_MemberConnect> noted;
  if (committing(w.mode)) acmdCollectMemberConnections(member, &noted);
  acmdRouteMakeFitting92(*w.ctx, memberSheet(w), &a, &b, &endSize, &rs, w.form, 1, w.mode, ACD_RUN_ROUND, 0,
                         w.end->joint1, int8_t(w.end->sysKind), w.end->usageRow, nullptr);
  w.keptEnd = rs;
  const tagRPT3 atQ = order ? a.s : a.e, atM = order ? a.e : a.s;
  w.seg->e = atQ;
  // The straights at the bend's two ends are laid again up to the new fitting.
  Z_CBzi old(member, 1);
  std::vector<B_FigNode*> neighbours;
  for (int k = 0; k < old.GetConnectNum() && k < 2; ++k) neighbours.push_back(old.GetConnectNode(k));
  accDestroyBzi(&old);
  for (B_FigNode* n : neighbours) {
    if (!alive(n) || bobjSend(n, ZFG_MSG_IS_STRAIGHT, nullptr) != 1) continue;
    const std::vector<tagRPT3> pts = accFigPoints(n);
    if (pts.size() < 2) continue;
    // The straight keeps its far end: a straight drawn away from the bend has its first point
    // at the bend, and laying it from there would leave no length.
    const tagRPT3 from = dist(pts[0], p0) >= dist(pts[1], p0) ? pts[0] : pts[1];
    const tagRPT3 to = dist(from, b.e) < dist(from, atM) ? b.e : atM;
    tagRVCT3 line{from, to};
    tagRPT3 up = *w.up;
    tagACD_RouteSize none{};
    BGB_CSheet* sheet = bfigGetNodeSheet(n);
    acmdRouteMakeStraightRun(*w.ctx, sheet ? sheet : w.sheet, n, &line, &up, &none, w.form, w.mode, w.end->runKind, 0,
                             w.end->joint1, 1, -1, -1, FIG_KIND_MEMBER, 1, nullptr, 1);
  }
  if (committing(w.mode)) replaceMember(*w.ctx->run, member, noted);
  w.ctx->run->lastSegment = *w.seg;
}

// R: the rectangular-to-round transition at a round end.
void caseR(SegEndWork& w) {
  tagACD_RouteSize endSize = w.keptEnd, rs = *w.runArg;
  const tagRPT3 keptEndPt = w.seg->e;
  acmdRouteMakeTransition(*w.ctx, w.sheet, w.end, w.seg, w.up, &endSize, &rs, 1, w.side, w.form, w.mode);
  w.start = rs;
  if (w.ctx->data->outlineFlag)
    acmdRouteMakeOutlineForm(*w.ctx, w.sheet, w.end, &endSize, {w.end->seg.s, keptEndPt}, 1, 0, w.mode);
  w.extend = extendRule(w);
  lastSegAfterTransition(w);
}

// H: the end of a rectangular member: joined when the sizes match, else a size change.
void caseH(SegEndWork& w, int32_t compare) {
  const bool match = (acmdGetShokiKindFlag(0) && compare == 0) || sameSizes(w.end->size, *w.runArg);
  if (match) {
    if (w.end->endState == ACD_END_OPEN)
      *w.joined = 1;
    else
      w.extend = extendRule(w);
    w.ctx->run->lastSegment = *w.seg;
    return;
  }
  tagACD_RouteSize endSize = w.end->size, rs = *w.runArg;
  const tagRPT3 keptEndPt = w.seg->e;
  acmdRouteJointGeometry(*w.ctx, w.sheet, w.seg, w.up, &endSize, &rs, 10.0, ACD_RUN_RECT, 0, 0, w.side, w.form, -1,
                         -1, w.mode,
                         0, w.ctx->run->levelHandBack ? &w.level : nullptr, 0);
  w.start = rs;
  if (w.ctx->data->outlineFlag)
    acmdRouteMakeOutlineForm(*w.ctx, w.sheet, w.end, &endSize, {w.end->seg.s, keptEndPt}, 0, 0, w.mode);
  if (!committing(w.mode)) {
    tagACD_RouteSize shown = rs;
    acmdRouteSetPanelValue(&shown, rs, ACD_RUN_RECT);
  }
  w.extend = extendRule(w);
  lastSegAfterTransition(w);
}

// G: the run leaves a rectangular straight through its side.
void caseG(SegEndWork& w) {
  tagACD_RootMember& end = *w.end;
  tagRVCT3 working = *w.seg;
  if (end.joint1 == 1) moveLine(&working, w.seg->s.Sub(w.seg->e));
  if (w.branchMethod == 0 || w.branchMethod == 1) {
    const double f = w.branchMethod == 0 ? 200 : 0;
    const bool alongV = w.section || w.verticalSide;
    const double h = (alongV ? end.runSize.size2 : end.runSize.size1) * w.ratio * 0.5;
    const uint8_t align = acmdCurAlignment();
    if ((w.side && !w.verticalSide) || (align && w.verticalSide)) {
      const double s = 0.5 * f * w.ratio;
      tagRPT3 r;
      if (!w.verticalSide) {
        const tagRPT3 t = beyondEnd(*w.seg, h + s);
        r = turnedAbout(w.seg->e, *w.up, t, w.side == 1 ? 90 : 270);
      } else {
        tagRPT3 n = *w.up;
        if (accPt3Unit(n).z == -1.0) n = neg(n);
        r = w.seg->e.Add(scaled(n, align == 1 ? s : -s));
      }
      const tagRPT3 v = w.seg->e.Sub(r);
      ltrans3dMoveSeg(&working, &v, 1);
    }
    tagACD_RouteSize branch{};
    if (alongV) {
      branch.size1 = end.runSize.size1;
      branch.size2 = int16_t(end.runSize.size2 + f);
    } else {
      branch.size1 = int16_t(end.runSize.size1 + f);
      branch.size2 = end.runSize.size2;
    }
    tagACD_RouteSize rs = *w.runArg;
    const bool equal = sameSizes(branch, rs);
    tagRVCT3 a{}, b = working;
    if (!equal) {
      const double dW = std::fabs(double(branch.size1) - rs.size1), dH = std::fabs(double(branch.size2) - rs.size2);
      const double d = 0.5 * acmdRouteTaperLength(w.sheet, dW, dH, align, w.side, 2.0) * w.ratio;
      tagRPT3 p, q;
      acmdRouteMoveLine(&working.e, &working, d, &p);
      acmdRouteMoveLine(&p, &working, d, &q);
      a = {working.e, p};
      b = {p, q};
    }
    if (!(w.verticalSide && !w.section)) {
      const double g = w.section ? end.runSize.size2 + f - w.runArg->size2 : end.runSize.size1 + f - w.runArg->size1;
      acmdRouteShiftRun(&b, w.up, 0.5 * g * w.ratio, &b, w.side);
    }
    if (!equal) {
      B_FigNode* const before = w.ctx->run->lastCreated;
      acmdRouteMakeRectTaper(*w.ctx, w.sheet, &a, &b, w.up, &branch, &rs, w.form, w.mode, 0, -1, -1);
      // The collar stands on the duct's face: its wide end is joined to the duct there.
      acmdRouteJoinCollarToFace(*w.ctx->run, before, end.node, w.mode);
      // What a straight piece of the collar's far size takes, and the rounding of the vertical size.
      tagACD_RouteSize probe = rs;
      {
        B_CListForm scratch;
        tagRVCT3 pa = a;
        tagRPT3 up = *w.up;
        acmdRouteMakeStraightPiece(*w.ctx, w.sheet, &pa, &up, &probe, &scratch, ACD_BUILD_PREVIEW, ACD_RUN_RECT, 0, 0,
                                   -1, -1,
                                   FIG_KIND_MEMBER);
      }
      const bool bySize1 = w.section;
      const int16_t br = bySize1 ? branch.size1 : branch.size2;
      const int16_t got = bySize1 ? rs.size1 : rs.size2, probed = bySize1 ? probe.size1 : probe.size2;
      if (br == got && probed != got && w.shoki) {
        const int16_t larger = std::max(rs.size1, rs.size2);
        const int16_t step = larger < w.shoki->marume.rectThreshold ? w.shoki->marume.rectStepBelow
                                                                   : w.shoki->marume.rectStepFrom;
        if (step > 0) {
          const double r = std::fmod(double(br), double(step));
          if (r != 0) (bySize1 ? end.runSize.size1 : end.runSize.size2) = int16_t(br - r + step);
        }
      }
    }
    *w.seg = b;
    w.start = rs;
    w.extend = extendRule(w);
    if (equal || end.joint1 == 1) {
      w.ctx->run->lastSegment = *w.seg;
    } else {
      const tagRPT3 p0 = w.seg->s, p1 = w.seg->e;
      w.ctx->run->lastSegment = {p0.Add(scaled(p0.Sub(p1), 2)), p0.Add(p0.Sub(p1))};
    }
    return;
  }
  if (w.branchMethod != 2) return;
  // A 92 tee in the member.
  tagRVCT3 a = end.figAxis, b = *w.seg;
  w.ctx->run->lastSegment = {w.seg->s, w.seg->s};
  const double h = (w.section ? end.runSize.size2 : end.runSize.size1) * w.ratio * 0.5;
  if (w.side) {
    const tagRPT3 t = beyondEnd(*w.seg, h);
    const tagRPT3 r = turnedAbout(w.seg->e, *w.up, t, w.side == 1 ? 90 : 270);
    moveLine(&b, w.seg->e.Sub(r));
    if (!sameDir(unitOf(end.figAxis), unitFrom(w.seg->e, r))) std::swap(a.s, a.e);
  } else if (acmdRouteDrawnSingleLine(memberSheet(w), ACD_RUN_RECT, w.runArg) == 1 && w.ctx->data->runSide != 0) {
    w.ctx->data->runSide = 2;
    std::swap(a.s, a.e);
  }
  tagACD_RouteSize branch = w.start;
  if (w.verticalSide) {
    const std::vector<tagRPT3> pts = accFigPoints(end.node);
    const tagRPT3 figDir = pts.size() >= 3 ? unitFrom(pts[0], pts[2]) : unitOf(end.figAxis);
    const tagRPT3 sd = unitOf(*w.seg);
    if (!sameDir(sd, figDir) && !sameDir(sd, neg(figDir))) std::swap(branch.size1, branch.size2);
  }
  tagACD_RouteSize rs = *w.runArg;
  if (acmdDesignMode()) {
    if (samePt(a.s, b.s)) {
      a.s = a.s.Add(a.s.Sub(a.e));
    } else if (!sameDir(unitFrom(a.s, b.s), unitOf(a))) {
      const tagRVCT3 backward = accSeg3ScaleByInt(a, -1);
      tagRPT3 ns;
      acmdRouteMoveLine(&a.s, &backward, 2 * dist(a.s, b.s), &ns);
      a.s = ns;
    }
  }
  const tagRVCT3 given = b;
  acmdRouteMakeDuct92(memberSheet(w), &a, &b, 0, &branch, &rs, w.form, 1, w.mode, end.joint1, w.ctx->run,
                      int8_t(end.sysKind), end.usageRow, end.groupAttr);
  b = legToPort(given, b, w.mode);
  if (committing(w.mode)) {
    const tagRVCT3 tee = sameDir(unitOf(a), unitOf(end.figAxis)) ? a : tagRVCT3{a.e, a.s};
    splitAroundTee(w, tee, ACD_RUN_RECT);
  }
  *w.seg = b;
  w.start = rs;
  w.extend = w.turnType != 4 || w.segClass != 0 ? 1 : 0;
}

// The elbow of the vertical turn classes 12 (45 degrees) and 13 (any angle).
void verticalElbow(SegEndWork& w) {
  const tagRPT3 keptUp = *w.up;
  *w.up = kVertical;
  tagACD_RouteSize* runSize = w.runArgMut;
  int16_t h = runSize->size2;
  const uint8_t align = acmdCurAlignment();
  tagRVCT3 a{}, b{}, a0{}, b0{};
  auto elbow = [&](int addFlag, int32_t mode) {
    if (w.segClass == 12)
      acmdRouteMakeElbow45(*w.ctx, w.sheet, &a, &b, &w.start, w.form, 0, addFlag, mode, 0, 0, 0, runSize, 1, 0, -1, -1);
    else
      acmdRouteMakeElbowAny(*w.ctx, w.sheet, &a, &b, &w.start, w.form, 0, addFlag, mode, 0, 0, 0, runSize, 1, -1, -1);
  };
  for (int guard = 0; guard < 16; ++guard) {
    const tagRMEN3 plane{0, 0, 1, -w.level};
    tagRPT3 p = w.seg->e;
    zlmGeom3dXLineMenInfLineMen(w.seg, &plane, &p);
    const tagRPT3 u = unitOf(*w.seg);
    a = {p.Sub(scaled(u, 100.0)), p};
    const tagRPT3 ahead = p.Add(scaled(u, 100.0));
    tagRPT3 flat;
    const tagRPT ap{ahead.x, ahead.y};
    acmdProjectPointToPlaneZ(&p, &kVertical, &ap, &flat);
    b = {p, flat};
    acmdRouteShiftForView(w.sheet, &a, &b, &w.start, runSize, w.up, w.side);
    a0 = a;
    b0 = b;
    elbow(0, acmdRouteNormalizeShapeKind(w.mode));
    if (runSize->size2 == h) break;
    if (align == 1) w.level -= (runSize->size2 - h) * w.ratio * 0.5;
    if (align == 2) w.level += (runSize->size2 - h) * w.ratio * 0.5;
    if (align != 1 && align != 2) break;
    h = runSize->size2;
  }
  // The trial leaves line A ending at the elbow's start: that decides; the elbow is made on the
  // legs as they came.
  tagRVCT3 trial = a;
  tagRPT3 elbowStart = trial.e;
  a = a0;
  b = b0;
  const tagRPT3 sd = unitOf(*w.seg);
  if (!samePt(elbowStart, w.seg->e)) {
    if (*w.joined == 1 && !sameDir(unitFrom(w.seg->s, elbowStart), sd)) {
      w.ctx->data->curStraight = acmdRouteRebuildJoint(*w.ctx, w.zum, w.end, w.seg, &trial, w.mode);
      const tagRPT3 mv = trial.e.Sub(elbowStart);
      moveLine(&b, mv);
      elbowStart = trial.e;
    } else if (*w.joined == 1) {
      w.ctx->data->curStraight = w.end->node;
    }
    if (*w.joined == 0 && !sameDir(unitFrom(w.seg->e, elbowStart), sd)) {
      const tagRPT3 v = w.seg->e.Sub(elbowStart);
      moveLine(&a, v);
      moveLine(&b, v);
      elbowStart = elbowStart.Add(v);
    }
  }
  elbow(1, w.mode);
  if (w.mode == ACD_BUILD_COMMIT && dist(elbowStart, w.seg->e) > kGap && acmdRouteRebuildPieceHook) {
    tagRVCT3 piece{w.seg->e, elbowStart};
    tagRPT3 up = keptUp;
    B_FigNode* rebuilt = acmdRouteRebuildPieceHook(w.sheet, &piece, &up, &w.start, 1, 0, 0, w.relayout);
    if (rebuilt) {
      BGB_CSheet* sheet = bfigGetNodeSheet(rebuilt);
      acmdRouteMakeStraightRun(*w.ctx, sheet ? sheet : w.sheet, rebuilt, &piece, &up, &w.start, w.form, 0, 0, 0, 0, 1,
                               -1, -1,
                               FIG_KIND_MEMBER, 1, nullptr, 1);
    }
  }
  *w.seg = b;
  if (acmdGetShokiKindFlag(w.end->runKind)) w.start = *runSize;
  w.extend = w.turnType != 4 ? 1 : 0;
  w.ctx->run->lastSegment = *w.seg;
}

}  // namespace

void acmdRouteJoinCollarToFace(const tagACD_RootRun& run, B_FigNode* before, B_FigNode* straight, int32_t mode) {
  B_FigNode* const made = run.lastCreated;
  if (!committing(mode) || made == before || !alive(made) || !alive(straight)) return;
  ACC_CMainDataGuard guard(0, 1);
  zfigSetBziFaceSetugo(made, straight);
}

void acmdRouteBuildSegmentEnd(tagACD_RootContext& caller, BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* up,
                              tagACD_RouteSize* startSize,
                              B_CListForm* form, uint8_t turnType, double level, uint8_t segClass, int32_t mode,
                              uint8_t* extended, uint8_t* joined, tagACD_RootMember* end, tagACD_RouteSize* runSize,
                              int32_t relayout, uint8_t side, int32_t compare) {
  if (!sheet || !seg || !up || !startSize || !extended || !joined || !end || !runSize) return;
  SegEndWork w;
  w.sheet = sheet;
  w.zum = sheet->zum;
  w.shoki = acmdShokiOfMutable(w.zum);
  w.ratio = acmdSheetScaleRatio(sheet);
  w.section = w.zum && w.zum->side.GetKindOfPlan() == BGB_PLAN_SECTION;
  w.branchMethod = w.shoki ? w.shoki->general.rectTakeOff : 0;
  w.verticalSide = end->endState == ACD_END_SIDE && vertical(unitOf(end->figAxis));
  w.seg = seg;
  w.up = up;
  w.form = form;
  w.turnType = turnType;
  w.level = level;
  w.segClass = segClass;
  w.mode = mode;
  w.end = end;
  w.runArg = runSize;
  w.runArgMut = runSize;
  w.relayout = relayout;
  w.side = side;
  w.joined = joined;
  tagACD_RootContext bound = acmdRouteWithRun(caller);
  w.ctx = &bound;
  *extended = 0;
  *joined = 0;
  w.keptEnd = end->size;
  w.start = *startSize;
  w.ctx->run->lastSegment = *seg;

  const uint8_t j = end->runKind, k = end->endState;
  const bool hasMember = alive(end->node);
  if (j == ACD_RUN_ROUND) {
    if (k == ACD_END_SIDE && hasMember) caseA(w);
    else if (k == ACD_END_BEND93 && hasMember) caseDF(w, true);
    else if (k == ACD_END_BEND92 && hasMember) caseE(w);
    else if (k == ACD_END_BEND42 && hasMember) caseDF(w, false);
    caseR(w);
  } else if (j == ACD_RUN_RECT) {
    if (k == ACD_END_BEND93 && hasMember) caseB(w);
    else if (k == ACD_END_BEND92 && hasMember) caseP(w);
    else if (k == ACD_END_SIDE && hasMember) caseG(w);
    else if (k == ACD_END_OPEN || k == ACD_END_POINT) caseH(w, compare);
    else if (k == ACD_END_NONE && !sameSizes(end->size, *runSize)) {
      w.start = *runSize;
      end->size = *runSize;
    }
  }

  if (w.ctx->data->routeMode == 8) {
    acmdRouteRiseDropBendPair(*w.ctx, sheet, end, seg, up, &w.start, w.level, form, joined, mode, 0, 0, runSize, side);
    if (lfigCmpr1D(seg->s.z, seg->e.z) == 0 && form) form->DelAll();
    w.ctx->run->lastSegment = *seg;
  } else {
    if (segClass == 12 || segClass == 13) verticalElbow(w);
    if (w.extend == 1 && end->node) {
      const tagRPT3 from = seg->e;
      *seg = {from, beyondEnd(*seg, 100.0)};
      *extended = 1;
    }
  }
  if (w.handStart == 1) *startSize = w.start;
}

// ---- the end handler of class 10 ------------------------------------------------------------

void acmdRouteEndJoinRect(tagACD_RootContext& caller, BGB_CSheet* sheet, tagRVCT3* segArg, tagRPT3* up,
                          tagRPT* picked, double value,
                          B_CListForm* form, int32_t mode, tagACD_RootMember* end, tagACD_RouteSize* size,
                          int32_t relayout, uint8_t side, int trial) {
  if (!sheet || !segArg || !up || !picked || !end || !size) return;
  tagACD_RootContext bound = acmdRouteWithRun(caller);
  tagACD_RootContext* ctx = &bound;
  tagACD_RootData& st = *ctx->data;
  tagACD_RootRun& run = *ctx->run;
  ZGB_CShoki* shoki = acmdShokiOfMutable(sheet->zum);
  const double ratio = acmdSheetScaleRatio(sheet);
  const double scaleValue = sheet->flagA && sheet->flagB && sheet->own1 != 0 ? sheet->own1
                                                                              : (sheet->zum ? sheet->zum->scale1 : 1.0);
  uint8_t style = shoki ? shoki->general.rectTakeOff : 2;
  if (style > 2) style = 2;
  double flangeHalf = 0;
  if (end->joint1 != 1 && alive(end->node)) {
    Z_CBzi bzi(end->node, 1);
    flangeHalf = bzi.GetDdctSizeH(0) * ratio;
    accDestroyBzi(&bzi);
  }
  const tagRPT3 oup = value < 0 ? neg(*up) : *up;
  tagRPT3 pp;
  acmdProjectPointToPlaneZ(&end->seg.e, &oup, picked, &pp);
  // The member face the user pointed at: the end point moved along the up vector, turned about
  // the end segment by 0, 90, 180 and 270 degrees; the nearest to the pick wins.
  int face = 0;
  tagRVCT3 faceLine{end->seg.e, end->seg.e.Add(*up)};
  double best = 0;
  for (int i = 0; i < 4; ++i) {
    const tagRPT3 fp = i == 0 ? end->seg.e.Add(*up) : turnedAbout(end->seg.e, unitOf(end->seg), end->seg.e.Add(*up),
                                                                   90.0 * i);
    const double d = dist(fp, pp);
    if (i == 0 || d < best) {
      best = d;
      face = i;
      faceLine = {end->seg.e, fp};
    }
  }
  const double extra = style == 0 ? 200 : 0;
  tagACD_RouteSize memberSize{};
  memberSize.size1 = int16_t(end->runSize.size1 + extra);
  memberSize.size2 = end->runSize.size2;
  tagRVCT3 seg = *segArg;
  uint8_t orientFlag = 0;
  if (style != 2) {
    // 1.-7. The transition from the member's size to the run's, along the chosen face.
    if (side && (face == 0 || face == 2)) acmdRouteShiftRun(&seg, up, memberSize.size1 * ratio * 0.5, &seg, side);
    const tagRPT3 u = unitOf(faceLine);
    const bool same = sameSizes(memberSize, *size);
    const tagRPT3 a = seg.s.Add(scaled(u, flangeHalf));
    double len = 0;
    if (!same) {
      len = acmdRouteTaperLength(sheet, std::fabs(double(memberSize.size1) - size->size1),
                                 std::fabs(double(memberSize.size2) - size->size2), acmdCurAlignment(), side, 2.0) *
            ratio;
    }
    tagRVCT3 first{a, a.Add(scaled(u, len * 0.5))}, second{first.e, a.Add(scaled(u, len))};
    uint8_t s2 = side;
    if (face == 2 && side) s2 = side == 1 ? 2 : 1;
    if (face == 0 || face == 2) {
      acmdRouteShiftRun(&second, up, (memberSize.size1 - size->size1) * ratio * 0.5, &second, s2);
    } else if (side) {
      const tagRPT3 mv = end->seg.e.Sub(seg.e);
      moveLine(&first, mv);
      moveLine(&second, mv);
      acmdRouteShiftRun(&second, up, extra * ratio * 0.5, &second, side);
    }
    const double d = std::hypot(second.e.x - pp.x, second.e.y - pp.y);
    const double k = (memberSize.size2 - size->size2) * ratio * 0.5;
    if (d > 1.5 * size->size1 * ratio) {
      moveLine(&first, scaled(u, k));
      moveLine(&second, scaled(u, k));
    } else if (d < size->size1 * ratio) {
      moveLine(&first, scaled(u, -k));
      moveLine(&second, scaled(u, -k));
    }
    if (!same) acmdRouteMakeRectTaper(*ctx, sheet, &first, &second, up, &memberSize, size, form, mode, 0, -1, -1);
    const tagRPT3 a2 = second.e;
    run.lastSegment = {first.s, a2};
    // 8.-10. The run up to the 90-degree elbow that turns it back along the member's line.
    double r = std::fabs(value) - len - flangeHalf;
    if (r <= 0) r = 100;
    tagRVCT3 legA{a2, a2.Add(scaled(u, r))};
    tagRVCT3 legB{legA.e, legA.e.Add(scaled(unitOf(end->seg), 100.0))};
    tagRVCT3 ta = legA, tb = legB;
    tagACD_RouteSize tsz = *size;
    acmdRouteMakeElbow90(*ctx, sheet, &ta, &tb, &tsz, form, 0, 0, acmdRouteNormalizeShapeKind(mode), 0, 0, 0, nullptr,
                         0, 0, -1, -1);
    acmdRouteMakeElbow90(*ctx, sheet, &legA, &legB, size, form, 0, 1, mode, 0, 0, 0, nullptr, 0, 0, -1, -1);
    if (mode == ACD_BUILD_COMMIT && dist(ta.e, a2) > kGap) {
      tagRVCT3 gap{a2, ta.e};
      tagRPT3 gu = *up;
      tagACD_RouteSize s = *size;
      acmdRouteMakeStraightPiece(*ctx, sheet, &gap, &gu, &s, form, 0, ACD_RUN_RECT, 0, 0, -1, -1, FIG_KIND_MEMBER);
    }
    seg = {tb.s, tb.e};
  } else {
    // 11.-14. A 92 fitting cut into the member's side, the member split around it.
    orientFlag = face == 1 || face == 3 ? 1 : 0;
    const double turn = st.previewSeg.Length() > 0 ? lfig3dGetVctVctAng(&st.previewSeg, &seg) : 0;
    tagACD_RouteSize pair{}, oriented{};
    pair.size1 = size->size2;
    pair.size2 = size->size1;
    acmdRouteOrientSize(orientFlag, turn, &pair, &oriented);
    if (side) acmdRouteShiftRun(&seg, up, oriented.size2 * ratio * 0.5, &seg, side);
    tagRVCT3 branch{seg.s, seg.s.Add(scaled(unitOf(seg), 100.0))};
    tagRVCT3 axis = end->figAxis;
    tagACD_RouteSize ms = end->size;
    const tagRVCT3 given = branch;
    acmdRouteMakeDuct92(end->sheet ? end->sheet : sheet, &axis, &branch, 0, &ms, &oriented, form, 1, mode, end->joint1,
                        ctx->run, -1, -1, end->groupAttr);
    branch = legToPort(given, branch, mode);
    if (committing(mode)) {
      SegEndWork w;
      w.sheet = sheet;
      w.up = up;
      w.form = form;
      w.mode = mode;
      w.end = end;
      w.seg = &seg;
      const tagRVCT3 tee = sameDir(unitOf(axis), unitOf(end->figAxis)) ? axis : tagRVCT3{axis.e, axis.s};
      splitAroundTee(w, tee, ACD_RUN_RECT);
    }
    seg = branch;
  }
  // 15.-16. The elbow towards the pick, and the run on to it.
  acmdRouteElbowToPick(*ctx, sheet, &seg, picked, size, value, relayout, form, mode, 0);
  if ((mode == ACD_BUILD_PREVIEW || mode == ACD_BUILD_RELAY_PREVIEW) && trial == 0) st.previewSeg = seg;
  if (relayout == 0)
    acmdRouteSegmentGeometry(*ctx, sheet, &seg, up, picked, size, form, mode, 0, 0, 0, 0, nullptr);
  // 17.-18. The panel's size and level follow in the preview.
  const bool previewMode = mode == ACD_BUILD_PREVIEW || mode == ACD_BUILD_RELAY_PREVIEW;
  if (!previewMode) {
    st.createdSize[0] = end->size.size1;
    st.createdSize[1] = end->size.size2;
    AGB_sCSys.block.wh[0][0] = end->size.size1;
    AGB_sCSys.block.wh[0][1] = end->size.size2;
  } else {
    tagACD_RouteSize shown = *size;
    acmdRouteSetPanelValue(&shown, *size, ACD_RUN_RECT);
    st.sizeChanged = st.curSize[0] != size->size1 || st.curSize[1] != size->size2 ? 1 : 0;
    st.swapFlag = orientFlag;
    st.rememberedSize[0] = orientFlag ? size->size2 : size->size1;
    st.rememberedSize[1] = orientFlag ? size->size1 : size->size2;
    size->size1 = st.rememberedSize[0];
    size->size2 = st.rememberedSize[1];
    AGB_sCSys.block.wh[0][0] = st.curSize[0];
    AGB_sCSys.block.wh[0][1] = st.curSize[1];
    const bool section = sheet->zum && sheet->zum->side.GetKindOfPlan() == BGB_PLAN_SECTION;
    if (!section) {
      acmdRouteShowLevel(end->seg.e.z / scaleValue, 0, 1, &st.pickLevel);
      const double shownLevel = ctx->panel ? ctx->panel->level : st.pickLevel;
      st.levelChanged = shownLevel != st.pickLevel ? 1 : 0;
      st.newLevel = st.levelChanged ? shownLevel : 0;
    }
  }
  // 19. The segment handed back, with the up vector along its own direction.
  if (committing(mode) || relayout == 1 || relayout == 2) {
    *segArg = seg;
    const tagRVCT3 unit = accSeg3UnitLen(seg);
    *up = unit.Vector();
  }
}
