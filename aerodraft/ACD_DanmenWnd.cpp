// The windows after a section switch: the new section beside its plan on the side it is seen
// from, its view fitted to what it shows, and the windows scrolled onto the figure that lay in
// the middle of the old view.
#include <cmath>

#include "ACC_ZumView.h"
#include "ACD_Danmen.h"
#include "bgb_zumdispprint.h"
#include "framekit.h"

namespace {

HWND frameOf(BGB_CZum* zum) {
  BWD_CWnd* v = zum ? bgbWidToPtr(zum->zid, bgbZumCurWid(zum)) : nullptr;
  return v ? v->frame : nullptr;
}

void restoreQuietly(BGB_CZum* zum) {
  HWND f = frameOf(zum);
  if (!f || !::IsIconic(f)) return;
  WINDOWPLACEMENT wp;
  ::GetWindowPlacement(f, &wp);
  wp.showCmd = SW_SHOWNOACTIVATE;
  ::SetWindowPlacement(f, &wp);
  ::ShowWindow(f, SW_RESTORE);
}

bool sectionDrawing(BGB_CZum* zum) { return zum && zum->side.GetKindOfPlan() == BGB_PLAN_SECTION; }

bool inside(const tagRAREA& a, const tagRAREA& r) { return a.x1 >= r.x1 && a.x2 <= r.x2 && a.y1 >= r.y1 && a.y2 <= r.y2; }
bool inside(const tagRPT& p, const tagRAREA& r) { return p.x >= r.x1 && p.x <= r.x2 && p.y >= r.y1 && p.y <= r.y2; }

}  // namespace

void acmdDanmenMinimizeOthers(BGB_CZum* a, BGB_CZum* b, BGB_CZum* c) {
  for (BGB_CZum* z = BGB_sCSys.GetNextZum(nullptr); z; z = BGB_sCSys.GetNextZum(z)) {
    // The three keep their current windows; every other window goes.
    const bool kept = z == a || z == b || z == c;
    const int16_t current = bgbZumCurWid(z);
    const BGB_CZumDispPrint windows(z);
    for (BWD_CWnd* w = windows.GetNextWin(nullptr); w; w = windows.GetNextWin(w)) {
      if (!w->frame || (kept && w->wid == current)) continue;
      WINDOWPLACEMENT wp;
      ::GetWindowPlacement(w->frame, &wp);
      wp.showCmd = SW_MINIMIZE;
      ::SetWindowPlacement(w->frame, &wp);
    }
  }
}

int acmdDanmenArrangeWindows(BGB_CZum* p, BGB_CZum* n, uint8_t choice, int planPresent, const WINDOWPLACEMENT& saved) {
  if (p) restoreQuietly(p);
  restoreQuietly(n);
  if (!planPresent || !p) {
    bwndSetFocusCmd(n->zid, bgbZumCurWid(n));
    if (HWND f = frameOf(n)) ::SetWindowPlacement(f, &saved);
    return 1;
  }
  acmdDanmenMinimizeOthers(p, n, nullptr);
  struct Order {
    BGB_CZum *first, *last;
    UINT command;
  };
  Order o{nullptr, nullptr, 0};
  switch (choice) {
    case 1: o = {n, p, BWND_CMD_TILE_VERT}; break;
    case 2: o = {p, n, BWND_CMD_TILE_HORZ}; break;
    case 3: o = {p, n, BWND_CMD_TILE_VERT}; break;
    case 4: o = {n, p, BWND_CMD_TILE_HORZ}; break;
    default: return 1;
  }
  bwndSetFocusCmd(o.first->zid, bgbZumCurWid(o.first));
  bwndSetFocusCmd(o.last->zid, bgbZumCurWid(o.last));
  ::SendMessageA(bwndGetMainFrame(), WM_COMMAND, o.command, 0);
  return 1;
}

int acmdDanmenFigArea(BGB_CZum* zum, tagRAREA* area) {
  *area = {1e50, 1e50, -1e50, -1e50};
  if (!zum) return 0;
  for (BFG_CWalkTop w(zum); w.Current(); w.Next()) {
    B_FigNode* f = w.Current();
    BGB_CSheet* s = bfigGetNodeSheet(f);
    tagRAREA a{1e50, 1e50, -1e50, -1e50};
    BOB_CLocationParm loc;
    if (!s || !s->IsNowDispOn() || !bfigIsAlive(f) || !bfigGetNodeArea(f, &a) || a.x2 < a.x1 ||
        bobjSend(f, BGB_MSG_LOCATION, &loc) != 0)
      continue;
    area->x1 = std::min(area->x1, a.x1);
    area->y1 = std::min(area->y1, a.y1);
    area->x2 = std::max(area->x2, a.x2);
    area->y2 = std::max(area->y2, a.y2);
  }
  return 1;
}

int acmdDanmenZoomAll(int16_t zid, int16_t wid, int* clamped) {
  BGB_CZum* zum = bgbZidToPtr(zid);
  BWD_CWnd* v = zum ? bgbWidToPtr(zid, wid) : nullptr;
  if (!v || !v->frame || (v->Width() == 0 && v->Height() == 0)) return 0;
  tagRAREA a;
  acmdDanmenFigArea(zum, &a);
  if (a.x2 < a.x1 || a.y2 < a.y1) return 1;
  return acdZoomToArea(a, v, clamped);
}

int acmdDanmenCenterFig(B_FigNode* figure, void*, int16_t zid, int16_t wid, int mode) {
  BWD_CWnd* first = bgbWidToPtr(zid, wid);
  BOB_CLocationParm loc;
  if (!first || !figure || bobjSend(figure, BGB_MSG_LOCATION, &loc) != 0) return 1;
  tagRAREA vis;
  if (!bwndGetFullArea(first, &vis)) return 1;
  const tagRPT c{(vis.x1 + vis.x2) / 2, (vis.y1 + vis.y2) / 2};
  BGB_CZum* own = bgbZidToPtr(zid);
  tagRPT d{0, 0};
  for (int i = 0; i < loc.count; ++i) {
    const BOB_CLocationEntry& e = loc.entry[i];
    BGB_CZum* z = bgbZidToPtr(e.zid);
    BWD_CWnd* v = z ? bgbWidToPtr(e.zid, bgbZumCurWid(z)) : nullptr;
    if (!v || (z != own && sectionDrawing(z))) continue;
    const tagRPT p{std::round(e.pt.x * z->coord.unitX), std::round(e.pt.y * z->coord.unitY)};
    tagRAREA seen;
    if (!bwndGetFullArea(v, &seen)) continue;
    if (i == 0) {
      tagRAREA a{1e50, 1e50, -1e50, -1e50};
      bfigGetNodeArea(figure, &a);
      const tagRAREA aw{a.x1 * z->coord.unitX, a.y1 * z->coord.unitY, a.x2 * z->coord.unitX, a.y2 * z->coord.unitY};
      if (inside(aw, seen)) {
        d = {p.x - c.x, p.y - c.y};
      } else {
        v->ChangeZrat(v->zoom, &p);
        d = {0, 0};
      }
      continue;
    }
    // The figure sits at the same offset from the middle in the other windows, along the
    // axis the views share.
    const tagBGB_Danmen* dm = own ? own->side.GetDanmenInf() : nullptr;
    const int kind = dm ? dm->kind : 0;
    const bool alongX = kind == 1 || (kind != 2 && mode != 4);
    tagRPT moved = p;
    if (alongX) moved.x -= d.x * e.scale;
    else moved.y -= d.y * e.scale;
    v->ChangeZrat(first->zoom * e.scale, &moved);
    if (!sectionDrawing(z)) d = {p.x - moved.x, p.y - moved.y};
    if (!bwndGetFullArea(v, &seen) || !inside(p, seen)) {
      v->ChangeZrat(v->zoom, &p);
      d = {0, 0};
    }
  }
  return 1;
}
