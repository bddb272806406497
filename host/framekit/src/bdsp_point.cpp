// The point marks of drawing windows (bdsp_point.h), kept per window.
#include "bdsp_point.h"

#include <cmath>
#include <map>
#include <utility>

#include "bwd_wnd.h"
#include "win32/win32_internal.h"

namespace {

std::map<std::pair<int16_t, int16_t>, std::vector<BDSP_PointMark>>& marks() {
  static std::map<std::pair<int16_t, int16_t>, std::vector<BDSP_PointMark>> m;
  return m;
}

// A new session starts without marks.
const bool g_reset = (hs::registerReset([] { marks().clear(); }), true);

}  // namespace

int bdspPoint(BWD_CWnd* wnd, int count, const tagRPT* pts, uint32_t color, bool) {
  if (!wnd || !pts || count <= 0) return 0;
  auto& list = marks()[{wnd->zid, wnd->wid}];
  for (int i = 0; i < count; ++i) {
    const tagRPT p = pts[i];
    // The same point drawn again replaces its mark; in the background colour it goes.
    for (auto it = list.begin(); it != list.end();)
      it = std::fabs(it->pt.x - p.x) < 1e-9 && std::fabs(it->pt.y - p.y) < 1e-9 ? list.erase(it) : it + 1;
    if (color != BDSP_BACK_COLOR) list.push_back({p, color});
  }
  return count;
}

std::vector<BDSP_PointMark> bdspPointMarks(const BWD_CWnd* wnd) {
  if (!wnd) return {};
  auto it = marks().find({wnd->zid, wnd->wid});
  return it == marks().end() ? std::vector<BDSP_PointMark>{} : it->second;
}
