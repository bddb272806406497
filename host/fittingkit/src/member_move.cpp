// How members follow a moved route section (see member_move.h).
#include "member_move.h"

#include <cmath>
#include <vector>

#include "figstore.h"
#include "member_msgs.h"
#include "partengine.h"
#include "zfg_rendosleb.h"
#include "zfg_sizechg.h"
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

double planLen(const tagRPT3& v) { return std::hypot(v.x, v.y); }
tagRPT3 scaled(const tagRPT3& v, double f) { return {v.x * f, v.y * f, v.z * f}; }

// Directions that run along one line in plan (either way), both with a length in plan.
bool alongInPlan(const tagRPT3& a, const tagRPT3& b) {
  const double la = planLen(a), lb = planLen(b);
  if (la < 1e-9 || lb < 1e-9) return false;
  return std::fabs(std::fabs((a.x * b.x + a.y * b.y) / (la * lb)) - 1.0) < 1e-9;
}

// The member at the section's end and the straight beyond its other connection (its leg), with
// the point of the straight joined there.
struct Leg {
  int other = -1;                 // the member's other connection
  tagRPT3 dir;                    // its direction, away from the member
  B_FigNode* straight = nullptr;
  int end = -1;                   // the straight's point (0 start, 1 end) at the member
};

// Whether the member follows a move v of its connection ctrNo: it has one other connection,
// and that one runs along the move (in space, or in plan for a leg that rises or falls).
bool followPlan(B_FigNode* node, int ctrNo, const tagRPT3& v, Leg* leg) {
  const PartState* st = partOf(node);
  if (!st || ctrNo < 0 || static_cast<size_t>(ctrNo) >= st->ports.size() || st->ports.size() != 2) return false;
  leg->other = 1 - ctrNo;
  leg->dir = st->ports[size_t(leg->other)].dir;
  if (len(v) >= 1e-9 && !alongLine(leg->dir, v) && !alongInPlan(leg->dir, v)) return false;
  const FigPort& p = node->data->ports[size_t(leg->other)];
  B_FigNode* next = p.partner ? bfigNode(bfigGetNodeZum(node), p.partner) : nullptr;
  if (alive(next) && partOf(next)->straight() && (p.partnerPort == 0 || p.partnerPort == 1)) {
    leg->straight = next;
    leg->end = p.partnerPort;
  }
  return true;
}

// Whether the leg rises or falls along its length.
bool sloped(const Leg& leg) {
  if (!leg.straight) return false;
  const std::vector<tagRPT3>& pts = partOf(leg.straight)->in.pts;
  return pts.size() >= 2 && std::fabs(pts[0].z - pts[1].z) > 1e-6;
}

// The leg's points after its end at the member moved by v. Its far end keeps its place (end code
// 1: the leg leads the move and stretches along its own line; 2: the far end keeps its level and
// the leg takes the slope between). End code 0 keeps the leg's slope: a far end that is free
// takes the height the slope gives at its place; a joined one keeps its place.
std::vector<tagRPT3> legPoints(const Leg& leg, const tagRPT3& v, int endCode) {
  const PartState* st = partOf(leg.straight);
  std::vector<tagRPT3> pts = st->in.pts;
  if (pts.size() < 2) return pts;
  const size_t nearEnd = static_cast<size_t>(leg.end), farEnd = 1 - nearEnd;
  const tagRPT3 start = pts[0];
  const tagRPT3 oldNear = pts[nearEnd];
  pts[nearEnd] = add(oldNear, v);
  const bool farJoined = leg.straight->data->ports.size() > farEnd && leg.straight->data->ports[farEnd].partner != 0;
  if (endCode == 0 && !alongLine(sub(pts[farEnd], oldNear), v) && !farJoined) {
    const double run = planLen(sub(pts[farEnd], oldNear));
    if (run > 1e-9) {
      const double slope = (pts[farEnd].z - oldNear.z) / run;
      pts[farEnd].z = pts[nearEnd].z + slope * planLen(sub(pts[farEnd], pts[nearEnd]));
    }
  }
  // The orientation point goes with the start.
  if (pts.size() > 2) pts.back() = add(pts.back(), sub(pts[0], start));
  return pts;
}

// The member's placement points moved by v.
std::vector<tagRPT3> movedPoints(B_FigNode* node, const tagRPT3& v) {
  std::vector<tagRPT3> pts = partOf(node)->in.pts;
  for (tagRPT3& p : pts) p = add(p, v);
  return pts;
}

// A member's centre line (its axis; a straight's without the orientation point) for its
// placement points pts, into a figure list: the straight's axis is its points, any other
// member's axis goes with its first point.
void addCentreLine(B_CListForm* list, B_FigNode* node, const std::vector<tagRPT3>& pts) {
  const PartState* st = partOf(node);
  if (!list || !st || pts.empty() || st->in.pts.empty()) return;
  B_CFormVctPt form;
  if (st->straight()) {
    for (size_t i = 0; i < pts.size() && i < 2; ++i) form.Add(pts[i]);
  } else {
    const tagRPT3 v = sub(pts[0], st->in.pts[0]);
    for (const tagRPT3& p : st->axis) form.Add(add(p, v));
  }
  list->Entry(form);
}

// Whether a member has a port joined to a figure of another sheet of its drawing.
bool joinedToOtherSheet(B_FigNode* node) {
  BGB_CZum* zum = bfigGetNodeZum(node);
  BGB_CSheet* own = bfigGetNodeSheet(node);
  for (const FigPort& p : node->data->ports) {
    B_FigNode* other = p.partner ? bfigNode(zum, p.partner) : nullptr;
    if (other && bfigIsAlive(other) == 1 && bfigGetNodeSheet(other) != own) return true;
  }
  return false;
}

int onMoveQuery(B_FigNode* node, uint32_t, void* data) {
  auto* r = static_cast<tagACC_BziMoveParm*>(data);
  if (!r || !alive(node)) return FIG_MSG_REFUSED;
  const tagRPT3 v = sub(r->to, r->from);
  Leg leg;
  r->answerNodes.RemoveAll();
  r->answerPt = {};
  r->answerFlag = 0;
  if (!followPlan(node, r->ctrNo, v, &leg)) {
    r->answer = 3;
    return 0;
  }
  // 1: the member follows the same way whatever the pattern (its leg is level, or it has none);
  // 2: its leg rises or falls, so keeping the leg's far end at its level differs from keeping
  // its slope.
  r->answer = sloped(leg) ? 2 : 1;
  // The way the end goes along the leg's slope: the move's part along the leg in plan, carried
  // up or down as the leg runs.
  const double plan = planLen(leg.dir);
  if (plan >= 1e-9) {
    const double t = (v.x * leg.dir.x + v.y * leg.dir.y) / plan;
    r->answerPt = scaled(leg.dir, t / plan);
  }
  r->answerNodes.Add(node);
  addCentreLine(r->figs, node, movedPoints(node, v));
  if (leg.straight) {
    r->answerNodes.Add(leg.straight);
    addCentreLine(r->figs, leg.straight, legPoints(leg, v, r->endCode));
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
    if (!hs::fit::reshape(node, movedPoints(node, v))) return FIG_MSG_REFUSED;
    if (leg.straight) hs::fit::reshape(leg.straight, legPoints(leg, v, r->endCode));
  }
  r->answer = sloped(leg) ? 2 : 1;
  r->answerNodes.Add(node);
  if (leg.straight) r->answerNodes.Add(leg.straight);
  hs::fit::join(node);
  if (leg.straight) hs::fit::join(leg.straight);
  // With the drawing's inter-sheet joints on, a member moved here that is joined to a member of
  // another sheet asks for the inter-sheet check.
  r->answerFlag = 0;
  if (r->shokiByte == 1)
    for (B_FigNode* n : {node, leg.straight})
      if (n && joinedToOtherSheet(n)) r->answerFlag = 1;
  return 0;
}

// The annotations of a member (its size beside a sleeve) shifted by v.
void shiftAnnotations(B_FigNode* member, const tagRPT3& v) {
  Z_CBokiBziCone texts(member);
  for (int i = 0; i < texts.GetCnt(); ++i) {
    B_FigNode* t = texts.GetCone(i);
    if (!t || bfigIsAlive(t) != 1 || !t->data) continue;
    hs::fig::noteChange(t);
    for (tagRPT3& p : t->data->points) p = add(p, v);
    hs::fig::touch(t);
  }
}

int onMoveRelay(B_FigNode* node, uint32_t, void* data) {
  auto* r = static_cast<tagACC_ChknRelayParm*>(data);
  if (!r || !alive(node) || !partOf(node)->straight()) return FIG_MSG_REFUSED;
  ZFG_BziLinkInfo info;
  info.request = ZFG_LINK_THROUGH_SLEEVES;
  if (bobjSend(node, ZFG_MSG_LINK_INFO, &info) != 0) return FIG_MSG_REFUSED;
  std::vector<B_FigNode*> run{node};
  for (int32_t k = 0; k < info.linkedCount; ++k) run.push_back(info.linked[k]);
  zfigBziLinkInfoFree(&info);
  const tagRPT3 v = sub(r->newStart, r->oldStart);
  // The sleeves round the run's members go with them (found before anything moves).
  std::vector<tagZFG_RendoSleb> sleeves;
  for (B_FigNode* n : run) {
    const std::vector<tagRPT3>& pts = partOf(n)->in.pts;
    if (pts.size() < 2) continue;
    tagZFG_RendoSlebParm q;
    q.node = n;
    q.line = {pts[0], pts[1]};
    q.startOff = q.endOff = v;
    q.linkedNodes = &r->linkedNodes;
    zfigGetRendoSleb(&q);
    for (const tagZFG_RendoSleb& s : q.sleeves) {
      bool dup = false;
      for (const tagZFG_RendoSleb& t : sleeves) dup = dup || t.node == s.node;
      if (!dup) sleeves.push_back(s);
    }
  }
  for (B_FigNode* n : run) hs::fit::reshape(n, movedPoints(n, v));
  for (B_FigNode* n : run) hs::fit::join(n);
  for (const tagZFG_RendoSleb& s : sleeves) {
    hs::fit::reshape(s.node, movedPoints(s.node, s.offset));
    shiftAnnotations(s.node, s.offset);
  }
  // A sleeve standing in the run's place carries its annotations along as well.
  for (B_FigNode* n : run)
    if (bobjSend(n, ZFG_MSG_IS_RECT_SLEEVE, nullptr) == 1 || bobjSend(n, ZFG_MSG_IS_ROUND_SLEEVE, nullptr) == 1)
      shiftAnnotations(n, v);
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
