// The figures that bridge a joint (see bfg_jointnodes.h), found through the spatial index.
#include "bfg_jointnodes.h"

#include <algorithm>
#include <cmath>

#include "figstore.h"
#include "figstore_internal.h"
#include "figwalkarea.h"

namespace {

// Collects the member figures whose ports all lie on the straight line between two given ports.
// bfgJointNodes resolves both ports through portOf, walks the figures that the spatial index
// offers for the box around them, and keeps those that pass isMember and onSegment. The box
// narrows the candidates in x and y only; the segment test then decides in three dimensions.
constexpr double kTolerance = 0.01;

bool isMember(B_FigNode* n) {
  const uint32_t k = n->kind & 0xFFFF;
  return k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_600 || k == FIG_KIND_MEMBER_480;
}

const FigPort* portOf(B_FigNode* n, int16_t port) {
  if (!n || bfigIsAlive(n) != 1 || !n->data || port < 0 || size_t(port) >= n->data->ports.size()) return nullptr;
  return &n->data->ports[size_t(port)];
}

// True when p lies on the segment a-b.
bool onSegment(const tagRPT3& p, const tagRPT3& a, const tagRPT3& b) {
  const tagRPT3 d{b.x - a.x, b.y - a.y, b.z - a.z};
  const double l2 = d.x * d.x + d.y * d.y + d.z * d.z;
  const tagRPT3 ap{p.x - a.x, p.y - a.y, p.z - a.z};
  if (l2 <= 0) return std::sqrt(ap.x * ap.x + ap.y * ap.y + ap.z * ap.z) < kTolerance;
  // Clamping t measures the distance to the nearer end when p projects beyond the segment: with
  // a=(0,0,0), b=(10,0,0) and p=(12,0,0), t drops from 1.2 to 1, f is 2 long and p is rejected.
  const double t = std::clamp((ap.x * d.x + ap.y * d.y + ap.z * d.z) / l2, 0.0, 1.0);
  const tagRPT3 f{a.x + d.x * t - p.x, a.y + d.y * t - p.y, a.z + d.z * t - p.z};
  return std::sqrt(f.x * f.x + f.y * f.y + f.z * f.z) < kTolerance;
}

}  // namespace

int bfgJointNodes(tagBFG_JointNodesReq* r) {
  if (!r) return FIG_MSG_REFUSED;
  B_FigNode* node = r->member;
  const FigPort* own = portOf(r->member, r->memberPort);
  const FigPort* his = portOf(r->neighbour, r->neighbourPort);
  BGB_CZum* zum = bfigGetNodeZum(node);
  if (!own || !his || !zum) return FIG_MSG_REFUSED;
  const tagRPT3 a = own->pos, b = his->pos;
  const tagRAREA box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  BFG_CWalkArea walk(zum, box, kTolerance);
  for (B_FigNode* f = walk.Current(); f; f = walk.Next()) {
    // A figure without ports has to be skipped here, because the loop below would leave inside
    // true for it.
    if (f == r->member || f == r->neighbour || !isMember(f) || !f->data || f->data->ports.empty()) continue;
    bool inside = true;
    for (const FigPort& p : f->data->ports) inside = inside && onSegment(p.pos, a, b);
    if (inside) r->nodes.Add(f);
  }
  return 0;
}
