// Inserts along a chain of connected members (see Acd_InsertChain.h). The placement run walks the
// chain's straights in order: each takes its inserts at its own pitch from its first point, is
// closed by what follows it (the distance from a fitting, the distance from the run's end), and
// hands on to the next straight across the members between them.
#include "Acd_InsertChain.h"

#include <memory>

#include "Acd_InsertCmpAccess.h"
#include "bform.h"
#include "forms.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "Acd_Insert.h"
#include "figstore.h"
#include "forms.h"
#include "geomkit.h"
#include "lxpt.h"
#include "partindex.h"
#include "zbzi.h"
#include "zchain.h"

namespace {

bool alive(B_FigNode* n) { return n && bfigIsAlive(n); }

bool isComponent(B_FigNode* n) { return n && (n->kind & 0xFFFF) == FIG_KIND_COMPONENT; }

bool samePt(const tagRPT& a, const tagRPT& b) { return lchkposPtPt(&a, &b) != 0; }

tagRPT plan(const tagRPT3& p) { return {p.x, p.y}; }

tagRPT unitOf(double dx, double dy) {
  const double l = std::hypot(dx, dy);
  if (lfigCmpr0D(l) == 0) return {dx, dy};
  return {dx / l, dy / l};
}

tagRPT unitOf(const tagRPT& a, const tagRPT& b) { return unitOf(b.x - a.x, b.y - a.y); }

bool sameDir(const tagRPT& a0, const tagRPT& a1, const tagRPT& b0, const tagRPT& b1) {
  const tagRPT u = unitOf(a0, a1), v = unitOf(b0, b1);
  return samePt(u, v);
}

tagRLINE reversed(const tagRLINE& l) { return {l.e, l.s}; }

// The joint of a with b: a's own port there and b's port (the partner's).
struct Joint {
  int own = -1;
  int his = -1;
};

bool findJoint(B_FigNode* a, B_FigNode* b, Joint& out) {
  if (!alive(a) || !b) return false;
  Z_CBziComn bzi(a);
  if (!bzi.GetNode()) return false;
  for (int i = 0; i < bzi.GetConnectNum(); ++i) {
    if (bzi.GetConnectNode(i) != b) continue;
    out.own = bzi.GetConnectOwnNo(i);
    out.his = bzi.GetConnectCtrNo(i);
    return true;
  }
  return false;
}

// A member's vector point by index.
bool vectPoint(B_FigNode* m, int i, tagRPT& out) {
  Z_CBzi bzi(m, 0);
  tagRPT3 p{};
  if (!bzi.GetNode() || i < 0 || !bzi.GetVectPoi(i, &p)) return false;
  out = plan(p);
  return true;
}

// The point of a member's port, and the axis point paired with it.
bool portPoint(B_FigNode* m, int port, tagRPT& out) {
  Z_CBzi bzi(m, 0);
  return bzi.GetNode() && vectPoint(m, bzi.GetCtrNo(port), out);
}

// The axis point behind a port: the centre of a fitting whose axis starts at its centre (every
// port after it: sockets, tees), the corner of an elbow (where the axes of its two ports cross),
// else the axis point the part pairs with the port.
bool portAxisPoint(B_FigNode* m, int port, tagRPT& out) {
  Z_CBzi bzi(m, 0);
  if (!bzi.GetNode()) return false;
  bool centreFirst = bzi.GetFlngCnt() >= 2;
  for (int i = 0; i < bzi.GetFlngCnt() && centreFirst; ++i) centreFirst = bzi.GetCtrNo(i) >= 1;
  if (centreFirst) return vectPoint(m, 0, out);
  if (bzi.GetFlngCnt() == 2) {
    tagRPT p0{}, p1{};
    tagRPT3 d0{}, d1{};
    if (portPoint(m, 0, p0) && portPoint(m, 1, p1) && bzi.GetCtrVct(0, &d0) && bzi.GetCtrVct(1, &d1)) {
      const tagRLINE a{p0, {p0.x + d0.x, p0.y + d0.y}}, b{p1, {p1.x + d1.x, p1.y + d1.y}};
      tagRPT x{};
      if (lxptLineLine(&a, &b, &x) > 0) {
        out = x;
        return true;
      }
    }
  }
  return vectPoint(m, bzi.GetSCtrNo(port), out);
}

// The foot of p on the line; false when the host finds none.
bool footOn(const tagRPT& p, const tagRLINE& l, tagRPT& out) {
  tagRPT f{};
  if (lptNearToLine(&p, &l, &f) == 0x80000000u) return false;
  out = f;
  return true;
}

// The point `a` along the line from the foot of p, towards the line's end.
void ptAlong(const tagRPT& p, const tagRLINE& l, double a, tagRPT& out) {
  tagRPT f{};
  if (!footOn(p, l, f)) return;
  // A foot on the line's end has no way towards it: the step goes on along the line.
  const tagRPT u = samePt(f, l.e) ? unitOf(l.s, l.e) : unitOf(f, l.e);
  out = {f.x + u.x * a, f.y + u.y * a};
}

// Where a wanted point falls on a member's line: 0 no foot, 1 inside, 2 off the member, 3 on its
// start or end; q the foot.
int checkPoint(const tagRPT& w, const tagRLINE& l, tagRPT& q) {
  if (!footOn(w, l, q)) return 0;
  if (!lchkposPtOnSeg(&q, &l)) return 2;
  if (samePt(q, l.s) || samePt(q, l.e)) return 3;
  return 1;
}

// Run members: straight ducts and pipes, and refrigerant pipes (placed along outlines only).
bool isRunKind(int kind) { return kind == 0 || kind == 7 || kind == 11 || kind == 15; }
bool isStraightKind(int kind) { return kind == 0 || kind == 7 || kind == 11; }

// The shape id of a member's part (0 for none).
int16_t shapeIdOf(B_FigNode* m) {
  Z_CBzi bzi(m, 0);
  char code[16] = {};
  Z_CBziSrch srch;
  if (!bzi.GetNode() || !bzi.GetBuzaiCode(code) || !srch.GetBziSrchData(code)) return 0;
  return srch.Data().shapeId;
}

}  // namespace

InsertBziClass acdInsertBziClass(B_FigNode* member, int* kind) {
  int k = -1;
  InsertBziClass c = BziNone;
  if (member) {
    k = acdInsertBziKind(member);
    if (k < 0 && acdInsertIsReibaiPipe(member)) k = 15;
    if (isComponent(member)) {
      c = BziComp;
    } else if (isRunKind(k)) {
      c = BziRun;
    } else {
      Z_CBzi bzi(member, 0);
      char code[16] = {};
      Z_CBziSrch srch;
      if (!bzi.GetNode() || !bzi.GetBuzaiCode(code) || !srch.GetBziSrchData(code)) {
        c = BziStop;
      } else {
        switch (srch.Data().searchKind) {
          case BZI_SRCH_INLINE:
          case BZI_SRCH_REDUCER: c = BziInline; break;
          case BZI_SRCH_ELBOW45:
          case BZI_SRCH_ELBOW90:
          case BZI_SRCH_ELBOWANY: {
            // An elbow turns in plan only while it lies level.
            tagRPT3 a{}, b{}, e{};
            const bool level = bzi.GetFlngCnt() >= 2 && bzi.GetVectPoi(bzi.GetCtrNo(0), &a) &&
                               bzi.GetVectPoi(bzi.GetSCtrNo(0), &b) && bzi.GetVectPoi(bzi.GetCtrNo(1), &e) &&
                               lfigCmpr1D(a.z, b.z) == 0 && lfigCmpr1D(a.z, e.z) == 0;
            c = level ? BziBend : BziStop;
            break;
          }
          case BZI_SRCH_TEE90:
          case BZI_SRCH_TEE45:
          case BZI_SRCH_CROSS: c = BziStop2; break;
          default: c = BziStop; break;
        }
      }
    }
  }
  if (kind) *kind = k;
  return c;
}

bool acdInsertIsStraightThrough(B_FigNode* a, B_FigNode* b) {
  if (!alive(b) || isComponent(b)) return false;
  Z_CBzi bzi(b, 0);
  if (!bzi.GetNode()) return false;
  if (bzi.GetFlngCnt() < 3) return true;
  Joint j;
  if (!findJoint(b, a, j)) return false;
  return j.own == 0 || j.own == 1;
}

// ---- chain building --------------------------------------------------------------------------

namespace {

Acd_InsertChainBzi entryOf(B_FigNode* m) {
  Acd_InsertChainBzi e;
  e.bzi = m;
  e.category = acdInsertBziClass(m, &e.kind);
  return e;
}

}  // namespace

namespace {

// The members on the way from `first` to `last` along the drawing's connections, `first` first;
// false when `last` is not joined to it.
bool scanPath(B_FigNode* first, B_FigNode* last, std::vector<B_FigNode*>& path) {
  path.clear();
  Z_CChainInfo scan;
  scan.SetKeyScan(1000);
  if (scan.GetChainInfoData(first, nullptr, 0) != 0) return false;
  scan.FlagInitAll();
  if (scan.ScanSetFigNo(last, 0) != 0) return false;
  for (int t = scan.GetTableNo(first); t >= 0 && path.size() <= size_t(scan.GetCount());) {
    const Z_CChainInfo::Entry* e = scan.GetEntry(t);
    if (!e) return false;
    path.push_back(e->node);
    const int c = scan.GetCnctLower(t, 0);
    if (c < 0 || size_t(c) >= e->cncts.size()) break;
    t = e->cncts[size_t(c)].next;
  }
  return !path.empty() && path.front() == first;
}

// The members a chain from `first` toward `last` may take: those on the way and those hanging
// off it (branches), none beyond the last member and none behind the first.
void scanCandidates(B_FigNode* first, B_FigNode* last, const std::vector<B_FigNode*>& path,
                    std::vector<B_FigNode*>& cands) {
  cands = path;
  Z_CChainInfo scan;
  scan.SetKeyScan(1000);
  if (path.size() < 2 || scan.GetChainInfoData(first, nullptr, 0) != 0) return;
  scan.FlagInitAll();
  if (scan.ScanSetFigNo(last, 0) != 0) return;
  std::vector<B_FigNode*> queue(path);
  for (size_t q = 0; q < queue.size(); ++q) {
    const Z_CChainInfo::Entry* e = scan.GetEntry(scan.GetTableNo(queue[q]));
    if (!e) continue;
    for (const Z_CChainInfo::Cnct& c : e->cncts) {
      const Z_CChainInfo::Entry* n = scan.GetEntry(c.next);
      if (!n || scan.GetScanFlag(c.next) != 0) continue;
      // Of the first member's own ends only the one toward the run leads on; a branch off its
      // side does.
      if (q == 0 && (c.ownEnd == 0 || c.ownEnd == 1) && n->node != path[1]) continue;
      if (std::find(cands.begin(), cands.end(), n->node) != cands.end()) continue;
      cands.push_back(n->node);
      queue.push_back(n->node);
    }
  }
}

bool portVertical(B_FigNode* m, int port) {
  Z_CBzi bzi(m, 0);
  return bzi.GetNode() && bzi.ChkTate(port, 1) != 0;
}

// The member of first's run that a part figure is joined to (the first of them in the order of
// the run's members); null when none is.
B_FigNode* memberJoinedTo(B_FigNode* first, B_FigNode* part) {
  Z_CChainInfo scan;
  scan.SetKeyScan(1000);
  if (scan.GetChainInfoData(first, nullptr, 0) != 0) return nullptr;
  for (int t = 0; t < scan.GetCount(); ++t) {
    const Z_CChainInfo::Entry* e = scan.GetEntry(t);
    if (!e || !e->node) continue;
    Z_CBziComn bzi(e->node);
    for (int i = 0; i < bzi.GetConnectNum(); ++i)
      if (bzi.GetConnectNode(i) == part) return e->node;
  }
  return nullptr;
}

// Removes the member from the candidates; false when it was not among them.
bool takeCandidate(B_FigNode* m, std::vector<B_FigNode*>& cands) {
  for (auto it = cands.begin(); it != cands.end(); ++it) {
    if (*it != m) continue;
    cands.erase(it);
    return true;
  }
  return false;
}

// The next member of a walk from m: the first joined member still among the candidates; false
// for none, or when that member is a part figure (equipment ends the walk).
bool nextCandidate(B_FigNode* m, std::vector<B_FigNode*>& cands, B_FigNode*& next) {
  Z_CBziComn bzi(m);
  if (!bzi.GetNode() || bzi.GetConnectNum() == 0 || cands.empty()) return false;
  for (int i = 0; i < bzi.GetConnectNum(); ++i) {
    B_FigNode* n = bzi.GetConnectNode(i);
    if (!n || !takeCandidate(n, cands)) continue;
    if (bzi.GetConnectOwnNo(i) >= 0 && isComponent(n)) return false;
    next = n;
    return true;
  }
  return false;
}

}  // namespace

bool acdInsertIsRunBzi(B_FigNode* member) {
  int kind = -1;
  if (acdInsertBziClass(member, &kind) != BziRun) return false;
  tagRPT a{}, b{};
  return vectPoint(member, 0, a) && vectPoint(member, 1, b) && !samePt(a, b);
}

bool acdInsertIsBaseBzi(B_FigNode* member) {
  if (!alive(member) || isComponent(member)) return false;
  const int kind = acdInsertBziKind(member);
  if (kind == 15 || kind == 16) return false;
  Z_CBzi bzi(member, 0);
  if (!bzi.GetNode() || (bzi.GetFlag() & BZI_FLAG_REFR)) return false;
  Z_CBziComn comn(member);
  if (!comn.GetNode() || comn.GetConnectNum() == 0) return false;
  // Every port is level or vertical to the host: one port is enough.
  return bzi.GetFlngCnt() > 0;
}

bool acdInsertJointSense(B_FigNode* a, B_FigNode* b, int& sense) {
  Joint ab, ba;
  if (!findJoint(a, b, ab) || !findJoint(b, a, ba)) return false;
  if (ab.own < 0 || ab.his < 0) {
    sense = -1;
    return true;
  }
  const bool va = portVertical(a, ab.own), vb = portVertical(b, ab.his);
  if (va) {
    if (!vb) return false;
    sense = 1;
    return true;
  }
  if (vb) return false;
  sense = 0;
  return true;
}

bool Acd_InsertBziChain::SetBaseBzi(B_FigNode* base) {
  m_base = nullptr;
  if (!alive(base)) return false;
  Z_CChainInfo scan;
  scan.SetKeyScan(1000);
  if (scan.GetChainInfoData(base, nullptr, 0) != 0) return false;
  m_base = base;
  return true;
}

bool Acd_InsertBziChain::BuildFromBase(B_FigNode* last) {
  m_start = nullptr;
  if (!alive(m_base) || !alive(last) || last == m_base) return false;
  std::vector<B_FigNode*> cands;
  if (!scanPath(m_base, last, cands) || cands.size() < 2) return false;
  if (!takeCandidate(m_base, cands)) return false;
  // The walk: fittings passed level and straight, a riser climbed (each vertical joint starts a
  // new stretch whose first fitting is where the run leaves it), up to the first straight.
  B_FigNode* cur = m_base;
  B_FigNode* anchor = m_base;
  B_FigNode* first = nullptr;
  int sense = 0;
  for (;;) {
    B_FigNode* n = nullptr;
    if (!nextCandidate(cur, cands, n) || !n) return false;
    const bool stretchStart = first == nullptr;
    if (stretchStart) {
      first = n;
      if (!acdInsertJointSense(cur, n, sense)) return false;
    }
    if (acdInsertIsRunBzi(n)) {
      if (!BuildToBzi(n, last)) return false;
      break;
    }
    const InsertBziClass c = acdInsertBziClass(n, nullptr);
    if (sense == 1 && stretchStart) {
      anchor = n;
      first = nullptr;
    } else if ((sense == -1 || sense == 0) && c == BziInline) {
      int s = 0;
      if (!stretchStart && (!acdInsertJointSense(cur, n, s) || s != 0)) return false;
    } else {
      return false;
    }
    cur = n;
  }
  SetBasePoint(anchor, first);
  // A chain of one straight takes its direction from the base: it runs from the end nearer the
  // base point toward the other, as a chain of several runs away from the base toward the last.
  if (m_pending) {
    m_pending = false;
    tagRPT f{};
    if (footOn(m_basePoint, m_runLine, f) && !samePt(f, m_runLine.s)) {
      const double ds = std::hypot(f.x - m_runLine.s.x, f.y - m_runLine.s.y);
      const double de = std::hypot(f.x - m_runLine.e.x, f.y - m_runLine.e.y);
      if (de < ds) m_runLine = reversed(m_runLine);
    }
  }
  return true;
}

// The point where the run leaves the base: b the member nearer the base, n the next one of the
// walk. The far end of a member passed straight, else the axis point of b behind the joint.
bool Acd_InsertBziChain::SetBasePoint(B_FigNode* b, B_FigNode* n) {
  Joint bn, nb;
  if (!findJoint(b, n, bn) || !findJoint(n, b, nb)) return false;
  tagRPT p{};
  if (bn.own < 0) {
    if (!portPoint(n, bn.his, p)) return false;
  } else if (acdInsertBziClass(b, nullptr) == BziInline) {
    Z_CBzi bzi(b, 0);
    bool found = false;
    for (int i = 0; i < bzi.GetFlngCnt() && !found; ++i)
      if (i != nb.his) found = portPoint(b, i, p);
    if (!found) return false;
  } else if (!portAxisPoint(b, nb.his, p)) {
    return false;
  }
  m_basePoint = p;
  return true;
}

// The chains from the start member: the first runs on from the start through the members passed
// straight; a fitting left through another port (a tee's branch) starts a chain of its own, which
// is followed the same way. A member entered through a branch port joins no chain.
void Acd_InsertBziChain::BuildChains(std::vector<B_FigNode*>& cands) {
  m_chain.clear();
  m_branches.clear();
  std::vector<Acd_InsertChain> chains;
  Z_CBziComn bzi(m_start);
  if (bzi.GetNode() && takeCandidate(m_start, cands) && !cands.empty()) {
    for (int i = 0; i < bzi.GetConnectNum(); ++i) {
      B_FigNode* m = bzi.GetConnectNode(i);
      if (!m || !takeCandidate(m, cands)) continue;
      if (!isComponent(m) && !acdInsertIsStraightThrough(m_start, m)) continue;
      Acd_InsertChain q{m_start, m_start, {}};
      if (chains.empty()) q.bzis.push_back(entryOf(m_start));
      q.bzis.push_back(entryOf(m));
      chains.push_back(std::move(q));
    }
  }
  if (chains.empty()) {
    m_chain.push_back(entryOf(m_start));
    return;
  }
  for (size_t d = 0; d < chains.size(); ++d) {
    std::vector<Acd_InsertChain> more;
    ExtendChain(chains[d], cands, more);
    for (Acd_InsertChain& c : more) chains.push_back(std::move(c));
  }
  m_chain = std::move(chains.front().bzis);
  m_branches.assign(std::make_move_iterator(chains.begin() + 1), std::make_move_iterator(chains.end()));
}

void Acd_InsertBziChain::ExtendChain(Acd_InsertChain& q, std::vector<B_FigNode*>& cands,
                                     std::vector<Acd_InsertChain>& more) {
  while (!q.bzis.empty() && !cands.empty()) {
    const size_t n = q.bzis.size();
    B_FigNode* node = q.bzis.back().bzi;
    B_FigNode* prev = n >= 2 ? q.bzis[n - 2].bzi : q.start;
    if (isComponent(node)) return;
    Z_CBziComn bzi(node);
    if (!bzi.GetNode()) return;
    for (int i = 0; i < bzi.GetConnectNum(); ++i) {
      B_FigNode* m = bzi.GetConnectNode(i);
      if (!m || m == prev || !takeCandidate(m, cands)) continue;
      if (!isComponent(m) && !acdInsertIsStraightThrough(node, m)) continue;
      if (isComponent(m) || acdInsertIsStraightThrough(m, node)) q.bzis.push_back(entryOf(m));
      else more.push_back({node, prev, {entryOf(m)}});
    }
    if (q.bzis.size() == n) return;
  }
}

bool Acd_InsertBziChain::BuildToBzi(B_FigNode* first, B_FigNode* last) {
  if (!alive(first) || !alive(last)) return false;
  // The members on the way from the first to the last, along the drawing's connections; a part
  // figure (equipment) as the last is reached through the member it is joined to.
  B_FigNode* target = isComponent(last) ? memberJoinedTo(first, last) : last;
  std::vector<B_FigNode*> path;
  if (!target || !scanPath(first, target, path)) return false;

  std::vector<B_FigNode*> cands;
  scanCandidates(first, target, path, cands);
  if (target != last && std::find(cands.begin(), cands.end(), last) == cands.end()) cands.push_back(last);
  m_start = first;
  BuildChains(cands);

  // The run line: the first member's axis, turned to run towards the member after it.
  tagRPT a{}, b{};
  if (!vectPoint(first, 0, a) || !vectPoint(first, 1, b)) return false;
  m_runLine = {a, b};
  m_pending = true;
  if (m_chain.size() >= 2) {
    Joint j;
    if (findJoint(first, m_chain[1].bzi, j)) {
      if (j.own == 0) m_runLine = reversed(m_runLine);
      m_pending = false;
    }
  }
  return true;
}

void Acd_InsertBziChain::SwapRunLine() {
  if (m_pending) m_runLine = reversed(m_runLine);
}

// ---- the placement run ---------------------------------------------------------------------

namespace {

struct Placer {
  // The marks of a run laid along outlines (all clear in a run along the axes).
  int16_t startEdge = 0, endEdge = 0;
  bool skipEdge = false, reversedMark = false, sameMember = false, toEnd = false, fromFirst = false,
       secondToEnd = false, reverseLine = false;
  Acd_InsertBziChain* owner = nullptr;
  std::vector<Acd_InsertChainBzi>* chain = nullptr;
  B_FigNode* start = nullptr;
  bool inMember = true;
  tagRPT carried{};
  const tagRPT* ref = nullptr;

  B_FigNode* memberAt(int i) const {
    if (i < 0) return start;
    return size_t(i) < chain->size() ? (*chain)[size_t(i)].bzi : nullptr;
  }
  int count() const { return static_cast<int>(chain->size()); }

  // A member's axis in plan from the end where b joins it.
  // A polyline member joined at its last vertex is entered on its last stretch.
  static bool bziAxis(B_FigNode* b, B_FigNode* m, tagRLINE& out) {
    tagRPT p0{}, p1{};
    if (!vectPoint(m, 0, p0) || !vectPoint(m, 1, p1)) return false;
    Joint j;
    if (!findJoint(m, b, j)) return false;
    out = {p0, p1};
    if (j.own == 0) return true;
    Z_CBzi bzi(m, 0);
    const int n = bzi.GetVectPoiNum();
    tagRPT a{}, c{};
    if (n > 2 && bzi.GetCtrNo(j.own) == n - 1 && vectPoint(m, n - 1, a) && vectPoint(m, n - 2, c)) out = {a, c};
    else out = reversed(out);
    return true;
  }

  static bool entryAxis(B_FigNode* a, Acd_InsertChainBzi& e, tagRLINE& out) {
    if (samePt(e.line.s, e.line.e)) {
      tagRLINE l{};
      if (!bziAxis(a, e.bzi, l)) return false;
      e.line = l;
    }
    out = e.line;
    return true;
  }

  static void fallback(const tagRLINE& l, const Acd_InsertPitch& p, tagRPT& out) { ptAlong(l.s, l, p.minPitch, out); }

  bool settle(const tagRPT& w, const tagRLINE& l, tagRPT& out, const Acd_InsertPitch& p, bool carry) {
    tagRPT q{};
    switch (checkPoint(w, l, q)) {
      case 1: out = q; return true;
      case 3:
        if (samePt(q, l.e)) {
          out = q;
          return true;
        }
        break;
      case 2:
        if (carry && sameDir(l.s, q, l.s, l.e)) {
          out = l.e;
          carried = q;
          inMember = false;
          return true;
        }
        break;
      default: break;
    }
    fallback(l, p, out);
    return false;
  }

  // The first insert of m after its joint with the member before it, a.
  static void startAfterFitting(B_FigNode* a, B_FigNode* m, const tagRLINE& l, tagRPT& out, const Acd_InsertPitch& p) {
    Z_CBziComn bzi(m);
    if (bzi.IsRectDuct()) {
      ptAlong(l.s, l, p.jointGap, out);
      return;
    }
    tagRPT s = l.s;
    Joint j;
    if (findJoint(m, a, j)) {
      tagRPT q{};
      if (portAxisPoint(a, j.his, q)) s = q;
    }
    ptAlong(s, l, samePt(s, l.s) ? p.minPitch : p.jointGap, out);
  }

  bool joinNextRun(B_FigNode* a, const tagRPT* q, Acd_InsertChainBzi& e, tagRLINE& l, tagRPT& out) {
    if (!entryAxis(a, e, l)) {
      out = l.s;
      return false;
    }
    Acd_InsertPitch p;
    p.Set(e.bzi);
    tagRPT f{};
    if (q && footOn(*q, l, f)) {
      tagRPT x = l.s;
      ptAlong(*q, l, p.pitch, x);
      if (lchkposPtOnSeg(&x, &l)) {
        out = x;
        return true;
      }
      carried = x;
    }
    startAfterFitting(a, e.bzi, l, out, p);
    return false;
  }

  // The first insert after a bend of a rectangular duct: the pitch continued round the corner,
  // or the bend spacing past the duct's inner side, whichever is nearer.
  static void afterRectBend(const tagRLINE& l, const tagRPT poly[3], const tagRPT* q, double w, const Acd_InsertPitch& p,
                            tagRPT& out) {
    const tagRPT &pa = poly[0], &k = poly[1], &pb = poly[2];
    const double ang = lfigNormlzAng(lfigGetPtPtPtAng(&k, &pa, &pb));
    const bool right = lfigCmprAng(ang, 90.0) == 0 || lfigCmprAng(ang, 270.0) == 0;
    bool hasD = false, hasE = false;
    tagRPT d{}, e{};
    if (q) {
      tagRPT f{};
      const tagRLINE ak{pa, k};
      if (footOn(*q, ak, f)) {
        const double r = p.pitch - lfigLengPtPt(&f, &k);
        if (lfigCmpr0D(r) > 0) {
          d = l.s;
          ptAlong(k, l, r, d);
          hasD = true;
        }
      }
    }
    if (right) {
      e = l.s;
      ptAlong(k, l, p.bendGap + w, e);
      hasE = true;
    } else {
      // The leg before the corner moved by the half width to the side the duct turns to.
      const tagRPT u = unitOf(pa, k);
      for (double side : {w, -w}) {
        const tagRLINE moved{{pa.x - u.y * side, pa.y + u.x * side}, {k.x - u.y * side, k.y + u.x * side}};
        tagRPT y{};
        if (lxptLineLine(&moved, &l, &y) <= 0) break;
        if (side == w && !sameDir(k, pb, k, y)) continue;
        e = l.s;
        ptAlong(y, l, p.bendGap, e);
        hasE = true;
        break;
      }
    }
    if (hasD && hasE) {
      tagRPT kf{};
      footOn(k, l, kf);
      out = lfigCmpr1D(lfigLengPtPt(&d, &kf), lfigLengPtPt(&e, &kf)) > 0 ? e : d;
    } else if (hasD) {
      out = d;
    } else if (hasE) {
      out = e;
    } else {
      ptAlong(l.s, l, p.jointGap, out);
    }
  }

  // The three corner points of the bend at entry i: its port towards the member before, the
  // corner, its port towards the member after.
  bool bendPolyline(int i, tagRPT poly[3]) {
    B_FigNode* bend = memberAt(i);
    B_FigNode* prev = i == 0 ? start : memberAt(i - 1);
    B_FigNode* next = memberAt(i + 1);
    Joint jp, jn;
    if (!bend || !prev || !next || !findJoint(prev, bend, jp) || !findJoint(next, bend, jn)) return false;
    return portPoint(bend, jp.his, poly[0]) && portAxisPoint(bend, jn.his, poly[1]) && portPoint(bend, jn.his, poly[2]);
  }

  void crossBend(int i, const tagRLINE& l, B_FigNode* x, const tagRPT poly[3], const tagRPT* q, tagRPT& out) {
    Acd_InsertChainBzi& e = (*chain)[size_t(i)];
    Acd_InsertPitch p;
    p.Set(e.bzi);
    ref = &carried;
    if (Z_CBziComn(e.bzi).IsRectDuct()) {
      tagRPT s = l.s;
      Z_CBzi bz(x, 0);
      for (int port = 0; port < bz.GetFlngCnt(); ++port) {
        tagRPT pp{};
        if (portPoint(x, port, pp) && samePt(pp, poly[0])) {
          const double w = accScaleByView3(bz.GetDdctSizeW(port) * 0.5, bz.GetSheet());
          afterRectBend(l, poly, q, w, p, s);
          break;
        }
      }
      if (!settle(s, l, out, p, true)) {
        ptAlong(l.s, l, p.jointGap, s);
        settle(s, l, out, p, false);
      }
      return;
    }
    double d = p.bendGap;
    if (q) {
      tagRPT f{};
      const tagRLINE leg{poly[0], poly[1]};
      if (!footOn(*q, leg, f)) {
        fallback(l, p, out);
        return;
      }
      const double m = lfigLengPtPt(&f, &poly[1]);
      if (lfigCmpr1D(p.bendGap, p.pitch - m) > 0) d = p.pitch - m;
    }
    tagRPT s = l.s;
    ptAlong(poly[1], l, d, s);
    if (!settle(s, l, out, p, true)) {
      B_FigNode* prev = i == 0 ? start : memberAt(i - 1);
      if (prev) {
        startAfterFitting(prev, e.bzi, l, s, p);
        settle(s, l, out, p, false);
      }
    }
  }

  // ---- one member

  bool appendEndInsert(Acd_InsertChainBzi& e, const tagRLINE& l, const tagRPT& pt, const Acd_InsertPitch& p) {
    tagRPT& last = e.points.back();
    tagRPT q{};
    if (sameDir(last, pt, l.s, l.e) && !samePt(last, pt)) {
      if (lfigCmpr1D(lfigLengPtPt(&last, &pt), p.minPitch) > 0) {
        const int c = checkPoint(pt, l, q);
        if (c != 1 && c != 3) return false;
        e.points.push_back(pt);
      }
      return true;
    }
    const int c = checkPoint(pt, l, q);
    if (c != 1 && c != 3) return false;
    // On a refrigerant pipe an end insert off the line of the last one (that one on the stretch
    // before a vertex) is added to it.
    if (acdInsertIsReibaiPipe(e.bzi) && !sameDir(pt, last, l.s, l.e) && !samePt(pt, last)) {
      e.points.push_back(pt);
      return true;
    }
    last = pt;
    // A replaced last insert may now stand on the one before it.
    if (e.points.size() >= 2 && !sameDir(e.points[e.points.size() - 2], last, l.s, l.e)) e.points.pop_back();
    return true;
  }

  bool placeEndInsert(Acd_InsertChainBzi& e, const tagRLINE& l, const Acd_InsertPitch& p, double dist, const tagRPT* given) {
    if (e.points.empty()) return false;
    tagRPT pt = l.e;
    if (given) pt = *given;
    else ptAlong(l.e, reversed(l), dist, pt);
    tagRPT q{};
    if (checkPoint(pt, l, q) != 1) return false;
    if (samePt(e.points.back(), l.e)) {
      e.points.back() = pt;
      if (e.points.size() >= 2 && !sameDir(e.points[e.points.size() - 2], pt, l.s, l.e)) e.points.pop_back();
      return true;
    }
    if (samePt(e.points.back(), pt)) return true;
    return appendEndInsert(e, l, pt, p);
  }

  bool marchAlong(tagRPT s, const tagRLINE& l, Acd_InsertChainBzi& e, const Acd_InsertPitch& p) {
    for (size_t guard = 0; guard < 100000; ++guard) {
      tagRPT w = s, a{};
      ptAlong(s, l, p.pitch, w);
      switch (checkPoint(w, l, a)) {
        case 1:
          e.points.push_back(a);
          s = a;
          break;
        case 2: return true;
        case 3: e.points.push_back(a); return true;
        default: return false;
      }
    }
    return false;
  }

  bool placeStraightMember(const tagRPT& f, const tagRLINE& l, Acd_InsertChainBzi& e, const Acd_InsertPitch& p) {
    e.points.clear();
    if (!isStraightKind(e.kind) || !(p.pitch > 0)) return false;
    tagRPT a{};
    const int c = checkPoint(f, l, a);
    if (c != 1 && c != 3) return false;
    e.points.push_back(a);
    if (samePt(a, l.e)) return true;
    return marchAlong(a, l, e, p);
  }

  bool closeAtFitting(const tagRLINE& l, Acd_InsertChainBzi& e, const Acd_InsertPitch& p, B_FigNode* next) {
    if (Z_CBziComn(e.bzi).IsRectDuct()) return placeEndInsert(e, l, p, p.jointGap, nullptr);
    const tagRLINE r = reversed(l);
    tagRPT s = r.s, o{};
    startAfterFitting(next, e.bzi, r, s, p);
    const bool wasIn = inMember;
    const tagRPT keep = carried;
    if (!settle(s, r, o, p, false)) ptAlong(r.s, r, p.minPitch, o);
    inMember = wasIn;
    carried = keep;
    return placeEndInsert(e, l, p, p.jointGap, &o);
  }

  bool closeMember(const tagRLINE& l, Acd_InsertChainBzi& e, const Acd_InsertPitch& p, B_FigNode* next) {
    if (e.points.empty()) return false;
    switch (next ? acdInsertBziClass(next, nullptr) : BziNone) {
      case BziRun:
      case BziInline:
        if (samePt(e.points.back(), l.e)) return closeAtFitting(l, e, p, next);
        return true;
      case BziBend:
      case BziStop:
      case BziStop2: return closeAtFitting(l, e, p, next);
      default: return placeEndInsert(e, l, p, p.endGap, nullptr);
    }
  }

  // ---- refrigerant pipes along their outlines

  // Whether a line entering a member starts at its last vertex (the member walked backward).
  static bool walksBackward(B_FigNode* m, const tagRLINE& l) {
    Z_CBzi bzi(m, 0);
    const int n = bzi.GetVectPoiNum();
    tagRPT first{}, last{};
    return n >= 2 && vectPoint(m, 0, first) && vectPoint(m, n - 1, last) && samePt(l.s, last) && !samePt(l.s, first);
  }

  // The first insert of a stretch: the bend spacing past its vertex; 0 when the stretch is
  // shorter than that.
  int firstOnEdge(const tagRLINE& seg, Acd_InsertChainBzi& e, tagRPT& out, const Acd_InsertPitch& p) {
    tagRPT w = seg.s;
    ptAlong(seg.s, seg, p.bendGap, w);
    switch (checkPoint(w, seg, out)) {
      case 1: e.points.push_back(out); return 1;
      case 2: return 0;
      default: return 1;
    }
  }

  // The inserts of a refrigerant pipe along its stretches: on the stretch it is entered on from
  // the point f, then on every following stretch up to the one the run ends on; each stretch
  // ends the distance from a fitting short of its vertex. `out` is the last stretch worked on.
  bool placeOnPolyline(const tagRPT& f, const tagRLINE& line, Acd_InsertChainBzi& e, const Acd_InsertPitch& p,
                       int index, bool endMember, tagRLINE& out) {
    e.points.clear();
    if (!acdInsertIsReibaiPipe(e.bzi) || !(p.pitch > 0)) return false;
    Z_CBzi bzi(e.bzi, 0);
    const int n = bzi.GetVectPoiNum();
    tagRPT a{};
    out = line;
    const int c = checkPoint(f, line, a);
    const bool offFirst = c != 1 && c != 3;
    if (offFirst && n <= 2) return false;
    size_t c1 = 0, c2 = 0;
    if (!offFirst) {
      e.points.push_back(a);
      if (samePt(a, line.e)) {
        placeEndInsert(e, out, p, p.endGap, nullptr);
      } else {
        if (reverseLine) out = reversed(line);
        marchAlong(a, out, e, p);
        c1 = e.points.size();
        if (!placeEndInsert(e, out, p, p.jointGap, nullptr) && !e.points.empty()) e.points.pop_back();
        c2 = e.points.size();
      }
    }
    // The following stretches, by the run's direction on the member and where it ends.
    const bool rev = index == 0 ? reversedMark : walksBackward(e.bzi, line);
    int from = 0, to = -1;
    if (!rev) {
      if (sameMember) {
        from = startEdge + 1;
        to = toEnd ? n - 2 : endEdge;
      } else if (!endMember) {
        from = index == 0 && !fromFirst ? startEdge + 1 : 1;
        to = n - 2;
      } else {
        if (n <= endEdge + 1) return true;
        from = 1;
        to = toEnd || secondToEnd ? n - 2 : endEdge;
      }
    } else {
      if (sameMember) {
        from = startEdge;
        to = endEdge + 1;
      } else if (!endMember) {
        from = index == 0 && !fromFirst ? startEdge : n - 2;
        to = 1;
      } else {
        from = n - 2;
        to = (toEnd || secondToEnd ? 0 : endEdge) + 1;
      }
    }
    const int step = rev ? -1 : 1;
    for (int k = from; rev ? k >= to : k <= to; k += step) {
      tagRLINE seg{};
      if (!vectPoint(e.bzi, k, seg.s) || !vectPoint(e.bzi, k + step, seg.e)) break;
      if (skipEdge) {
        skipEdge = false;
        continue;
      }
      out = seg;
      if (samePt(seg.s, seg.e)) continue;   // an upright stretch takes none
      tagRPT q{};
      const int r = firstOnEdge(seg, e, q, p);
      if (r == 0 || marchAlong(q, seg, e, p)) {
        c1 = e.points.size();
        if (placeEndInsert(e, seg, p, p.jointGap, nullptr)) c2 = e.points.size();
      }
    }
    // The member's last insert is left to the closing of the member.
    if (c1 < c2 && !e.points.empty()) e.points.pop_back();
    return true;
  }

  // ---- across the members between two straights

  void passEntry(int i, bool placeholder) {
    Acd_InsertChainBzi& e = (*chain)[size_t(i)];
    e.points.clear();
    if (placeholder && e.kind != -1) e.points.push_back({0, 0});
  }

  bool skipToRun(int b, tagRLINE& nl, tagRPT& pt, int& index) {
    for (int i = b + 1; i < count(); ++i) {
      Acd_InsertChainBzi& e = (*chain)[size_t(i)];
      if (e.category == BziRun) {
        joinNextRun(memberAt(i - 1), nullptr, e, nl, pt);
        const tagRPT s = pt;
        index = i;
        Acd_InsertPitch p;
        p.Set(e.bzi);
        return settle(s, nl, pt, p, false);
      }
      passEntry(i, true);
    }
    index = count();
    return false;
  }

  bool passBend(int b, const tagRPT* last, tagRLINE& nl, tagRPT& pt, int& index) {
    bool single = true;
    B_FigNode* bend = nullptr;
    tagRPT poly[3]{};
    int i = b + 1;
    for (; i < count() && (*chain)[size_t(i)].category != BziRun; ++i) {
      const int c = (*chain)[size_t(i)].category;
      passEntry(i, true);
      if (c == BziBend) {
        if (!bend && bendPolyline(i, poly)) bend = memberAt(i);
        else single = false;
      } else if (c != BziInline) {
        single = false;
      }
    }
    if (i >= count()) {
      index = count();
      return false;
    }
    Acd_InsertChainBzi& e = (*chain)[size_t(i)];
    joinNextRun(memberAt(i - 1), nullptr, e, nl, pt);
    index = i;
    if (single && bend) {
      crossBend(i, nl, bend, poly, last, pt);
      return true;
    }
    Acd_InsertPitch p;
    p.Set(e.bzi);
    tagRPT s = pt;
    startAfterFitting(memberAt(i - 1), e.bzi, nl, s, p);
    return settle(s, nl, pt, p, false);
  }

  bool passFittings(int b, const tagRPT* lastIn, tagRLINE& nl, tagRPT& pt, int& index) {
    Acd_InsertChainBzi& cur = (*chain)[size_t(b)];
    Acd_InsertPitch curP;
    curP.Set(cur.bzi);
    tagRLINE curLine = cur.line;
    if (b == 0 && samePt(curLine.s, curLine.e)) curLine = owner->GetRunLine();
    tagRPT lastPt = lastIn ? *lastIn : tagRPT{};
    const tagRPT* last = lastIn ? &lastPt : nullptr;
    bool cont = last != nullptr, restart = last == nullptr, stop = false;
    int r = b + 1;
    for (; r < count() && (*chain)[size_t(r)].category != BziRun; ++r) {
      const int k = (*chain)[size_t(r)].category;
      passEntry(r, true);
      if (k == BziInline) continue;
      if (k == BziStop2) {
        // Along the main run of a branch fitting the run is closed before it; the pitch goes on
        // from that closing insert past one such fitting, and starts again after two.
        if (stop) cont = false;
        stop = true;
        restart = true;
        continue;
      }
      cont = false;
      restart = true;
      if (k == BziBend) {
        if (last && closeAtFitting(curLine, cur, curP, memberAt(b + 1))) {
          lastPt = cur.points.back();
        } else {
          cur.points.clear();
          last = nullptr;
        }
        return passBend(b, last, nl, pt, index);
      }
    }
    if (r >= count()) {
      if (!closeAtFitting(curLine, cur, curP, memberAt(b + 1))) cur.points.clear();
      index = count();
      return false;
    }
    index = r;
    Acd_InsertChainBzi& e = (*chain)[size_t(r)];
    joinNextRun(memberAt(r - 1), nullptr, e, nl, pt);
    Acd_InsertPitch p;
    p.Set(e.bzi);
    double d = p.pitch;
    if (!restart && last) {
      tagRPT f{};
      if (footOn(*last, nl, f) && lfigCmpr0D(lfigLengPtPt(&nl.s, &nl.e)) != 0) d = lfigLengPtPt(&nl.s, &f);
    }
    bool toStart = false;
    if ((restart || lfigCmpr1D(d, p.pitch) >= 0) && last) {
      if (!closeAtFitting(curLine, cur, curP, memberAt(b + 1))) {
        cur.points.clear();
        toStart = true;
      } else {
        lastPt = cur.points.back();
      }
    }
    if (!toStart && cont && last) {
      tagRPT s = nl.s;
      ptAlong(*last, nl, p.pitch, s);
      if (settle(s, nl, pt, p, true)) return true;
    }
    tagRPT s = nl.s;
    startAfterFitting(memberAt(r - 1), e.bzi, nl, s, p);
    return settle(s, nl, pt, p, false);
  }

  bool advanceChain(int b, const tagRPT* last, tagRLINE& nl, tagRPT& pt, int& index) {
    if (b + 1 >= count()) {
      index = count();
      return false;
    }
    const int n = b + 1;
    Acd_InsertChainBzi& e = (*chain)[size_t(n)];
    switch (e.category) {
      case BziRun: {
        tagRPT start{};
        const bool ok = joinNextRun(memberAt(b), last, e, nl, pt);
        if (!ok && last) {
          pt = nl.e;
          start = carried;
        } else {
          start = pt;
        }
        index = n;
        Acd_InsertPitch p;
        p.Set(e.bzi);
        return settle(start, nl, pt, p, true);
      }
      case BziInline:
      case BziStop2: return passFittings(b, last, nl, pt, index);
      case BziBend: return passBend(b, last, nl, pt, index);
      default: return skipToRun(b, nl, pt, index);
    }
  }

  // Follows the point one pitch past the last insert onto the straights after the current one.
  void locatePitchPoint(int& index, tagRLINE& line, tagRPT& pt, const tagRPT& last) {
    if (index + 1 >= count()) return;
    int fi = index;
    tagRLINE fl = line;
    tagRPT fp = pt;
    for (size_t guard = 0; guard < 10000; ++guard) {
      int r = index + 1;
      std::vector<int> inl;
      while (r < count() && (*chain)[size_t(r)].category == BziInline) inl.push_back(r++);
      if (r >= count() || (*chain)[size_t(r)].category != BziRun) break;
      Acd_InsertChainBzi& e = (*chain)[size_t(r)];
      tagRLINE l{};
      if (!entryAxis(memberAt(r - 1), e, l)) break;
      Acd_InsertPitch p;
      p.Set(e.bzi);
      tagRPT s = l.s;
      ptAlong(last, l, p.pitch, s);
      tagRPT f{};
      if (ref && footOn(*ref, l, f)) s = f;
      const int prev = index;
      index = r;
      line = l;
      bool past = false;
      if (lchkposPtOnSeg(&s, &l)) {
        pt = s;
        if (samePt(s, l.s)) break;
      } else if (sameDir(l.s, s, l.s, l.e)) {
        pt = l.e;
        past = true;
      } else {
        break;
      }
      (*chain)[size_t(prev)].points.clear();
      for (int k : inl) passEntry(k, true);
      if (!past) return;
      fi = index;
      fl = line;
      fp = pt;
    }
    index = fi;
    line = fl;
    pt = fp;
  }
};

}  // namespace

namespace {

// After entry `i` took its inserts on the line `worked` (`placed`), the end of its run closed by
// what follows and the walk carried to the next straight: `l`, `a` and `i` become where the run
// goes on; false where the chain ends.
bool closeAndAdvance(Placer& pl, Acd_InsertChainBzi& e, Acd_InsertPitch& p, bool placed,
                     const tagRLINE& worked, tagRLINE& l, tagRPT& a, int& i) {
  if (placed) {
    B_FigNode* next = pl.memberAt(i + 1);
    if (!pl.closeMember(worked, e, p, next) && e.points.size() == 1 && samePt(e.points[0], worked.e)) e.points.clear();
  } else {
    e.points.clear();
  }
  const bool hasLast = !e.points.empty();
  const tagRPT last = hasLast ? e.points.back() : tagRPT{};
  pl.inMember = true;
  pl.ref = nullptr;
  tagRLINE nl = worked;
  tagRPT na = a;
  int ni = pl.count();
  pl.advanceChain(i, hasLast ? &last : nullptr, nl, na, ni);
  if (hasLast && !pl.inMember) pl.locatePitchPoint(ni, nl, na, last);
  if (ni <= i) return false;
  l = nl;
  a = na;
  i = ni;
  return true;
}

// The run of a chain from the insert point `a` on the line `l` of entry `i`: each straight its
// inserts, closed by what follows, the next straight reached across the members between.
void runFrom(Placer& pl, tagRPT a, tagRLINE l, int i) {
  std::vector<Acd_InsertChainBzi>& chain = *pl.chain;
  while (i < pl.count()) {
    Acd_InsertChainBzi& e = chain[size_t(i)];
    Acd_InsertPitch p;
    p.Set(e.bzi);
    const bool placed = pl.placeStraightMember(a, l, e, p);
    if (!closeAndAdvance(pl, e, p, placed, l, l, a, i)) break;
  }
}

// The last insert of the parent run before the fitting p a branch leaves: that of p's own entry
// when p is a straight, else of the nearest straight before it; the main chain is looked in first.
bool parentInsertBefore(const std::vector<Acd_InsertChainBzi>& main, const std::vector<Acd_InsertChain>& branches,
                        size_t upto, B_FigNode* p, tagRPT& out) {
  auto search = [&](const std::vector<Acd_InsertChainBzi>& c, bool& found) {
    for (size_t k = 0; k < c.size(); ++k) {
      if (c[k].bzi != p) continue;
      for (size_t r = k + 1; r-- > 0;) {
        if (c[r].category != BziRun) continue;
        found = true;
        if (c[r].points.empty()) return false;
        out = c[r].points.back();
        return true;
      }
      return false;
    }
    return false;
  };
  bool found = false;
  bool ok = search(main, found);
  for (size_t b = 0; !found && b < upto; ++b) ok = search(branches[b].bzis, found);
  return found && ok;
}

}  // namespace

bool Acd_InsertBziChain::Run(const tagRPT& pick) {
  if (m_chain.empty()) return false;
  Placer pl;
  pl.owner = this;
  pl.chain = &m_chain;
  pl.start = m_start;
  for (Acd_InsertChainBzi& e : m_chain) {
    e.points.clear();
    e.line = {};
  }
  m_chain.front().line = m_runLine;
  runFrom(pl, pick, m_runLine, 0);
  for (size_t b = 0; b < m_branches.size(); ++b) RunBranch(b, nullptr, false);
  return true;
}

namespace {

// The run of a chain laid along outlines from the point `a` on the stretch `l` of entry `i` (the
// picked stretch of the start member, or a branch's first stretch past the fitting it leaves):
// every refrigerant pipe stretch by stretch, closed by what follows it; other members take none,
// the walk going on past them.
void runOutline(Placer& pl, tagRPT a, tagRLINE l, bool branchesExist, int i = 0) {
  std::vector<Acd_InsertChainBzi>& chain = *pl.chain;
  // Without branches the run ends on its last straight refrigerant pipe.
  int endIndex = 0;
  if (!branchesExist)
    for (int k = pl.count() - 1; k >= 1 && endIndex == 0; --k) {
      B_FigNode* m = chain[size_t(k)].bzi;
      if (acdInsertIsReibaiPipe(m) && (Z_CBzi(m, 0).GetFlag() & BZI_FLAG_STRAIGHT)) endIndex = k;
    }
  while (i < pl.count()) {
    Acd_InsertChainBzi& e = chain[size_t(i)];
    Acd_InsertPitch p;
    p.Set(e.bzi);
    tagRLINE worked = l;
    const bool placed = pl.placeOnPolyline(a, l, e, p, i, !branchesExist && i == endIndex, worked);
    e.line = worked;
    if (!closeAndAdvance(pl, e, p, placed, worked, l, a, i)) break;
  }
}

// The direction of a line against the member's first stretch: 1 the same, -1 the opposite, 0
// neither (or a first stretch upright in plan).
int firstStretchSense(B_FigNode* m, const tagRLINE& l) {
  tagRPT p0{}, p1{};
  if (!vectPoint(m, 0, p0) || !vectPoint(m, 1, p1) || samePt(p0, p1) || samePt(l.s, l.e)) return 0;
  if (sameDir(p0, p1, l.s, l.e)) return 1;
  if (sameDir(p1, p0, l.s, l.e)) return -1;
  return 0;
}

}  // namespace

bool Acd_InsertBziChain::RunOnSegment(const tagRPT& pick, const Outline& o) {
  if (m_chain.empty() || !alive(m_start)) return false;
  for (Acd_InsertChainBzi& e : m_chain) {
    e.points.clear();
    e.line = {};
  }
  for (Acd_InsertChain& b : m_branches)
    for (Acd_InsertChainBzi& e : b.bzis) e.points.clear();
  Placer pl;
  pl.owner = this;
  pl.chain = &m_chain;
  pl.start = m_start;
  int16_t s = o.startEdge, t = o.endEdge;
  pl.startEdge = s;
  pl.endEdge = t;
  pl.secondToEnd = o.endMark;
  tagRLINE l = m_runLine;
  Z_CBzi bzi(m_start, 0);
  const int n = bzi.GetVectPoiNum();
  // A short run (no branches, at most the start member and one more) keeps to its members: the
  // same member's stretches from the first pick to the last, else the start member's up to its
  // joint with the next.
  if (m_branches.empty() && m_chain.size() <= 2) {
    pl.sameMember = true;
    if (o.sameMember) {
      if (s > t) l = reversed(m_runLine);
    } else if (!o.boxStart && m_chain.size() == 2) {
      Joint j;
      if (!findJoint(m_start, m_chain[1].bzi, j)) return false;
      if (j.own == 0) {
        l = reversed(m_runLine);
        t = 0;
      } else {
        t = static_cast<int16_t>(n - 2);
      }
      pl.endEdge = t;
    }
  }
  // The stretch the run starts on and its direction.
  auto stretch = [&](int a, int b, tagRLINE& out) { return vectPoint(m_start, a, out.s) && vectPoint(m_start, b, out.e); };
  bool ok = true;
  bool rev = false;
  switch (firstStretchSense(m_start, l)) {
    case 1:
      ok = o.vertexPick ? stretch(s + 1, s + 2, l) : stretch(s, s + 1, l);
      break;
    case -1:
      rev = true;
      if (o.vertexPick) {
        ok = stretch(s, s - 1, l);
      } else if (o.boxStart) {
        ok = stretch(n - 1, n - 2, l);
        pl.startEdge = static_cast<int16_t>(n - 1);
      } else {
        ok = stretch(s + 1, s, l);
      }
      break;
    default:
      if (bzi.ChkTate(s, 1) != 0) {
        ok = stretch(s + 1, s + 2, l);
      } else if (!pl.sameMember || s <= t) {
        ok = stretch(s, s + 1, l);
      } else {
        rev = true;
        ok = stretch(s + 1, s, l);
      }
      break;
  }
  if (!ok) return false;
  // The stretches after the first follow the one the run starts on (past a doubled vertex that
  // is the stretch after it, which is not walked a second time).
  int lo = -1;
  for (int k = 0; k + 1 < n && lo < 0; ++k) {
    tagRPT a{}, b{};
    if (vectPoint(m_start, k, a) && vectPoint(m_start, k + 1, b) &&
        ((samePt(a, l.s) && samePt(b, l.e)) || (samePt(a, l.e) && samePt(b, l.s))))
      lo = k;
  }
  if (o.vertexPick && lo >= 0) pl.startEdge = static_cast<int16_t>(lo);
  pl.reversedMark = rev;
  m_outlineLine = l;
  runOutline(pl, pick, l, !m_branches.empty());
  // Each branch runs along the outlines of its refrigerant pipes too, from the fitting it leaves.
  bool branchRev = rev;
  for (size_t b = 0; b < m_branches.size(); ++b) branchRev = RunBranch(b, &o, branchRev);
  return true;
}

int16_t acdInsertPickedSide(B_FigNode* member, const tagRPT& pick, bool firstPick, int16_t& index) {
  if (!alive(member)) return ACD_INSERT_SIDE_REFUSED;
  const uint32_t kind = member->kind & 0xFFFF;
  if (kind != FIG_KIND_MEMBER && kind != 0x600) return ACD_INSERT_SIDE_REFUSED;
  const int16_t shape = shapeIdOf(member);
  if (shape == BZI_SHAPE_REFR_BRANCH_KIT) return ACD_INSERT_SIDE_BOX;
  // Flexible ducts and pipes carry no run.
  if (shape == 0x1050 || shape == 0x1150 || shape == 0x2050 || shape == 0x2150) return ACD_INSERT_SIDE_REFUSED;
  if (shape != BZI_SHAPE_REFR_FLEX) return ACD_INSERT_SIDE_AXIS;
  // The outline of the flexible pipe: its vertices, closing to the first; the pick names the
  // doubled vertex or the stretch it lies on within the drawing's pick aperture.
  Z_CBzi bzi(member, 0);
  const int n = bzi.GetVectPoiNum();
  BGB_CZum* zum = bfigGetNodeZum(member);
  const double aperture = zum && zum->pickAperture > 0 ? zum->pickAperture : 10;
  std::vector<tagRPT> v;
  for (int i = 0; i < n; ++i) {
    tagRPT p{};
    if (!vectPoint(member, i, p)) return ACD_INSERT_SIDE_REFUSED;
    v.push_back(p);
  }
  for (int i = 0; i + 1 < n; ++i) {
    if (!samePt(v[size_t(i)], v[size_t(i) + 1]) || lfigLengPtPt(&pick, &v[size_t(i)]) > aperture) continue;
    if (!firstPick) return ACD_INSERT_SIDE_REFUSED;
    index = static_cast<int16_t>(i);
    return ACD_INSERT_SIDE_VERTEX;
  }
  for (int j = 0; j < n && n >= 2; ++j) {
    const tagRLINE edge{v[size_t(j)], v[size_t((j + 1) % n)]};
    if (samePt(edge.s, edge.e)) continue;
    tagRPT f{};
    if (!footOn(pick, edge, f) || !lchkposPtOnSeg(&f, &edge) || lfigLengPtPt(&pick, &f) > aperture) continue;
    index = static_cast<int16_t>(j);
    return ACD_INSERT_SIDE_EDGE;
  }
  return ACD_INSERT_SIDE_REFUSED;
}

// A branch chain's run starts on its first straight, past the fitting it leaves: the pitch of
// the parent run carried round the corner (rectangular ducts, as past an elbow), else the bend
// spacing from the corner, or less when the parent's last insert before the fitting is nearer
// than a pitch before the corner.
bool Acd_InsertBziChain::RunBranch(size_t b, const Outline* o, bool reversedMark) {
  Acd_InsertChain& q = m_branches[b];
  for (Acd_InsertChainBzi& e : q.bzis) {
    e.points.clear();
    e.line = {};
  }
  if (!q.start || q.bzis.empty()) return reversedMark;
  Placer pl;
  pl.owner = this;
  pl.chain = &q.bzis;
  pl.start = q.start;
  if (o) {
    // Along outlines a branch walks every stretch of its pipes up to their far ends: its first
    // member forward when it leaves the fitting at its first end, backward at its last (a side
    // joint keeps the direction of the branch before).
    pl.startEdge = o->startEdge;
    pl.endEdge = o->endEdge;
    pl.fromFirst = true;
    pl.secondToEnd = o->endMark;
    Joint j;
    if (findJoint(q.bzis.front().bzi, q.start, j) && j.own >= 0) reversedMark = j.own != 0;
    pl.reversedMark = reversedMark;
  }
  int i = 0;
  bool allInline = true;
  for (; i < pl.count() && q.bzis[size_t(i)].category != BziRun; ++i) {
    pl.passEntry(i, true);
    if (q.bzis[size_t(i)].category != BziInline) allInline = false;
  }
  if (i >= pl.count()) return reversedMark;
  Acd_InsertChainBzi& e = q.bzis[size_t(i)];
  B_FigNode* prev = pl.memberAt(i - 1);
  tagRLINE l{};
  if (!Placer::entryAxis(prev, e, l)) return reversedMark;
  Acd_InsertPitch p;
  p.Set(e.bzi);
  tagRPT a = l.s;
  pl.settle(l.s, l, a, p, false);
  if (!isComponent(q.start) && allInline) {
    // The corner of the fitting left: its port toward the parent run, its centre, its port
    // toward the branch.
    B_FigNode* m = q.bzis.front().bzi;
    Joint j1, j2;
    tagRPT poly[3]{};
    const bool corner = findJoint(m, q.start, j1) && findJoint(q.from, q.start, j2) &&
                        portPoint(q.start, j2.his, poly[0]) && portAxisPoint(q.start, j2.his, poly[1]) &&
                        portPoint(q.start, j1.his, poly[2]);
    tagRPT last{};
    const bool hasLast = corner && parentInsertBefore(m_chain, m_branches, b, q.start, last);
    if (!corner) {
      pl.settle(l.s, l, a, p, false);
    } else if (Z_CBziComn(e.bzi).IsRectDuct()) {
      Z_CBziComn fit(q.start);
      const double w = fit.IsRectDuct() ? accScaleByView3(fit.GetDdctSizeW(j2.his) * 0.5, accNodeSheet(q.start)) : 0.0;
      tagRPT w0 = l.s;
      Placer::afterRectBend(l, poly, hasLast ? &last : nullptr, w, p, w0);
      if (!pl.settle(w0, l, a, p, true)) {
        ptAlong(l.s, l, p.jointGap, w0);
        pl.settle(w0, l, a, p, false);
      }
    } else {
      double dist = p.bendGap;
      tagRPT f{};
      const tagRLINE ak{poly[0], poly[1]};
      if (hasLast && footOn(last, ak, f)) {
        const double r = p.pitch - lfigLengPtPt(&f, &poly[1]);
        if (lfigCmpr1D(p.bendGap, r) > 0) dist = r;
      }
      tagRPT w0 = l.s;
      ptAlong(poly[1], l, dist, w0);
      if (!pl.settle(w0, l, a, p, true)) {
        if (i > 0) Placer::startAfterFitting(pl.memberAt(i - 1), e.bzi, l, w0, p);
        else ptAlong(poly[1], l, p.jointGap, w0);
        pl.settle(w0, l, a, p, false);
      }
    }
  } else if (i > 0 && !isComponent(pl.memberAt(i - 1))) {
    tagRPT w0 = l.s;
    Placer::startAfterFitting(pl.memberAt(i - 1), e.bzi, l, w0, p);
    pl.settle(w0, l, a, p, false);
  }
  if (o) runOutline(pl, a, l, true, i);
  else runFrom(pl, a, l, i);
  return reversedMark;
}

bool acdInsertArrowForm(B_CListForm& forms, const tagRLINE& line, const BGB_CSheet* sheet) {
  if (samePt(line.s, line.e)) return false;
  const double k = accViewScale2(sheet);
  const tagRPT u = unitOf(line.s, line.e), v{-u.y, u.x};
  static constexpr double kArrow[7][2] = {{0, 2}, {0, -2}, {3, -2}, {3, -4}, {8, 0}, {3, 4}, {3, 2}};
  B_CFormVctPt arrow;
  arrow.SetDefault(56);
  for (const auto& a : kArrow)
    arrow.Add(tagRPT3{line.s.x + (u.x * a[0] + v.x * a[1]) * k, line.s.y + (u.y * a[0] + v.y * a[1]) * k, 0});
  return forms.Entry(arrow) != 0;
}

// ---- preview and figures of a chain --------------------------------------------------------

namespace {

// The points of an entry that carry inserts: every point of a straight, the first of a unit set
// into the run (its own hanging inserts do not depend on the point); none for other members.
std::vector<tagRPT> insertPoints(const Acd_InsertChainBzi& e) {
  if (!e.bzi || !bfigIsAlive(e.bzi) || e.points.empty()) return {};
  if (e.category == BziRun) return e.points;
  if (acdInsertIsHungUnit(e.kind)) return {e.points.front()};
  return {};
}

// The access object of entry i and the points it takes inserts at; null for an entry without
// such points or a member of no access kind. It knows the member before it (`start` before the
// first entry).
Acd_InsertCmpAccess* entryAccess(const std::vector<Acd_InsertChainBzi>& entries, size_t i, B_FigNode* start,
                                 Acd_InsertCtrlBase* owner, std::vector<tagRPT>& pts) {
  pts = insertPoints(entries[i]);
  if (pts.empty()) return nullptr;
  Acd_InsertCmpAccess* a = acdInsertAccessCreate(entries[i].bzi, owner);
  if (a) a->SetPrevCmp(i == 0 ? start : entries[i - 1].bzi);
  return a;
}

}  // namespace

bool Acd_InsertBziChain::DrawChainForms(const std::vector<Acd_InsertChainBzi>& entries, B_FigNode* start,
                                        B_CListForm& out, bool withTexts, Acd_InsertCtrlBase* owner,
                                        std::vector<B_CFormString>* texts) const {
  const tagRPT3 ref{m_basePoint.x, m_basePoint.y, 0};
  for (size_t i = 0; i < entries.size(); ++i) {
    std::vector<tagRPT> pts;
    std::unique_ptr<Acd_InsertCmpAccess> a(entryAccess(entries, i, start, owner, pts));
    if (!a) continue;
    if (HasBaseBzi()) a->SetRefPoint(&ref);
    const bool first = i == 0 && withTexts;
    if (!first) a->DimTextOff();
    B_CListForm mine;
    if (pts.size() == 1) {
      if (!a->DrawPreview(pts[0], mine)) return false;
    } else {
      // The forms of the first point, copied to the others.
      B_CListForm t;
      a->DimTextOff();
      if (!a->DrawPreview(pts[0], t)) return false;
      if (first) {
        a->DimTextOn();
        if (!a->DrawPreview(pts[0], mine)) return false;
      } else {
        mine = t;
      }
      for (size_t j = 1; j < pts.size(); ++j) {
        const double dx = pts[j].x - pts[0].x, dy = pts[j].y - pts[0].y;
        for (const B_CListForm::Node* n = t.GetFirstNode(); n; n = t.GetNextNode(n)) {
          B_CFormVctPt moved(*n->form);
          for (uint32_t k = 0; k < moved.GetNum(); ++k) {
            tagRPT3 q = moved.GetPt(k);
            q.x += dx;
            q.y += dy;
            moved.SetPt(k, q);
          }
          mine.Entry(moved);
        }
      }
    }
    if (first && texts)
      for (const B_CFormString& s : a->LengthTexts()) texts->push_back(s);
    out += mine;
  }
  return true;
}

bool Acd_InsertBziChain::PlaceChain(const std::vector<Acd_InsertChainBzi>& entries, B_FigNode* start,
                                    std::vector<B_FigNode*>& created, Acd_InsertCtrlBase* owner) const {
  for (size_t i = 0; i < entries.size(); ++i) {
    std::vector<tagRPT> pts;
    std::unique_ptr<Acd_InsertCmpAccess> a(entryAccess(entries, i, start, owner, pts));
    if (!a) continue;
    for (const tagRPT& p : pts)
      if (!a->Place(p, &created)) return false;
  }
  return true;
}
