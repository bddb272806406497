// Links and region moves of dimension figures (see zdm_dimfollow.h).
#include "zdm_dimfollow.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "figstore.h"
#include "figwalkarea.h"
#include "figstore_internal.h"
#include "member_msgs.h"
#include "partengine_internal.h"
#include "zbzi.h"
#include "zfg_grouptrans.h"

namespace {

constexpr double kAt = 1e-3;

bool linkable(B_FigNode* f) {
  if (!f || bfigIsAlive(f) != 1 || !f->data) return false;
  const uint32_t k = bfigHandleID(f);
  return k == 0x500 || k == 0x600 || k == 0x50120 || k == 0x60120;
}

bool isStraight(B_FigNode* f) { return bobjSend(f, ZFG_MSG_IS_STRAIGHT, nullptr) == 1; }

// The figure with a port at the plan point, a straight before the others, and that port.
B_FigNode* linkedAt(BGB_CZum* zum, const tagRPT& p, int* port) {
  B_FigNode* found = nullptr;
  int foundPort = -1;
  // The figures whose extent (which holds their ports) comes near the point, from the drawing's
  // spatial index, in creation order as a walk of every figure meets them.
  const tagRAREA box{p.x - 2 * kAt, p.y - 2 * kAt, p.x + 2 * kAt, p.y + 2 * kAt};
  BFG_CWalkArea walk(zum, box, 0);
  for (B_FigNode* f = walk.Current(); f; f = walk.Next()) {
    if (!linkable(f)) continue;
    const FigData* d = hs::fig::data(f);
    for (size_t i = 0; i < d->ports.size(); ++i) {
      if (std::hypot(d->ports[i].pos.x - p.x, d->ports[i].pos.y - p.y) >= kAt) continue;
      if (!found || (isStraight(f) && !isStraight(found))) {
        found = f;
        foundPort = static_cast<int>(i);
      }
      break;
    }
  }
  if (port) *port = foundPort;
  return found;
}

std::vector<tagRPT> dimPoints(B_FigNode* dim) {
  std::vector<tagRPT> out;
  tagRPT p{};
  for (int i = 0; bobjDimPoint(dim, i, &p); ++i) out.push_back(p);
  return out;
}

int onUnion(B_FigNode* dim, uint32_t, void* data) {
  auto* list = static_cast<ZDM_CUnionDimAttrList*>(data);
  if (!list) return FIG_MSG_REFUSED;
  list->RemoveAll();
  const std::vector<tagRPT> pts = dimPoints(dim);
  for (size_t i = 0; i < pts.size(); ++i) {
    ZDM_CUnionDimAttr r;
    if (B_FigNode* f = linkedAt(bfigGetNodeZum(dim), pts[i], nullptr)) {
      r.kind = 1;
      r.linked = 1;
      r.link = static_cast<uint8_t>(i);
      r.figure = static_cast<int32_t>(f->id);
      r.count = 1;
    }
    list->Add(r);
  }
  return 0;
}

// The figure joined at a port, or (for an open port) the figure with an open port meeting it in
// plan and facing it (a joint the command opened to raise or lower a member), and that figure's
// port; null when there is none.
B_FigNode* partnerAt(BGB_CZum* zum, B_FigNode* f, const FigPort& p, int* port) {
  if (p.partner) {
    *port = p.partnerPort;
    return bfigNode(zum, p.partner);
  }
  for (B_FigNode* h : hs::fig::figures(zum)) {
    if (h == f || !linkable(h)) continue;
    const std::vector<FigPort>& ports = hs::fig::data(h)->ports;
    for (size_t i = 0; i < ports.size(); ++i)
      if (!ports[i].partner && std::hypot(ports[i].pos.x - p.pos.x, ports[i].pos.y - p.pos.y) < hs::fit::kJoinTolerance &&
          ports[i].dir.x * p.dir.x + ports[i].dir.y * p.dir.y < -0.99) {
        *port = static_cast<int>(i);
        return h;
      }
  }
  return nullptr;
}

// A straight whose axis runs along the plan vector.
bool alongMove(B_FigNode* f, const tagRPT& v) {
  if (!isStraight(f)) return false;
  const FigData* d = hs::fig::data(f);
  if (d->ports.size() < 2) return false;
  const double ax = d->ports[1].pos.x - d->ports[0].pos.x, ay = d->ports[1].pos.y - d->ports[0].pos.y;
  const double la = std::hypot(ax, ay), lv = std::hypot(v.x, v.y);
  return la > 1e-9 && lv > 1e-9 && std::fabs(ax * v.y - ay * v.x) / (la * lv) < 1e-6;
}

// What one region move does: the figures carried, the straights stretched at which ports.
struct Plan {
  std::vector<B_FigNode*> seeds;     // the figures linked at the moved points
  std::vector<B_FigNode*> carried;
  std::set<B_FigNode*> carriedSet;
  std::map<B_FigNode*, std::set<int>> stretched;
  tagRPT v{0, 0};

  void carry(B_FigNode* f, std::vector<B_FigNode*>* queue) {
    if (carriedSet.insert(f).second) {
      carried.push_back(f);
      stretched.erase(f);
      queue->push_back(f);
    }
  }
  // A figure reached at a port: a straight along the move is stretched there (and what is
  // joined beyond that port carried), anything else carried.
  void reach(BGB_CZum* zum, B_FigNode* f, int port, std::vector<B_FigNode*>* queue) {
    if (!linkable(f) || carriedSet.count(f)) return;
    if (!alongMove(f, v)) return carry(f, queue);
    std::set<int>& ports = stretched[f];
    if (!ports.insert(port).second) return;
    if (ports.size() > 1) return carry(f, queue);
    const std::vector<FigPort> own = hs::fig::data(f)->ports;
    int at = -1;
    if (port >= 0 && size_t(port) < own.size())
      if (B_FigNode* h = partnerAt(zum, f, own[size_t(port)], &at)) reach(zum, h, at, queue);
  }
  void spread(BGB_CZum* zum, std::vector<B_FigNode*>* queue) {
    while (!queue->empty()) {
      B_FigNode* f = queue->back();
      queue->pop_back();
      const std::vector<FigPort> ports = hs::fig::data(f)->ports;
      for (const FigPort& p : ports) {
        int at = -1;
        if (B_FigNode* h = partnerAt(zum, f, p, &at)) reach(zum, h, at, queue);
      }
    }
  }
};

// The straight's length once its port moves by v (along its axis in plan), for the check before
// anything changes.
double stretchedLength(B_FigNode* f, int port, const tagRPT& v) {
  const FigData* d = hs::fig::data(f);
  const tagRPT3& a = d->ports[size_t(port)].pos;
  const tagRPT3& b = d->ports[size_t(1 - port)].pos;
  const double ux = a.x - b.x, uy = a.y - b.y, l = std::hypot(ux, uy);
  return l < 1e-9 ? 0 : ((a.x + v.x - b.x) * ux + (a.y + v.y - b.y) * uy) / l;
}

// How far a carried figure linked at a moved point was raised or lowered before the move (its
// port no longer meets its partner's in height): what is carried with it follows by as much.
double heightChange(BGB_CZum* zum, const Plan& plan) {
  for (B_FigNode* f : plan.seeds) {
    if (!plan.carriedSet.count(f)) continue;
    for (const FigPort& p : hs::fig::data(f)->ports) {
      int at = -1;
      B_FigNode* h = partnerAt(zum, f, p, &at);
      if (!h || at < 0 || size_t(at) >= hs::fig::data(h)->ports.size()) continue;
      const tagRPT3& q = hs::fig::data(h)->ports[size_t(at)].pos;
      if (std::hypot(p.pos.x - q.x, p.pos.y - q.y) < hs::fit::kJoinTolerance && std::fabs(p.pos.z - q.z) > 1e-6)
        return p.pos.z - q.z;
    }
  }
  return 0;
}

// A part raised or lowered by dz (its points), a unit with its ports and points.
bool lift(B_FigNode* f, double dz) {
  if (const hs::fit::PartState* st = hs::fit::partOf(f)) {
    hs::fit::PartInput in = st->in;
    std::vector<tagRPT3> pts(in.pts.begin(), in.pts.end());
    for (tagRPT3& p : pts) p.z += dz;
    in.pts = pts;
    return hs::fit::rebuild(f, in);
  }
  hs::fig::noteChange(f);
  FigData* d = hs::fig::data(f);
  for (tagRPT3& p : d->points) p.z += dz;
  for (FigPort& p : d->ports) p.pos.z += dz;
  hs::fig::touch(f);
  return true;
}

// A straight laid anew with its port at `to`: from its far end where it is, or, keeping its
// slope, along the line of its slope through `to` up to its far end's plan place (a far end
// joined on keeps its place).
bool relay(B_FigNode* f, int port, const tagRPT3& to, bool keepSlope) {
  const hs::fit::PartState* st = hs::fit::partOf(f);
  if (!st || st->in.pts.size() < 3 || st->ports.size() < 2 || port < 0 || port > 1) return false;
  const tagRPT3 s = st->in.pts[0], e = st->in.pts[1], orient = st->in.pts[2];
  const bool atStart = st->ports[size_t(port)].ctr == 0;
  tagRPT3 far = atStart ? e : s;
  const tagRPT3 near = atStart ? s : e;
  const double run = std::hypot(near.x - far.x, near.y - far.y), runTo = std::hypot(to.x - far.x, to.y - far.y);
  if (keepSlope && run > 1e-9 && hs::fig::data(f)->ports[size_t(1 - port)].partner == 0)
    far.z = to.z - (near.z - far.z) / run * runTo;
  const tagRPT3 ns = atStart ? to : far, ne = atStart ? far : to;
  return hs::fit::reshape(f, {ns, ne, {orient.x + ns.x - s.x, orient.y + ns.y - s.y, orient.z + ns.z - s.z}});
}

int onRegionMove(B_FigNode* dim, uint32_t code, void* data) {
  const auto* parm = static_cast<const BOB_CParametrParm*>(data);
  BGB_CZum* zum = bfigGetNodeZum(dim);
  if (!parm || !zum) return FIG_MSG_REFUSED;
  const std::vector<tagRPT> pts = dimPoints(dim);
  Plan plan;
  std::vector<B_FigNode*> queue;
  std::map<size_t, tagRPT> moved;   // dimension point -> new place
  for (size_t i = 0; i < pts.size(); ++i) {
    tagRPT to{};
    if (!parm->CheckPt(pts[i])) continue;
    parm->TransPt(pts[i], &to);
    moved[i] = to;
    plan.v = {to.x - pts[i].x, to.y - pts[i].y};
    int port = -1;
    if (B_FigNode* f = linkedAt(zum, pts[i], &port)) {
      plan.seeds.push_back(f);
      plan.reach(zum, f, port, &queue);
    }
  }
  if (moved.empty()) return FIG_MSG_REFUSED;
  plan.spread(zum, &queue);
  for (const auto& [f, ports] : plan.stretched)
    for (int port : ports)
      if (port < 0 || port > 1 || stretchedLength(f, port, plan.v) <= 0.001) return FIG_MSG_REFUSED;
  // The dimension points linked to what moves go with it.
  for (size_t i = 0; i < pts.size(); ++i) {
    if (moved.count(i)) continue;
    int port = -1;
    B_FigNode* f = linkedAt(zum, pts[i], &port);
    auto s = f ? plan.stretched.find(f) : plan.stretched.end();
    if (f && (plan.carriedSet.count(f) || (s != plan.stretched.end() && s->second.count(port))))
      moved[i] = {pts[i].x + plan.v.x, pts[i].y + plan.v.y};
  }
  std::vector<int> indices;
  std::vector<tagRPT> to;
  for (const auto& [i, p] : moved) {
    indices.push_back(static_cast<int>(i));
    to.push_back(p);
  }
  // Checked on the dimension before the members change: its points must still measure.
  {
    std::vector<tagRPT> all = pts;
    for (const auto& [i, p] : moved) all[i] = p;
    for (size_t i = 0; i < all.size(); ++i)
      for (size_t j = i + 1; j < all.size(); ++j)
        if (all[i].Distance(all[j]) < 1e-6) return FIG_MSG_REFUSED;
  }
  const double dz = heightChange(zum, plan);
  // Which stretched ports are joined, before carrying opens the joints.
  std::set<std::pair<B_FigNode*, int>> joinedPorts;
  for (const auto& [f, ports] : plan.stretched)
    for (int port : ports)
      if (hs::fig::data(f)->ports[size_t(port)].partner != 0) joinedPorts.insert({f, port});
  std::vector<B_FigNode*> touched;
  for (B_FigNode* f : plan.carried) {
    const uint32_t k = bfigHandleID(f);
    if (bobjSend(f, k == 0x50120 || k == 0x60120 ? ZFG_MSG_UNIT_TRANSFORM : ZFG_MSG_PART_TRANSFORM, nullptr) != 0)
      continue;
    if (dz != 0 && std::find(plan.seeds.begin(), plan.seeds.end(), f) == plan.seeds.end()) lift(f, dz);
    touched.push_back(f);
  }
  for (const auto& [f, ports] : plan.stretched)
    for (int port : ports) {
      const tagRPT3 at = hs::fig::data(f)->ports[size_t(port)].pos;
      // Joined to what was carried, the straight meets it at its new place: keeping its slope
      // (its free far end rising or falling with it), or with the level move from its far end.
      const bool joined = joinedPorts.count({f, port}) > 0;
      const tagRPT3 target{at.x + plan.v.x, at.y + plan.v.y, at.z + (joined ? dz : 0)};
      const bool done = joined ? relay(f, port, target, code != BOB_MSG_PARAMETRIC_MOVE_LEVEL)
                               : Z_CBzi(f, 1).ChknStretch(port, &target) == 0;
      if (done) touched.push_back(f);
    }
  for (B_FigNode* f : touched)
    if (bfigIsAlive(f) == 1) hs::fit::join(f);
  return bobjDimMovePoints(dim, indices.data(), to.data(), static_cast<int>(indices.size())) == 1 ? 0 : FIG_MSG_REFUSED;
}

const bool g_registered = [] {
  for (uint32_t kind : {BOB_DIM_KIND, BOB_DIM_OFFSET_KIND}) {
    hs::fig::registerKindMsg(kind, BOB_MSG_DIM_UNION, onUnion);
    hs::fig::registerKindMsg(kind, BOB_MSG_PARAMETRIC_MOVE, onRegionMove);
    hs::fig::registerKindMsg(kind, BOB_MSG_PARAMETRIC_MOVE_LEVEL, onRegionMove);
  }
  return true;
}();

}  // namespace
