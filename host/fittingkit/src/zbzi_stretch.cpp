// Stretching a straight piece at one of its ends (see Z_CBzi::ChknStretch in zbzi.h).
#include <cmath>

#include "figstore.h"
#include "partengine_internal.h"
#include "zbzi.h"

int Z_CBzi::ChknStretch(int port, const tagRPT3* to) const {
  B_FigNode* node = m_node;
  const hs::fit::PartState* st = node && bfigIsAlive(node) == 1 ? hs::fit::partOf(node) : nullptr;
  if (!st || !to || !st->straight() || st->in.segCount != 1 || st->in.pts.size() < 2 || st->ports.size() < 2 ||
      port < 0 || port > 1)
    return -1;
  // A piece cut from a longer one may keep no orientation point: its ends alone are laid again.
  const bool oriented = st->in.pts.size() >= 3;
  const tagRPT3 s = st->in.pts[0], e = st->in.pts[1];
  const tagRPT3 orient = oriented ? st->in.pts[2] : tagRPT3{s.x, s.y, s.z + 1};
  const tagRPT3 axis{e.x - s.x, e.y - s.y, e.z - s.z};
  const double len = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
  if (len < 1e-9) return -1;
  const tagRPT3 u{axis.x / len, axis.y / len, axis.z / len};
  // The port's end of the axis, and the point taken on the axis line.
  const bool atStart = st->ports[size_t(port)].ctr == 0;
  const double t = (to->x - s.x) * u.x + (to->y - s.y) * u.y + (to->z - s.z) * u.z;
  const tagRPT3 p{s.x + u.x * t, s.y + u.y * t, s.z + u.z * t};
  const double newLen = atStart ? len - t : t;
  if (newLen <= 0.001) return -1;
  std::vector<tagRPT3> pts;
  if (atStart) {
    pts = {p, e, {orient.x + (p.x - s.x), orient.y + (p.y - s.y), orient.z + (p.z - s.z)}};
  } else {
    pts = {s, p, orient};
  }
  if (!oriented) pts.pop_back();
  return hs::fit::reshape(node, pts) ? 0 : -1;
}
