// The entity snap of a picked point and the drag image of an input.
#include <algorithm>
#include <cmath>
#include <string>

#include "bgbsys.h"

#include "forms.h"
#include "geomkit.h"
#include "propkit.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"

// Finds the point on a picked figure nearest to the pick, and keeps the drag image that follows or
// turns toward the cursor. For the snap, Set stores the pick and GetPt then searches the figure's
// segments. The drag functions share one Drag state: bdragStartEntry fills it, bdragDraw works out
// the offset or angle and logs the resulting box, and bdragErase empties the image.
int BRV_CEntRev::Set(int16_t, int16_t, const tagRPT3* pick, int mode, B_FigNode* node, int, const void*) {
  // Cleared first, so that after a refused Set no earlier pick answers in GetPt.
  m_set = false;
  if (!pick || !node || !bfigIsAlive(node) || (mode != 14 && mode != 15)) return 0;
  m_node = node;
  m_x = pick->x;
  m_y = pick->y;
  m_set = true;
  return 1;
}

int BRV_CEntRev::GetPt(tagRPT3* out) const {
  // The figure is checked again, since it may have been deleted after Set.
  if (!m_set || !out || !bfigIsAlive(m_node) || !m_node->data) return 0;
  std::vector<tagRPT3> pts = m_node->data->points;
  // A part's last point gives its orientation, not its line.
  const uint32_t kind = m_node->kind & 0xFFFF;
  // With just two points both are kept, as dropping one would leave no segment to search.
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
    // At equal distances the earlier segment keeps its point.
    if (d < best) {
      best = d;
      // The height follows the place on the segment: from z 0 to z 10 with t 0.25 it is 2.5.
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
  int mode = 0;       // 0 the image follows the cursor, 1 it turns about the base toward it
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
  drag().mode = 0;
}
// Registers resetDrag during static initialisation; the comma expression only gives the constant
// its value.
[[maybe_unused]] const bool s_registered = (hs::registerReset(&resetDrag), true);

// The box the image covers moved by the offset and turned by the angle about the base point.
std::string imageBox(const Drag& d, const tagRPT& offset) {
  const double a = d.angle * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool any = false;
  for (auto* n = d.image.GetFirstNode(); n; n = d.image.GetNextNode(n))
    for (uint32_t i = 0; n->form && i < n->form->GetNum(); ++i) {
      const tagRPT3 p = n->form->GetPt(i);
      const double dx = p.x - d.base.x, dy = p.y - d.base.y;
      // Turned about the base first, then shifted: with base (0,0), angle 90 and offset (1,1), the
      // point (2,0) lands on (1,3).
      const double x = d.base.x + c * dx - s * dy + offset.x, y = d.base.y + s * dx + c * dy + offset.y;
      // The first point sets both corners; starting from zero would stretch the box to the origin.
      if (!any) {
        x1 = x2 = x;
        y1 = y2 = y;
        any = true;
      }
      x1 = std::min(x1, x);
      x2 = std::max(x2, x);
      y1 = std::min(y1, y);
      y2 = std::max(y2, y);
    }
  if (!any) return "";
  auto r = [](double v) { return std::to_string(std::round(v * 1000) / 1000); };
  return " box=" + r(x1) + "," + r(y1) + "," + r(x2) + "," + r(y2);
}
}  // namespace

int bdragStartEntry(const B_CListForm* list, const tagRPT* base, int mode, int, int, int) {
  Drag& d = drag();
  d.image.DelAll();
  // The pointer decides, not the content: an empty list still starts a drag, a null one leaves
  // none running.
  d.entered = list != nullptr;
  if (list) d.image += *list;
  d.base = base ? *base : tagRPT{};
  d.mode = mode == 1 ? 1 : 0;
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
  tagRPT offset{at->x - d.base.x, at->y - d.base.y};
  if (d.mode == 1) {
    // Turned about the base point toward the cursor; the cursor on the base point keeps the turn.
    if (std::hypot(offset.x, offset.y) > 1e-9)
      d.angle = lfigNormlzAng(lfigGetPtPtAng(&d.base, at) - BGB_sCSys.GetCoordAngle());
    // The base point stays in place in this mode, so the image turns without being shifted.
    offset = {0, 0};
  }
  hs::logEvent({"display", int64_t(d.image.GetEntryNum()), "drag image", "",
                "zid=" + std::to_string(zid) + " offset=" + std::to_string(offset.x) + "," +
                    std::to_string(offset.y) + (d.angle != 0 ? " angle=" + std::to_string(d.angle) : "") +
                    imageBox(d, offset)});
  return 1;
}

int bdragRotateBaseAngle(double deg) {
  drag().angle = deg;
  return 1;
}

int bdragErase() {
  Drag& d = drag();
  // Read before the state is cleared, so that a second erase logs nothing and returns 0.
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
  // Adds to the running image; its base point, angle and mode stay as they are.
  d.image += *list;
  return 1;
}
