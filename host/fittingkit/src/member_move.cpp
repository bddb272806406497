// How members follow a moved route section (see member_move.h).
#include "member_move.h"

#include <cmath>
#include <vector>

#include "figstore.h"
#include "member_msgs.h"
#include "partengine.h"
#include "figstore_internal.h"
#include "partengine_internal.h"

namespace {

using hs::fit::PartState;
using hs::fit::partOf;

tagRPT3 sub(const tagRPT3& a, const tagRPT3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
tagRPT3 add(const tagRPT3& a, const tagRPT3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
double len(const tagRPT3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// Directions along one line (either way).
bool alongLine(const tagRPT3& a, const tagRPT3& b) {
  double la = len(a), lb = len(b);
  if (la < 1e-9 || lb < 1e-9) return false;
  double dot = (a.x * b.x + a.y * b.y + a.z * b.z) / (la * lb);
  return std::fabs(std::fabs(dot) - 1.0) < 1e-9;
}

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1 && partOf(n); }

// The member beyond the end member's other connection, with the end of it joined there.
struct Leg {
  B_FigNode* straight = nullptr;
  int end = -1;
};

// How the member at the section's end follows a move v of its connection ctrNo: it moves with
// the end, and the straight beyond its only other connection stretches when v runs along it.
bool followPlan(B_FigNode* node, int ctrNo, const tagRPT3& v, Leg* leg) {
  const PartState* st = partOf(node);
  if (!st || ctrNo < 0 || static_cast<size_t>(ctrNo) >= st->ports.size() || st->ports.size() != 2) return false;
  const int other = 1 - ctrNo;
  if (len(v) < 1e-9) return true;
  if (!alongLine(st->ports[size_t(other)].dir, v)) return false;
  const FigPort& p = node->data->ports[size_t(other)];
  B_FigNode* next = p.partner ? bfigNode(bfigGetNodeZum(node), p.partner) : nullptr;
  if (alive(next) && partOf(next)->straight() && (p.partnerPort == 0 || p.partnerPort == 1)) {
    leg->straight = next;
    leg->end = p.partnerPort;
  }
  return true;
}

// The member rebuilt with its placement points moved by v (all of them, or only the one of the
// given end with the orientation point when it is the start).
bool moveMember(B_FigNode* node, const tagRPT3& v, int onlyEnd = -1) {
  const PartState* st = partOf(node);
  if (!st) return false;
  std::vector<tagRPT3> pts = st->in.pts;
  for (size_t i = 0; i < pts.size(); ++i) {
    const bool orient = i + 1 == pts.size();
    if (onlyEnd < 0 || static_cast<int>(i) == onlyEnd || (orient && onlyEnd == 0)) pts[i] = add(pts[i], v);
  }
  return hs::fit::reshape(node, pts);
}

int onMoveQuery(B_FigNode* node, uint32_t, void* data) {
  auto* r = static_cast<tagACC_BziMoveParm*>(data);
  if (!r || !alive(node)) return FIG_MSG_REFUSED;
  Leg leg;
  r->answerNodes.RemoveAll();
  r->answerPt = r->to;
  r->answer = followPlan(node, r->ctrNo, sub(r->to, r->from), &leg) ? 1 : 3;
  if (r->answer == 1) {
    r->answerNodes.Add(node);
    if (leg.straight) r->answerNodes.Add(leg.straight);
  }
  return 0;
}

int onMoveFollow(B_FigNode* node, uint32_t, void* data) {
  auto* r = static_cast<tagACC_BziMoveParm*>(data);
  if (!r || !alive(node)) return FIG_MSG_REFUSED;
  const tagRPT3 v = sub(r->to, r->from);
  Leg leg;
  r->answerNodes.RemoveAll();
  if (!followPlan(node, r->ctrNo, v, &leg)) {
    r->answer = 3;
    return FIG_MSG_REFUSED;
  }
  if (len(v) >= 1e-9) {
    if (!moveMember(node, v)) return FIG_MSG_REFUSED;
    if (leg.straight) moveMember(leg.straight, v, leg.end);
  }
  r->answer = 1;
  r->answerPt = r->to;
  r->answerNodes.Add(node);
  if (leg.straight) r->answerNodes.Add(leg.straight);
  hs::fit::join(node);
  if (leg.straight) hs::fit::join(leg.straight);
  return 0;
}

int onMoveRelay(B_FigNode* node, uint32_t, void* data) {
  auto* r = static_cast<tagACC_ChknRelayParm*>(data);
  if (!r || !alive(node) || !partOf(node)->straight()) return FIG_MSG_REFUSED;
  ZFG_BziLinkInfo info;
  if (bobjSend(node, ZFG_MSG_LINK_INFO, &info) != 0) return FIG_MSG_REFUSED;
  std::vector<B_FigNode*> run{node};
  for (int32_t k = 0; k < info.linkedCount; ++k) run.push_back(info.linked[k]);
  zfigBziLinkInfoFree(&info);
  const tagRPT3 v = sub(r->newStart, r->oldStart);
  for (B_FigNode* n : run) moveMember(n, v);
  for (B_FigNode* n : run) hs::fit::join(n);
  return 0;
}

struct Registrar {
  Registrar() {
    hs::fig::registerMsg(ZFG_MSG_MOVE_QUERY, onMoveQuery);
    hs::fig::registerMsg(ZFG_MSG_MOVE_FOLLOW, onMoveFollow);
    hs::fig::registerMsg(ZFG_MSG_MOVE_RELAY, onMoveRelay);
  }
} g_registrar;

}  // namespace
