// The part engine's bend radii (see zfg_radius.h): the port size query, the regeneration of a
// part with a new radius and the radii kept in the part's attribute groups.
#include "zfg_radius.h"

#include <cmath>
#include <vector>

#include "bziattr.h"
#include "figstore.h"
#include "zfg_reibai.h"
#include "zfg_sizechg.h"
#include "figstore_internal.h"
#include "partengine_internal.h"
#include "partindex_internal.h"

namespace {

using hs::fit::PartInput;
using hs::fit::PartState;

double dist3(const tagRPT3& a, const tagRPT3& b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

bool positive(double v) { return std::isfinite(v) && v > 0; }

bool isFlex(const PartState& st) { return st.srch->generator == static_cast<uint8_t>(hs::parts::Gen::Flex); }
bool isElbow(const PartState& st) { return st.srch->generator == static_cast<uint8_t>(hs::parts::Gen::Elbow); }

// What a joined port of the part met before the change: the partner and, for a straight, the
// direction it ran in (it must still run that way once it followed the part).
struct Joint {
  size_t port;
  uint32_t partner;
  int16_t partnerPort;
  tagRPT3 dir{0, 0, 0};
};

tagRPT3 straightDir(B_FigNode* n) {
  const PartState* st = hs::fit::partOf(n);
  if (!st || !st->straight() || st->ports.size() < 2) return {0, 0, 0};
  const tagRPT3 a = st->ports[0].pt, b = st->ports[1].pt;
  const double l = dist3(a, b);
  return l > 1e-9 ? tagRPT3{(b.x - a.x) / l, (b.y - a.y) / l, (b.z - a.z) / l} : tagRPT3{0, 0, 0};
}

// Every former partner of the part meets its port again (the joints themselves are renewed by
// the caller), each straight partner still runs its former way and keeps a length.
bool jointsHold(B_FigNode* node, const std::vector<Joint>& before) {
  BGB_CZum* zum = bfigGetNodeZum(node);
  for (const Joint& j : before) {
    if (j.port >= node->data->ports.size()) return false;
    const FigPort& p = node->data->ports[j.port];
    B_FigNode* other = bfigNode(zum, j.partner);
    const PartState* ost = hs::fit::partOf(other);
    if (!ost || j.partnerPort < 0 || size_t(j.partnerPort) >= other->data->ports.size()) return false;
    if (dist3(other->data->ports[size_t(j.partnerPort)].pos, p.pos) >= hs::fit::kJoinTolerance) return false;
    if (ost->straight()) {
      const tagRPT3 d = straightDir(other);
      if (d.x * j.dir.x + d.y * j.dir.y + d.z * j.dir.z < 0.9999) return false;
      if (ost->ports.size() < 2 || dist3(ost->ports[0].pt, ost->ports[1].pt) < hs::fit::kJoinTolerance) return false;
    }
  }
  return true;
}

int uniformRadius(B_FigNode* node, const PartState& st, const double* r) {
  if (!positive(r[0])) return FIG_MSG_REFUSED;
  PartInput in = st.in;
  in.radius[0] = r[0];
  in.radius[1] = positive(r[1]) ? r[1] : 0;
  // Only a branch fitting keeps a second radius of its own.
  if (st.srch->generator != static_cast<uint8_t>(hs::parts::Gen::DuctBranch)) in.radius[1] = 0;
  in.bendRadii.clear();
  if (!isElbow(st)) {
    if (!hs::fit::rebuild(node, in)) return FIG_MSG_REFUSED;
    // One radius for the whole part replaces the radii at its bends.
    node->data->attrs.erase(BZA_VERTEX);
    return 0;
  }
  // An elbow is laid again about its corner: its ends move along its legs, and the straights
  // joined there follow them; joining them again is the caller's (zfigSetBziSetugoInfo).
  std::vector<Joint> joints;
  for (size_t i = 0; i < node->data->ports.size(); ++i) {
    const FigPort& p = node->data->ports[i];
    if (!p.partner) continue;
    joints.push_back({i, p.partner, p.partnerPort, straightDir(bfigNode(bfigGetNodeZum(node), p.partner))});
  }
  BFGUR_CMark mark;
  mark.Now(0);
  ZFG_CChkFlngPos keep(node);
  if (!hs::fit::rebuild(node, in)) return FIG_MSG_REFUSED;
  keep.Follow();
  if (!jointsHold(node, joints)) {
    mark.Wind();
    return FIG_MSG_REFUSED;
  }
  return 0;
}

int bendRadii(B_FigNode* node, const PartState& st, const tagZFG_BendRadii* req) {
  if (!req || req->count <= 0 || !req->entries || !isFlex(st)) return FIG_MSG_REFUSED;
  FigData* d = node->data;
  const std::vector<tagRPT3>& pts = d->points;
  // The inner vertices: the points between the first and the last axis point (the orientation
  // point after them is no vertex).
  const int inner = static_cast<int>(pts.size()) - 3;
  if (inner <= 0) return FIG_MSG_REFUSED;
  std::vector<ZBA_Vertex> kept;
  if (auto it = d->attrs.find(BZA_VERTEX); it != d->attrs.end()) {
    ZBA_Vertex v{};
    for (size_t i = 0; bzaRead(it->second, &v, i); ++i) kept.push_back(v);
  }
  std::vector<ZBA_Vertex> entries(static_cast<size_t>(inner));
  for (int k = 0; k < inner; ++k) {
    const tagRPT3& v = pts[static_cast<size_t>(k) + 1];
    entries[static_cast<size_t>(k)] = {v.x, v.y, v.z, static_cast<size_t>(k) < kept.size() ? kept[static_cast<size_t>(k)].radius : 0};
  }
  for (int i = 0; i < req->count; ++i) {
    const tagACD_RmntVertexR& e = req->entries[i];
    if (e.vertex < 1 || e.vertex > inner || !positive(e.r)) return FIG_MSG_REFUSED;
    entries[static_cast<size_t>(e.vertex) - 1].radius = e.r;
  }
  // The part is drawn again with its arcs at the new radii.
  PartInput in = st.in;
  in.bendRadii.clear();
  for (const ZBA_Vertex& v : entries) in.bendRadii.push_back(v.radius);
  if (!hs::fit::rebuild(node, in)) return FIG_MSG_REFUSED;
  d = node->data;
  d->attrs[BZA_VERTEX] = bzaBlock(entries);
  return 0;
}

}  // namespace

namespace hs::fit {

int regenerateRadius(B_FigNode* node, const tagZFG_BziRegenParm& rq) {
  const PartState* st = partOf(node);
  if (!st || !bfigIsAlive(node) || !rq.radii) return FIG_MSG_REFUSED;
  if (rq.kind == ZFG_REGEN_RADIUS) return uniformRadius(node, *st, static_cast<const double*>(rq.radii));
  if (rq.kind == ZFG_REGEN_BEND_RADII) return bendRadii(node, *st, static_cast<const tagZFG_BendRadii*>(rq.radii));
  return FIG_MSG_REFUSED;
}

void radiusFromGroups(const FigData* d, PartInput* in) {
  if (!d || !in) return;
  // The radii at single bends of a flexible part (entry k-1 for vertex k).
  if (auto v_it = d->attrs.find(BZA_VERTEX); v_it != d->attrs.end()) {
    in->bendRadii.clear();
    ZBA_Vertex v{};
    for (size_t i = 0; bzaRead(v_it->second, &v, i); ++i) in->bendRadii.push_back(positive(v.radius) ? v.radius : 0);
  }
  auto it = d->attrs.find(BZA_DUCT);
  ZBA_Duct duct{};
  if (it == d->attrs.end() || !bzaRead(it->second, &duct)) return;
  // Values from a file: only a finite positive radius counts.
  in->radius[0] = positive(duct.radius[0]) ? duct.radius[0] : 0;
  in->radius[1] = positive(duct.radius[1]) ? duct.radius[1] : 0;
}



}  // namespace hs::fit

int zfigBziGetKucSize(B_FigNode* node, int port, int16_t* size, uint8_t* kind, int) {
  if (!node || !bfigIsAlive(node) || !hs::fit::partOf(node) || port < 0 ||
      static_cast<size_t>(port) >= node->data->ports.size())
    return 0;
  const FigPort& p = node->data->ports[static_cast<size_t>(port)];
  if (size) *size = static_cast<int16_t>(std::lround(p.size[0]));
  if (kind) *kind = p.joint;
  return 1;
}
