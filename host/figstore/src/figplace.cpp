// The placement group and the placement of a component from its outline.
#include "figplace.h"

#include <cmath>

#include "geomkit.h"
#include "win32/win32_internal.h"

namespace {
// Made by the first Instance() and null again after DeleteInstance(), so a pointer kept across a
// reset no longer points to a group.
BPG_CPlaceGroup* g_group = nullptr;
const bool g_reset = (hs::registerReset([] { BPG_CPlaceGroup::DeleteInstance(); }), true);
}  // namespace

BPG_CPlaceGroup* BPG_CPlaceGroup::Instance() {
  if (!g_group) g_group = new BPG_CPlaceGroup;
  return g_group;
}

void BPG_CPlaceGroup::DeleteInstance() {
  delete g_group;
  g_group = nullptr;
}

int BPG_CPlaceGroup::IsAlive() { return g_group ? 1 : 0; }

void BPG_CPlaceGroup::SetMode(int mode) {
  m_placing = 0;   // each setting starts a placement of its own
  m_mode = mode;
}

void BPG_CPlaceGroup::Replace() {
  ++m_replaced;
  m_placing = 0;
  hs::logEvent({"placegroup", m_mode, "replace", "", ""});
}

int bcompDispositionInfo(const tagRPT pts[3], tagBCO_DisposInfo* out) {
  if (!pts || !out) return 0;
  const double ax = pts[1].x - pts[0].x, ay = pts[1].y - pts[0].y;
  const double bx = pts[2].x - pts[0].x, by = pts[2].y - pts[0].y;
  const double cross = ax * by - ay * bx;
  // Coinciding first points, or three points in one line, fix no direction or side; out is then
  // left untouched.
  if (std::hypot(ax, ay) < 1e-9 || std::fabs(cross) < 1e-12) return 0;
  out->origin = pts[0];
  out->angle = lfigNormlzAng(std::atan2(ay, ax) * 180.0 / M_PI);
  // 1 when the third point lies left of the line from the first to the second: (0,0), (2,0), (0,3)
  // give cross 6 and so 1, while (0,-3) as third gives -6 and so 0.
  out->normal = cross > 0 ? 1 : 0;
  return 1;
}
