// framekit: a window's zoom made again from its drawing's paper (bwd_zrat.h).
#include "bwd_zrat.h"

#include "bwd_wnd.h"
#include "figstore.h"
#include "framekit.h"

int bwndFreeZrat(int16_t zid) {
  BGB_CZum* zum = bgbZidToPtr(zid);
  BWD_CWnd* view = zum ? bgbWidToPtr(zid, 1) : nullptr;
  if (!view) return 0;
  const tagRAREA& p = zum->paperArea;
  tagRAREA w{p.x1 * zum->coord.unitX, p.y1 * zum->coord.unitY, p.x2 * zum->coord.unitX, p.y2 * zum->coord.unitY};
  if (!(w.x2 > w.x1) || !(w.y2 > w.y1) || !bwndAdjustArea(view, &w)) return 0;
  return bwndSetZoomRect(view, &w);
}
