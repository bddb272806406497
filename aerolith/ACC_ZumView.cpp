// Drawings and their windows for the commands that work across drawings.
#include "ACC_ZumView.h"

#include <climits>
#include <cmath>
#include "bgbzumview.h"
#include "framekit.h"

// Helpers for looking up a drawing's window, fitting a view to an area, scaling values to window
// units and changing a drawing's range or paper. Drawings are found by id, and scaling uses the
// units held in their coord. The setters store the new value before they call bgbMsgNotify, so a
// listener that reads the drawing finds it already changed.
CWnd* acdActivateWnd(CWnd* wnd) {
  HWND before = ::SetActiveWindow(wnd ? wnd->m_hWnd : nullptr);
  return before ? CWnd::FromHandle(before) : nullptr;
}

CWnd* acdZumCurWnd(int16_t zid) {
  BGB_CZum* zum = bgbZidToPtr(zid);
  BWD_CWnd* view = zum ? bgbWidToPtr(zid, bgbZumCurWid(zum)) : nullptr;
  return view && view->frame ? CWnd::FromHandle(view->frame) : nullptr;
}

int acdZoomToArea(const tagRAREA& area, BWD_CWnd* view, int* clamped) {
  BGB_CZum* zum = view ? bgbZidToPtr(view->zid) : nullptr;
  tagRAREA full;
  if (!zum || !bwndGetFullArea(view, &full)) return 0;
  const double ux = zum->coord.unitX, uy = zum->coord.unitY;
  // Written as a negated test so that a NaN unit is refused along with zero and negative ones.
  if (!(ux > 0) || !(uy > 0)) return 0;
  // Keeps scaled corners within about 2e9, under the 32-bit limit of 2147483647; with 1000 units
  // the limit is 2000000.
  const double limX = 2e9 / ux, limY = 2e9 / uy;
  tagRAREA a = area;
  bool cut = false;
  auto hold = [&](double& v, double lim) {
    if (v < -lim) v = -lim, cut = true;
    if (v > lim) v = lim, cut = true;
  };
  hold(a.x1, limX);
  hold(a.x2, limX);
  hold(a.y1, limY);
  hold(a.y2, limY);
  if (clamped) *clamped = cut ? 1 : 0;
  tagRAREA w{std::round(a.x1 * ux), std::round(a.y1 * uy), std::round(a.x2 * ux), std::round(a.y2 * uy)};
  if (!bwndAdjustArea(view, &w)) return 0;
  return bwndSetZoomRect(view, &w) ? 1 : 0;
}

int acdZumToWnd(const BGB_CZum::Coord& coord, double value) {
  if (value < coord.minX) return INT_MIN;
  if (value >= coord.maxX) return INT_MAX;
  return int(std::lround(value * coord.unitX));
}

void acdSetZumRange(BGB_CZum* zum, double width) {
  if (!zum || !(width > 0)) return;
  const double half = width / 2;
  // A width of 10000 gives -5000 to 5000 at 400000 units each.
  zum->coord = {-half, -half, half, half, 2e9 / half, 2e9 / half};
  zum->changed = true;
  bgbMsgNotify(1018, zum->zid, 0);
}

int acdSetPaperSize(BGB_CZum* zum, uint8_t size) {
  if (!zum || (size & 0x80)) return 0;
  zum->paperCode = int8_t(size);
  zum->changed = true;
  bgbMsgNotify(1010, zum->zid, 0);
  bgbMsgNotify(1012, zum->zid, 0);
  return 1;
}

int acdSetPaperKind(BGB_CZum* zum, int kind) {
  if (!zum || !bgbSetPaperKind(zum, kind & 0xFF)) return 0;
  bgbMsgNotify(1016, zum->zid, 0);
  return 1;
}
