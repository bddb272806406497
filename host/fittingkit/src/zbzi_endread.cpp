// End reads of the part object (zbzi.h): the refrigerant sizes and the vertical angle of an end,
// the level bases a rectangular duct's take-offs allow and the face planes of its section.
#include <cmath>
#include <vector>

#include "figstore.h"
#include "geomkit.h"
#include "lvec3.h"
#include "partindex.h"
#include "zbzi.h"
#include "figstore_internal.h"
#include "partengine_internal.h"

namespace {

const hs::fit::PartState* liveState(B_FigNode* n) { return n && bfigIsAlive(n) == 1 ? hs::fit::partOf(n) : nullptr; }

bool refrigerant(const Z_CBziComn& b) { return (b.GetFlag() & BZI_FLAG_REFR) != 0; }

}  // namespace

double Z_CBziComn::GetReibSizeG_OfDbl(int end, int) const {
  const auto* st = liveState(m_node);
  if (!st || end < 0 || end >= 4 || !refrigerant(*this)) return 0;
  const hs::fit::EndSizes& s = st->in.refr1;
  return s[static_cast<size_t>(end)];
}

double Z_CBziComn::GetReibSizeL_OfDbl(int end, int) const {
  const auto* st = liveState(m_node);
  if (!st || end < 0 || end >= 4 || !refrigerant(*this)) return 0;
  const hs::fit::EndSizes& s = st->in.refr2;
  return s[static_cast<size_t>(end)];
}

double Z_CBziComn::GetVectAng(int end) const {
  Z_CBzi b(m_node, 1);
  tagRPT3 v{};
  if (!m_node || b.GetCtrVct(end, &v) != 1) return 0;
  const double plan = std::hypot(v.x, v.y);
  if (lfigCmpr0D(plan) == 0 && lfigCmpr0D(v.z) == 0) return 0;
  return std::atan2(v.z, plan) * 180.0 / M_PI;
}

int Z_CBzi::CheckTappLevel(int) const {
  if (!IsRectDuct()) return 0;
  // The run's ends are the first two ports; a take-off is any further port, on the top face when
  // its axis rises, on the bottom face when it falls.
  bool up = false, down = false;
  for (int p = 2; p < GetFlngCnt(); ++p) {
    if (GetVectAng(p) > 45) up = true;
    if (GetVectAng(p) < -45) down = true;
  }
  if (up && down) return 0x800;
  if (up) return 0x400;
  if (down) return 0x200;
  return 0;
}

int Z_CBzi::GetDdctFace(int end, int face, tagRMEN3* plane) const {
  if (!plane || face < 0 || face > 5 || !IsRectDuct()) return 0;
  const auto* st = liveState(m_node);
  tagRPT3 axis{}, u{}, c{};
  if (!st || GetCtrVct(end, &axis) != 1 || GetDdctTenVctUnit(end, &u) != 1 || GetCtrPos(end, &c) != 1) return 0;
  const tagRPT3 v = lvec::cross(axis, u);
  double h = GetDdctSizeH(end), w = GetDdctSizeW(end);
  if (GetDuctTenTuma(end) == 2) std::swap(h, w);
  const double k = st->in.viewFactor;
  tagRPT3 n = u;
  double off = 0;
  switch (face) {
    case 0: break;
    case 1: off = h / 2 * k; break;
    case 2: off = -h / 2 * k; break;
    case 3: n = v; break;
    case 4: n = v, off = -w / 2 * k; break;
    case 5: n = v, off = w / 2 * k; break;
  }
  const tagRPT3 at{c.x + n.x * off, c.y + n.y * off, c.z + n.z * off};
  plane->a = n.x;
  plane->b = n.y;
  plane->c = n.z;
  plane->d = -(n.x * at.x + n.y * at.y + n.z * at.z);
  return 1;
}
