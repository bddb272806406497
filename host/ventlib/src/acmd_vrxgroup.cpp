// The branch-group services of the route drag (see acmd_vrxgroup.h).
#include "acmd_vrxgroup.h"

#include <deque>

#include "figstore.h"
#include "figstore_internal.h"
#include "member_msgs.h"

namespace {

bool isMember(const B_FigNode* n) {
  const uint32_t k = n ? (n->kind & 0xFFFFu) : 0;
  return k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_600 || k == FIG_KIND_MEMBER_480;
}

// Returns a copy of the ports, empty for a dead figure or a refused message, so callers can loop
// over it while joints are being changed.
std::vector<ZFG_PortEntry> portsOf(B_FigNode* n) {
  std::vector<ZFG_PortEntry> out;
  if (!n || bfigIsAlive(n) != 1) return out;
  ZFG_PortListReply reply;
  if (bobjSend(n, ZFG_MSG_PORT_LIST, &reply) != 0) return out;
  for (uint32_t i = 0; i < reply.ports.GetSize(); ++i) out.push_back(reply.ports[i]);
  return out;
}

B_FigNode* joinedAt(B_FigNode* from, const ZFG_PortEntry& p) {
  // A negative id or the connection value 0xFF marks an open port. The id is looked up in the zum
  // of the figure asked, so both ends lie in the same one.
  if (p.joinedId < 0 || p.conn == 0xFF) return nullptr;
  B_FigNode* n = bfigNode(bfigGetNodeZum(from), static_cast<uint32_t>(p.joinedId));
  return n && bfigIsAlive(n) == 1 ? n : nullptr;
}

// The joint record of port `i` of group member `a` to `b`.
tagACC_CmpReJointNodeInfo jointOf(B_FigNode* a, int i, const ZFG_PortEntry& p, B_FigNode* b) {
  tagACC_CmpReJointNodeInfo j;
  j.a = a;
  j.tapA = static_cast<int16_t>(i);
  j.pointA = p.point;
  j.b = b;
  j.tapB = p.joinedCtr;
  // The near port's point stands in for the far one until the port of b with the matching tap is
  // found below.
  j.pointB = p.point;
  for (const ZFG_PortEntry& q : portsOf(b))
    if (q.tap == p.joinedCtr) j.pointB = q.point;
  return j;
}

}  // namespace

// Collects the members reachable from start through joints, breadth first, so each depth is the
// smallest number of joints from start: 0 for start, 1 for its neighbours. Returns the number of
// members, start included.
int acmdVRXGroupGetMoveNodeInfo(B_FigNode* start, ACC_CmpMvMap* moved, const int32_t* /*flags*/,
                                const std::set<int32_t>* stopTaps, double /*shift*/) {
  if (!moved) return 0;
  moved->clear();
  if (!start || bfigIsAlive(start) != 1 || !isMember(start)) return 0;
  tagACC_CmpMv_Info first;
  first.kind = 1;
  first.skip = 1;
  first.node = start;
  (*moved)[start].push_back(first);
  std::deque<std::pair<B_FigNode*, int32_t>> open{{start, 0}};
  while (!open.empty()) {
    auto [n, depth] = open.front();
    open.pop_front();
    const std::vector<ZFG_PortEntry> ps = portsOf(n);
    for (size_t i = 0; i < ps.size(); ++i) {
      // The stops are port indexes of the start member only. A member behind a stopped port can
      // still be reached by another way round.
      if (n == start && stopTaps && stopTaps->count(static_cast<int32_t>(i))) continue;
      B_FigNode* next = joinedAt(n, ps[i]);
      // The map doubles as the visited set, which ends the walk in a closed loop. Figures that are
      // not members end the group.
      if (!next || !isMember(next) || moved->count(next)) continue;
      tagACC_CmpMv_Info info;
      info.node = next;
      info.depth = depth + 1;
      (*moved)[next].push_back(info);
      open.push_back({next, depth + 1});
    }
  }
  return static_cast<int>(moved->size());
}

// Cuts the joints between the group and members outside it; joints within the group and joints to
// other figures stay. New records are added to what kept already holds.
int acmdVRXGroupCutMoveNodeInfo(ACC_CmpMvMap* moved, std::vector<tagACC_CmpReJointNodeInfo>* kept) {
  if (!moved) return 0;
  int cut = 0;
  for (const auto& [n, infos] : *moved) {
    const std::vector<ZFG_PortEntry> ps = portsOf(n);
    for (size_t i = 0; i < ps.size(); ++i) {
      B_FigNode* other = joinedAt(n, ps[i]);
      if (!other || !isMember(other) || moved->count(other)) continue;
      // The joint is recorded while both sides are still joined, because the record needs the
      // neighbour's port and point.
      if (kept) kept->push_back(jointOf(n, static_cast<int>(i), ps[i], other));
      hs::fig::disconnect(n, static_cast<int>(i));
      ++cut;
    }
  }
  return cut;
}

// Lists the joints to figures that are not members, the ones acmdVRXGroupCutMoveNodeInfo leaves in
// place. It only reads them and starts from an empty list.
int acmdVRXGroupGetJointNodeInfo(const ACC_CmpMvMap* moved, std::vector<tagACC_CmpReJointNodeInfo>* joints) {
  if (!moved || !joints) return 0;
  joints->clear();
  for (const auto& [n, infos] : *moved) {
    const std::vector<ZFG_PortEntry> ps = portsOf(n);
    for (size_t i = 0; i < ps.size(); ++i) {
      B_FigNode* other = joinedAt(n, ps[i]);
      if (other && !isMember(other)) joints->push_back(jointOf(n, static_cast<int>(i), ps[i], other));
    }
  }
  return static_cast<int>(joints->size());
}
