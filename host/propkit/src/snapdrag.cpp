// The entity snap of a picked point and the drag image of an input.
#include <cmath>
#include <string>

#include "forms.h"
#include "geomkit.h"
#include "propkit.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"

int BRV_CEntRev::Set(int16_t, int16_t, const tagRPT3* pick, int mode, B_FigNode* node, int, const void*) {
  m_set = false;
  if (!pick || !node || !bfigIsAlive(node) || (mode != 14 && mode != 15)) return 0;
  m_node = node;
  m_x = pick->x;
  m_y = pick->y;
  m_set = true;
  return 1;
}

int BRV_CEntRev::GetPt(tagRPT3* out) const {
  if (!m_set || !out || !bfigIsAlive(m_node) || !m_node->data) return 0;
  std::vector<tagRPT3> pts = m_node->data->points;
  // A part's last point gives its orientation, not its line.
  const uint32_t kind = m_node->kind & 0xFFFF;
  if ((kind == FIG_KIND_MEMBER || kind == FIG_KIND_MEMBER_480 || kind == FIG_KIND_MEMBER_600) && pts.size() > 2)
    pts.pop_back();
  if (pts.size() < 2) return 0;
  double best = LFIG_NO_VALUE;
  tagRPT3 found;
  const tagRPT p{m_x, m_y};
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    const tagRLINE seg{{pts[i].x, pts[i].y}, {pts[i + 1].x, pts[i + 1].y}};
    tagRPT near;
    double t = 0;
    if (lptNearToSeg(&p, &seg, &near, &t) == LFIG_POS_FAILED) continue;
    const double d = std::hypot(near.x - p.x, near.y - p.y);
    if (d < best) {
      best = d;
      found = {near.x, near.y, pts[i].z + (pts[i + 1].z - pts[i].z) * t};
    }
  }
  if (best == LFIG_NO_VALUE) return 0;
  *out = found;
  return 1;
}

namespace {
struct Drag {
  B_CListForm image;
  bool entered = false;
  tagRPT base;
  double angle = 0;   // the image's turn about its base point (degrees)
};
Drag& drag() {
  static Drag d;
  return d;
}
void resetDrag() {
  drag().image.DelAll();
  drag().entered = false;
  drag().base = {};
  drag().angle = 0;
}
[[maybe_unused]] const bool s_registered = (hs::registerReset(&resetDrag), true);
}  // namespace

int bdragStartEntry(const B_CListForm* list, void*, int, int, int, int) {
  Drag& d = drag();
  d.image.DelAll();
  d.entered = list != nullptr;
  if (list) d.image += *list;
  d.base = {};
  return d.entered ? 1 : 0;
}

int bdragSetBasePoint(const tagRPT* base) {
  if (!base || !drag().entered) return 0;
  drag().base = *base;
  return 1;
}

int bdragDraw(const tagRPT* at, int16_t zid) {
  Drag& d = drag();
  if (!at || !d.entered) return 0;
  hs::logEvent({"display", int64_t(d.image.GetEntryNum()), "drag image", "",
                "zid=" + std::to_string(zid) + " offset=" + std::to_string(at->x - d.base.x) + "," +
                    std::to_string(at->y - d.base.y) + (d.angle != 0 ? " angle=" + std::to_string(d.angle) : "")});
  return 1;
}

int bdragRotateBaseAngle(double deg) {
  drag().angle = deg;
  return 1;
}

int bdragErase() {
  Drag& d = drag();
  const bool had = d.entered;
  d.image.DelAll();
  d.entered = false;
  if (had) hs::logEvent({"display", 0, "drag image erased", "", ""});
  return had ? 1 : 0;
}

uint32_t bdragEntryCount() { return drag().entered ? drag().image.GetEntryNum() : 0; }

int bdragAddEntry(const B_CListForm* list) {
  Drag& d = drag();
  if (!list || !d.entered) return 0;
  d.image += *list;
  return 1;
}
