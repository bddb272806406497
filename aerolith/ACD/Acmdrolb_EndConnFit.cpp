// Replacement of the fitting at a run's end by one with a further connection: the 92-kind pair
// or the 93 fitting of a rectangular duct met by a round duct run, and the 93, 92 and 42
// fittings of round ducts and pipes; the straights joined to the old fitting are re-laid to
// the new one (or deleted where the new one covers them) and the old fitting's connections are
// handed to the new fitting.
#include "AcmdRouteEndConn.h"

#include <cmath>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "AcmdRolb2.h"
#include "AcmdRootStraight.h"
#include "Acmdrolb.h"
#include "bziattr.h"
#include "codekit.h"
#include "corekit.h"
#include "figstore.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "zbzi.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"

static LDE_CSourceInfo s_srcInfo(".\\ACD\\Acmdrolb_EndConnFit");

using namespace acdEndConn;

namespace {

bool commits(int32_t mode) { return mode == ACD_BUILD_COMMIT || mode == ACD_BUILD_RELAY_COMMIT; }

bool isRelayable(B_FigNode* n) { return n && bfigIsAlive(n) && bobjSend(n, ZFG_MSG_IS_STRAIGHT, nullptr) == 1; }

// The old fitting's legs: leg k runs out to point 2k + 1 of its figure. The figure keeps each
// leg from its end port outwards; the new fitting's legs start at the corner where the run
// leaves it.
tagRVCT3 legOf(const std::vector<tagRPT3>& pts, int k, const tagRPT3& corner) {
  if (pts.size() < static_cast<size_t>(2 * k + 2)) return {};
  return {corner, pts[2 * k + 1]};
}

// Sizes of the old fitting's connections in port order.
std::vector<tagACD_RouteSize> connectionSizes(B_FigNode* fitting) {
  std::vector<tagACD_RouteSize> out;
  for (const ZBA_DuctEnd& e : acmdQueryAttrList<ZBA_DuctEnd>(fitting, BZA_DUCT_ENDS)) {
    tagACD_RouteSize s;
    if (e.noSize != 1) {
      s.size1 = e.size1;
      s.size2 = e.size2;
    }
    out.push_back(s);
  }
  return out;
}

tagACD_RouteSize sizesOnly(const tagACD_RouteSize& s) {
  tagACD_RouteSize r;
  r.size1 = s.size1;
  r.size2 = s.size2;
  return r;
}

tagACD_RouteSize connectInfo(B_FigNode* node, int16_t end) {
  tagACD_RouteSize s;
  if (node) acmdReadMemberConnectInfo(bfigGetNodeZum(node), static_cast<int32_t>(node->id), end, &s);
  return s;
}

// Connection point E of a flange, the fitting's centre M and the flange's outward direction.
bool flange(const Z_CBzi& bzi, int port, tagRPT3* e, tagRPT3* m, tagRPT3* c) {
  const int ce = bzi.GetCtrNo(port);
  if (ce < 0 || !bzi.GetVectPoi(ce, e) || !bzi.GetVectPoi(0, m)) return false;
  if (!bzi.GetCtrVct(port, c)) *c = unitFrom(*m, *e);
  return true;
}

// The segment the run goes on from: from the fitting's centre to its port that faces the way
// the run goes (the segment as it was when no port does).
tagRVCT3 runFromFitting(B_FigNode* fit, const tagRVCT3& seg) {
  if (!fit || !bfigIsAlive(fit)) return seg;
  Z_CBzi bzi(fit, 1);
  const tagRPT3 u = unitOf(seg);
  for (int k = 0; k < bzi.GetFlngCnt(); ++k) {
    tagRPT3 e, m, c;
    if (flange(bzi, k, &e, &m, &c) && sameDir(c, u)) return {m, e};
  }
  return seg;
}

// p lies beyond q in the direction c.
bool beyond(const tagRPT3& p, const tagRPT3& q, const tagRPT3& c) {
  if (lchkpos3dPtPt(&p, &q)) return false;
  return sameDir(unitFrom(q, p), c);
}

void relay(B_FigNode* piece, const tagRPT3& from, const tagRPT3& to, const tagACD_RunSubWork& w, uint8_t kind,
           int runFlag, ZFG_CHGroupAttInf* group, bool bracket) {
  tagRVCT3 line{from, to};
  tagRPT3 axis = w.axis ? *w.axis : tagRPT3{0, 0, 1};
  tagACD_RouteSize empty;
  ACC_CMainDataGuard guard(0, bracket ? 1 : 0);
  acmdRouteMakeStraightRun(*w.ctx, accNodeSheet(piece), piece, &line, &axis, &empty, w.form, w.createMode, kind,
                           runFlag,
                           w.end->joint1, 1, -1, -1, FIG_KIND_MEMBER, 1, group, 1);
}

// Neighbours of the old fitting re-laid to the new one's connection points, or deleted when the
// new fitting's leg covers them (ducts). Pipes only re-lay.
void relayNeighbours(B_FigNode* oldFit, B_FigNode* newFit, const tagACD_RunSubWork& w, uint8_t kind, int runFlag,
                     bool duct, ZFG_CHGroupAttInf* group) {
  if (!oldFit || !newFit || !bfigIsAlive(newFit)) return;
  Z_CBzi oldBzi(oldFit, 1), newBzi(newFit, 1);
  std::vector<B_FigNode*> pieces;
  const int n = newBzi.GetFlngCnt();
  for (int k = 0; k < n && k < oldBzi.GetConnectNum(); ++k) {
    B_FigNode* piece = oldBzi.GetConnectNode(k);
    if (isRelayable(piece)) pieces.push_back(piece);
  }
  for (B_FigNode* piece : pieces) {
    const std::vector<tagRPT3> pts = accFigPoints(piece);
    if (pts.size() < 2) continue;
    const tagRPT3 p1 = pts[0], p2 = pts[1];
    for (int f = 0; f < newBzi.GetFlngCnt(); ++f) {
      tagRPT3 e, m, c;
      if (!flange(newBzi, f, &e, &m, &c)) continue;
      const tagRPT3& ref = duct ? e : m;
      const bool b1 = beyond(p1, ref, c), b2 = beyond(p2, ref, c);
      if (b1 || b2) {
        tagRPT3 from = b1 && b2 ? (lfig3dLengPtPt(&p1, &ref) >= lfig3dLengPtPt(&p2, &ref) ? p1 : p2) : (b1 ? p1 : p2);
        relay(piece, from, e, w, kind, runFlag, group, !duct);
        break;
      }
      if (duct && beyond(p1, m, c) && beyond(p2, m, c)) {
        ACC_CMainDataGuard guard(0, 0);
        bobjDelete(piece, 0);
        break;
      }
    }
  }
}

void deleteOld(B_FigNode* oldFit) {
  if (!oldFit || !bfigIsAlive(oldFit)) return;
  ACC_CMainDataGuard guard(0, 0);
  bobjDelete(oldFit, 0);
}

// Deletes the old fitting and joins the members noted on it to the new one.
void deleteAndHandOver(B_FigNode* oldFit, B_FigNode* newFit, const std::vector<tagACD_MemberConnect>& noted) {
  {
    ACC_CMainDataGuard guard(0, 1);
    if (oldFit && bfigIsAlive(oldFit)) bobjDelete(oldFit, 0);
  }
  if (noted.empty() || !newFit || !bfigIsAlive(newFit)) return;
  const int32_t saved = ZGB_sCSys.statusWord;
  ZGB_sCSys.statusWord = 3;
  B_FigNode* array[2] = {newFit, nullptr};
  for (const tagACD_MemberConnect& c : noted)
    if (c.member && bfigIsAlive(c.member) && c.ctrNo != 0xFFFF) zfigSetBziSetugoInfo(c.member, 0, 0, array, nullptr);
  ZGB_sCSys.statusWord = saved;
}

B_FigNode* lastMade(const tagACD_RunSubWork& w) { return w.ctx->run ? w.ctx->run->lastCreated : nullptr; }
void clearLastMade(const tagACD_RunSubWork& w) {
  if (w.ctx->run) w.ctx->run->lastCreated = nullptr;
}

void ductReplacement(tagACD_RunSubWork& w) {
  tagACD_RootMember* end = w.end;
  B_FigNode* oldFit = end->node;
  BGB_CSheet* sheet = end->sheet ? end->sheet : w.sheet;
  const std::vector<tagRPT3> pts = accFigPoints(oldFit);
  const std::vector<tagACD_RouteSize> sz = connectionSizes(oldFit);
  auto s = [&](size_t i) { return i < sz.size() ? sizesOnly(sz[i]) : tagACD_RouteSize{}; };
  w.a = connectInfo(oldFit, 1);
  w.b = connectInfo(oldFit, 3);
  const tagRPT3 back = unitFrom(w.segment->e, w.segment->s);
  clearLastMade(w);
  if (end->endState == ACD_END_BEND92) {
    tagRVCT3 leg1 = legOf(pts, 0, w.segment->s), leg2 = legOf(pts, 1, w.segment->s), run = *w.segment;
    const bool leg2Back = sameDir(unitOf(leg2), back);
    tagRVCT3 l1, l2, l3;
    tagACD_RouteSize s1, s2, s3;
    const uint8_t order = w.ctx->data->legOrder[0];
    if (order) {
      l1 = run;
      l2 = leg2Back ? leg1 : leg2;
      l3 = leg2Back ? leg2 : leg1;
    } else {
      l1 = leg2Back ? leg2 : leg1;
      l2 = leg2Back ? leg1 : leg2;
      l3 = run;
    }
    s1 = leg2Back ? s(1) : s(0);
    s2 = s1;
    s3 = w.b;
    const tagACD_RouteSize t = leg2Back ? s(0) : s(1);
    s3.size1 = t.size1;
    s3.size2 = t.size2;
    acmdRouteMakeDuct92Pair(sheet, &l1, &l2, &l3, 0, &s1, &s2, &s3, w.form, 1, w.createMode, end->joint1, w.ctx->run,
                            static_cast<int8_t>(end->usageCode), end->usageRow, end->groupAttr);
    B_FigNode* made = lastMade(w);
    if (commits(w.createMode) && made) {
      relayNeighbours(oldFit, made, w, 1, w.runFlag, true, nullptr);
      deleteOld(oldFit);
    }
    w.a = s1;
    *w.segment = runFromFitting(made, *w.segment);
  } else {
    tagRVCT3 lines[4];
    const bool order = w.ctx->data->legOrder[0] != 0;
    lines[0] = order ? legOf(pts, 1, w.segment->s) : legOf(pts, 0, w.segment->s);
    lines[1] = order ? legOf(pts, 0, w.segment->s) : legOf(pts, 1, w.segment->s);
    lines[2] = legOf(pts, 2, w.segment->s);
    lines[3] = *w.segment;
    tagACD_RouteSize sizes[4] = {s(0), s(1), s(2), w.b};
    acmdRouteMakeDuct93(sheet, lines, 0, sizes, w.form, 1, w.createMode, end->joint1, w.ctx->run,
                        static_cast<int8_t>(end->usageCode), end->usageRow, end->groupAttr);
    B_FigNode* made = lastMade(w);
    if (commits(w.createMode) && made) {
      relayNeighbours(oldFit, made, w, end->runKind, 0, true, nullptr);
      deleteOld(oldFit);
    }
    *w.segment = runFromFitting(made, *w.segment);
    w.a = w.b;
  }
  acmdRouteRunSubContinue(&w);
  if (w.ctx->run) w.ctx->run->lastSegment = *w.segment;
}

void pipeReplacement(tagACD_RunSubWork& w) {
  tagACD_RootMember* end = w.end;
  B_FigNode* oldFit = end->node;
  BGB_CSheet* sheet = end->sheet ? end->sheet : w.sheet;
  const int16_t memberS = w.a.size1, runS = w.runSize->size1;
  std::vector<tagACD_MemberConnect> noted;
  if (commits(w.createMode)) acmdCollectMemberConnections(oldFit, &noted);
  clearLastMade(w);
  tagRVCT3 second, onward;   // onward: the new fitting's leg on which the run goes on
  ZFG_CHGroupAttInf* group = end->groupAttr;
  if (end->endState == ACD_END_BEND93) {
    w.a = connectInfo(oldFit, 1);
    w.b = connectInfo(oldFit, 3);
    tagRVCT3 first = end->figAxis;
    if (w.ctx->data->legOrder[1]) first = {first.e, first.s};
    second = *w.segment;
    acmdRouteMakeFitting93(*w.ctx, sheet, &first, &second, &w.a, &w.b, w.form, 1, w.createMode, w.runKind, w.runFlag,
                           end->joint1, static_cast<int8_t>(end->usageCode), end->usageRow, group);
    onward = second;
    B_FigNode* made = lastMade(w);
    if (commits(w.createMode) && made) {
      relayNeighbours(oldFit, made, w, w.runKind, w.runFlag, false, group);
      deleteAndHandOver(oldFit, made, noted);
    }
  } else {
    const bool is42 = end->endState == ACD_END_BEND42;
    w.a = connectInfo(oldFit, 1);
    w.b = connectInfo(oldFit, 2);
    const tagRPT3 S = w.segment->s, r1 = end->seg.e, r2 = end->seg2.e;
    const tagRPT3 runWay = w.segment->e.Sub(S);   // the way the run leaves the fitting
    const tagRPT3 m1{2 * S.x - r1.x, 2 * S.y - r1.y, 2 * S.z - r1.z};
    const tagRPT3 m2{2 * S.x - r2.x, 2 * S.y - r2.y, 2 * S.z - r2.z};
    const bool fromR1 = !is42 && w.ctx->data->legOrder[1];
    tagRVCT3 first = fromR1 ? tagRVCT3{r1, m1} : tagRVCT3{m1, r1};
    second = {S, m2};
    if (is42)
      acmdRouteMakeFitting42(*w.ctx, sheet, &first, &second, &w.a, &w.b, w.form, 1, w.createMode, w.runKind, w.runFlag,
                             end->joint1, static_cast<int8_t>(end->usageCode), end->usageRow, group);
    else
      acmdRouteMakeFitting92(*w.ctx, sheet, &first, &second, &w.a, &w.b, w.form, 1, w.createMode, w.runKind, w.runFlag,
                             end->joint1, static_cast<int8_t>(end->usageCode), end->usageRow, group);
    w.segment->e = fromR1 ? first.s : first.e;
    // The run goes on from the new fitting's leg that points its way: the branch when it leaves
    // a coupling sideways, the main line's far port when it goes on through a bend's first leg
    // (the branch then takes the bend's other leg).
    auto toward = [&](const tagRPT3& p) {
      const tagRPT3 v = p.Sub(S);
      const double l = v.Length() * runWay.Length();
      return l > 0 ? (v.x * runWay.x + v.y * runWay.y + v.z * runWay.z) / l : -2.0;
    };
    onward = toward(w.segment->e) > toward(second.e) ? *w.segment : second;
    // The straights at the old fitting's connections 1 and 2 are laid again from their far end
    // to the nearest of the new fitting's ends other than the one the run leaves from, in every
    // mode.
    std::vector<tagRPT3> ends;
    for (const tagRPT3& e : {first.s, first.e, second.e})
      if (lfig3dLengPtPt(&e, &onward.e) > 0.001) ends.push_back(e);
    if (ends.empty()) ends.push_back(first.s);
    Z_CBzi oldBzi(oldFit, 1);
    std::vector<B_FigNode*> pieces;
    for (int k = 0; k < 2 && k < oldBzi.GetConnectNum(); ++k) pieces.push_back(oldBzi.GetConnectNode(k));
    for (B_FigNode* piece : pieces) {
      if (!isRelayable(piece)) continue;
      const std::vector<tagRPT3> pp = accFigPoints(piece);
      if (pp.size() < 2) continue;
      const bool firstNear = lfig3dLengPtPt(&pp[0], &S) <= lfig3dLengPtPt(&pp[1], &S);
      const tagRPT3 nearPt = firstNear ? pp[0] : pp[1], farPt = firstNear ? pp[1] : pp[0];
      tagRPT3 to = ends[0];
      for (const tagRPT3& e : ends)
        if (lfig3dLengPtPt(&nearPt, &e) < lfig3dLengPtPt(&nearPt, &to)) to = e;
      relay(piece, farPt, to, w, w.runKind, w.runFlag, is42 ? nullptr : group, false);
    }
    if (commits(w.createMode)) deleteAndHandOver(oldFit, lastMade(w), noted);
  }
  // The common end.
  *w.segment = onward;
  w.a = w.b;
  if (memberS != runS) {
    w.b = tagACD_RouteSize{};
    w.b.size1 = runS;
    const int mode = acmdRouteJointPairAllowed(w.a.size1, w.b.size1, end, 1) == 0 ? 1 : 0;
    acmdRouteJointGeometry(*w.ctx, w.sheet, w.segment, w.axis, &w.a, &w.b, 10.0, w.runKind, w.runFlag, 0, w.side,
                           w.form, -1,
                           -1, w.createMode, mode, nullptr, 0);
    *w.endSize = w.b;
  }
  acmdRouteRunSubContinue(&w);
}

}  // namespace

void acmdRouteReplaceEndFitting(tagACD_RunSubWork* w, bool duct) {
  if (!w || !w->end || !w->end->node || !bfigIsAlive(w->end->node)) return;
  if (duct)
    ductReplacement(*w);
  else
    pipeReplacement(*w);
}
