// End matching of a part inserted by "bedit": which port of the part faces each side of the picked
// member, where it joins the run, and the slide of the part back along the axis when one of its
// ports would pass the end of the run onto a member that cannot take it (a fitting, a bend or a
// member of another family), so that the port sits on that end instead of the insertion failing.
#include "AcmdBEdit01.h"

#include <cmath>

#include "ACC_FigNode.h"
#include "Acmdrolb.h"
#include "bziattr.h"
#include "figstore.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "zlfig3d.h"

namespace {

tagRPT3 sub(const tagRPT3& a, const tagRPT3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
tagRPT3 add(const tagRPT3& a, const tagRPT3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }
bool same(const tagRPT3& a, const tagRPT3& b) { return lchkpos3dPtPt(&a, &b) == 1; }

// 1 when q lies from `from` in the direction of `toward` (the angle between the two is 0).
bool along(const tagRPT3& from, const tagRPT3& q, const tagRPT3& toward) {
  const tagRPT3 u = sub(q, from), v = sub(toward, from);
  return lfigCmpr0D(zlfig3dGetVctVctAng(&u, &v)) == 0;
}

// The family of a member's kind word: 0 when it answers no kind.
bool familyOf(B_FigNode* n, uint16_t* fam) {
  ZBA_Basic basic{};
  if (!acmdQueryAttr(n, BZA_BASIC, &basic)) return false;
  *fam = basic.kind & 0xF000;
  return true;
}

// Whether the run may carry the part on into a neighbour of family `fam`: a part of a family on
// a member of that family, a rectangular sleeve on rectangular ducts, a round one on round ducts
// and pipes.
bool familyFits(uint16_t fam) {
  const int16_t k = acmdBziSounyuWork.insKind;
  if (k == 0x4000) return fam == 0;
  if (k == 0x5000) return fam == 0x1000 || fam == 0x2000;
  return fam == static_cast<uint16_t>(acmdBziSounyuWork.memberKind);
}

// The neighbour joined to `member` at its end on `at`, found through the member's joint entries
// (`table`): the first usable entry of that end whose figure still exists and meets it there.
// Null when none (an open end, or a joint to another sheet).
B_FigNode* joinedAt(B_FigNode* member, const std::vector<ZBA_ConnEntry>& table, const tagRPT3& at) {
  int end = -1;
  const std::vector<ZFG_PortEntry> own = accPortList(member);
  for (size_t i = 0; i < own.size() && end < 0; ++i)
    if (same(own[i].point, at)) end = static_cast<int>(i);
  if (end < 0) return nullptr;
  for (const ZBA_ConnEntry& j : table) {
    if (j.ownEnd != end || j.sheetFlag == 1 || j.id <= 0) continue;
    B_FigNode* nb = bfigNode(bfigGetNodeZum(member), static_cast<uint32_t>(j.id));
    if (!alive(nb)) continue;
    for (const ZFG_PortEntry& p : accPortList(nb))
      if (same(p.point, at)) return nb;
  }
  return nullptr;
}
B_FigNode* joinedAt(B_FigNode* member, const tagRPT3& at) {
  return joinedAt(member, acmdQueryAttrList<ZBA_ConnEntry>(member, BZA_CONNECT), at);
}

// A neighbour the part can run on into: of a fitting family, a straight lying on the line of the
// run. Its far end (the end away from the joint) in `far`, its axis start and orientation point.
bool takesPart(B_FigNode* nb, const tagRPT3& joint, const tagRPT3& lineFrom, tagRPT3* far, tagRPT3* first,
               tagRPT3* third) {
  uint16_t fam = 0;
  if (!alive(nb) || !familyOf(nb, &fam) || !familyFits(fam)) return false;
  if (bobjSend(nb, ZFG_MSG_IS_STRAIGHT, nullptr) != 1) return false;
  const std::vector<tagRPT3> pts = accFigPoints(nb);
  if (pts.size() < 2) return false;
  *far = same(pts[0], joint) ? pts[1] : pts[0];
  *first = pts[0];
  *third = pts.size() >= 3 ? pts[2] : pts[0];
  // On the line: the far end lies straight on from the joint, away from the run behind it.
  const tagRVCT3 line{lineFrom, joint};
  return !along(joint, *far, lineFrom) && lchkpos3dPtLine(far, &line) == 1;
}

}  // namespace

int acmdBziSounyuEndPorts(int* a, int* b) {
  if (!a || !b) return 0;
  const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  *a = *b = -1;
  if (w.sleeveSide == 1 && w.bentPick == 0) return 0;
  // The part's turn against the member's axis: laid against the axis's direction, or turned end
  // for end by the flip key (the two cancel).
  const bool f = (w.insFlip != 0) != (w.reversed != 0);
  const bool q = w.memberPieceNo == 1;
  auto set = [&](int x, int y) {
    *a = x;
    *b = y;
    return 1;
  };
  // The rows of a part whose port 0 (or `p0`) leads, by the turn state.
  auto turned = [&](int p0) {
    if (f) return q ? set(p0, -1) : set(-1, p0);
    return q ? set(-1, p0) : set(p0, -1);
  };
  auto straight = [&]() {
    if (f) return q ? set(1, -1) : set(-1, 1);
    return q ? set(-1, 1) : set(1, -1);
  };
  if (w.opt34 == 1) return f ? (q ? set(0, -1) : set(-1, 0)) : (q ? set(-1, 0) : set(0, -1));
  if (w.opt2F == 1) return w.turnFlag ? turned(0) : straight();
  if (w.opt30 == 1) return w.turnFlag ? turned(2) : straight();
  if (w.opt31 == 1) return w.turnFlag ? turned(0) : straight();
  if (w.opt32 == 1) return f ? (q ? set(1, 0) : set(0, 1)) : (q ? set(0, 1) : set(1, 0));
  const bool plate = w.optA == 1 || w.sqSleeve == 1 || w.rdSleeve == 1;
  if (!plate) return w.opt2B == 0 ? (f ? set(1, 0) : set(0, 1)) : turned(0);
  if (w.opt2B != 0) return turned(0);
  if (f) {
    if (w.sleevePage && w.memberPieceNo == 2) return set(1, -1);
    if (w.sleevePage && q) return set(-1, 0);
    return q ? set(0, 1) : set(1, 0);
  }
  if (w.sleevePage && q) return set(-1, 1);
  if (w.sleevePage && w.memberPieceNo == 2) return set(0, -1);
  return q ? set(1, 0) : set(0, 1);
}

namespace {

// What one side of the part found: 1 nothing to join (the record is zeroed), 0 joined on the
// picked member at its axis end, 2 joined on a neighbour further on, -1 the part must slide.
struct Side {
  int status = 1;
  tagRPT3 join{}, port{}, side{};
  tagRPT3 target{};   // where the port must come to when the part slides
};

// The side of the member's axis end `end` (A0 for e 0, A1 for e 1; `other` the other end) for the
// port point q.
Side matchSide(int e, const tagRPT3& q, const tagRPT3& end, const tagRPT3& other) {
  tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  tagRPT3 a0, a2;
  acmdBziSounyuAxisPt(&a0, 0);
  acmdBziSounyuAxisPt(&a2, 2);
  const bool square = w.memberKind == 0 && (w.insKind == 0 || w.insKind == 0x4000);
  Side s;
  if (same(q, end)) return s;
  if (along(end, q, other)) {
    s.status = 0;
    s.join = end;
    s.port = q;
    if (square) s.side = add(a2, sub(e == 0 ? s.join : s.port, a0));
    return s;
  }
  // The port lies past the member's end: along the neighbours of the run that can take it.
  B_FigNode* nb = joinedAt(w.pickNode, w.setugoTable, end);
  if (!nb) return s;   // an open end: nothing to join there
  tagRPT3 joint = end, behind = other;
  for (int guard = 0; guard < 1000; ++guard) {
    tagRPT3 far, first, third;
    if (!takesPart(nb, joint, behind, &far, &first, &third)) {
      s.status = -1;
      s.target = joint;
      return s;
    }
    w.cnctList.push_back(nb);
    if (same(q, far)) return s;
    if (along(far, q, joint)) {
      s.status = 2;
      s.join = far;
      s.port = q;
      if (square) s.side = add(third, sub(far, first));
      return s;
    }
    B_FigNode* next = joinedAt(nb, far);
    if (!next) return s;   // the run ends open inside the part: nothing to join there
    behind = joint;
    joint = far;
    nb = next;
  }
  return s;
}

// Set by a run after a slide that finds the part passing the run's other end.
bool s_heldAfterSlide = false;

void record(const Side& s, tagACD_BziEndMatch* r) {
  if (s.status == 1) *r = {};
  else if (s.status == 0 || s.status == 2) *r = {s.join, s.port, s.side};
}

}  // namespace

int acmdBziSounyuEndMatch() {
  tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  w.cnctList.clear();
  if (w.pickNode) w.cnctList.push_back(w.pickNode);
  int a = -1, b = -1;
  std::vector<tagRPT3> ports;
  if (!acmdBziSounyuEndPorts(&a, &b) || !acmdBziSounyuPartPorts(&ports)) {
    w.endMatchA = w.endMatchB = {};
    w.keyFresh = 0;
    return 0;
  }
  const int n = static_cast<int>(ports.size());
  tagRPT3 a0, a1;
  acmdBziSounyuAxisPt(&a0, 0);
  acmdBziSounyuAxisPt(&a1, 1);
  Side sa, sb;
  if (a >= 0 && a < n) sa = matchSide(0, ports[a], a0, a1);
  if (b >= 0 && b < n) sb = matchSide(1, ports[b], a1, a0);
  if (sa.status == -1 && sb.status == -1) {
    // Held at both ends: it stays where it is, joined at neither.
    sa.status = sb.status = 1;
  } else if (sa.status == -1 || sb.status == -1) {
    if (w.keyFresh) {
      // Slid back onto one end, the part now passes the other: held at both ends.
      s_heldAfterSlide = true;
    } else {
      const Side& s = sa.status == -1 ? sa : sb;
      const tagRPT3 d = sub(s.target, sa.status == -1 ? ports[a] : ports[b]);
      w.insStart = add(w.insStart, d);
      if (w.insKind == 0x2000) w.lastIndex = sa.status == -1 ? a : b;
      w.keyFresh = 1;
      s_heldAfterSlide = false;
      acmdBziSounyuEndMatch();
      if (s_heldAfterSlide) {
        // The run is too short for the part between the two: it stays where it was put, joined
        // at neither end (the insertion refuses it).
        s_heldAfterSlide = false;
        w.insStart = sub(w.insStart, d);
        w.cnctList.assign(1, w.pickNode);
        w.endMatchA = w.endMatchB = {};
      }
      w.keyFresh = 0;
      return 0;
    }
  }
  record(sa, &w.endMatchA);
  record(sb, &w.endMatchB);
  w.keyFresh = 0;
  return 0;
}
