// The route drag of "bedit" step 503: the route test, the collection of the route's straight
// ranges and of the members fixed to the dragged fitting, and the drag itself (see
// ACD_BMovKanro.h).
#include "ACD_BMovKanro.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include "ACC_FigNode.h"
#include "ACC_RecInit.h"
#include "ACC_SourceInfo.h"
#include "ACD_BMovKanro_Remake.h"
#include "ACD_BMovKanro_Util.h"
#include "acl_flange.h"
#include "acmd_vrxgroup.h"
#include "ACD/AcmdBEdit02.h"
#include "ACD/AcmdBEdit03.h"
#include "bzicreate.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "lmtrans3d_form.h"
#include "zlm_vect.h"
#include "member_msgs.h"
#include "member_routemove.h"
#include "partengine.h"
#include "partindex.h"
#include "propkit.h"
#include "stepkit.h"
#include "syskit.h"
#include "zbzi.h"
#include "zcn_prio.h"

ACMD_SOURCE_INFO(".\\ACD_BMovKanro");

using namespace acd_bmv;

namespace {

constexpr double kFar = 2000000.0;
// The members a side walk takes in at most, its branches included.
constexpr int kChainLimit = 50;
constexpr uint32_t kMsgRangeShort = 0x5004013D;

tagACD_BMvKanroWork* s_work = nullptr;
tagRPT s_lastCursor{};

void keyed(uint32_t code) {
  bmsgSet(code, 4, nullptr, 0);
  bmsgDispMsgBox(0);
}

bool steep(const tagRPT3& a, const tagRPT3& b) {
  const tagRVCT3 seg{a, b};
  return acmdBMvIsSteep(seg) == 1;
}

bool qualifyingKind(uint16_t sub) {
  switch (sub) {
    case ID_PIPE_REJ: case ID_PIPE_BUNKI: case ID_PIPE_FLNG: case ID_PIPE_VALV: case ID_PIPE_STRN:
    case ID_PIPE_FLEXTUG: case ID_PIPE_FREE_REJ: case ID_PIPE_FREE_BUNKI: case ID_PIPE_FREE_FLNG:
    case ID_PIPE_FREE_VALV:
      return true;
    default:
      return false;
  }
}

int moveKindOf(uint16_t sub) {
  if (sub == ID_PIPE_REJ || sub == ID_PIPE_FREE_REJ) return 1;
  if (sub == ID_PIPE_BUNKI || sub == ID_PIPE_FREE_BUNKI) return 2;
  return 0;
}

// The kind part of a code (from its fifth character).
std::string kindPart(B_FigNode* n) {
  const std::string c = codeOf(n);
  return c.size() > 4 ? c.substr(4) : std::string();
}

// The point `d` beyond `p`, away from `from`.
tagRPT3 beyond(const tagRPT3& p, const tagRPT3& from, double d) { return add(p, mul(unit(sub(p, from)), d)); }

// The far points of the straight run a straight lies on (its linked straights in line).
bool linkedRun(B_FigNode* straight, tagRPT3* a, tagRPT3* b) {
  ZFG_BziLinkInfo info;
  if (bobjSend(straight, ZFG_MSG_LINK_INFO, &info) != 0) return false;
  *a = info.pt[0];
  *b = info.pt[1];
  zfigBziLinkInfoFree(&info);
  return true;
}

// A member other than a flange whose part takes pair flanges (a flanged valve).
bool flangedFitting(B_FigNode* n) {
  if (!isMember(n) || isFlange(n)) return false;
  const std::string c = codeOf(n);
  return !c.empty() && aclChkFlngNode(c.c_str(), nullptr) != 0;
}

// Walks from `prev` out of its port `port` on side `s` of the member: the attachments into
// `side` and the ranges beyond, from range `cur` on (0: the member's own range, which the walk
// widens). A tee passed on its run has its branches noted into `branches` (for an in-line
// fitting or a tee moved, not for a reducer).
void walkFrom(tagACD_BMvKanroWork& w, tagACD_BMvKanroSide& side, int s, B_FigNode* prev, ZFG_PortEntry port, int cur,
              std::set<B_FigNode*>& seen, std::vector<tagACD_BMvKanroBunki>* branches, const Z_CChainInfo& chain) {
  bool carrying = cur == 0;
  const int startRange = cur;
  // The walk reaches no further than the chain table taken for it.
  const int reach = chain.GetCount();
  for (int guard = 0; guard < reach; ++guard) {
    B_FigNode* next = joinedAt(prev, port);
    if (!next || seen.count(next)) return;
    seen.insert(next);
    tagACD_BMvKanroAttach at;
    at.node = next;
    at.range = cur;
    if (!isMember(next)) {
      side.attach.Add(at);
      return;
    }
    const bool through = acmdBMvAttachFromChain(next, port.point, cur, &at) == 1;
    if (at.inner < 0) return;
    const std::vector<ZFG_PortEntry> ps = accPortList(next);
    const int in = at.inner, out = at.outer;
    // The connections passed are noted; the map says when the walk has to end after this entry.
    const bool stopAfter = acmdBMvRouteMarkWalked(w, next, in, 0) == 1;
    tagACD_BMvKanroRange& r0 = w.ranges.GetAt(0);
    // A flange between the member and another flanged fitting (two valves set face to face) is
    // that fitting's: it stays with it, and the member gets a flange of its own where it lands.
    if (carrying && w.moveKind != 1 && isFlange(next) && through && flangedFitting(joinedAt(next, ps[static_cast<size_t>(out)]))) {
      at.flange = 1;
      at.boundary = 1;
      side.attach.Add(at);
      return;
    }
    if (acmdBMvRouteCarried(w, next, carrying ? 1 : 0, &at) == 1) {
      for (INT_PTR i = 0; i < side.attach.GetSize(); ++i) side.attach.GetAt(i).boundary = 0;
      const ZFG_PortEntry& o = ps[static_cast<size_t>(out)];
      const tagRPT3 far = joinedAt(next, o) ? o.point : beyond(o.point, port.point, kFar);
      if (cur == 0) (s == 0 ? r0.start : r0.end) = far;
      side.attach.Add(at);
      if (stopAfter) return;
      prev = next;
      port = o;
      continue;
    }
    carrying = false;
    if (isStraight(next) && through) {
      if (acmdBMvRouteIsStraight(w, next, port.size1, &at) != 1 || steep(ps[0].point, ps[1].point)) {
        side.attach.Add(at);
        return;
      }
      const ZFG_PortEntry& o = ps[static_cast<size_t>(out)];
      tagRPT3 a, b;
      if (!linkedRun(next, &a, &b)) {
        a = ps[0].point;
        b = ps[1].point;
      }
      // The run's far point ahead of the walk, away from the member, and its near point.
      const tagRPT3 ahead = sub(o.point, ps[static_cast<size_t>(in)].point);
      const bool aFar = dot(sub(a, port.point), ahead) >= dot(sub(b, port.point), ahead);
      const tagRPT3 far = aFar ? a : b;
      const tagRPT3 near = aFar ? b : a;
      if (cur == 0) {
        (s == 0 ? r0.start : r0.end) = far;
      } else if (cur >= w.ranges.GetSize()) {
        tagACD_BMvKanroRange r;
        r.node = next;
        r.start = s == 0 ? far : near;
        r.end = s == 0 ? near : far;
        w.ranges.Add(r);
        cur = static_cast<int>(w.ranges.GetSize()) - 1;
        at.range = cur;
      }
      side.attach.Add(at);
      if (stopAfter) return;
      prev = next;
      port = o;
      continue;
    }
    side.attach.Add(at);
    // A flexible member on the member's own range gives the range its first straight stretch.
    if (cur == 0 && acmdBMvRouteFlexEnd(w, next, s, port.point) == 1) return;
    // A fitting of two ends passes the walk on and closes the range.
    if (acmdBMvRoutePassable(w, next, in, port.size1) != 1) return;
    if (cur + 1 > startRange + 10) return;
    const bool teeRun = ps.size() > 2 && in <= 1;
    if (teeRun && branches)
      for (size_t k = 2; k < ps.size(); ++k)
        if (joinedAt(next, ps[k]) && branches->size() < 50) {
          tagACD_BMvKanroBunki b;
          b.member = next;
          b.joined = joinedAt(next, ps[k]);
          b.own = static_cast<int16_t>(k);
          b.range = cur;
          b.side = s;
          acmdBMvBunkiTableOf(next, chain, &b);
          branches->push_back(b);
        }
    cur = static_cast<int>(w.ranges.GetSize());
    if (stopAfter) return;
    prev = next;
    port = ps[static_cast<size_t>(out)];
  }
}

// The part lengths of the carried chain on a side at a size, from the member outward (a reducer
// keeps its own sizes).
std::vector<double> carriedLengths(const tagACD_BMvKanroWork& w, int s, int16_t size) {
  std::vector<double> out;
  const CArray<tagACD_BMvKanroAttach>& a = w.side[s].attach;
  const int going = acmdBMvCarriedGoing(w, s);
  for (INT_PTR i = 0; i < going; ++i) {
    const tagACD_BMvKanroAttach& at = a.GetAt(i);
    out.push_back(size > 0 && !at.reducer ? partLengthAt(at.node, codeOf(at.node), size) : 0);
    if (out.back() <= 0) {
      const std::vector<ZFG_PortEntry> ps = accPortList(at.node);
      out.back() = ps.size() >= 2 ? dist(ps[0].point, ps[1].point) : 0;
    }
  }
  return out;
}

double sum(const std::vector<double>& v) {
  double t = 0;
  for (double d : v) t += d;
  return t;
}

}  // namespace

int acmdBMvSidesHaveSize(const tagACD_BMvKanroWork& w, int16_t size) {
  if (size <= 0) return 0;
  for (const tagACD_BMvKanroSide& side : w.side) {
    int16_t at = 0;
    for (INT_PTR i = 0; i < side.attach.GetSize(); ++i) {
      const tagACD_BMvKanroAttach& a = side.attach.GetAt(i);
      if (!a.carried || !alive(a.node)) return 0;
      if (!a.boundary) continue;
      const std::vector<ZFG_PortEntry> ps = accPortList(a.node);
      if (a.outer >= 0 && static_cast<size_t>(a.outer) < ps.size()) at = ps[static_cast<size_t>(a.outer)].size1;
      break;
    }
    if (at != size) return 0;
  }
  return 1;
}

int16_t acmdBMvTargetSize(const tagACD_BMvKanroWork& w) {
  const int16_t own = sizeOf(w.member);
  if (w.current <= 0 || w.current >= w.ranges.GetSize()) return own;
  const int16_t range = sizeOf(w.ranges.GetAt(w.current).node);
  return acmdBMvSidesHaveSize(w, range) ? own : range;
}

int acmdBMvCarriedGoing(const tagACD_BMvKanroWork& w, int s) {
  const CArray<tagACD_BMvKanroAttach>& a = w.side[s].attach;
  // On a stretch of another size the fitting takes that size, and a fitting exchanged where either
  // part is flanged loses what is carried with it: its reducers, and what is fixed beyond them,
  // stay at the old place, where the two sizes still meet.
  const bool exchanged = !w.workCode.empty() && (aclChkFlngNode(w.workCode.c_str(), nullptr) != 0 ||
                                                 aclChkFlngNode(w.code.c_str(), nullptr) != 0);
  const bool reducersGo = !exchanged && (w.current == 0 || acmdBMvTargetSize(w) == sizeOf(w.member));
  int n = 0;
  while (n < a.GetSize() && a.GetAt(n).carried && (reducersGo || !a.GetAt(n).reducer)) ++n;
  return n;
}

void acmdBMvRigid(const tagRPT3& from, const tagRPT3& to, const tagRPT3& pivot, const tagRPT3& at, double m[16]) {
  // The pivot to the origin, the turn of one direction onto the other, then out to `at`.
  lmtrans3dPush();
  const tagRPT3 back{-pivot.x, -pivot.y, -pivot.z};
  lmtrans3dSetMove(&back, 1);
  const tagRVCT3 a{{0, 0, 0}, from}, b{{0, 0, 0}, to};
  lmtrans3dOpeTurn(&a, &b);
  lmtrans3dOpeMove(&at, 1);
  lmtrans3dGetCurMatx(m);
  lmtrans3dPop();
}

namespace {

std::vector<tagRPT3> points(const B_CFormVctPt& f) {
  std::vector<tagRPT3> out;
  for (uint32_t i = 0; i < f.count; ++i) out.push_back(f.GetPt(i));
  return out;
}

void setPoints(B_CFormVctPt* f, const std::vector<tagRPT3>& pts) {
  f->SetNum(0);
  for (const tagRPT3& p : pts) f->Add(p);
}

// The outline a member is drawn with, taken through the drag's placement matrix; false when it
// has none.
bool addOutline(B_CListForm* list, B_FigNode* n, const double m[16]) { return acmdBMvOutlinePlaced(n, m, list) > 0; }

void addLine(B_CListForm* list, const tagRPT3& a, const tagRPT3& b) {
  B_CFormVctPt f;
  f.Add(a);
  f.Add(b);
  list->Entry(f);
}

// The lengths of the member and of the carried chains on its two sides at the work's size, and
// how far the held point lies from the outer end of side A.
struct Lengths {
  double member = 0;
  std::vector<double> a, b;
  double total() const { return sum(a) + member + sum(b); }
};
Lengths lengthsOf(const tagACD_BMvKanroWork& w) {
  Lengths l;
  const std::string code = w.workCode.empty() ? w.code : w.workCode;
  // A reducer and a tee keep their parts and sizes.
  l.member = w.moveKind == 0 ? partLengthAt(w.member, code, w.newSize) : 0;
  if (l.member <= 0) l.member = dist(w.ends[0], w.ends[1]);
  l.a = carriedLengths(w, 0, w.newSize);
  l.b = carriedLengths(w, 1, w.newSize);
  return l;
}
// Reference mode 2 holds the member's end B, the others its end A; a tee in mode 0 is held at its
// centre (its first form point).
double holdOf(const tagACD_BMvKanroWork& w, const Lengths& l) {
  if (w.refMode == 2) return sum(l.a) + l.member;
  if (w.refMode == 1 || w.moveKind != 2 || w.formBefore.count == 0) return sum(l.a);
  const tagRPT3 u = unit(sub(w.ends[1], w.ends[0]));
  const double at = dot(sub(w.formBefore.GetPt(0), w.ends[0]), u);
  return sum(l.a) + std::clamp(at, 0.0, l.member);
}

// The outline of the member re-made in the work's part code and size on the points of its new
// A carried member altered by the part engine to `sizes` (0 keeps a port's own) on the points
// `form` (its axis as it reads back), with the joint-family switch of its drawing held off: the
// trial leaves the drawing alone. Its outline is appended to the list and its end points are
// returned in port order; none when the engine cannot make it so.
std::vector<tagRPT3> alteredOutline(B_FigNode* n, const std::vector<tagRPT3>& form, const int16_t sizes[4],
                                    B_CListForm* list) {
  Z_CBzi part(n, 1);
  ACD_CShokiFlagGuard g0(acmdBMvShokiBlock(n, 0)), g1(acmdBMvShokiBlock(n, 1));
  if (!part.SetAltInit()) return {};
  for (int k = 0; k < 4; ++k)
    if (sizes[k] > 0) part.SetAltSize(k, sizes[k], -1);
  for (size_t i = 0; i < form.size(); ++i)
    if (!part.SetAltVct(static_cast<int>(i), &form[i])) return {};
  if (!part.BziPreAlt(nullptr)) return {};
  std::vector<tagRPT3> ends;
  for (int port = 0; port < part.GetFlngCnt(); ++port) {
    tagRPT3 e;
    if (!part.GetAltVct(part.GetCtrNo(port), &e)) return {};
    ends.push_back(e);
  }
  if (ends.size() < 2 || !part.GetPreForm(list)) return {};
  return ends;
}

// form, with the members carried on its two sides made again beyond its new ends; false when one
// of them cannot be made so.
bool outlineRemade(tagACD_BMvKanroWork& w, const std::vector<tagRPT3>& pts) {
  const bool tee = w.moveKind == 2;
  const int16_t branch = tee ? 0 : w.newSize;
  const int16_t sizes[4] = {w.newSize, w.newSize, branch, branch};
  const std::vector<tagRPT3> ends = outlineAt(w.member, pts, &w.outline, w.workCode, sizes);
  if (ends.size() < 2) return false;
  // Exchanged for a flanged part: the new pair flanges at its two ends, as they will be made.
  uint8_t flanged = 0;
  if (!w.workCode.empty() && aclChkFlngNode(w.workCode.c_str(), &flanged) != 0) {
    char code[13] = {};
    if (aclGetFlangCode(w.member, flanged, code) != 1) return false;
    for (int s = 0; s < 2; ++s) {
      const tagRPT3 e = ends[static_cast<size_t>(s)];
      const tagRPT3 out = mul(unit(sub(e, ends[static_cast<size_t>(1 - s)])), aclPairFlangLength(flanged, w.newSize));
      if (!outlineOfPart(w.member, code, w.newSize, e, add(e, out), &w.outline)) return false;
    }
  }
  // A part exchanged where either part is flanged loses the flanges carried with it.
  const bool lost = !w.workCode.empty() && (flanged != 0 || aclChkFlngNode(w.code.c_str(), nullptr) != 0);
  for (int s = 0; s < 2 && !lost; ++s) {
    tagRPT3 at = ends[static_cast<size_t>(s)];
    for (INT_PTR i = 0; i < acmdBMvCarriedGoing(w, s); ++i) {
      const tagACD_BMvKanroAttach& a = w.side[s].attach[i];
      const std::vector<ZFG_PortEntry> ps = accPortList(a.node);
      if (a.inner < 0 || static_cast<size_t>(a.inner) >= ps.size()) return false;
      // Turned with the fitting, and set on to the end of what lies before it.
      const tagRPT3 d = sub(at, apply(w.matrix, ps[static_cast<size_t>(a.inner)].point));
      std::vector<tagRPT3> form = accFigPoints(a.node);
      for (tagRPT3& p : form) p = add(apply(w.matrix, p), d);
      const int16_t own = a.reducer ? 0 : w.newSize;
      const int16_t chain[4] = {own, own, own, own};
      const std::vector<tagRPT3> e = alteredOutline(a.node, form, chain, &w.outline);
      if (e.size() < 2) return false;
      at = dist(e[0], at) >= dist(e[1], at) ? e[0] : e[1];
    }
  }
  // A tee's branches from its centre, as when it keeps its part and size.
  if (tee)
    for (size_t i = 3; i < pts.size(); ++i) addLine(&w.outline, pts[0], pts[i]);
  return true;
}

// The member and its carried chains laid along the current range with the held point at `held`
// (the work's new form, written-back end points and outline).
void layOut(tagACD_BMvKanroWork& w, const tagRPT3& held, const tagRPT3& u) {
  const Lengths l = lengthsOf(w);
  const double lm = l.member;
  const std::vector<double>& la = l.a;
  const std::vector<double>& lb = l.b;
  const double hold = holdOf(w, l);
  const tagRPT3 outerA = sub(held, mul(u, hold));
  const tagRPT3 endA = add(outerA, mul(u, sum(la)));
  const tagRPT3 endB = add(endA, mul(u, lm));
  const tagRPT3 outerB = add(endB, mul(u, sum(lb)));
  w.backEnds[0] = outerA;
  w.backEnds[1] = outerB;
  const tagRPT3 d0 = sub(w.ends[1], w.ends[0]);
  acmdBMvRigid(d0, u, w.ends[0], endA, w.matrix);
  // The form turned and moved with its first end; the part engine gives a re-made part its own
  // length from there.
  std::vector<tagRPT3> pts = points(w.formBefore);
  for (tagRPT3& p : pts) p = apply(w.matrix, p);
  setPoints(&w.formNew, pts);
  int32_t asLines = 0;
  acmdBMvRoutePreview(&asLines);
}

}  // namespace

int acmdBMvRoutePreview(int32_t* asLines) {
  if (asLines) *asLines = 0;
  if (!s_work) return 0;
  tagACD_BMvKanroWork& w = *s_work;
  const std::vector<tagRPT3> pts = points(w.formNew);
  const tagRPT3 span = sub(w.backEnds[1], w.backEnds[0]);
  if (pts.size() < 2 || span.Length() == 0) return 0;
  const tagRPT3 u = unit(span);
  const Lengths l = lengthsOf(w);
  const std::vector<double>& la = l.a;
  const std::vector<double>& lb = l.b;
  const tagRPT3 endA = add(w.backEnds[0], mul(u, sum(la)));
  const tagRPT3 endB = add(endA, mul(u, l.member));
  w.outline.DelAll();
  // A fitting that keeps its part and size on this stretch is drawn by its own outline, with the
  // members carried with it; one re-made in another part or size by its line.
  const bool asItStands = w.workCode.empty() && w.newSize == sizeOf(w.member);
  if (asItStands && addOutline(&w.outline, w.member, w.matrix)) {
    bool carriedDrawn = true;
    for (int s = 0; s < 2; ++s)
      for (INT_PTR i = 0; i < acmdBMvCarriedGoing(w, s); ++i)
        if (!addOutline(&w.outline, w.side[s].attach[i].node, w.matrix)) carriedDrawn = false;
    if (w.moveKind == 2)
      for (size_t i = 3; i < pts.size(); ++i) addLine(&w.outline, pts[0], pts[i]);
    if (carriedDrawn) return 1;
    w.outline.DelAll();
  }
  // Re-made in another part or size: the fitting is drawn as the part it will be, and what is
  // carried with it as it will be made there (a flange in the fitting's new size).
  if (!asItStands && outlineRemade(w, pts)) return 1;
  // Otherwise by the lines of the member and of what it carries.
  if (asLines) *asLines = 1;
  w.outline.DelAll();
  addLine(&w.outline, endA, endB);
  // A tee's branches from its centre.
  if (w.moveKind == 2)
    for (size_t i = 3; i < pts.size(); ++i) addLine(&w.outline, pts[0], pts[i]);
  tagRPT3 at = endA;
  for (double l : la) {
    addLine(&w.outline, at, sub(at, mul(u, l)));
    at = sub(at, mul(u, l));
  }
  at = endB;
  for (double l : lb) {
    addLine(&w.outline, at, add(at, mul(u, l)));
    at = add(at, mul(u, l));
  }
  return 1;
}

namespace {

double totalLength(const tagACD_BMvKanroWork& w) { return dist(w.backEnds[0], w.backEnds[1]); }

}  // namespace

int acmdBMvAttachFromChain(B_FigNode* member, const tagRPT3& entered, int range, tagACD_BMvKanroAttach* at) {
  at->node = member;
  at->range = range;
  const std::vector<ZFG_PortEntry> ps = accPortList(member);
  const int in = portAt(ps, entered);
  // Through two ends, or along a tee's run (never out of a branch).
  const bool run = ps.size() == 2 || (ps.size() > 2 && in >= 0 && in <= 1);
  const int out = in < 0 ? -1 : run ? 1 - in : -1;
  at->inner = static_cast<int16_t>(in);
  at->outer = static_cast<int16_t>(out);
  return in >= 0 && out >= 0 ? 1 : 0;
}

int acmdBMvRouteCarried(const tagACD_BMvKanroWork& w, B_FigNode* member, int prevCarried, tagACD_BMvKanroAttach* at) {
  if (w.moveKind == 1 || !prevCarried || at->outer < 0) return 0;
  if (!isFlange(member) && acmdBMvIsReducer(member) != 1) return 0;
  if (accPortList(member).size() != 2) return 0;
  // A flange or a reducer fixed to the member (or to a flange or reducer fixed to it) moves with
  // it; the last one carried is the size boundary.
  at->carried = 1;
  (isFlange(member) ? at->flange : at->reducer) = 1;
  at->boundary = 1;
  return 1;
}

int acmdBMvRouteIsStraight(const tagACD_BMvKanroWork& w, B_FigNode* member, int16_t walkedSize,
                           tagACD_BMvKanroAttach* at) {
  if (!isStraight(member) || at->inner < 0 || at->outer < 0) return 0;
  // A reducer's walk keeps to its own size: a straight of another one ends it.
  if (w.moveKind == 1) {
    const std::vector<ZFG_PortEntry> ps = accPortList(member);
    if (ps[static_cast<size_t>(at->inner)].size1 != walkedSize) return 0;
  }
  return 1;
}

int acmdBMvRouteFlexEnd(tagACD_BMvKanroWork& w, B_FigNode* member, int side, const tagRPT3& entered) {
  if (!isFlexible(member) || w.ranges.GetSize() == 0) return 0;
  Z_CBzi flex(member, 1);
  std::vector<tagRPT3> pts;
  for (int i = 0; i < flex.GetVectPoiNum(); ++i) {
    tagRPT3 p;
    if (flex.GetVectPoi(i, &p)) pts.push_back(p);
  }
  if (pts.size() < 2) return 1;
  if (lchkpos3dPtPt(&pts.back(), &entered) == 1) std::reverse(pts.begin(), pts.end());
  // Its first straight stretch from the joined end, no longer than it may stay straight.
  const double stretch = dist(pts[0], pts[1]);
  const double limit = flex.GetFlexLimitLeng(-1);
  const double reach = limit > 0 && limit < stretch ? limit : stretch;
  const tagRPT3 end = add(pts[0], mul(unit(sub(pts[1], pts[0])), reach));
  tagACD_BMvKanroRange& r0 = w.ranges.GetAt(0);
  (side == 0 ? r0.start : r0.end) = end;
  return 1;
}

int acmdBMvRoutePassable(const tagACD_BMvKanroWork& w, B_FigNode* member, int entered, int16_t walkedSize) {
  const std::vector<ZFG_PortEntry> ps = accPortList(member);
  if (entered < 0 || static_cast<size_t>(entered) >= ps.size()) return 0;
  const uint16_t sub = zfigBziGetSubID(member);
  if (sub == 0xFFFF || sub == ID_PIPE_FLEX || sub == 0x7050 || sub == 0x7060 || isFlexible(member)) return 0;
  if (Z_CBziComn(member).GetPartFlag() & 0x10) return 0;
  // Entered at a branch (or a further end of a fitting with fixed legs): not passed through.
  if (entered >= 2 && bobjSend(member, ZFG_MSG_IS_FIXED_LEG, nullptr) != 0) return 0;
  if (entered >= 2 || ps.size() < 2) return 0;
  // A reducer's walk stops at a second reducer and at a fitting of two sizes or of another size.
  if (w.moveKind == 1 && (acmdBMvIsReducer(member) == 1 || ps[0].size1 != ps[1].size1 ||
                          ps[static_cast<size_t>(entered)].size1 != walkedSize))
    return 0;
  return 1;
}

int acmdBMvIsSteep(const tagRVCT3& seg) {
  if (lfigCmpr0D(seg.Length()) == 0) return 0;
  double plan = 0, climb = 0;
  lfig3dGetVctAng(&seg, &plan, &climb);
  // Above 80 degrees or below -80 degrees from the plan.
  return std::fabs(climb) > 80.0 && lfigCmprAng(std::fabs(climb), 80.0) != 0 ? 1 : 0;
}

int acmdBMvIsPluggedTee(B_FigNode* tee) {
  if (!alive(tee)) return 0;
  const std::vector<ZFG_PortEntry> ps = accPortList(tee);
  if (ps.size() < 3) return 0;
  const std::string k = kindPart(tee);
  if (k != "T42S00" && k != "T42L00" && k != "T92S00" && k != "T92L00") return 0;
  // The run goes on through a plug or a cap at the tee's second end: it is an elbow in effect.
  const std::string end = kindPart(joinedAt(tee, ps[1]));
  return end == "T01PLG" || end == "T01CO1" || end == "T01CO0" ? 1 : 0;
}

int acmdBMvRouteMarkWalked(tagACD_BMvKanroWork& w, B_FigNode* member, int entered, int allow) {
  if (!isMember(member)) return 1;
  const std::vector<ZFG_PortEntry> ps = accPortList(member);
  const int count = static_cast<int>(ps.size());
  std::vector<uint8_t>& flags = w.walked[member];
  if (flags.size() != static_cast<size_t>(count)) flags.assign(static_cast<size_t>(count), 0);
  auto mark = [&](int c) {
    if (c < 0 || c >= count) return;
    // The two main connections are passed together.
    if (c <= 1 && count >= 2) {
      flags[0] = flags[1] = 1;
    } else {
      flags[static_cast<size_t>(c)] = 1;
    }
  };
  auto full = [](const std::vector<uint8_t>& f) {
    return !f.empty() && std::all_of(f.begin(), f.end(), [](uint8_t b) { return b != 0; });
  };
  int exit = -1;
  if (member == w.member) {
    // The moved member: the side the walk starts from.
    if (entered < 0) return 1;
    mark(entered);
    exit = entered;
  } else if (count == 1) {
    mark(0);
    return 1;
  } else if (count >= 2 && count <= 4 && (entered == 0 || entered == 1)) {
    exit = 1 - entered;
    mark(exit);
  } else {
    return 1;
  }
  B_FigNode* next = exit >= 0 && exit < count ? joinedAt(member, ps[static_cast<size_t>(exit)]) : nullptr;
  if (!next || next == w.member) return 1;
  if (isMember(next) && !allow) {
    auto it = w.walked.find(next);
    if (it != w.walked.end() && full(it->second)) return 1;
  }
  return 0;
}

tagACD_BMvKanroWork*& acmdBMvKanroWork() { return s_work; }

void acmdBMvKanroDelete() {
  if (!s_work) return;
  if (s_work->tempFig && s_work->tempFig != 1) bdspTempDel(&s_work->tempFig);
  delete s_work;
  s_work = nullptr;
}

int acmdBMvKanroSizeLacking() { return s_work && s_work->sizeLacking ? 1 : 0; }

int acmdBMvRouteTest(B_FigNode* member) {
  if (!CGB_CSys::GetKikaishitsuOption() || !alive(member)) return BCD_CB_REFUSE;
  const uint32_t kind = accFigNodeKindEx(member);
  if (kind != FIG_KIND_MEMBER && kind != FIG_KIND_MEMBER_600) return BCD_CB_REFUSE;
  const uint16_t sub = zfigBziGetSubID(member);
  if (!qualifyingKind(sub)) return BCD_CB_REFUSE;
  if (bobjSend(member, ZFG_MSG_IS_ISOMETRIC, nullptr) != 0) return BCD_CB_REFUSE;
  const std::vector<ZFG_PortEntry> ps = accPortList(member);
  // An in-line fitting or a reducer sits between two opposite ends of a straight run; a tee has
  // its one or two branches beside them.
  const bool tee = moveKindOf(sub) == 2;
  if (tee ? ps.size() < 3 || ps.size() > 4 : ps.size() != 2) return BCD_CB_REFUSE;
  B_FigNode* n0 = joinedAt(member, ps[0]);
  B_FigNode* n1 = joinedAt(member, ps[1]);
  if (!n0 && !n1) return BCD_CB_REFUSE;
  if (tee && acmdBMvIsPluggedTee(member)) return BCD_CB_REFUSE;
  // The two main ends in line, pointing away from each other.
  const tagRVCT3 v0{ps[0].body, ps[0].point}, v1{ps[1].body, ps[1].point};
  constexpr uint32_t kInLine = ZLM_VCT_PARALLEL | ZLM_VCT_ONLINE | ZLM_VCT_OPPOSITE | ZLM_VCT_APART;
  if ((zlmchk3dVect(&v0, &v1) & kInLine) != kInLine) return BCD_CB_REFUSE;
  if (steep(ps[0].point, ps[1].point)) return BCD_CB_REFUSE;
  for (size_t k = 2; k < ps.size(); ++k)
    if (joinedAt(member, ps[k]) && steep(ps[k].body, ps[k].point)) return BCD_CB_REFUSE;
  if (isFlexible(n0) && isFlexible(n1)) return BCD_CB_REFUSE;
  if (tee) {
    // What hangs on the branches follows the tee; a branch that leads to a unit, or back to
    // the run, cannot.
    ACC_CmpMvMap group;
    const std::set<int32_t> stops{0, 1};
    acmdVRXGroupGetMoveNodeInfo(member, &group, nullptr, &stops, 0);
    std::vector<tagACC_CmpReJointNodeInfo> fixed;
    if (acmdVRXGroupGetJointNodeInfo(&group, &fixed) > 0 || (n0 && group.count(n0)) || (n1 && group.count(n1)))
      return BCD_CB_REFUSE;
  }
  if (!s_work) s_work = new tagACD_BMvKanroWork;
  s_work->member = member;
  BGB_CZum* zum = bfigGetNodeZum(member);
  s_work->zid = zum ? zum->zid : 0;
  s_work->moveKind = moveKindOf(sub);
  if (acmdBMvRouteCollect() == 1) return 0;
  acmdBMvKanroDelete();
  return BCD_CB_REFUSE;
}

int acmdBMvRouteWalkBranches(tagACD_BMvKanroWork& w, std::vector<tagACD_BMvKanroBunki>* branches, std::set<B_FigNode*>* seen) {
  // Each branch walked in turn collects its members into a side record of its own; straights add
  // ranges, and further branches met are walked after it.
  for (size_t i = 0; i < branches->size(); ++i) {
    const tagACD_BMvKanroBunki b = (*branches)[i];
    auto walked = w.walked.find(b.member);
    if (walked != w.walked.end() && static_cast<size_t>(b.own) < walked->second.size() &&
        walked->second[static_cast<size_t>(b.own)])
      continue;
    const std::vector<ZFG_PortEntry> bp = accPortList(b.member);
    if (static_cast<size_t>(b.own) >= bp.size()) continue;
    // The branch's chain, from its member through the branch, as long as the walk that met the
    // branch left room for: fewer members the deeper in its chain the branch was met.
    Z_CChainInfo chain;
    if (!zcnGetCtrPrio(&chain, b.member, Z_CBzi(b.member, 1).GetCtrNo(b.own), kChainLimit - b.table) ||
        chain.GetChainInfoData(b.member, nullptr, 0) != 0)
      return 0;
    tagACD_BMvKanroSide side;
    side.ctr = static_cast<int16_t>(b.own);
    walkFrom(w, side, b.side, b.member, bp[static_cast<size_t>(b.own)], static_cast<int>(w.ranges.GetSize()), *seen,
             branches, chain);
    w.sides.Add(side);
  }
  return 1;
}

int acmdBMvBunkiTableOf(B_FigNode* node, const Z_CChainInfo& chain, tagACD_BMvKanroBunki* branch) {
  for (int i = 0; i < chain.GetCount(); ++i)
    if (chain.GetEntry(i)->node == node) {
      if (branch) branch->table = i;
      return i;
    }
  return chain.GetCount();
}

int acmdBMvRouteCollect() {
  tagACD_BMvKanroWork& w = *s_work;
  for (tagACD_BMvKanroSide& s : w.side) {
    s.ctr = -1;
    s.attach.RemoveAll();
  }
  w.walked.clear();
  w.ranges.RemoveAll();
  w.code = codeOf(w.member);
  const std::vector<ZFG_PortEntry> ps = accPortList(w.member);
  if (ps.size() < 2) return 0;
  w.side[0].ctr = 0;
  w.side[1].ctr = 1;
  w.ends[0] = ps[0].point;
  w.ends[1] = ps[1].point;
  setPoints(&w.formBefore, accFigPoints(w.member));
  tagACD_BMvKanroRange r0;
  r0.node = w.member;
  r0.start = joinedAt(w.member, ps[0]) ? w.ends[0] : beyond(w.ends[0], w.ends[1], kFar);
  r0.end = joinedAt(w.member, ps[1]) ? w.ends[1] : beyond(w.ends[1], w.ends[0], kFar);
  w.ranges.Add(r0);
  // Both sides, then the branches of the tees passed on the way: their straights are ranges too.
  std::set<B_FigNode*> seen{w.member};
  std::vector<tagACD_BMvKanroBunki> branches;
  for (int s = 0; s < 2; ++s) {
    if (acmdBMvRouteMarkWalked(w, w.member, s, 0) == 1) continue;
    // The side's chain table: the members behind the member's end on that side.
    Z_CChainInfo chain;
    if (!zcnGetTappPrio(&chain, w.member, s, kChainLimit) || chain.GetChainInfoData(w.member, nullptr, 0) != 0) return 0;
    walkFrom(w, w.side[s], s, w.member, ps[static_cast<size_t>(s)], 0, seen, w.moveKind == 1 ? nullptr : &branches,
             chain);
  }
  if (acmdBMvRouteWalkBranches(w, &branches, &seen) == 0) return 0;
  w.ref[0] = w.refMode == 2 ? w.ends[1] : w.ends[0];
  w.ref[1] = add(w.ref[0], unit(sub(w.ends[1], w.ends[0])));
  w.current = 0;
  w.newSize = sizeOf(w.member);
  setPoints(&w.formNew, points(w.formBefore));
  const tagACD_BMvKanroRange& r = w.ranges.GetAt(0);
  return lfigCmpr1D(dist(r.start, r.end), 4000000.0) <= 0 ? 1 : 0;
}

int acmdBMvRouteDragUpdate(const tagRPT& cursor) {
  if (!s_work) return 0;
  tagACD_BMvKanroWork& w = *s_work;
  s_lastCursor = cursor;
  int best = -1;
  double bestD = 1.7976931348623157e308;
  for (INT_PTR i = 0; i < w.ranges.GetSize(); ++i) {
    const tagACD_BMvKanroRange& r = w.ranges.GetAt(i);
    if (!r.node) continue;
    // A tee takes the size of the stretch on its run: only stretches its part is made in.
    if (w.moveKind == 2 && i > 0 && !madeIn(w.code, sizeOf(r.node))) continue;
    const double dx = r.end.x - r.start.x, dy = r.end.y - r.start.y;
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((cursor.x - r.start.x) * dx + (cursor.y - r.start.y) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double d = std::hypot(cursor.x - (r.start.x + t * dx), cursor.y - (r.start.y + t * dy));
    if (lfigCmpr1D(d, bestD) < 0) {
      bestD = d;
      best = static_cast<int>(i);
    }
  }
  if (best < 0) return 0;
  w.current = best;
  const tagACD_BMvKanroRange& r = w.ranges.GetAt(best);
  // The side the range lies on.
  w.sideIndex = 0;
  for (int s = 0; s < 2 && best > 0; ++s)
    for (INT_PTR i = 0; i < w.side[s].attach.GetSize(); ++i)
      if (w.side[s].attach.GetAt(i).range == best) w.sideIndex = s;
  // The size of the range: an in-line fitting takes it when its part is made in it; a reducer
  // keeps its own sizes.
  if (w.moveKind != 0) {
    w.newSize = w.moveKind == 2 ? acmdBMvTargetSize(w) : 0;
    w.sizeLacking = 0;
  } else {
    // Carried reducers that already end in the range's size keep the fitting's own.
    w.newSize = acmdBMvTargetSize(w);
    const std::string code = w.workCode.empty() ? w.code : w.workCode;
    w.sizeLacking = madeIn(code, w.newSize) ? 0 : 1;
    if (w.sizeLacking) w.newSize = sizeOf(w.member);
  }
  const tagRPT3 u = unit(sub(r.end, r.start));
  // The usable part of the range for the held point, and the cursor's foot on it.
  const Lengths l = lengthsOf(w);
  const double total = l.total();
  const double hold = holdOf(w, l);
  const double rl = dist(r.start, r.end);
  tagRPT3 held;
  if (lfigCmpr1D(total, rl) < 0) {
    const tagRPT3 s = add(r.start, mul(u, hold)), e = sub(r.end, mul(u, total - hold));
    const double dx = e.x - s.x, dy = e.y - s.y, l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((cursor.x - s.x) * dx + (cursor.y - s.y) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    held = add(s, mul(sub(e, s), t));
  } else {
    held = add(r.start, mul(u, hold));
  }
  layOut(w, held, u);
  return 0;
}

int acmdBMvRouteRubberCallback(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!s_work || !rec || !rec->pickList || rec->pickCount <= 0) return 0;
  const tagBCD_PickRec* pr = rec->pickList->GetAt(static_cast<uint32_t>(rec->pickCount - 1));
  tagRPT mouse;
  if (!pr || !bclbGetMousePos(&mouse, pr->zid)) return 0;
  const int r = acmdBMvRouteDragUpdate(mouse);
  if (s_work->outline.GetEntryNum() > 0) brubberDraw(pr->zid, &s_work->outline, 0, 0);
  const tagRPT3& base = s_work->current == 0 ? s_work->backEnds[0] : s_work->ranges.GetAt(s_work->current).start;
  BGB_sCSys.coordSet.SetHoldBase(pr->zid, tagRPT3{base.x, base.y, 0});
  return r;
}

int acmdBMvRouteResizeToRange() {
  if (!s_work || s_work->current < 0 || s_work->current >= s_work->ranges.GetSize()) return 0;
  tagACD_BMvKanroWork& w = *s_work;
  const std::string code = w.workCode.empty() ? w.code : w.workCode;
  const int16_t size = w.current == 0 ? sizeOf(w.member) : sizeOf(w.ranges.GetAt(w.current).node);
  if (!madeIn(code, size)) {
    w.workCode.clear();
    return 0;
  }
  w.sizeLacking = 0;
  acmdBMvRouteDragUpdate(s_lastCursor);
  return 1;
}

namespace {

// The member's form turned about its own axis, or mirrored across its middle, at its new place.
int turnOrMirror(bool mirror) {
  if (!s_work) return 0;
  tagACD_BMvKanroWork& w = *s_work;
  std::vector<tagRPT3> pts = points(w.formNew);
  if (pts.size() < 2) return 0;
  // A member with a centre (a valve) turns about the line of its two ends (points 1 and 2) and
  // keeps its centre; another turns about its first two points.
  const bool centred = pts.size() >= 4 && lchkpos3dPtPt(&pts[1], &pts[2]) != 1 && [&] {
    tagRVCT3 line;
    line.Set(pts[1], pts[2]);
    return lfigCmpr0D(lfig3dLengPtLine(&pts[0], &line)) == 0;
  }();
  const size_t ia = centred ? 1 : 0, ib = centred ? 2 : 1;
  const tagRPT3 a = pts[ia], b = pts[ib];
  const tagRPT3 u = unit(sub(b, a));
  if (centred && mirror) {
    std::swap(pts[1], pts[2]);
  }
  for (size_t i = centred ? 3 : 2; i < pts.size(); ++i) {
    if (centred && mirror) break;
    tagRPT3 v = sub(pts[i], a);
    if (mirror) {
      pts[i] = add(b, v);
      continue;
    }
    // 45 degrees about the axis.
    const double c = std::cos(M_PI / 4), s = std::sin(M_PI / 4);
    const tagRPT3 k = u;
    const tagRPT3 kxv{k.y * v.z - k.z * v.y, k.z * v.x - k.x * v.z, k.x * v.y - k.y * v.x};
    v = add(add(mul(v, c), mul(kxv, s)), mul(k, dot(k, v) * (1 - c)));
    pts[i] = add(a, v);
  }
  if (mirror && !centred) std::swap(pts[0], pts[1]);
  setPoints(&w.formNew, pts);
  w.outline.DelAll();
  addLine(&w.outline, pts[ia], pts[ib]);
  if (w.tempFig && w.tempFig != 1) bdspTempDel(&w.tempFig);
  BDP_CTempInf info;
  info.SetLockColor(0x7F100012);
  w.tempFig = bdspTempFig(w.zid, &info, &w.outline, 0);
  return 1;
}

}  // namespace

int acmdBMvRouteTurn45() { return turnOrMirror(false); }
int acmdBMvRouteReverse() { return turnOrMirror(true); }

int acmdBMvRangeFits() {
  if (!s_work || s_work->current < 0 || s_work->current >= s_work->ranges.GetSize()) return 0;
  const tagACD_BMvKanroRange& r = s_work->ranges.GetAt(s_work->current);
  if (lfigCmpr1D(totalLength(*s_work), dist(r.start, r.end)) <= 0) return 1;
  keyed(kMsgRangeShort);
  return 0;
}
