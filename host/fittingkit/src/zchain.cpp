// The chain object (see zchain.h).
#include "zchain.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "figstore.h"
#include "partengine.h"
#include "zfg_sizechg.h"
#include "figstore_internal.h"
#include "partengine_internal.h"
#include "partindex_internal.h"

namespace {

// Lists the parts joined to a start part as a numbered table and answers questions on paths and
// cuts from it. GetChainInfoData has to run first: it fills m_table with the start as number 0 and
// links members by table number. The other methods take those numbers. ScanSetFigNo marks a path
// in the table and adds its target to m_stops; GetCnctLower and GetCnctUpper read the marks,
// GetScanFlag the stops. CutChkn rebuilds the table, so numbers and Entry pointers taken before it
// no longer hold.
bool chainMember(B_FigNode* n) {
  if (!n || !bfigIsAlive(n)) return false;
  const uint32_t k = n->kind & 0xFFFF;
  return (k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_600) && hs::fit::partOf(n);
}

// Walks the chain breadth first from its start: `expand(t)` says whether the walk goes on from
// member t, `reach(t, k, n)` is told that member n was first reached from t through its
// connection k.
template <class Expand, class Reach>
void breadthFirst(const std::vector<Z_CChainInfo::Entry>& table, Expand expand, Reach reach) {
  if (table.empty()) return;
  std::vector<char> seen(table.size(), 0);
  std::deque<int> queue{0};
  seen[0] = 1;
  while (!queue.empty()) {
    const int t = queue.front();
    queue.pop_front();
    // A member that `expand` turns down has still been reached; only its neighbours are left out,
    // unless another member leads to them.
    if (!expand(t)) continue;
    const std::vector<Z_CChainInfo::Cnct>& cncts = table[size_t(t)].cncts;
    for (size_t k = 0; k < cncts.size(); ++k) {
      const int n = cncts[k].next;
      if (n < 0 || size_t(n) >= table.size() || seen[size_t(n)]) continue;
      seen[size_t(n)] = 1;
      reach(t, k, n);
      queue.push_back(n);
    }
  }
}

}  // namespace

// Returns 1 with an empty table when the start is no chain member, else 0. Neighbours are appended
// as they are found, so table numbers rise with the distance from the start.
int Z_CChainInfo::GetChainInfoData(B_FigNode* start, void*, int) {
  m_table.clear();
  if (!chainMember(start)) return 1;
  BGB_CZum* zum = bfigGetNodeZum(start);
  auto add = [&](B_FigNode* n) {
    Entry e;
    e.node = n;
    e.figKind = static_cast<uint16_t>(n->kind & 0xFFFF);
    e.kindCode = zfigBziKindCode(n);
    if (const hs::fit::PartState* st = hs::fit::partOf(n)) {
      e.classWord = st->srch->subId;
      const auto gen = static_cast<hs::parts::Gen>(st->srch->generator);
      // Only these branching parts get a branchWord, and a nonzero one makes the connection loop
      // below record the port index in `slot` too.
      if (gen == hs::parts::Gen::Tee || gen == hs::parts::Gen::DuctBranch)
        e.branchWord = st->ports.size() >= 4 ? 4 : st->ports.size() == 3 ? 3 : 0;
    }
    m_table.push_back(e);
  };
  // A one-sided request serves a single build: it is taken out of m_info here, so the next build
  // goes through every port unless a new request is set.
  const tagZFG_CnctChainInfo info = m_info;
  m_info = tagZFG_CnctChainInfo{};
  const bool oneSide = info.mode == 1;
  add(start);
  // The table grows while this loop runs, so the size is read again each time and entries are
  // reached by index; a reference held across add() could dangle.
  for (size_t t = 0; t < m_table.size(); ++t) {
    B_FigNode* n = m_table[t].node;
    const hs::fit::PartState* st = hs::fit::partOf(n);
    const std::vector<FigPort>& ports = n->data->ports;
    for (size_t i = 0; i < ports.size(); ++i) {
      const FigPort& p = ports[i];
      if (!p.partner || p.partnerPort < 0) continue;
      // Only the start is held to one port. In a ring A-B-C-A taken from port 0 of A, port 1 of A
      // is not followed, which opens the ring at A.
      if (oneSide && t == 0 && static_cast<int>(i) != info.startFlange) continue;
      B_FigNode* o = bfigNode(zum, p.partner);
      if (!chainMember(o)) continue;
      int no = GetChainTblNo(o);
      if (no < 0) {
        // At the limit no new member is added, but joints between members already listed are still
        // recorded.
        if (GetCount() >= m_limit) continue;
        add(o);
        no = GetCount() - 1;
      }
      // The start is reached back only through the port the chain was taken from.
      if (oneSide && no == 0 && p.partnerPort != info.startFlange) continue;
      Cnct c;
      c.next = static_cast<int16_t>(no);
      c.ownEnd = static_cast<int16_t>(i);
      if (m_table[t].branchWord != 0) c.slot = static_cast<int32_t>(i);
      c.hisEnd = p.partnerPort;
      c.partner = o;
      // The direction is kept as two points: the port position and the point reached from it by
      // adding the port's direction vector.
      c.dir = {p.pos, {p.pos.x + p.dir.x, p.pos.y + p.dir.y, p.pos.z + p.dir.z}};
      c.ref[0] = p.pos;
      c.ref[1] = p.pos;
      // The second reference point is the axis point next to the port on the inside; without one,
      // both reference points stay on the port.
      if (st && i < st->ports.size()) {
        const int inner = st->innerPoint(st->ports[i].ctr);
        if (inner >= 0 && size_t(inner) < st->axis.size()) c.ref[1] = st->axis[size_t(inner)];
      }
      m_table[t].cncts.push_back(c);
    }
  }
  // The connection numbers on the neighbours.
  for (Entry& e : m_table)
    for (Cnct& c : e.cncts) {
      // This needs a second pass, because a neighbour's connection list is complete only after the
      // loop above has visited it. Both the port and the node must match.
      const Entry& o = m_table[size_t(c.next)];
      for (size_t k = 0; k < o.cncts.size(); ++k)
        if (o.cncts[k].ownEnd == c.hisEnd && m_table[size_t(o.cncts[k].next)].node == e.node) c.nextCnct = static_cast<int16_t>(k);
    }
  if (oneSide) {
    // Every member is marked with its first connection leading away from the start and the one
    // leading back, breadth first from the start.
    breadthFirst(m_table, [&](int t) { return m_table[size_t(t)].marked = true; },
                 [&](int t, size_t k, int n) {
                   Entry& e = m_table[size_t(t)];
                   // Connections leading to members already seen are never reported, so `lower`
                   // skips the way back: if connection 0 leads back and 1 leads on, `lower`
                   // becomes 1.
                   if (e.lower < 0) e.lower = static_cast<int16_t>(k);
                   m_table[size_t(n)].upper = e.cncts[k].nextCnct;
                 });
  }
  return 0;
}

const Z_CChainInfo::Entry* Z_CChainInfo::GetEntry(int table) const {
  return table >= 0 && table < GetCount() ? &m_table[size_t(table)] : nullptr;
}

Z_CChainInfo::Entry* Z_CChainInfo::Tbl(int table) {
  return table >= 0 && table < GetCount() ? &m_table[size_t(table)] : nullptr;
}

int Z_CChainInfo::GetChainTblNo(B_FigNode* node) const {
  for (size_t i = 0; i < m_table.size(); ++i)
    if (m_table[i].node == node) return static_cast<int>(i);
  return -1;
}

// Drops the stops and path marks but keeps the members and their connections, so another path can
// be scanned without a new build.
void Z_CChainInfo::FlagInitAll() {
  m_stops.clear();
  for (Entry& e : m_table) {
    e.marked = false;
    e.lower = e.upper = -1;
  }
}

int Z_CChainInfo::ScanSetFigNo(B_FigNode* target, int) {
  const int goal = GetChainTblNo(target);
  if (goal < 0 || m_table.empty()) return 1;
  // Stops add up over several calls; GetScanFlag honours them all until FlagInitAll or CutChkn
  // clears them.
  m_stops.push_back(goal);
  // Breadth first from the start, so the path is the shortest run of joints.
  std::vector<int> from(m_table.size(), -2), via(m_table.size(), -1);
  std::deque<int> queue{0};
  // In `from`, -2 means not reached and -1 marks the start, which ends the walk back from the
  // goal.
  from[0] = -1;
  while (!queue.empty()) {
    const int t = queue.front();
    queue.pop_front();
    if (t == goal) break;
    for (size_t k = 0; k < m_table[size_t(t)].cncts.size(); ++k) {
      const int n = m_table[size_t(t)].cncts[k].next;
      if (from[size_t(n)] != -2) continue;
      from[size_t(n)] = t;
      via[size_t(n)] = static_cast<int>(k);
      queue.push_back(n);
    }
  }
  if (from[size_t(goal)] == -2) return 1;
  // Walks back from the goal. For the path 0-2-5, member 2 gets as `lower` its connection to 5,
  // and 5 gets as `upper` its connection to 2.
  for (int t = goal; t >= 0; t = from[size_t(t)]) {
    m_table[size_t(t)].marked = true;
    const int prev = from[size_t(t)];
    if (prev < 0) break;
    m_table[size_t(prev)].lower = static_cast<int16_t>(via[size_t(t)]);
    m_table[size_t(t)].upper = m_table[size_t(prev)].cncts[size_t(via[size_t(t)])].nextCnct;
  }
  return 0;
}

int Z_CChainInfo::GetCnctLower(int table, int) const {
  const Entry* e = GetEntry(table);
  return e && e->marked ? e->lower : -1;
}

int Z_CChainInfo::GetCnctUpper(int table, int) const {
  const Entry* e = GetEntry(table);
  return e && e->marked ? e->upper : -1;
}

// Gives a cut line square to a straight member through the foot of the point on its axis, in plan.
// With an axis from (0,0) to (1000,0), size 200 and point (400,30), the ends are (400,100) and
// (400,-100).
int Z_CChainInfo::GetCutChknSeg(int table, const tagRPT* point, tagRPT out[2]) const {
  const Entry* e = GetEntry(table);
  if (!e || !point || !chainMember(e->node)) return 1;
  const hs::fit::PartState* st = hs::fit::partOf(e->node);
  if (!st || !st->straight() || st->ports.size() < 2) return 1;
  const tagRPT3 a = st->ports[0].pt, b = st->ports[1].pt;
  const double dx = b.x - a.x, dy = b.y - a.y, L = std::hypot(dx, dy);
  // A vertical member has no length in plan, hence no direction to set the cut square to.
  if (L < 1e-6) return 1;
  const double t = ((point->x - a.x) * dx + (point->y - a.y) * dy) / L;
  if (t <= hs::fit::kJoinTolerance * 100 || t >= L - hs::fit::kJoinTolerance * 100) return 1;
  const tagRPT foot{a.x + dx * t / L, a.y + dy * t / L};
  double across = st->ports[0].size[0];
  if (hs::fit::portClass(st->srch->family) == 3) across = st->ports[0].size[1] > 0 ? st->ports[0].size[1] : across;
  // At least 50 to each side, so a member of size 80 gets 50 and not 40.
  const double r = std::max(across / 2, 50.0);
  const double nx = -dy / L, ny = dx / L;
  out[0] = {foot.x + nx * r, foot.y + ny * r};
  out[1] = {foot.x - nx * r, foot.y - ny * r};
  return 0;
}

// Returns 1 for a member that can be reached only past a stop. In a run 0-1-2-3 with a stop at 1,
// members 0 and 1 give 0, members 2 and 3 give 1.
int Z_CChainInfo::GetScanFlag(int table) const {
  if (table < 0 || size_t(table) >= m_table.size() || m_stops.empty()) return 0;
  // Breadth first from the start; a stop is reached but not passed.
  std::vector<char> seen(m_table.size(), 0);
  // The walk reports only members reached from another one, so the start is entered by hand.
  seen[0] = 1;
  breadthFirst(m_table, [&](int t) { return t == 0 || std::find(m_stops.begin(), m_stops.end(), t) == m_stops.end(); },
               [&](int, size_t, int n) { seen[size_t(n)] = 1; });
  return seen[size_t(table)] ? 0 : 1;
}

int Z_CChainInfo::SerchCnctIndxMyCtrNo(int table, int port) const {
  const Entry* e = GetEntry(table);
  if (!e) return -1;
  for (size_t k = 0; k < e->cncts.size(); ++k)
    if (e->cncts[k].ownEnd == port) return static_cast<int>(k);
  return -1;
}

int Z_CChainInfo::CutChkn(int table, const tagRPT cut[2], int port) {
  const Entry* e = GetEntry(table);
  if (!e || !cut || m_table.empty() || !chainMember(e->node)) return -1;
  const hs::fit::PartState* st = hs::fit::partOf(e->node);
  if (!st || !st->straight() || st->ports.size() < 2) return -1;
  // The crossing of the cut with the member's axis, in plan, taken on the axis (its level kept).
  const tagRPT3 a = st->ports[0].pt, b = st->ports[1].pt;
  const double ux = b.x - a.x, uy = b.y - a.y, vx = cut[1].x - cut[0].x, vy = cut[1].y - cut[0].y;
  // Zero when the cut runs parallel to the axis or the member is vertical. For an axis
  // (0,0)-(1000,0) and a cut (400,100)-(400,-100) it is -200000 and t becomes 0.4. The cut counts
  // as an endless line; only the member's own ends limit the crossing.
  const double den = ux * vy - uy * vx;
  if (std::fabs(den) < 1e-12) return -1;
  const double t = ((cut[0].x - a.x) * vy - (cut[0].y - a.y) * vx) / den;
  if (t <= 0 || t >= 1) return -1;
  const tagRPT3 at{a.x + ux * t, a.y + uy * t, a.z + (b.z - a.z) * t};
  B_FigNode* start = m_table[0].node;
  B_FigNode* first = nullptr;
  B_FigNode* second = nullptr;
  if (zfigBziCutStraight(e->node, &at, &first, &second) != 1) return -1;
  // The first piece keeps the axis start (end 0), the second the far end.
  B_FigNode* kept = port == 0 ? first : second;
  // The split changes the run, so it is listed again from the same start. The old stops are table
  // numbers of the previous list and must go with it.
  GetChainInfoData(start, nullptr, 0);
  m_stops.clear();
  return GetChainTblNo(kept);
}
