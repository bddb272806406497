// The tap information of a part and the run test of its connections (see zbzi.h).
#include "zbzi.h"

#include <cmath>

#include "figstore.h"
#include "figstore_internal.h"
#include "fittingkit_internal.h"
#include "partengine_internal.h"

namespace {

// Serves both as the largest plan length of a vertical direction and as the least height it must
// have.
constexpr double kVertical = 1e-6;

// Ports are taken from the figure node, not from the engine's state, though the node must have
// such a state; a bad index gives null.
const FigPort* portOf(B_FigNode* n, int port) {
  if (!n || !bfigIsAlive(n) || !hs::fit::partOf(n) || port < 0 || size_t(port) >= n->data->ports.size()) return nullptr;
  return &n->data->ports[size_t(port)];
}

bool vertical(const tagRPT3& d) { return std::hypot(d.x, d.y) < kVertical && std::fabs(d.z) > kVertical; }

}  // namespace

// -1 means nothing is connected at `i`, 0 a neighbour of one of the two handle kinds below, 1 any
// other.
int16_t Z_CBziComn::GetConnectSetugo(int i) const {
  B_FigNode* o = GetConnectNode(i);
  if (!o) return -1;
  const uint32_t k = bfigHandleID(o) & 0xFFFF;
  return k == 0x500 || k == 0x600 ? 0 : 1;
}

int32_t Z_CBziComn::GetConnectGrpNo(int i) const {
  B_FigNode* o = GetConnectNode(i);
  return o ? static_cast<int32_t>(o->id) : 0;
}

int Z_CBzi::ChkTate(int port, int) const {
  const FigPort* p = portOf(m_node, port);
  return p && vertical(p->dir) ? 1 : 0;
}

// Lays nine points over the port's face in a frame of u (across) and v (up). A vertical port has
// no level across direction of its own, so it keeps the X and Y axes.
int Z_CBzi::GetBziTapInf(int port, int, int, int, tagZOB_BziTapInf* out) const {
  const FigPort* p = portOf(m_node, port);
  if (!p || !out) return 0;
  const tagRPT3 c = p->pos, d = p->dir;
  tagRPT3 u{1, 0, 0}, v{0, 1, 0};
  if (!vertical(d)) {
    const double l = std::hypot(d.x, d.y);
    // The plan direction turned a quarter to the left: a port facing (1, 0, 0) gets u = (0, 1, 0)
    // and v = (0, 0, 1).
    u = {-d.y / l, d.x / l, 0};
    // v = d x u: up for a level port.
    v = {d.y * u.z - d.z * u.y, d.z * u.x - d.x * u.z, d.x * u.y - d.y * u.x};
    const double lv = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (lv > 0) v = {v.x / lv, v.y / lv, v.z / lv};
    if (v.z < 0) v = {-v.x, -v.y, -v.z};
  }
  const bool rect = hs::fig::portFamilyGroup(*p) == 0;
  // Half sizes, measured from the centre. Without a second size, or on a port that is not
  // rectangular, the first serves both ways and the frame is square.
  const double w = p->size[0] / 2, h = (rect && p->size[1] > 0 ? p->size[1] : p->size[0]) / 2;
  auto at = [&](double a, double b) { return tagRPT3{c.x + u.x * a + v.x * b, c.y + u.y * a + v.y * b, c.z + u.z * a + v.z * b}; };
  out->tap = static_cast<int16_t>(port);
  out->pt[0] = c;
  // Points 1 to 9 run in rows of three from the bottom, with 0 and 5 both at the centre. A 400 by
  // 200 face has point 1 at (-200, -100) and point 9 at (200, 100) in u and v.
  out->pt[1] = at(-w, -h);
  out->pt[3] = at(w, -h);
  out->pt[9] = at(w, h);
  out->pt[7] = at(-w, h);
  out->pt[4] = at(-w, 0);
  out->pt[6] = at(w, 0);
  out->pt[2] = at(0, -h);
  out->pt[8] = at(0, h);
  out->pt[5] = c;
  return 1;
}
