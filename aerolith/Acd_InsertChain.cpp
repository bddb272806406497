// Inserts along a chain of connected members (see Acd_InsertChain.h). The placement run walks the
// chain's straights in order: each takes its inserts at its own pitch from its first point, is
// closed by what follows it (the distance from a fitting, the distance from the run's end), and
// hands on to the next straight across the members between them.
#include "Acd_InsertChain.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "ACD_BMovFlex.h"
#include "AcdPlanVector.h"
#include "Acd_Insert.h"
#include "Acd_InsertCmpAccess.h"
#include "bform.h"
#include "figstore.h"
#include "forms.h"
#include "geomkit.h"
#include "lline_helpers.h"
#include "lxpt.h"
#include "partindex.h"
#include "stepkit.h"
#include "zbzi.h"
#include "zchain.h"
#include "zco_compattr.h"
#include "zfg_reibai.h"

namespace {

bool alive(B_FigNode* n) { return n && bfigIsAlive(n); }

bool isComponent(B_FigNode* n) { return n && (n->kind & 0xFFFF) == FIG_KIND_COMPONENT; }

// A member figure of either product.
bool isMemberFig(B_FigNode* n) {
  if (!n) return false;
  const uint32_t k = n->kind & 0xFFFF;
  return k == FIG_KIND_MEMBER || k == 0x600;
}

bool samePt(const tagRPT& a, const tagRPT& b) { return lchkposPtPt(&a, &b) != 0; }

tagRPT plan(const tagRPT3& p) { return {p.x, p.y}; }

tagRPT unitOf(const tagRPT& a, const tagRPT& b) {
  tagRPT u{};
  acdPtUnit({b.x - a.x, b.y - a.y}, &u);
  return u;
}

bool sameDir(const tagRPT& a0, const tagRPT& a1, const tagRPT& b0, const tagRPT& b1) {
  return samePt(unitOf(a0, a1), unitOf(b0, b1));
}

tagRLINE reversed(const tagRLINE& l) { return {l.e, l.s}; }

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

// A port of a straight past its two ends: a take-off set on its side.
bool isSideTap(B_FigNode* m, int port) {
  if (port < 2 || !m || isComponent(m)) return false;
  int kind = -1;
  return acdInsertBziClass(m, &kind) == BziRun;
}

// The host's direction codes of two parallel vectors.
constexpr uint32_t kVctParallel = 0x100000;
constexpr uint32_t kVctSame = 0x110000;
constexpr uint32_t kVctOpposite = 0x120000;

}  // namespace

// ---- member classes and joints -----------------------------------------------------------------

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

std::vector<Acd_InsertJoint> acdInsertConnections(B_FigNode* member) {
  std::vector<Acd_InsertJoint> out;
  Z_CBziComn bzi(member);
  if (!alive(member) || !bzi.GetNode()) return out;
  for (int i = 0; i < bzi.GetConnectNum(); ++i) {
    Acd_InsertJoint j;
    j.node = bzi.GetConnectNode(i);
    j.own = bzi.GetConnectOwnNo(i);
    j.his = bzi.GetConnectCtrNo(i);
    if (j.node && !isComponent(j.node) && j.his >= 0) j.hisAxis = static_cast<int16_t>(Z_CBzi(j.node, 0).GetSCtrNo(j.his));
    // A take-off on a straight's side joins it off its ends: no port of the straight there.
    if (isSideTap(member, j.own)) {
      j.own = -1;
      j.kind = 1;
    } else if (isSideTap(j.node, j.his)) {
      j.his = -1;
      j.hisAxis = -1;
      j.kind = 1;
    }
    out.push_back(j);
  }
  return out;
}

bool acdInsertFindJoint(B_FigNode* a, B_FigNode* b, Acd_InsertJoint& out) {
  if (!b) return false;
  for (const Acd_InsertJoint& j : acdInsertConnections(a))
    if (j.node == b) {
      out = j;
      return true;
    }
  return false;
}

B_FigNode* acdInsertNodeOfId(B_FigNode* node, uint32_t id) {
  if (!node) return nullptr;
  BGB_CZum* zum = bfigGetNodeZum(node);
  return zum ? bfigNode(zum, id & 0x7FFFFFF) : nullptr;
}

uint32_t acdInsertBziDirection(B_FigNode* member, const tagRLINE& line) {
  tagRPT a{}, b{};
  if (!vectPoint(member, 0, a) || !vectPoint(member, 1, b)) return 0;
  const tagRPT3 u{b.x - a.x, b.y - a.y, 0}, v{line.e.x - line.s.x, line.e.y - line.s.y, 0};
  return zlmGeom3dChkVect(&u, &v);
}

// The host's port joints of a (own port, partner's port), without the side-joint reading.
namespace {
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
bool portVertical(B_FigNode* m, int port) {
  Z_CBzi bzi(m, 0);
  return bzi.GetNode() && bzi.ChkTate(port, 1) != 0;
}
}  // namespace

bool Acd_InsertBziChain::IsRunBzi(B_FigNode* member) {
  int kind = -1;
  if (acdInsertBziClass(member, &kind) != BziRun) return false;
  tagRPT a{}, b{};
  return vectPoint(member, 0, a) && vectPoint(member, 1, b) && !samePt(a, b);
}

bool Acd_InsertBziChain::IsStraightThrough(B_FigNode* a, B_FigNode* b) {
  if (!alive(b) || isComponent(b)) return false;
  Z_CBzi bzi(b, 0);
  if (!bzi.GetNode()) return false;
  if (bzi.GetFlngCnt() < 3) return true;
  Joint j;
  if (!findJoint(b, a, j)) return false;
  return j.own == 0 || j.own == 1;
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

B_FigNode* Acd_InsertBziChain::NodeOfId(uint32_t id, B_FigNode* node) const {
  return acdInsertNodeOfId(node ? node : m_start, id);
}

bool Acd_InsertBziChain::TakeCandidate(B_FigNode* m, std::vector<B_FigNode*>& cands) {
  for (auto it = cands.begin(); it != cands.end(); ++it) {
    if (*it != m) continue;
    cands.erase(it);
    return true;
  }
  return false;
}

bool Acd_InsertBziChain::NextCandidate(B_FigNode* m, std::vector<B_FigNode*>& cands, B_FigNode*& next) const {
  const std::vector<Acd_InsertJoint> list = acdInsertConnections(m);
  if (list.empty() || cands.empty()) return false;
  for (const Acd_InsertJoint& j : list) {
    if (!j.node || !TakeCandidate(j.node, cands)) continue;
    if (j.own == -1) {
      next = j.node;
      return true;
    }
    if (j.kind == 1) continue;
    // Equipment ends the walk.
    if (isComponent(j.node)) return false;
    next = j.node;
    return true;
  }
  return false;
}

int16_t Acd_InsertBziChain::GetPickedSide(B_FigNode* member, const tagRPT& pick, int mode, int16_t& index) {
  const int16_t side = acdInsertPickedSide(member, pick, mode == 1, index);
  if (side == ACD_INSERT_SIDE_EDGE) {
    if (mode == 1) {
      vertexPick = 0;
      startEdge = index;
    } else {
      endEdge = index;
    }
  } else if (side == ACD_INSERT_SIDE_VERTEX && mode == 1) {
    vertexPick = 1;
  }
  return side;
}

bool Acd_InsertPlacer::FindRunBziBefore(const Acd_InsertChain& chain, B_FigNode* member, int& index) {
  for (size_t k = 0; k < chain.bzis.size(); ++k) {
    if (chain.bzis[k].bzi != member) continue;
    for (size_t r = k + 1; r-- > 0;)
      if (Acd_InsertBziChain::IsRunBzi(chain.bzis[r].bzi)) {
        index = static_cast<int>(r);
        return true;
      }
    return false;
  }
  return false;
}

// ---- chain building --------------------------------------------------------------------------

namespace {

Acd_InsertChainBzi entryOf(B_FigNode* m) {
  Acd_InsertChainBzi e;
  e.bzi = m;
  e.category = acdInsertBziClass(m, &e.kind);
  return e;
}

// The members on the way from `first` to `last` along the drawing's connections, `first` first;
// false when `last` is not joined to it.
bool scanPath(B_FigNode* first, B_FigNode* last, std::vector<B_FigNode*>& path) {
  path.clear();
  Z_CChainInfo scan;
  scan.SetKeyScan(1000);
  if (scan.GetChainInfoData(first, nullptr, 0) != 0) return false;
  scan.FlagInitAll();
  if (scan.ScanSetFigNo(last, 0) != 0) return false;
  for (int t = scan.GetChainTblNo(first); t >= 0 && path.size() <= size_t(scan.GetCount());) {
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
    const Z_CChainInfo::Entry* e = scan.GetEntry(scan.GetChainTblNo(queue[q]));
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

}  // namespace

namespace {

// Whether the host holds chain data for the member (the start and base members must have it);
// the drawing id of its sheet.
bool chainMemberOf(B_FigNode* member, int16_t& zid) {
  if (!alive(member)) return false;
  Z_CChainInfo scan;
  scan.SetKeyScan(1000);
  if (scan.GetChainInfoData(member, nullptr, 0) != 0) return false;
  const BGB_CSheet* sheet = accNodeSheet(member);
  zid = sheet && sheet->zum ? sheet->zum->zid : 0;
  return true;
}

}  // namespace

bool Acd_InsertBziChain::SetStartBzi(B_FigNode* member) {
  m_start = nullptr;
  ClearHighlight();
  if (!chainMemberOf(member, m_zid)) return false;
  m_start = member;
  return true;
}

bool Acd_InsertBziChain::SetBaseBzi(B_FigNode* base) {
  m_base = nullptr;
  if (!chainMemberOf(base, m_zid)) return false;
  m_base = base;
  return true;
}

bool Acd_InsertBziChain::MakeChains(std::vector<B_FigNode*>& cands, const std::vector<B_FigNode*>* extras) {
  m_recompute = 1;
  ClearHighlight();
  const bool ok = BuildChains(cands);
  if (ok) CollectBranchZones();
  if (extras)
    for (B_FigNode* m : *extras)
      if (m && std::find(m_highlight.begin(), m_highlight.end(), m) == m_highlight.end()) m_highlight.push_back(m);
  ShowMembers(0x10001);
  return ok;
}

// The chains from the start member: the first runs on from the start through the members passed
// straight; a fitting left through another port (a tee's branch) or a take-off on a straight's
// side starts a chain of its own, which is followed the same way. A member entered through a
// branch port joins no chain.
bool Acd_InsertBziChain::BuildChains(std::vector<B_FigNode*>& cands) {
  m_main.bzis.clear();
  m_branches.clear();
  m_main.start = m_main.from = m_start;
  m_main.walkStart = {};
  const std::vector<Acd_InsertJoint> list = acdInsertConnections(m_start);
  auto alone = [&] {
    m_main.bzis.assign(1, entryOf(m_start));
    return true;
  };
  if (list.empty() || !TakeCandidate(m_start, cands) || cands.empty()) return alone();
  std::vector<Acd_InsertChain> chains;
  int first = -1;
  for (const Acd_InsertJoint& j : list) {
    B_FigNode* m = j.node;
    if (!m || !TakeCandidate(m, cands)) continue;
    if (j.own != -1) {
      if (j.kind == 1) continue;
      if (!isComponent(m) && !IsStraightThrough(m_start, m)) continue;
    }
    if (chains.empty()) {
      Acd_InsertChain q{m_start, m_start, {entryOf(m_start)}, {}};
      if (j.own == -1) {
        chains.push_back(std::move(q));
        chains.push_back({m_start, m_start, {entryOf(m)}, {}});
      } else {
        q.bzis.push_back(entryOf(m));
        chains.push_back(std::move(q));
      }
    } else {
      chains.push_back({m_start, m_start, {entryOf(m)}, {}});
    }
    if (first == -1 && j.own != -1) first = static_cast<int>(chains.size()) - 1;
  }
  if (chains.empty()) return alone();
  // The first joint at a port carries the start member's entry: it becomes the main chain.
  if (first > 0) {
    Acd_InsertChainBzi head = chains[0].bzis.front();
    chains[0].bzis.erase(chains[0].bzis.begin());
    chains[size_t(first)].bzis.insert(chains[size_t(first)].bzis.begin(), head);
    std::swap(chains[0], chains[size_t(first)]);
  }
  for (size_t d = 0; d < chains.size(); ++d) {
    std::vector<Acd_InsertChain> more;
    ExtendChain(chains[d], cands, more);
    for (Acd_InsertChain& c : more) chains.push_back(std::move(c));
  }
  for (const Acd_InsertChain& c : chains)
    for (const Acd_InsertChainBzi& e : c.bzis)
      if (e.bzi != m_start && std::find(m_highlight.begin(), m_highlight.end(), e.bzi) == m_highlight.end())
        m_highlight.push_back(e.bzi);
  m_main = std::move(chains.front());
  m_branches.assign(std::make_move_iterator(chains.begin() + 1), std::make_move_iterator(chains.end()));
  return true;
}

void Acd_InsertBziChain::ExtendChain(Acd_InsertChain& q, std::vector<B_FigNode*>& cands,
                                     std::vector<Acd_InsertChain>& more) {
  while (!q.bzis.empty() && !cands.empty()) {
    const size_t n = q.bzis.size();
    B_FigNode* node = q.bzis.back().bzi;
    B_FigNode* prev = n >= 2 ? q.bzis[n - 2].bzi : q.start;
    if (isComponent(node)) {
      CollectCompBranches(prev, node, cands, more);
      return;
    }
    const std::vector<Acd_InsertJoint> list = acdInsertConnections(node);
    if (list.empty()) return;
    for (const Acd_InsertJoint& j : list) {
      B_FigNode* m = j.node;
      if (!m || m == prev || !TakeCandidate(m, cands)) continue;
      if (j.own != -1) {
        if (j.kind == 1) continue;
        if (!isComponent(m) && !IsStraightThrough(node, m)) continue;
        if (isComponent(m) || IsStraightThrough(m, node)) q.bzis.push_back(entryOf(m));
        else more.push_back({node, prev, {entryOf(m)}, {}});
      } else if (j.kind == 1) {
        more.push_back({node, prev, {entryOf(m)}, {}});
      }
    }
    if (q.bzis.size() == n) return;
  }
}

// Equipment ends its chain: each member joined to one of its taps (in tap order) that is still a
// candidate and passed straight from it starts a branch chain at it.
void Acd_InsertBziChain::CollectCompBranches(B_FigNode* prev, B_FigNode* comp, std::vector<B_FigNode*>& cands,
                                             std::vector<Acd_InsertChain>& more) {
  std::vector<std::pair<int, B_FigNode*>> taps;
  for (B_FigNode* m : cands) {
    if (!m || m == prev || isComponent(m)) continue;
    Z_CBziComn bzi(m);
    for (int i = 0; i < bzi.GetConnectNum(); ++i)
      if (bzi.GetConnectNode(i) == comp) taps.push_back({bzi.GetConnectTap(i), m});
  }
  std::stable_sort(taps.begin(), taps.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& t : taps) {
    B_FigNode* m = t.second;
    if (!TakeCandidate(m, cands)) continue;
    if (IsStraightThrough(comp, m)) more.push_back({comp, prev, {entryOf(m)}, {}});
  }
}

bool Acd_InsertBziChain::BuildToBzi(B_FigNode* last, const std::vector<B_FigNode*>* extras) {
  if (!alive(m_start) || !alive(last)) return false;
  // The members on the way from the first to the last, along the drawing's connections; a part
  // figure (equipment) as the last is reached through the member it is joined to.
  B_FigNode* target = isComponent(last) ? memberJoinedTo(m_start, last) : last;
  std::vector<B_FigNode*> path;
  if (!target || !scanPath(m_start, target, path)) return false;

  std::vector<B_FigNode*> cands;
  scanCandidates(m_start, target, path, cands);
  if (target != last && std::find(cands.begin(), cands.end(), last) == cands.end()) cands.push_back(last);
  if (cands.size() >= 2) m_next = cands[1];
  const bool ok = MakeChains(cands, extras);

  // The run line: the first member's axis, turned to run towards the member after it.
  if (!GetStartAxis(m_runLine)) return false;
  m_pending = 1;
  if (m_main.bzis.size() >= 2) {
    Acd_InsertJoint j;
    if (acdInsertFindJoint(m_start, m_main.bzis[1].bzi, j) && j.kind != 1) {
      if (j.own == 0) m_runLine = reversed(m_runLine);
      m_pending = 0;
    }
  }
  return ok;
}

bool Acd_InsertBziChain::BuildFromBase(B_FigNode* last) {
  m_start = nullptr;
  if (!alive(m_base) || !alive(last) || last == m_base) return false;
  std::vector<B_FigNode*> cands;
  if (!scanPath(m_base, last, cands) || cands.size() < 2) return false;
  if (acdInsertConnections(m_base).empty() || !TakeCandidate(m_base, cands) || cands.empty()) return false;
  // The walk: fittings passed level and straight, a riser climbed (each vertical joint starts a
  // new stretch whose first fitting is where the run leaves it), up to the first straight.
  B_FigNode* cur = m_base;
  B_FigNode* anchor = m_base;
  B_FigNode* first = nullptr;
  std::vector<B_FigNode*> passed;
  int sense = 0;
  for (;;) {
    B_FigNode* n = nullptr;
    if (!NextCandidate(cur, cands, n) || !n) return false;
    const bool stretchStart = first == nullptr;
    if (stretchStart) {
      first = n;
      if (!acdInsertJointSense(cur, n, sense)) return false;
    }
    // A straight with a length in plan starts the chain (an upright one is climbed as a riser).
    if (IsRunBzi(n)) {
      if (cur != m_base) passed.push_back(cur);
      passed.push_back(n);
      if (!SetStartBzi(n) || !HasStartBzi() || !BuildToBzi(last, &passed)) return false;
      break;
    }
    const InsertBziClass c = acdInsertBziClass(n, nullptr);
    if (sense == 1 && stretchStart) {
      anchor = n;
      first = nullptr;
    } else if ((sense == -1 || sense == 0) && c == BziInline) {
      int s = 0;
      if (!stretchStart && (!acdInsertJointSense(cur, n, s) || s != 0)) return false;
      if (cur != m_base) passed.push_back(cur);
    } else {
      return false;
    }
    cur = n;
  }
  SetBasePoint(anchor, first);
  // A chain whose joints did not orient the run line runs away from the base: from the end
  // nearer the base point toward the other, as a chain of several members does.
  if (m_pending) {
    m_pending = 0;
    tagRPT f{};
    const tagRPT bp{m_basePoint.x, m_basePoint.y};
    if (footOn(bp, m_runLine, f) && acdPtNotEqual(f, m_runLine.s)) {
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
  m_basePoint = {p.x, p.y, 0};
  Acd_InsertJoint ebn, enb;
  if (acdInsertFindJoint(b, n, ebn) && acdInsertFindJoint(n, b, enb)) RefineBasePoint(b, ebn, n, enb);
  return true;
}

// The base point moved onto the face of a rectangular riser (or into the corner of a rectangular
// fitting) the run leaves: half the riser's section toward the run from its axis.
bool Acd_InsertBziChain::RefineBasePoint(B_FigNode* b, const Acd_InsertJoint& bn, B_FigNode* n, const Acd_InsertJoint& nb) {
  Z_CBzi bzi(b, 0);
  if (!bzi.IsRectDuct()) return RefineBasePointFitting(b, bn, n, nb);
  const tagRPT3 base = m_basePoint;
  int kept = -1;
  double keptZ = 0;
  for (int p = 0; p < bzi.GetFlngCnt(); ++p) {
    if (bzi.ChkTate(p, 1) == 0) continue;
    tagRPT3 pp{}, ap{};
    if (!bzi.GetVectPoi(bzi.GetCtrNo(p), &pp) || !bzi.GetVectPoi(bzi.GetSCtrNo(p), &ap)) continue;
    const tagRVCT3 axis{pp, ap};
    if (lfigCmpr0D(lfig3dLengPtLine(&base, &axis)) != 0) continue;
    if (kept < 0 || pp.z > keptZ) {
      kept = p;
      keptZ = pp.z;
    }
  }
  if (kept < 0) return RefineBasePointFitting(b, bn, n, nb);
  double h = 0;
  if (bn.own == -1) {
    // Joined off its ports: the section size across the line from the base to the joint.
    tagRPT v1{}, v2{}, np{};
    if (!vectPoint(b, 1, v1) || !vectPoint(b, 2, v2) || !portPoint(n, nb.own, np)) return false;
    const tagRLINE side{v1, v2}, toJoint{{base.x, base.y}, np};
    const bool parallel = lchkposIsParallel(&side, &toJoint) != 0;
    h = parallel ? bzi.GetDdctSizeH(0) : bzi.GetDdctSizeW(0);
  } else {
    h = bzi.GetDdctSizeW(kept);
  }
  h = accScaleByView3(h * 0.5, accNodeSheet(b));
  const tagRPT bp{base.x, base.y};
  tagRPT f{};
  if (!footOn(bp, m_runLine, f)) return false;
  const tagRPT u = unitOf(bp, m_runLine.e);
  m_basePoint = {base.x + h * u.x, base.y + h * u.y, base.z};
  return true;
}

// Rectangular fittings: an elbow's base point in the corner its inner side makes with the run,
// a branch fitting's at the middle of its main run or in the corner of its branch; every other
// member keeps the first estimate.
bool Acd_InsertBziChain::RefineBasePointFitting(B_FigNode* b, const Acd_InsertJoint&, B_FigNode* n,
                                                const Acd_InsertJoint& nb) {
  Z_CBzi bzi(b, 0);
  char code[16] = {};
  Z_CBziSrch srch;
  if (!bzi.IsRectDuct() || !bzi.GetBuzaiCode(code) || !srch.GetBziSrchData(code)) return true;
  const int kind = srch.Data().searchKind;
  const bool elbow = kind == BZI_SRCH_ELBOW45 || kind == BZI_SRCH_ELBOW90 || kind == BZI_SRCH_ELBOWANY;
  const bool tee = kind == BZI_SRCH_TEE90 || kind == BZI_SRCH_TEE45 || kind == BZI_SRCH_CROSS;
  (void)n;
  auto corner = [&](const tagRPT& r, const tagRPT& x, const tagRPT& p, double w) {
    const double ang = lfigNormlzAng(lfigGetPtPtPtAng(&x, &r, &p));
    if (lfigCmprAng(ang, 90.0) != 0 && lfigCmprAng(ang, 270.0) != 0) return;
    const tagRPT u = unitOf(r, x);
    for (double side : {w, -w}) {
      const tagRLINE moved{{r.x - u.y * side, r.y + u.x * side}, {x.x - u.y * side, x.y + u.x * side}};
      tagRPT y{};
      if (lxptLineLine(&moved, &m_runLine, &y) <= 0) return;
      if (side == w && !sameDir(x, p, x, y)) continue;
      tagRPT f{};
      if (footOn(y, {x, p}, f)) m_basePoint = {f.x, f.y, m_basePoint.z};
      return;
    }
  };
  if (elbow && acdInsertBziKind(b) == 6) {
    if (nb.his < 0) return true;
    tagRPT p{}, q{}, r{};
    double w = 0;
    if (!portPoint(b, nb.his, p) || !portAxisPoint(b, nb.his, q)) return true;
    bool other = false;
    for (int port = 0; port < bzi.GetFlngCnt(); ++port) {
      if (port == nb.his) continue;
      other = portPoint(b, port, r);
      w = accScaleByView3(bzi.GetDdctSizeW(port) * 0.5, accNodeSheet(b));
    }
    if (other) corner(r, q, p, w);
    return true;
  }
  if (!tee || nb.his < 0) return true;
  tagRPT3 p0{}, s0{};
  if (!bzi.GetVectPoi(bzi.GetCtrNo(0), &p0) || !bzi.GetVectPoi(bzi.GetSCtrNo(0), &s0)) return true;
  if (nb.his == 0) {
    if (lfigCmpr1D(p0.z, s0.z) != 0) return true;
    const tagRLINE a0{{p0.x, p0.y}, {s0.x, s0.y}};
    for (int port = 1; port < bzi.GetFlngCnt(); ++port) {
      tagRPT3 pi{}, si{};
      if (!bzi.GetVectPoi(bzi.GetCtrNo(port), &pi) || !bzi.GetVectPoi(bzi.GetSCtrNo(port), &si)) continue;
      const tagRLINE ai{{pi.x, pi.y}, {si.x, si.y}};
      if (lfigCmpr1D(pi.z, si.z) != 0 || !lchkposIsParallel(&a0, &ai)) continue;
      tagRPT f{};
      if (!footOn({pi.x, pi.y}, a0, f)) return true;
      m_basePoint = {(p0.x + f.x) * 0.5, (p0.y + f.y) * 0.5, m_basePoint.z};
      return true;
    }
    return true;
  }
  const double w = accScaleByView3(bzi.GetDdctSizeW(0) * 0.5, accNodeSheet(b));
  tagRPT3 pc{}, sc{};
  if (!bzi.GetVectPoi(bzi.GetCtrNo(nb.his), &pc) || !bzi.GetVectPoi(bzi.GetSCtrNo(nb.his), &sc)) return true;
  if (lfigCmpr1D(p0.z, s0.z) != 0 || lfigCmpr1D(pc.z, sc.z) != 0) return true;
  const tagRLINE a0{{p0.x, p0.y}, {s0.x, s0.y}}, ac{{pc.x, pc.y}, {sc.x, sc.y}};
  if (lchkposIsParallel(&a0, &ac)) {
    tagRPT f{};
    if (!footOn(a0.s, ac, f)) return true;
    m_basePoint = {(pc.x + f.x) * 0.5, (pc.y + f.y) * 0.5, m_basePoint.z};
    return true;
  }
  tagRPT x{};
  if (lxptLineLine(&a0, &ac, &x) < 1) return true;
  corner(a0.s, x, ac.s, w);
  return true;
}

bool Acd_InsertBziChain::GetStartAxis(tagRLINE& out) const {
  tagRLINE l{};
  if (!m_start || !vectPoint(m_start, 0, l.s) || !vectPoint(m_start, 1, l.e)) return false;
  out = l;
  return true;
}

bool Acd_InsertBziChain::ProjectOnStartAxis(const tagRPT& p, tagRPT& out) const {
  tagRLINE a{};
  return GetStartAxis(a) && footOn(p, a, out);
}

void Acd_InsertBziChain::SwapRunLine() {
  if (m_pending) m_runLine = reversed(m_runLine);
}

// The chain of a span on the start member: the run line is the member's axis turned along the
// span; the members joined to the start member within the span's reach (from the span's first
// point to the member's end ahead) stop it, each taken in with the members between.
bool Acd_InsertBziChain::BuildSpan(const tagRLINE& span, const std::vector<B_FigNode*>* extras) {
  tagRLINE a{};
  if (!GetStartAxis(a)) return false;
  if (!sameDir(span.s, span.e, a.s, a.e)) a = reversed(a);
  m_runLine = a;
  m_pending = 0;
  const tagRLINE w{span.s, a.e};
  std::vector<B_FigNode*> stops;
  for (const Acd_InsertJoint& j : acdInsertConnections(m_start)) {
    B_FigNode* m = j.node;
    if (!m) continue;
    tagRPT p{};
    if (isComponent(m)) {
      // Equipment joined to the member: its joint at the member's own port.
      Joint raw;
      if (!findJoint(m_start, m, raw) || !portPoint(m_start, raw.own, p)) continue;
    } else {
      Joint raw;
      if (!findJoint(m_start, m, raw) || raw.his < 0 || !portPoint(m, raw.his, p)) continue;
    }
    bool retain = false;
    if (shapeIdOf(m) == BZI_SHAPE_REFR_BRANCH_KIT) {
      tagRPT v0{}, v1{};
      if (vectPoint(m_start, 0, v0) && vectPoint(m_start, 1, v1)) {
        const uint32_t code = acdInsertBziDirection(m_start, span);
        retain = (code & kVctParallel) != 0;
      }
    }
    tagRPT f{};
    const bool onW = samePt(p, w.s) || samePt(p, w.e) || retain || (footOn(p, w, f) && lchkposPtOnSeg(&f, &w) && samePt(f, p));
    if (onW && acdPtNotEqual(p, m_runLine.s)) stops.push_back(m);
  }
  std::vector<B_FigNode*> cands;
  for (B_FigNode* stop : stops) {
    std::vector<B_FigNode*> path, more;
    if (!scanPath(m_start, stop, path)) continue;
    scanCandidates(m_start, stop, path, more);
    for (B_FigNode* m : more)
      if (std::find(cands.begin(), cands.end(), m) == cands.end()) cands.push_back(m);
  }
  if (cands.empty()) cands.push_back(m_start);
  else if (std::find(cands.begin(), cands.end(), m_start) == cands.end()) cands.insert(cands.begin(), m_start);
  if (cands.size() >= 2) m_next = cands[1];
  return MakeChains(cands, extras);
}

bool Acd_InsertBziChain::BuildFromBasePort(const tagRPT& pick) {
  if (!m_ports || !m_base) return false;
  B_CListForm forms;
  int16_t port = -1;
  tagRLINE line{};
  if (!m_ports->ChoosePort(pick, &forms, &port, &line)) return false;
  B_FigNode* a = nullptr;
  B_FigNode* b = nullptr;
  Acd_InsertRunStart r;
  if (m_ports->IsVertical()) {
    if (!FindRunFromRiser(a, b, r, line)) return false;
  } else {
    for (const Acd_InsertJoint& j : acdInsertConnections(m_base))
      if (j.own == port && j.kind != 1) {
        b = j.node;
        break;
      }
    if (!b || !WalkToRun(m_base, b, r)) return false;
    a = m_base;
  }
  if (!IsRunBzi(r.straight) || !SetStartBzi(r.straight) || !BuildSpan(r.line, &r.passed)) return false;
  SetBasePoint(a, b);
  return true;
}

// ---- base members and their ports ----------------------------------------------------------------

namespace {

// A pipe (not refrigerant) whose port axis runs level enough to count as a level port.
bool levelPipePort(B_FigNode* m, int port) {
  Z_CBzi bzi(m, 0);
  const uint32_t f = bzi.GetFlag();
  if (!(f & 0x8) || (f & (0x1000 | 0x8000 | 0x20000))) return false;
  tagRPT3 a{}, b{};
  return bzi.GetVectPoi(bzi.GetSCtrNo(port), &a) && bzi.GetVectPoi(bzi.GetCtrNo(port), &b) && acdInsertIsLevelAxis(a, b);
}

// The two unit vectors across a rectangular duct's section at its port 0 (its tap face's sides).
bool ductSectionUnits(B_FigNode* m, tagRPT& u, tagRPT& v) {
  Z_CBzi bzi(m, 0);
  tagZOB_BziTapInf inf;
  if (!bzi.GetBziTapInf(0, 0, 0, 0, &inf)) return false;
  acdPtUnit({inf.pt[3].x - inf.pt[1].x, inf.pt[3].y - inf.pt[1].y}, &u);
  acdPtUnit({inf.pt[7].x - inf.pt[1].x, inf.pt[7].y - inf.pt[1].y}, &v);
  return true;
}

}  // namespace

void Acd_InsertBasePorts::Clear() {
  dirs.clear();
  base = {};
  member = nullptr;
  vertical = 0;
}

bool Acd_InsertBasePorts::Build(B_FigNode* m) {
  vertical = 0;
  dirs.clear();
  if (acdInsertConnections(m).empty()) return false;
  Z_CBzi bzi(m, 0);
  std::vector<LevelPort> level;
  int verticalCount = 0;
  tagRPT3 high{};
  for (int k = 0; k < bzi.GetFlngCnt(); ++k) {
    const int q = bzi.GetCtrNo(k);
    bool isLevel = false;
    if (bzi.ChkTate(k, 0) == 0) {
      isLevel = true;
    } else if (bzi.ChkTate(k, 1) != 0) {
      tagRPT3 p{};
      if (bzi.GetVectPoi(q, &p) && (verticalCount == 0 || p.z > high.z)) high = p;
      ++verticalCount;
    } else {
      isLevel = levelPipePort(m, k);
    }
    if (!isLevel) continue;
    tagRPT3 c{}, p{};
    if (!bzi.GetVectPoi(bzi.GetSCtrNo(k), &c) || !bzi.GetVectPoi(q, &p)) continue;
    level.push_back({plan(c), plan(p), static_cast<int16_t>(k)});
  }
  if (verticalCount == 0 && level.empty()) return false;
  if (verticalCount > 0) {
    vertical = 1;
    base = plan(high);
    if (bzi.IsRectDuct()) {
      tagRPT u{}, v{};
      if (!ductSectionUnits(m, u, v)) return false;
      const tagRPT zero{0, 0};
      if (samePt(u, zero)) {
        if (samePt(v, zero)) return false;
        u = v;
        acdPtTurn(&u, zero, 90);
      }
      if (samePt(v, zero)) {
        v = u;
        acdPtTurn(&v, zero, 90);
      }
      for (const tagRPT& d : {u, v, tagRPT{-u.x, -u.y}, tagRPT{-v.x, -v.y}}) {
        tagRPT n{};
        acdPtUnit(d, &n);
        dirs.push_back({{base.x + 100 * n.x, base.y + 100 * n.y}, -1});
      }
    }
  } else {
    SetLevelPorts(level);
  }
  member = m;
  return true;
}

void Acd_InsertBasePorts::SetLevelPorts(const std::vector<LevelPort>& ports) {
  if (ports.empty()) return;
  bool allSame = true;
  for (const LevelPort& p : ports) allSame = allSame && samePt(p.centre, ports[0].centre);
  if (ports.size() == 1 || allSame) {
    base = ports[0].centre;
  } else if (ports.size() == 2) {
    base = {(ports[0].centre.x + ports[1].centre.x) * 0.5, (ports[0].centre.y + ports[1].centre.y) * 0.5};
  } else {
    // The middle of the bounding area of the polygon through the centres (not their mean).
    B_CForm poly(BFORM_POLY3C, 0);
    for (const LevelPort& p : ports) poly.Poly3().push_back({p.centre.x, p.centre.y, 0});
    tagRAREA a;
    poly.ExistArea(&a);
    lfigAreaAdjust(&a);
    base = {a.x1 + (a.x2 - a.x1) * 0.5, a.y1 + (a.y2 - a.y1) * 0.5};
  }
  for (const LevelPort& p : ports) {
    tagRPT d{};
    acdPtUnit({p.portPt.x - p.centre.x, p.portPt.y - p.centre.y}, &d);
    dirs.push_back({{base.x + 100 * d.x, base.y + 100 * d.y}, p.port});
  }
}

bool Acd_InsertBasePorts::ChoosePort(const tagRPT& pick, B_CListForm* forms, int16_t* portOut, tagRLINE* lineOut) const {
  if (!member) return false;
  int16_t port = -1;
  tagRPT chosen = pick;
  std::vector<int16_t> ties;
  if (!dirs.empty()) {
    // The direction nearest the pick along the circle through the direction points.
    const double r = std::hypot(dirs[0].pt.x - base.x, dirs[0].pt.y - base.y);
    tagRPT u{};
    acdPtUnit({pick.x - base.x, pick.y - base.y}, &u);
    if (lfigCmpr0D(std::hypot(u.x, u.y)) == 0) return false;
    const tagRPT n{base.x + r * u.x, base.y + r * u.y};
    double best = 1e50;
    for (const Acd_InsertPortDir& e : dirs) {
      if (samePt(e.pt, n)) {
        chosen = e.pt;
        port = e.port;
        break;
      }
      // The shorter arc between the direction point and the pick's point on the circle.
      const double ang = lfigNormlzAng(lfigGetPtPtPtAng(&base, &e.pt, &n));
      const double arc = r * std::min(ang, 360.0 - ang) * M_PI / 180.0;
      const int c = lfigCmpr1D(arc, best);
      if (c < 0) {
        best = arc;
        chosen = e.pt;
        port = e.port;
        ties.clear();
      } else if (c == 0) {
        ties.push_back(e.port);
      }
    }
  }
  if (portOut) {
    if (!ties.empty() && port != -1) {
      tagRPT pp{};
      double d = portPoint(member, port, pp) ? std::hypot(pick.x - pp.x, pick.y - pp.y) : 1e50;
      for (int16_t t : ties) {
        if (t == -1 || !portPoint(member, t, pp)) continue;
        const double dt = std::hypot(pick.x - pp.x, pick.y - pp.y);
        if (dt < d) {
          d = dt;
          port = t;
        }
      }
    }
    *portOut = port;
  }
  if (lineOut) *lineOut = {base, chosen};
  if (!forms) return !samePt(base, chosen);
  return acdInsertArrowForm(*forms, {base, chosen}, accNodeSheet(member));
}

bool Acd_InsertBziChain::SetBaseBziWithPorts(B_FigNode* base) {
  if (!SetBaseBzi(base)) return false;
  if (m_ports) m_ports->Clear();
  else m_ports = std::make_unique<Acd_InsertBasePorts>();
  return m_ports->Build(base);
}

bool Acd_InsertBziChain::PreviewBasePort(const tagRPT& pick, B_CListForm* forms) const {
  return m_ports && m_base && m_ports->ChoosePort(pick, forms, nullptr, nullptr);
}

bool Acd_InsertBziChain::GetBasePortsPoint(tagRPT& out) const {
  if (!m_ports) return false;
  out = m_ports->base;
  return true;
}

bool Acd_InsertBziChain::WalkToRun(B_FigNode* a, B_FigNode* b, Acd_InsertRunStart& r) const {
  r.straight = nullptr;
  int sense = 0;
  if (!acdInsertJointSense(a, b, sense)) return false;
  for (bool firstJoint = true;; firstJoint = false) {
    if (firstJoint ? sense == 1 : sense != 0) return false;
    const InsertBziClass c = acdInsertBziClass(b, nullptr);
    if (c == BziRun) {
      r.straight = b;
      Acd_InsertJoint j;
      if (!acdInsertFindJoint(a, b, j) || !vectPoint(b, 0, r.line.s) || !vectPoint(b, 1, r.line.e)) return false;
      int port = j.his;
      if (j.kind == 1) {
        Acd_InsertJoint back;
        if (!acdInsertFindJoint(b, a, back)) return false;
        port = back.own;
      }
      if (port != 0) r.line = reversed(r.line);
      if (a != m_base) r.passed.push_back(a);
      r.passed.push_back(b);
      return true;
    }
    if (c != BziInline) return false;
    if (a != m_base) r.passed.push_back(a);
    B_FigNode* next = nullptr;
    for (const Acd_InsertJoint& j : acdInsertConnections(b))
      if (j.node && j.node != a && j.kind != 1) {
        next = j.node;
        break;
      }
    if (!next) return false;
    a = b;
    b = next;
    sense = 0;
    if (!acdInsertJointSense(a, b, sense)) return false;
  }
}

void Acd_InsertBziChain::CollectRunCandidates(B_FigNode* m, std::vector<Acd_InsertRunCandidate>& out,
                                              const tagRPT& dir) const {
  Z_CBzi bzi(m, 0);
  if (!bzi.GetNode()) return;
  Z_CBziComn comn(m);
  for (int i = 0; i < comn.GetConnectNum(); ++i) {
    const int p = comn.GetConnectOwnNo(i);
    B_FigNode* n = comn.GetConnectNode(i);
    if (p >= 0) {
      if (isSideTap(m, p)) continue;
      if (bzi.ChkTate(p, 0) != 0) {
        if (bzi.ChkTate(p, 1) != 0) continue;
        if (!levelPipePort(m, p)) continue;
      }
    }
    if (!n || isComponent(n)) continue;
    const int his = comn.GetConnectCtrNo(i);
    Z_CBzi nb(n, 0);
    tagRPT3 pp{}, qq{};
    if (his < 0 || !nb.GetVectPoi(nb.GetCtrNo(his), &pp) || !nb.GetVectPoi(nb.GetSCtrNo(his), &qq)) continue;
    if (lfigCmpr1D(pp.z, qq.z) != 0) {
      if (lfigCmpr0D(pp.x - qq.x) == 0 && lfigCmpr0D(pp.y - qq.y) == 0) continue;
      if (!levelPipePort(n, his)) continue;
    }
    tagRPT u{};
    acdPtUnit({qq.x - pp.x, qq.y - pp.y}, &u);
    const tagRPT origin{0, 0};
    const double a = lfigNormlzAng(lfigGetPtPtPtAng(&origin, &dir, &u));
    if (lfigCmpr1D(a, 20) <= 0) out.push_back({m, n, a, pp.z});
    else if (lfigCmpr1D(360 - a, 20) <= 0) out.push_back({m, n, 360 - a, pp.z});
  }
}

void Acd_InsertBziChain::CollectRiserLinks(B_FigNode* m, B_FigNode* exclude,
                                           std::vector<Acd_InsertRiserLink>& links) const {
  Z_CBzi bzi(m, 0);
  Z_CBziComn comn(m);
  for (int i = 0; i < comn.GetConnectNum(); ++i) {
    const int p = comn.GetConnectOwnNo(i);
    B_FigNode* n = comn.GetConnectNode(i);
    if (p < 0 || isSideTap(m, p) || bzi.ChkTate(p, 1) == 0) continue;
    if (!n || isComponent(n) || n == exclude) continue;
    const int his = comn.GetConnectCtrNo(i);
    if (his < 0 || Z_CBzi(n, 0).ChkTate(his, 1) == 0) continue;
    if (std::any_of(links.begin(), links.end(), [&](const Acd_InsertRiserLink& l) { return l.member == n; })) continue;
    links.push_back({n, m});
  }
}

bool acdInsertByHeightDesc(const Acd_InsertRunCandidate& a, const Acd_InsertRunCandidate& b) {
  return lfigCmpr1D(b.height, a.height) < 0;
}

bool Acd_InsertBziChain::FindRunFromRiser(B_FigNode*& a, B_FigNode*& b, Acd_InsertRunStart& r,
                                          const tagRLINE& dirLine) const {
  tagRPT dir{};
  acdPtUnit({dirLine.e.x - dirLine.s.x, dirLine.e.y - dirLine.s.y}, &dir);
  std::vector<Acd_InsertRunCandidate> cands;
  std::vector<Acd_InsertRiserLink> links;
  CollectRunCandidates(m_base, cands, dir);
  CollectRiserLinks(m_base, nullptr, links);
  for (size_t i = 0; i < links.size(); ++i) {
    const Acd_InsertRiserLink link = links[i];
    CollectRunCandidates(link.member, cands, dir);
    CollectRiserLinks(link.member, link.from, links);
  }
  if (cands.empty()) return false;
  std::sort(cands.begin(), cands.end(), acdInsertByHeightDesc);
  auto tryWalk = [&](size_t k) {
    Acd_InsertRunStart got;
    if (!WalkToRun(cands[k].from, cands[k].to, got)) return false;
    a = cands[k].from;
    b = cands[k].to;
    r = got;
    return true;
  };
  for (size_t k = 0; k < cands.size();) {
    if (lfigCmprAng(cands[k].angle, 0) != 0) {
      ++k;
      continue;
    }
    if (tryWalk(k)) return true;
    cands.erase(cands.begin() + static_cast<long>(k));
  }
  while (!cands.empty()) {
    size_t best = 0;
    double least = 360;
    for (size_t k = 0; k < cands.size(); ++k)
      if (cands[k].angle < least) {
        least = cands[k].angle;
        best = k;
      }
    if (tryWalk(best)) return true;
    cands.erase(cands.begin() + static_cast<long>(best));
  }
  return false;
}

// ---- points on a member ----------------------------------------------------------------------

void acdInsertPtAlong(const tagRPT& p, const tagRLINE& l, double a, tagRPT& out) {
  tagRPT f{};
  if (!footOn(p, l, f)) return;
  // A foot on the line's end has no way towards it: the step goes on along the line.
  const tagRPT u = samePt(f, l.e) ? unitOf(l.s, l.e) : unitOf(f, l.e);
  out = {f.x + u.x * a, f.y + u.y * a};
}

namespace {

// The segment from `from` to `to` lengthened (d > 0) or shortened at `to` by d: its new end.
tagRPT fatEnd(const tagRPT& from, const tagRPT& to, double d) {
  const tagRPT u = unitOf(from, to);
  return {to.x + u.x * d, to.y + u.y * d};
}

double dist(const tagRPT& a, const tagRPT& b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

int acdInsertCheckPoint(const tagRPT& w, const tagRLINE& l, const std::vector<tagRLINE>& zones, tagRPT& q,
                        const Acd_InsertPitch& p) {
  if (!footOn(w, l, q)) return 0;
  if (!lchkposPtOnSeg(&q, &l)) return 2;
  if (samePt(q, l.s) || samePt(q, l.e)) return 3;
  for (const tagRLINE& z : zones) {
    if (!lchkposPtOnSeg(&q, &z)) continue;
    // The zone's end nearer the line's start, less the distance from a fitting.
    const tagRPT nearEnd = dist(l.s, z.s) > dist(l.s, z.e) ? z.e : z.s;
    q = fatEnd(l.s, nearEnd, -p.jointGap);
    return 4;
  }
  return 1;
}

B_FigNode* Acd_InsertPlacer::MemberAt(int i) const {
  if (i < 0) return chain->start;
  return i < Count() ? chain->bzis[size_t(i)].bzi : nullptr;
}

// A member's axis in plan from the end where b joins it. A polyline member joined at its last
// vertex is entered on its last stretch.
bool Acd_InsertPlacer::GetBziAxis(B_FigNode* b, B_FigNode* m, tagRLINE& out) const {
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

bool Acd_InsertPlacer::GetEntryAxis(B_FigNode* a, Acd_InsertChainBzi& e, tagRLINE& out) const {
  if (samePt(e.line.s, e.line.e)) {
    tagRLINE l{};
    if (!GetBziAxis(a, e.bzi, l)) return false;
    e.line = l;
  }
  out = e.line;
  return true;
}

bool Acd_InsertPlacer::PushPastZone(const tagRPT& w, const tagRLINE& l, const std::vector<tagRLINE>& zones, tagRPT& out,
                                    const Acd_InsertPitch& p) const {
  for (const tagRLINE& z : zones) {
    if (!lchkposPtOnSeg(&w, &z)) continue;
    const tagRPT farEnd = dist(l.s, z.s) > dist(l.s, z.e) ? z.s : z.e;
    out = fatEnd(l.s, farEnd, p.jointGap);
    return true;
  }
  return false;
}

bool Acd_InsertPlacer::FootOnLine(const tagRPT& p, const tagRLINE& l, tagRPT& out) { return footOn(p, l, out); }

bool Acd_InsertPlacer::SettlePoint(const tagRPT& w, const tagRLINE& l, const std::vector<tagRLINE>& zones, tagRPT& out,
                                   const Acd_InsertPitch& p, bool carry) {
  tagRPT q{};
  switch (acdInsertCheckPoint(w, l, zones, q, p)) {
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
        inMember = 0;
        return true;
      }
      break;
    case 4: {
      tagRPT again{};
      if (acdInsertCheckPoint(q, l, zones, again, p) == 1) {
        out = again;
        return true;
      }
      break;
    }
    default: break;
  }
  out = l.s;
  acdInsertPtAlong(l.s, l, p.minPitch, out);
  return false;
}

void Acd_InsertPlacer::StartAfterFitting(B_FigNode* a, B_FigNode* m, const tagRLINE& l, tagRPT& out,
                                         const Acd_InsertPitch& p) {
  Z_CBziComn bzi(m);
  if (bzi.IsRectDuct()) {
    acdInsertPtAlong(l.s, l, p.jointGap, out);
    return;
  }
  tagRPT s = l.s;
  Joint j;
  if (findJoint(m, a, j)) {
    tagRPT q{};
    if (isComponent(a)) {
      if (j.his >= 0) s = plan(Z_CComp(a).GetTapPtS(j.his));
    } else if (portAxisPoint(a, j.his, q)) {
      s = q;
    }
  }
  acdInsertPtAlong(s, l, samePt(s, l.s) ? p.minPitch : p.jointGap, out);
}

bool Acd_InsertPlacer::JoinNextRun(B_FigNode* a, const tagRPT* q, Acd_InsertChainBzi& e, tagRLINE& l, tagRPT& out) {
  if (!GetEntryAxis(a, e, l)) {
    out = l.s;
    return false;
  }
  Acd_InsertPitch p;
  p.Set(e.bzi);
  tagRPT f{};
  if (q && footOn(*q, l, f)) {
    tagRPT x = l.s;
    acdInsertPtAlong(*q, l, p.pitch, x);
    if (lchkposPtOnSeg(&x, &l)) {
      out = x;
      return true;
    }
    carried = x;
  }
  StartAfterFitting(a, e.bzi, l, out, p);
  return false;
}

// The first insert after a bend of a rectangular duct: the pitch continued round the corner,
// or the bend spacing past the duct's inner side, whichever is nearer.
void Acd_InsertPlacer::AfterRectBend(const tagRLINE& l, const tagRPT poly[3], const tagRPT* q, double w,
                                     const Acd_InsertPitch& p, tagRPT& out) {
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
        acdInsertPtAlong(k, l, r, d);
        hasD = true;
      }
    }
  }
  if (right) {
    e = l.s;
    acdInsertPtAlong(k, l, p.bendGap + w, e);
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
      acdInsertPtAlong(y, l, p.bendGap, e);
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
    acdInsertPtAlong(l.s, l, p.jointGap, out);
  }
}

bool Acd_InsertPlacer::BendPolyline(int i, tagRPT poly[3]) const {
  std::vector<tagRPT> v;
  if (!acdInsertBendPolyline(v, *chain, i) || v.size() != 3) return false;
  std::copy(v.begin(), v.end(), poly);
  return true;
}

bool acdInsertBendPolyline(std::vector<tagRPT>& poly, const Acd_InsertChain& chain, int i) {
  const int n = static_cast<int>(chain.bzis.size());
  if (i < 0 || i >= n) return false;
  B_FigNode* bend = chain.bzis[size_t(i)].bzi;
  B_FigNode* prev = i == 0 ? chain.start : chain.bzis[size_t(i - 1)].bzi;
  B_FigNode* next = i + 1 < n ? chain.bzis[size_t(i + 1)].bzi : nullptr;
  Joint jp, jn;
  if (!bend || !prev || !next || !findJoint(prev, bend, jp) || !findJoint(next, bend, jn)) return false;
  tagRPT a{}, k{}, b{};
  if (!portPoint(bend, jp.his, a) || !portAxisPoint(bend, jn.his, k) || !portPoint(bend, jn.his, b)) return false;
  poly.push_back(a);
  poly.push_back(k);
  poly.push_back(b);
  return true;
}

int acdInsertCornerPolyline(B_FigNode* m, B_FigNode* a, B_FigNode* b, double* w, std::vector<tagRPT>* poly) {
  if (isComponent(m) || m == a) return 3;
  Z_CBziComn comn(m);
  if (!comn.IsRectDuct()) return 3;
  Acd_InsertJoint ja, jb;
  if (!acdInsertFindJoint(a, m, ja) || !acdInsertFindJoint(b, m, jb)) return 2;
  if (ja.kind == 1 || jb.kind == 1 || ja.his < 0 || jb.his < 0) return 3;
  Z_CBzi bzi(m, 0);
  if (bzi.ChkTate(jb.his, 0) != 0 || bzi.ChkTate(ja.his, 0) != 0) return 2;
  tagRPT pa{}, sa{}, pb{}, sb{};
  if (!portPoint(m, ja.his, pa) || !vectPoint(m, bzi.GetSCtrNo(ja.his), sa) || !portPoint(m, jb.his, pb) ||
      !vectPoint(m, bzi.GetSCtrNo(jb.his), sb))
    return 2;
  if (w) *w = accScaleByView3(comn.GetDdctSizeW(ja.his) * 0.5, accNodeSheet(m));
  const tagRLINE la{pa, sa}, lb{pb, sb};
  if (lchkposIsParallel(&la, &lb)) return 4;
  if (poly) {
    tagRPT x{};
    poly->push_back(pa);
    poly->push_back(lxptLineLine(&la, &lb, &x) == 1 ? x : sb);
    poly->push_back(pb);
  }
  return 1;
}

void Acd_InsertPlacer::CrossBend(Acd_InsertChainBzi& e, const tagRLINE& l, B_FigNode* x, const tagRPT poly[3],
                                 const tagRPT* q, tagRPT& out, int i) {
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
        AfterRectBend(l, poly, q, w, p, s);
        break;
      }
    }
    if (!SettlePoint(s, l, e.zones, out, p, true)) {
      acdInsertPtAlong(l.s, l, p.jointGap, s);
      SettlePoint(s, l, e.zones, out, p, false);
    }
    return;
  }
  double d = p.bendGap;
  if (q) {
    tagRPT f{};
    const tagRLINE leg{poly[0], poly[1]};
    if (!footOn(*q, leg, f)) {
      out = l.s;
      acdInsertPtAlong(l.s, l, p.minPitch, out);
      return;
    }
    const double m = lfigLengPtPt(&f, &poly[1]);
    if (lfigCmpr1D(p.bendGap, p.pitch - m) > 0) d = p.pitch - m;
  }
  tagRPT s = l.s;
  acdInsertPtAlong(poly[1], l, d, s);
  if (!SettlePoint(s, l, e.zones, out, p, true)) {
    B_FigNode* prev = MemberAt(i - 1);
    if (prev) {
      StartAfterFitting(prev, e.bzi, l, s, p);
      SettlePoint(s, l, e.zones, out, p, false);
    }
  }
}

// ---- one member ------------------------------------------------------------------------------

bool Acd_InsertPlacer::AppendEndInsert(Acd_InsertChainBzi& e, const tagRLINE& l, const tagRPT& pt,
                                       const Acd_InsertPitch& p) {
  tagRPT& last = e.points.back();
  tagRPT q{};
  if (sameDir(last, pt, l.s, l.e) && !samePt(last, pt)) {
    if (lfigCmpr1D(lfigLengPtPt(&last, &pt), p.minPitch) > 0) {
      const int c = acdInsertCheckPoint(pt, l, e.zones, q, p);
      if (c != 1 && c != 3) return false;
      e.points.push_back(pt);
    }
    return true;
  }
  const int c = acdInsertCheckPoint(pt, l, e.zones, q, p);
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

bool Acd_InsertPlacer::PlaceEndInsert(Acd_InsertChainBzi& e, const tagRLINE& l, const Acd_InsertPitch& p, double d,
                                      const tagRPT* given) {
  if (e.points.empty()) return false;
  tagRPT pt = l.e;
  if (given) pt = *given;
  else acdInsertPtAlong(l.e, reversed(l), d, pt);
  tagRPT q{};
  if (acdInsertCheckPoint(pt, l, e.zones, q, p) != 1) return false;
  if (samePt(e.points.back(), l.e)) {
    e.points.back() = pt;
    if (e.points.size() >= 2 && !sameDir(e.points[e.points.size() - 2], pt, l.s, l.e)) e.points.pop_back();
    return true;
  }
  if (samePt(e.points.back(), pt)) return true;
  return AppendEndInsert(e, l, pt, p);
}

bool Acd_InsertPlacer::MarchAlong(tagRPT s, const tagRLINE& l, Acd_InsertChainBzi& e, const Acd_InsertPitch& p) {
  // From a step that met a branch zone, the insert a zone's distance past it: -1 when there is
  // none (the march fails), 0 when it ends the member, 1 when the march goes on from it.
  auto jumpPastZone = [&](const tagRPT& w) {
    tagRPT b{}, c{};
    if (!PushPastZone(w, l, e.zones, b, p)) return -1;
    const int r = acdInsertCheckPoint(b, l, e.zones, c, p);
    if (r != 1 && r != 3) return -1;
    e.points.push_back(c);
    s = c;
    return r == 3 ? 0 : 1;
  };
  for (size_t guard = 0; guard < 100000; ++guard) {
    tagRPT w = s, a{};
    acdInsertPtAlong(s, l, p.pitch, w);
    switch (acdInsertCheckPoint(w, l, e.zones, a, p)) {
      case 1:
        e.points.push_back(a);
        s = a;
        break;
      case 2: return true;
      case 3: e.points.push_back(a); return true;
      case 4: {
        // A step into a branch zone stops the distance from a fitting before it; from there the
        // next insert jumps that distance past the zone.
        if (!e.points.empty() && samePt(e.points.back(), a)) {
          const int jumped = jumpPastZone(w);
          if (jumped <= 0) return jumped == 0;
          break;
        }
        const size_t before = e.points.size();
        if (!AppendEndInsert(e, l, a, p)) return false;
        // The point dropped for the smallest spacing: the march jumps past the zone instead of
        // stepping into it again.
        if (e.points.size() == before && !samePt(e.points.back(), a)) {
          const int jumped = jumpPastZone(w);
          if (jumped <= 0) return jumped == 0;
          break;
        }
        s = a;
        break;
      }
      default: return false;
    }
  }
  return false;
}

bool Acd_InsertPlacer::PlaceStraightMember(const tagRPT& f, const tagRLINE& l, Acd_InsertChainBzi& e,
                                           const Acd_InsertPitch& p) {
  e.points.clear();
  if (!isStraightKind(e.kind) || !(p.pitch > 0)) return false;
  tagRPT a{};
  int c = acdInsertCheckPoint(f, l, e.zones, a, p);
  if (c == 4) {
    const tagRPT moved = a;
    c = acdInsertCheckPoint(moved, l, e.zones, a, p);
    if (c != 1 && c != 3) return false;
  }
  if (c != 1 && c != 3) return false;
  e.points.push_back(a);
  if (samePt(a, l.e)) return true;
  return MarchAlong(a, l, e, p);
}

bool Acd_InsertPlacer::CloseAtFitting(const tagRLINE& l, Acd_InsertChainBzi& e, const Acd_InsertPitch& p,
                                      B_FigNode* next) {
  if (Z_CBziComn(e.bzi).IsRectDuct()) return PlaceEndInsert(e, l, p, p.jointGap, nullptr);
  const tagRLINE r = reversed(l);
  tagRPT s = r.s, o{};
  StartAfterFitting(next, e.bzi, r, s, p);
  const uint8_t wasIn = inMember;
  const tagRPT keep = carried;
  SettlePoint(s, r, e.zones, o, p, false);
  inMember = wasIn;
  carried = keep;
  return PlaceEndInsert(e, l, p, p.jointGap, &o);
}

bool Acd_InsertPlacer::CloseMember(const tagRLINE& l, Acd_InsertChainBzi& e, const Acd_InsertPitch& p, B_FigNode* next) {
  if (e.points.empty()) return false;
  switch (next ? acdInsertBziClass(next, nullptr) : BziNone) {
    case BziRun:
    case BziInline:
      if (samePt(e.points.back(), l.e)) return CloseAtFitting(l, e, p, next);
      return true;
    case BziBend:
    case BziStop:
    case BziStop2: return CloseAtFitting(l, e, p, next);
    default: return PlaceEndInsert(e, l, p, p.endGap, nullptr);
  }
}

// ---- refrigerant pipes along their outlines --------------------------------------------------

namespace {

// Whether a line entering a member starts at its last vertex (the member walked backward).
bool walksBackward(B_FigNode* m, const tagRLINE& l) {
  Z_CBzi bzi(m, 0);
  const int n = bzi.GetVectPoiNum();
  tagRPT first{}, last{};
  return n >= 2 && vectPoint(m, 0, first) && vectPoint(m, n - 1, last) && samePt(l.s, last) && !samePt(l.s, first);
}

}  // namespace

int Acd_InsertPlacer::FirstOnEdge(const tagRLINE& seg, Acd_InsertChainBzi& e, tagRPT& out, const Acd_InsertPitch& p) {
  tagRPT w = seg.s;
  acdInsertPtAlong(seg.s, seg, p.bendGap, w);
  switch (acdInsertCheckPoint(w, seg, e.zones, out, p)) {
    case 1: e.points.push_back(out); return 1;
    case 2: return 0;
    default: return 1;
  }
}

bool Acd_InsertPlacer::PlaceOnPolyline(const tagRPT& f, const tagRLINE& line, Acd_InsertChainBzi& e,
                                       const Acd_InsertPitch& p, int index, bool endMember, tagRLINE& out) {
  e.points.clear();
  if (!acdInsertIsReibaiPipe(e.bzi) || !(p.pitch > 0)) return false;
  Z_CBzi bzi(e.bzi, 0);
  const int n = bzi.GetVectPoiNum();
  tagRPT a{};
  out = line;
  int c = acdInsertCheckPoint(f, line, e.zones, a, p);
  if (c == 4) {
    const tagRPT moved = a;
    c = acdInsertCheckPoint(moved, line, e.zones, a, p);
    if (c != 1 && c != 3) return false;
  }
  const bool offFirst = c != 1 && c != 3;
  if (offFirst && n <= 2) return false;
  size_t c1 = 0, c2 = 0;
  if (!offFirst) {
    e.points.push_back(a);
    if (samePt(a, line.e)) {
      PlaceEndInsert(e, out, p, p.endGap, nullptr);
    } else {
      if (reverseLine) out = reversed(line);
      MarchAlong(a, out, e, p);
      c1 = e.points.size();
      if (!PlaceEndInsert(e, out, p, p.jointGap, nullptr) && !e.points.empty()) e.points.pop_back();
      c2 = e.points.size();
    }
  }
  // The following stretches, by the run's direction on the member and where it ends.
  const bool rev = index == 0 ? reversedMark != 0 : walksBackward(e.bzi, line);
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
      skipEdge = 0;
      continue;
    }
    out = seg;
    if (samePt(seg.s, seg.e)) continue;   // an upright stretch takes none
    tagRPT q{};
    const int r = FirstOnEdge(seg, e, q, p);
    if (r == 0 || MarchAlong(q, seg, e, p)) {
      c1 = e.points.size();
      if (PlaceEndInsert(e, seg, p, p.jointGap, nullptr)) c2 = e.points.size();
    }
  }
  // The member's last insert is left to the closing of the member.
  if (c1 < c2 && !e.points.empty()) e.points.pop_back();
  return true;
}

// ---- across the members between two straights --------------------------------------------------

namespace {

constexpr char kFrontCoupler[] = "A0S93%FRON_COUPLER2";

bool isFrontCoupler(B_FigNode* n) {
  if (!isComponent(n)) return false;
  char code[64] = {};
  return zcompGetCode(n, code, sizeof code) && std::memcmp(code, kFrontCoupler, sizeof kFrontCoupler) == 0;
}

}  // namespace

void Acd_InsertPlacer::PassEntry(int i, bool placeholder) {
  Acd_InsertChainBzi& e = chain->bzis[size_t(i)];
  e.points.clear();
  if (placeholder && e.kind != -1) e.points.push_back({0, 0});
}

bool Acd_InsertPlacer::SkipToRun(int b, tagRLINE& nl, tagRPT& pt, int& index) {
  for (int i = b + 1; i < Count(); ++i) {
    Acd_InsertChainBzi& e = chain->bzis[size_t(i)];
    if (e.category == BziRun) {
      JoinNextRun(MemberAt(i - 1), nullptr, e, nl, pt);
      const tagRPT s = pt;
      index = i;
      Acd_InsertPitch p;
      p.Set(e.bzi);
      return SettlePoint(s, nl, e.zones, pt, p, false);
    }
    PassEntry(i, !isFrontCoupler(e.bzi));
  }
  index = Count();
  return false;
}

bool Acd_InsertPlacer::PassBend(int b, const tagRPT* last, tagRLINE& nl, tagRPT& pt, int& index) {
  bool single = true;
  B_FigNode* bend = nullptr;
  tagRPT poly[3]{};
  int i = b + 1;
  for (; i < Count() && chain->bzis[size_t(i)].category != BziRun; ++i) {
    const int c = chain->bzis[size_t(i)].category;
    PassEntry(i, true);
    if (c == BziBend) {
      if (!bend && BendPolyline(i, poly)) bend = MemberAt(i);
      else single = false;
    } else if (c != BziInline) {
      single = false;
    }
  }
  if (i >= Count()) {
    index = Count();
    return false;
  }
  Acd_InsertChainBzi& e = chain->bzis[size_t(i)];
  JoinNextRun(MemberAt(i - 1), nullptr, e, nl, pt);
  index = i;
  if (single && bend) {
    CrossBend(e, nl, bend, poly, last, pt, i);
    return true;
  }
  Acd_InsertPitch p;
  p.Set(e.bzi);
  tagRPT s = pt;
  StartAfterFitting(MemberAt(i - 1), e.bzi, nl, s, p);
  return SettlePoint(s, nl, e.zones, pt, p, false);
}

bool Acd_InsertPlacer::PassFittings(int b, const tagRPT* lastIn, tagRLINE& nl, tagRPT& pt, int& index) {
  Acd_InsertChainBzi& cur = chain->bzis[size_t(b)];
  Acd_InsertPitch curP;
  curP.Set(cur.bzi);
  tagRLINE curLine = cur.line;
  if (b == 0 && samePt(curLine.s, curLine.e)) curLine = runLine;
  tagRPT lastPt = lastIn ? *lastIn : tagRPT{};
  const tagRPT* last = lastIn ? &lastPt : nullptr;
  bool cont = last != nullptr, restart = last == nullptr, stop = false;
  int stopIndex = 0;
  int r = b + 1;
  for (; r < Count() && chain->bzis[size_t(r)].category != BziRun; ++r) {
    Acd_InsertChainBzi& pe = chain->bzis[size_t(r)];
    int k = pe.category;
    if (pe.through && pe.kind == 14) k = BziStop2;
    PassEntry(r, !pe.through);
    if (k == BziInline) continue;
    if (k == BziStop2) {
      // Along the main run of a branch fitting the run is closed before it; the pitch goes on
      // from that closing insert past one such fitting, and starts again after two.
      if (stop) cont = false;
      stop = true;
      restart = true;
      stopIndex = r;
      continue;
    }
    cont = false;
    restart = true;
    if (k == BziBend) {
      if (last && CloseAtFitting(curLine, cur, curP, MemberAt(b + 1))) {
        lastPt = cur.points.back();
      } else {
        cur.points.clear();
        last = nullptr;
      }
      return PassBend(b, last, nl, pt, index);
    }
  }
  if (r >= Count()) {
    if (!CloseAtFitting(curLine, cur, curP, MemberAt(b + 1))) cur.points.clear();
    index = Count();
    return false;
  }
  index = r;
  Acd_InsertChainBzi& e = chain->bzis[size_t(r)];
  JoinNextRun(MemberAt(r - 1), nullptr, e, nl, pt);
  Acd_InsertPitch p;
  p.Set(e.bzi);
  double d = p.pitch;
  if (!restart && last) {
    tagRPT f{};
    if (footOn(*last, nl, f) && lfigCmpr0D(lfigLengPtPt(&nl.s, &nl.e)) != 0) d = lfigLengPtPt(&nl.s, &f);
  }
  bool toStart = false;
  if ((restart || lfigCmpr1D(d, p.pitch) >= 0) && last) {
    if (!CloseAtFitting(curLine, cur, curP, MemberAt(b + 1))) {
      cur.points.clear();
      toStart = true;
    } else {
      lastPt = cur.points.back();
    }
  }
  if (!toStart && cont && last) {
    // A branch fitting passed between two rectangular ducts: the pitch turns its corner.
    if (stop && stopIndex > 0 && stopIndex + 1 < Count()) {
      std::vector<tagRPT> corner;
      double w = 0;
      const int c = acdInsertCornerPolyline(MemberAt(stopIndex), MemberAt(stopIndex - 1), MemberAt(stopIndex + 1), &w,
                                            &corner);
      if (c == 1 && corner.size() == 3) {
        tagRPT s = nl.s;
        AfterRectBend(nl, corner.data(), last, w, p, s);
        if (!SettlePoint(s, nl, e.zones, pt, p, true)) {
          acdInsertPtAlong(nl.s, nl, p.jointGap, s);
          SettlePoint(s, nl, e.zones, pt, p, false);
        }
        return true;
      }
      if (c == 2) cont = false;
    }
    if (cont) {
      tagRPT s = nl.s;
      acdInsertPtAlong(*last, nl, p.pitch, s);
      if (SettlePoint(s, nl, e.zones, pt, p, true)) return true;
    }
  }
  tagRPT s = nl.s;
  StartAfterFitting(MemberAt(r - 1), e.bzi, nl, s, p);
  return SettlePoint(s, nl, e.zones, pt, p, false);
}

bool Acd_InsertPlacer::AdvanceChain(int b, const tagRPT* last, tagRLINE& nl, tagRPT& pt, int& index) {
  if (b + 1 >= Count()) {
    index = Count();
    return false;
  }
  const int n = b + 1;
  Acd_InsertChainBzi& e = chain->bzis[size_t(n)];
  if (e.category == BziRun) {
    tagRPT start{};
    const bool ok = JoinNextRun(MemberAt(b), last, e, nl, pt);
    if (!ok && last) {
      pt = nl.e;
      start = carried;
    } else {
      start = pt;
    }
    index = n;
    Acd_InsertPitch p;
    p.Set(e.bzi);
    return SettlePoint(start, nl, e.zones, pt, p, true);
  }
  if (e.category == BziInline || e.category == BziStop2 || e.through) return PassFittings(b, last, nl, pt, index);
  if (e.category == BziBend) return PassBend(b, last, nl, pt, index);
  return SkipToRun(b, nl, pt, index);
}

void Acd_InsertPlacer::LocateCarriedPoint(tagRPT& pt, int& index, tagRLINE& line) { FollowCarried(index, line, pt, nullptr); }

void Acd_InsertPlacer::LocatePitchPoint(int& index, tagRLINE& line, tagRPT& pt, const tagRPT& last) {
  FollowCarried(index, line, pt, &last);
}

void Acd_InsertPlacer::FollowCarried(int& index, tagRLINE& line, tagRPT& pt, const tagRPT* last) {
  if (index + 1 >= Count()) return;
  int fi = index;
  tagRLINE fl = line;
  tagRPT fp = pt;
  for (size_t guard = 0; guard < 10000; ++guard) {
    int r = index + 1;
    std::vector<int> inl;
    while (r < Count() && chain->bzis[size_t(r)].category == BziInline) inl.push_back(r++);
    if (r >= Count() || chain->bzis[size_t(r)].category != BziRun) break;
    Acd_InsertChainBzi& e = chain->bzis[size_t(r)];
    tagRLINE l{};
    if (!GetEntryAxis(MemberAt(r - 1), e, l)) break;
    Acd_InsertPitch p;
    p.Set(e.bzi);
    // The carried point itself, or one pitch past the last insert.
    tagRPT s = carried;
    if (last) {
      s = l.s;
      acdInsertPtAlong(*last, l, p.pitch, s);
    }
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
    if (last) chain->bzis[size_t(prev)].points.clear();
    for (int k : inl) PassEntry(k, true);
    if (!past) return;
    fi = index;
    fl = line;
    fp = pt;
  }
  index = fi;
  line = fl;
  pt = fp;
}

// ---- the start of a branch chain on its parent run ----------------------------------------------

bool Acd_InsertPlacer::BranchRoot(tagRPT& last, std::vector<tagRPT>& poly, double& w, uint8_t& side) {
  B_FigNode* p = chain->start;
  B_FigNode* f = chain->from;
  B_FigNode* m = chain->bzis.front().bzi;
  w = 0;
  Acd_InsertJoint j1;
  if (!acdInsertFindJoint(m, p, j1)) return false;
  Z_CBziComn parent(p);
  if (j1.kind == 0) {
    // The branch leaves a port of a fitting: the fitting's port toward the parent run, its
    // corner, its port toward the branch.
    Joint j2, jm;
    tagRPT pa{}, k{}, pb{};
    if (!findJoint(f, p, j2) || !findJoint(m, p, jm) || j2.his < 0 || jm.his < 0 || !portPoint(p, j2.his, pa) ||
        !portAxisPoint(p, j2.his, k) || !portPoint(p, jm.his, pb))
      return false;
    poly = {pa, k, pb};
    if (parent.IsRectDuct()) w = parent.GetDdctSizeW(j2.his) * 0.5;
  } else {
    // The branch leaves the side of a straight: its take-off's port there, and the corner where
    // the take-off's axis meets the straight's (the take-off has no axis point of its own on the
    // straight's centre line).
    if (parent.IsRectDuct()) w = parent.GetDdctSizeW(0) * 0.5;
    Acd_InsertJoint j3;
    tagRPT s{}, t{}, a0{}, a1{}, k{};
    if (!acdInsertFindJoint(p, m, j3) || j3.his < 0 || j1.own < 0 || !portPoint(m, j3.his, s) ||
        !portPoint(m, j1.own, t) || !vectPoint(p, 0, a0) || !vectPoint(p, 1, a1) || !footOn(s, {a0, a1}, k))
      return false;
    poly = samePt(s, t) ? std::vector<tagRPT>{k, k, t} : std::vector<tagRPT>{s, s, t};
  }
  w = accScaleByView3(w, accNodeSheet(p));
  side = j1.kind != 0 ? 1 : 0;
  return ParentInsertBeforeBranch(last, side, p, m, poly);
}

bool Acd_InsertPlacer::ParentInsertBeforeBranch(tagRPT& last, uint8_t side, B_FigNode* p, B_FigNode* m,
                                                std::vector<tagRPT>& poly) {
  const Acd_InsertChain* found = nullptr;
  int i = -1;
  if (FindRunBziBefore(owner->m_main, p, i)) found = &owner->m_main;
  for (size_t b = 0; !found && b < owner->m_branches.size(); ++b)
    if (&owner->m_branches[b] != chain && FindRunBziBefore(owner->m_branches[b], p, i)) found = &owner->m_branches[b];
  if (!found) return false;
  const Acd_InsertChainBzi& r = found->bzis[size_t(i)];
  if (r.points.empty()) return false;
  if (side == 0) {
    last = r.points.back();
    return true;
  }
  tagRLINE l{};
  if (found == &owner->m_main && i == 0) {
    l = owner->m_runLine;
  } else {
    B_FigNode* prev = i > 0 ? found->bzis[size_t(i - 1)].bzi : found->start;
    Acd_InsertChainBzi copy;
    copy.bzi = r.bzi;
    copy.line = r.line;
    if (!GetEntryAxis(prev, copy, l)) return false;
  }
  if (!poly.empty()) poly[0] = l.s;
  return LastBeforeBranch(r.bzi, m, l, r.points, last);
}

bool Acd_InsertPlacer::LastBeforeBranch(B_FigNode* r, B_FigNode* m, const tagRLINE& l, const std::vector<tagRPT>& pts,
                                        tagRPT& out) {
  std::vector<tagRLINE> zones;
  Acd_InsertBziChain::AddBranchZone(zones, l, r, m);
  if (zones.empty()) return false;
  const tagRPT u = unitOf(l.s, l.e);
  const tagRLINE& z = zones.front();
  const tagRPT e = samePt(unitOf(z.s, z.e), u) ? z.s : z.e;
  size_t k = 0;
  while (k < pts.size() && !samePt(unitOf(e, pts[k]), u)) ++k;
  if (k == 0) return false;
  out = pts[k - 1];
  return true;
}

bool Acd_InsertPlacer::StartChain(tagRPT& a, int& index, tagRLINE& l) {
  if (!chain->start) return false;
  int i = 0;
  bool allInline = true;
  for (; i < Count() && chain->bzis[size_t(i)].category != BziRun; ++i) {
    PassEntry(i, true);
    if (chain->bzis[size_t(i)].category != BziInline) allInline = false;
  }
  index = i;
  if (i >= Count()) return true;
  Acd_InsertChainBzi& e = chain->bzis[size_t(i)];
  B_FigNode* prev = MemberAt(i - 1);
  Acd_InsertPitch p;
  p.Set(e.bzi);
  if (!GetEntryAxis(prev, e, l)) return false;
  a = l.s;
  SettlePoint(l.s, l, e.zones, a, p, false);
  if (isFrontCoupler(prev)) {
    // Past a front coupler the run starts the bend spacing along its member, on the member's
    // second stretch when the first is too short for an insert.
    const double len = lfigLengPtPt(&l.s, &l.e);
    Z_CBzi bzi(e.bzi, 0);
    const int n = bzi.GetVectPoiNum();
    if (len <= p.jointGap + p.bendGap + p.minPitch && len <= p.jointGap + p.minPitch && n >= 3) {
      skipEdge = 1;
      tagRLINE second{};
      if (reversedMark ? vectPoint(e.bzi, n - 2, second.s) && vectPoint(e.bzi, n - 3, second.e)
                       : vectPoint(e.bzi, 1, second.s) && vectPoint(e.bzi, 2, second.e))
        l = second;
    }
    tagRPT w = l.s;
    acdInsertPtAlong(l.s, l, p.bendGap, w);
    if (!SettlePoint(w, l, e.zones, a, p, true)) {
      if (i > 0 && MemberAt(i - 1)) StartAfterFitting(MemberAt(i - 1), e.bzi, l, w, p);
      else acdInsertPtAlong(l.s, l, p.jointGap, w);
      SettlePoint(w, l, e.zones, a, p, false);
    }
  }
  if (isComponent(chain->start)) return true;
  if (allInline) {
    const int r = acdInsertCornerPolyline(chain->start, chain->from, chain->bzis.front().bzi, nullptr, nullptr);
    if (r != 1 && r != 3) {
      tagRPT w = l.s;
      acdInsertPtAlong(l.s, l, p.jointGap, w);
      SettlePoint(w, l, e.zones, a, p, true);
      return true;
    }
    // The first insert goes on from the corner where the branch leaves its parent.
    std::vector<tagRPT> poly;
    tagRPT lastIns{};
    double w = 0;
    uint8_t side = 0;
    const bool hasLast = BranchRoot(lastIns, poly, w, side);
    if (poly.size() != 3) {
      SettlePoint(l.s, l, e.zones, a, p, false);
      return true;
    }
    if (side) {
      poly[2] = l.s;
      tagRPT k{};
      if (FootOnLine(poly[2], {poly[0], poly[1]}, k)) poly[1] = k;
    }
    const tagRPT* q = hasLast ? &lastIns : nullptr;
    tagRPT s = l.s;
    if (Z_CBziComn(e.bzi).IsRectDuct()) {
      AfterRectBend(l, poly.data(), q, w, p, s);
      if (!SettlePoint(s, l, e.zones, a, p, true)) {
        acdInsertPtAlong(l.s, l, p.jointGap, s);
        SettlePoint(s, l, e.zones, a, p, false);
      }
      return true;
    }
    double d = p.bendGap;
    tagRPT f{};
    if (q && FootOnLine(*q, {poly[0], poly[1]}, f)) {
      const double r2 = p.pitch - lfigLengPtPt(&f, &poly[1]);
      if (lfigCmpr1D(p.bendGap, r2) > 0) d = r2;
    }
    acdInsertPtAlong(poly[1], l, d, s);
    if (!SettlePoint(s, l, e.zones, a, p, true)) {
      if (i > 0 && MemberAt(i - 1)) StartAfterFitting(MemberAt(i - 1), e.bzi, l, s, p);
      else acdInsertPtAlong(poly[1], l, p.jointGap, s);
      SettlePoint(s, l, e.zones, a, p, false);
    }
  } else if (i > 0 && !isComponent(MemberAt(i - 1))) {
    tagRPT s = l.s;
    StartAfterFitting(MemberAt(i - 1), e.bzi, l, s, p);
    SettlePoint(s, l, e.zones, a, p, false);
  }
  return true;
}

// ---- the runs --------------------------------------------------------------------------------

bool Acd_InsertPlacer::CloseAndAdvance(int& i, Acd_InsertChainBzi& e, const Acd_InsertPitch& p, bool placed,
                                       const tagRLINE& worked, tagRLINE& l, tagRPT& a, const std::vector<tagRPT>& old,
                                       bool fresh, bool& stopped) {
  stopped = false;
  if (placed) {
    B_FigNode* next = MemberAt(i + 1);
    if (!CloseMember(worked, e, p, next) && e.points.size() == 1 && samePt(e.points[0], worked.e)) e.points.clear();
  } else {
    e.points.clear();
  }
  const bool hasLast = !e.points.empty();
  const tagRPT last = hasLast ? e.points.back() : tagRPT{};
  inMember = 1;
  ref = nullptr;
  tagRLINE nl = worked;
  tagRPT na = a;
  int ni = Count();
  AdvanceChain(i, hasLast ? &last : nullptr, nl, na, ni);
  if (hasLast && !inMember) LocatePitchPoint(ni, nl, na, last);
  // An unchanged preview stops where the member's inserts end as before.
  if (!fresh) {
    if (old.empty() && e.points.empty()) {
      e.forms.DelAll();
      stopped = true;
      return false;
    }
    if (!old.empty() && !e.points.empty() && samePt(old.back(), e.points.back())) {
      if (!samePt(old.front(), e.points.front()) || old.size() != e.points.size()) e.forms.DelAll();
      stopped = true;
      return false;
    }
  }
  e.forms.DelAll();
  if (ni <= i) return false;
  l = nl;
  a = na;
  i = ni;
  return true;
}

// Where a run of the chain starts: at the pick on the line given (the main chain), else where the
// branch leaves its parent; `unchanged` when a preview finds a branch's start where it was.
bool Acd_InsertPlacer::Begin(const tagRPT* pick, const tagRLINE* line, bool fresh, tagRPT& a, tagRLINE& l, int& i,
                             bool& unchanged) {
  unchanged = false;
  if (chain->bzis.empty()) return false;
  i = 0;
  if (pick && line) {
    l = *line;
    a = *pick;
    return true;
  }
  ref = nullptr;
  inMember = 1;
  if (!StartChain(a, i, l)) return false;
  if (!inMember) LocateCarriedPoint(a, i, l);
  if (!fresh && samePt(a, chain->walkStart)) unchanged = true;
  else chain->walkStart = a;
  return true;
}

bool Acd_InsertPlacer::Run(const tagRPT* pick, const tagRLINE* line) {
  const bool fresh = owner->m_recompute != 0;
  tagRPT a{};
  tagRLINE l{};
  int i = 0;
  bool unchanged = false;
  if (!Begin(pick, line, fresh, a, l, i, unchanged)) return false;
  if (unchanged) return true;
  while (i < Count()) {
    Acd_InsertChainBzi& e = chain->bzis[size_t(i)];
    Acd_InsertPitch p;
    p.Set(e.bzi);
    const std::vector<tagRPT> old = e.points;
    const bool placed = PlaceStraightMember(a, l, e, p);
    bool stopped = false;
    if (!CloseAndAdvance(i, e, p, placed, l, l, a, old, fresh, stopped)) break;
  }
  return true;
}

bool Acd_InsertPlacer::RunOutline(const tagRPT* pick, const tagRLINE* line, bool branchesExist, bool) {
  const bool fresh = owner->m_recompute != 0;
  tagRPT a{};
  tagRLINE l{};
  int i = 0;
  bool unchanged = false;
  if (!Begin(pick, line, fresh, a, l, i, unchanged)) return false;
  if (unchanged) return true;
  // Without branches the run ends on its last straight refrigerant pipe.
  int endIndex = 0;
  if (!branchesExist)
    for (int k = Count() - 1; k >= 1 && endIndex == 0; --k) {
      B_FigNode* m = chain->bzis[size_t(k)].bzi;
      if (acdInsertIsReibaiPipe(m) && (Z_CBzi(m, 0).GetFlag() & BZI_FLAG_STRAIGHT)) endIndex = k;
    }
  while (i < Count()) {
    Acd_InsertChainBzi& e = chain->bzis[size_t(i)];
    Acd_InsertPitch p;
    p.Set(e.bzi);
    const std::vector<tagRPT> old = e.points;
    tagRLINE worked = l;
    const bool placed = PlaceOnPolyline(a, l, e, p, i, !branchesExist && i == endIndex, worked);
    e.line = worked;
    bool stopped = false;
    if (!CloseAndAdvance(i, e, p, placed, worked, l, a, old, fresh, stopped)) break;
  }
  return true;
}

// ---- the chain object --------------------------------------------------------------------------

Acd_InsertBziChain::Acd_InsertBziChain() { ResetPick(); }

Acd_InsertBziChain::~Acd_InsertBziChain() {
  ClearHighlight();
  m_ports.reset();
}

void Acd_InsertBziChain::ResetPick() {
  m_runLine = {};
  m_pending = 1;
  m_zid = 0;
  m_recompute = 1;
  m_base = nullptr;
  m_start = nullptr;
  m_highlight.clear();
  m_basePoint = {};
}

void Acd_InsertBziChain::ShowMembers(uint32_t mode) const {
  if (m_highlight.empty() || bclbZidExistChk(m_zid) != 1) return;
  for (B_FigNode* m : m_highlight)
    if (alive(m)) bdspVivid(m, mode, 0);
}

void Acd_InsertBziChain::ClearHighlight() {
  ShowMembers(0x10000);
  m_highlight.clear();
}

void Acd_InsertBziChain::ClearForms(Acd_InsertChain& chain) {
  for (Acd_InsertChainBzi& e : chain.bzis) {
    e.forms.DelAll();
    e.texts.clear();
  }
}

void Acd_InsertBziChain::ClearPointsAndForms(Acd_InsertChain& chain) {
  for (Acd_InsertChainBzi& e : chain.bzis) {
    e.forms.DelAll();
    e.texts.clear();
    e.points.clear();
  }
}

void Acd_InsertBziChain::Suspend() {
  Acd_InsertCtrlBase::Suspend();
  ShowMembers(0x10000);
}

void Acd_InsertBziChain::Resume(int input) {
  Acd_InsertCtrlBase::Resume(input);
  if (input == 2) ShowMembers(0x10001);
}

void Acd_InsertBziChain::OnDrawSettingsChanged() {
  m_recompute = 1;
  ClearPointsAndForms(m_main);
  for (Acd_InsertChain& b : m_branches) ClearPointsAndForms(b);
}

void Acd_InsertBziChain::ClearPreview(int input) {
  ClearHighlight();
  Acd_InsertCtrlBase::ClearPreview(input);
}

void Acd_InsertBziChain::OnPartChanged() {
  ClearForms(m_main);
  for (Acd_InsertChain& b : m_branches) ClearForms(b);
}

namespace {

// A placer for a chain of the object, its marks clear.
Acd_InsertPlacer placerFor(Acd_InsertBziChain* owner, Acd_InsertChain& chain, const tagRLINE& runLine) {
  Acd_InsertPlacer pl;
  pl.owner = owner;
  pl.chain = &chain;
  pl.runLine = runLine;
  return pl;
}

// Entry lines and points computed afresh: the run that follows recomputes every chain.
void clearLines(Acd_InsertChain& chain) {
  for (Acd_InsertChainBzi& e : chain.bzis) e.line = {};
}

}  // namespace

bool Acd_InsertBziChain::DrawPreview(const tagRPT& point, B_CListForm& forms) {
  if (m_main.bzis.empty() || !alive(m_start)) return false;
  if (m_recompute) {
    clearLines(m_main);
    for (Acd_InsertChain& b : m_branches) clearLines(b);
  }
  m_texts.clear();
  B_CListForm drawn;
  m_main.bzis.front().line = m_runLine;
  Acd_InsertPlacer main = placerFor(this, m_main, m_runLine);
  if (main.Run(&point, &m_runLine) && !DrawChainForms(m_main, drawn, true)) return false;
  for (Acd_InsertChain& b : m_branches) {
    Acd_InsertPlacer pl = placerFor(this, b, m_runLine);
    if (pl.Run(nullptr, nullptr) && !DrawChainForms(b, drawn, false)) return false;
  }
  m_recompute = 0;
  if (drawn.GetEntryNum() == 0) return false;
  forms += drawn;
  tagRLINE arrow = m_runLine;
  if (HasBaseBzi())
    arrow = {{m_basePoint.x, m_basePoint.y},
             {m_basePoint.x + m_runLine.e.x - m_runLine.s.x, m_basePoint.y + m_runLine.e.y - m_runLine.s.y}};
  acdInsertArrowForm(forms, arrow, accNodeSheet(m_start));
  return true;
}

bool Acd_InsertBziChain::DoPlace(const tagRPT& point, std::vector<B_FigNode*>& created) {
  if (m_main.bzis.empty() || !alive(m_start)) return false;
  ClearHighlight();
  m_recompute = 1;
  clearLines(m_main);
  for (Acd_InsertChain& b : m_branches) clearLines(b);
  m_main.bzis.front().line = m_runLine;
  Acd_InsertPlacer main = placerFor(this, m_main, m_runLine);
  if (main.Run(&point, &m_runLine) && !PlaceChain(m_main, created)) return false;
  for (Acd_InsertChain& b : m_branches) {
    Acd_InsertPlacer pl = placerFor(this, b, m_runLine);
    if (pl.Run(nullptr, nullptr) && !PlaceChain(b, created)) return false;
  }
  return true;
}

bool Acd_InsertBziChain::DrawPreviewOnSegment(const tagRPT& point, B_CListForm& forms, int16_t s, int16_t t) {
  return RunOnSegment(point, s, t, &forms, nullptr);
}

bool Acd_InsertBziChain::DoPlaceOnSegment(const tagRPT& point, int first, int last, std::vector<B_FigNode*>& created) {
  return RunOnSegment(point, static_cast<int16_t>(first), static_cast<int16_t>(last), nullptr, &created);
}

// The set-up of a run laid along outlines: the stretch of the start member the run starts on
// and its direction, then the main chain from the point and each branch from the fitting it
// leaves, every refrigerant pipe stretch by stretch.
bool Acd_InsertBziChain::RunOnSegment(const tagRPT& point, int16_t s, int16_t t, B_CListForm* forms,
                                      std::vector<B_FigNode*>* created) {
  if (m_main.bzis.empty() || !alive(m_start)) return false;
  if (created) {
    ClearHighlight();
    m_recompute = 1;
  }
  if (m_recompute) {
    clearLines(m_main);
    for (Acd_InsertChain& b : m_branches) clearLines(b);
  }
  startEdge = s;
  endEdge = t;
  Acd_InsertPlacer pl = placerFor(this, m_main, m_runLine);
  pl.startEdge = s;
  pl.endEdge = t;
  pl.toEnd = spanFlag;
  pl.secondToEnd = endMark;
  tagRLINE l = m_runLine;
  bool jointOriented = false;
  Z_CBzi bzi(m_start, 0);
  const int n = bzi.GetVectPoiNum();
  // A short run (no branches, at most the start member and one more) keeps to its members: the
  // same member's stretches from the first pick to the last, else the start member's up to its
  // joint with the next.
  if (m_branches.empty() && m_main.bzis.size() <= 2) {
    pl.sameMember = 1;
    if (sameMember) {
      if (s > t) l = reversed(m_runLine);
    } else if (!boxStart && !spanFlag && m_main.bzis.size() == 2) {
      Joint j;
      if (!findJoint(m_start, m_main.bzis[1].bzi, j)) return false;
      if (j.own == 0) {
        l = reversed(m_runLine);
        t = 0;
      } else {
        t = static_cast<int16_t>(n - 2);
      }
      pl.endEdge = t;
      jointOriented = true;
    }
  }
  // The stretch the run starts on and its direction.
  auto stretch = [&](int a, int b, tagRLINE& out) { return vectPoint(m_start, a, out.s) && vectPoint(m_start, b, out.e); };
  bool ok = true;
  uint8_t rev = 0;
  const uint32_t code = acdInsertBziDirection(m_start, l);
  tagRPT v0{}, v1{};
  const bool upright = !vectPoint(m_start, 0, v0) || !vectPoint(m_start, 1, v1) || samePt(v0, v1);
  if (!upright && code == kVctSame) {
    if (vertexPick) ok = stretch(s + 1, s + 2, l);
    else if (spanFlag && spanDirection) {
      rev = 1;
      ok = stretch(s + 1, s, l);
    } else {
      ok = stretch(s, s + 1, l);
    }
  } else if (!upright && code == kVctOpposite) {
    rev = 1;
    if (vertexPick) {
      ok = stretch(s, s - 1, l);
    } else if (boxStart) {
      ok = stretch(n - 1, n - 2, l);
      pl.startEdge = static_cast<int16_t>(n - 1);
      startEdge = pl.startEdge;
    } else if (spanFlag && !spanDirection) {
      rev = 0;
      ok = stretch(s, s + 1, l);
    } else {
      ok = stretch(s + 1, s, l);
    }
  } else if (bzi.ChkTate(s, 1) != 0) {
    ok = stretch(s + 1, s + 2, l);
  } else if (!pl.sameMember || (spanFlag && !spanDirection) || (!spanFlag && s <= t)) {
    ok = stretch(s, s + 1, l);
  } else {
    rev = 1;
    ok = stretch(s + 1, s, l);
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
  if (vertexPick && lo >= 0) pl.startEdge = static_cast<int16_t>(lo);
  pl.reversedMark = rev;
  B_CListForm drawn;
  m_texts.clear();
  const bool branchesExist = !m_branches.empty();
  if (pl.RunOutline(&point, &l, branchesExist, false)) {
    if (forms && !DrawChainForms(m_main, drawn, true)) return false;
    if (created && !PlaceChain(m_main, *created)) return false;
  }
  // Each branch runs along the outlines of its refrigerant pipes too, from the fitting it
  // leaves: its first member forward when it leaves the fitting at its first end, backward at
  // its last (a side joint keeps the direction of the branch before).
  uint8_t r = rev;
  for (size_t b = 0; b < m_branches.size(); ++b) {
    Acd_InsertChain& q = m_branches[b];
    Acd_InsertPlacer bp = placerFor(this, q, l);
    bp.startEdge = pl.startEdge;
    bp.endEdge = endEdge;
    bp.toEnd = spanFlag;
    bp.fromFirst = 1;
    bp.secondToEnd = endMark;
    bp.reversedMark = r;
    if (!q.bzis.empty() && q.start) {
      const std::vector<Acd_InsertJoint> list = acdInsertConnections(q.bzis.front().bzi);
      if (list.empty()) return false;
      for (const Acd_InsertJoint& j : list)
        if (j.node == q.start) {
          if (j.kind != 1 && j.own >= 0) bp.reversedMark = j.own != 0;
          break;
        }
    }
    if (bp.RunOutline(nullptr, nullptr, branchesExist, b + 1 == m_branches.size())) {
      if (forms && !DrawChainForms(q, drawn, false)) return false;
      if (created && !PlaceChain(q, *created)) return false;
    }
    r = bp.reversedMark;
  }
  if (created) return true;
  m_recompute = 0;
  if (drawn.GetEntryNum() == 0) return false;
  *forms += drawn;
  tagRLINE arrow = l;
  if (HasBaseBzi())
    arrow = {{m_basePoint.x, m_basePoint.y}, {m_basePoint.x + l.e.x - l.s.x, m_basePoint.y + l.e.y - l.s.y}};
  acdInsertArrowForm(*forms, arrow, accNodeSheet(m_start));
  if (jointOriented && !spanFlag && !endMark && !samePt(endEdgeLine.s, endEdgeLine.e))
    acdInsertArrowForm(*forms, r ? endEdgeLine : reversed(endEdgeLine), accNodeSheet(m_start));
  return true;
}

// ---- branch zones ----------------------------------------------------------------------------

void Acd_InsertBziChain::CollectBranchZones() {
  for (Acd_InsertChainBzi& e : m_main.bzis)
    if (IsRunBzi(e.bzi)) CollectBranchZonesOf(e);
  for (Acd_InsertChain& b : m_branches)
    for (Acd_InsertChainBzi& e : b.bzis)
      if (IsRunBzi(e.bzi)) CollectBranchZonesOf(e);
}

void Acd_InsertBziChain::CollectBranchZonesOf(Acd_InsertChainBzi& e) {
  e.zones.clear();
  const std::vector<Acd_InsertJoint> list = acdInsertConnections(e.bzi);
  tagRLINE axis{};
  if (list.empty() || !vectPoint(e.bzi, 0, axis.s) || !vectPoint(e.bzi, 1, axis.e)) return;
  for (const Acd_InsertJoint& j : list)
    if (j.kind == 1 && j.node) AddBranchZone(e.zones, axis, e.bzi, j.node);
}

void Acd_InsertBziChain::AddBranchZone(std::vector<tagRLINE>& zones, const tagRLINE& axis, B_FigNode* m, B_FigNode* b) {
  int port = -1;
  for (const Acd_InsertJoint& j : acdInsertConnections(b))
    if (j.node == m && j.own != -1) {
      port = j.own;
      break;
    }
  if (port < 0) return;
  Z_CBziComn branch(b);
  const double h = accScaleByView3(branch.GetDdctSizeW(port) * 0.5, accNodeSheet(b));
  tagRPT q{}, f{};
  if (!portPoint(b, port, q) || !footOn(q, axis, f)) return;
  const tagRPT u = unitOf(axis.s, axis.e);
  tagRLINE z{{f.x - u.x * h, f.y - u.y * h}, {f.x + u.x * h, f.y + u.y * h}};
  if (!sameDir(z.s, z.e, axis.s, axis.e)) z = reversed(z);
  zones.push_back(z);
}

int16_t acdInsertPickedSide(B_FigNode* member, const tagRPT& pick, bool firstPick, int16_t& index) {
  if (!alive(member)) return ACD_INSERT_SIDE_REFUSED;
  if (!isMemberFig(member)) return ACD_INSERT_SIDE_REFUSED;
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

// The access object of entry i, knowing the member before it (the chain's start before the
// first); null for an entry without insert points or a member of no access kind.
Acd_InsertCmpAccess* entryAccess(const Acd_InsertChain& chain, size_t i, Acd_InsertCtrlBase* owner,
                                 std::vector<tagRPT>& pts) {
  pts = insertPoints(chain.bzis[i]);
  if (pts.empty()) return nullptr;
  Acd_InsertCmpAccess* a = acdInsertAccessCreate(chain.bzis[i].bzi, owner);
  if (a) a->SetPrevCmp(i == 0 ? chain.start : chain.bzis[i - 1].bzi);
  return a;
}

}  // namespace

bool Acd_InsertBziChain::DrawChainForms(Acd_InsertChain& chain, B_CListForm& out, bool withTexts) {
  const tagRPT3 ref{m_basePoint.x, m_basePoint.y, 0};
  for (size_t i = 0; i < chain.bzis.size(); ++i) {
    Acd_InsertChainBzi& e = chain.bzis[i];
    const bool first = i == 0 && withTexts;
    // Forms kept from the last preview stand while the entry's inserts did not move.
    if (e.forms.GetEntryNum() != 0 && !insertPoints(e).empty()) {
      out += e.forms;
      if (first) m_texts.insert(m_texts.end(), e.texts.begin(), e.texts.end());
      continue;
    }
    std::vector<tagRPT> pts;
    std::unique_ptr<Acd_InsertCmpAccess> a(entryAccess(chain, i, this, pts));
    if (!a) continue;
    if (HasBaseBzi()) a->SetRefPoint(&ref);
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
    e.texts.clear();
    if (first) {
      e.texts = a->LengthTexts();
      m_texts.insert(m_texts.end(), e.texts.begin(), e.texts.end());
    }
    e.forms = mine;
    out += mine;
  }
  return true;
}

bool Acd_InsertBziChain::PlaceChain(Acd_InsertChain& chain, std::vector<B_FigNode*>& created) {
  for (size_t i = 0; i < chain.bzis.size(); ++i) {
    std::vector<tagRPT> pts;
    std::unique_ptr<Acd_InsertCmpAccess> a(entryAccess(chain, i, this, pts));
    if (!a) continue;
    for (const tagRPT& p : pts)
      if (!a->Place(p, &created)) return false;
  }
  return true;
}
