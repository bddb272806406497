// fittingkit: the section line of a straight piece through a point (Z_CBzi::GetCutChknSeg).
#include <algorithm>
#include <cmath>

#include "geomkit.h"
#include "partengine_internal.h"
#include "zbzi.h"

int Z_CBzi::GetCutChknSeg(const tagRPT* point, tagRPT out[2]) const {
  const hs::fit::PartState* st = m_node && point && out ? hs::fit::partOf(m_node) : nullptr;
  if (!st || !st->straight() || st->ports.size() < 2) return -1;
  const tagRPT3 a = st->ports[0].pt, b = st->ports[1].pt;
  const double dx = b.x - a.x, dy = b.y - a.y, L = std::hypot(dx, dy);
  if (lfigCmpr0D(L) == 0) return -1;
  const double t = ((point->x - a.x) * dx + (point->y - a.y) * dy) / L;
  if (lfigCmpr0D(t) < 0 || lfigCmpr1D(t, L) > 0) return -1;
  const tagRPT foot{a.x + dx * t / L, a.y + dy * t / L};
  // Across the piece: a rectangular duct's width, a round duct's or pipe's diameter.
  double across = st->ports[0].size[0];
  if (hs::fit::portClass(st->srch->family) == 3) across = st->ports[0].size[1] > 0 ? st->ports[0].size[1] : across;
  const double r = std::max(across / 2, 50.0);
  const double nx = -dy / L, ny = dx / L;
  out[0] = {foot.x + nx * r, foot.y + ny * r};
  out[1] = {foot.x - nx * r, foot.y - ny * r};
  return 0;
}
