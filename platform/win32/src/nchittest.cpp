// The hit test of a window's parts (WM_NCHITTEST): its caption strip, its client area, outside.
#include "win32/win32.h"
#include "win32/hittest.h"
#include "window_tree.h"

namespace hs::detail {

LRESULT ncHitTest(HWND h, DWORD style, LPARAM lp) {
  RECT r{};
  if (!GetWindowRect(h, &r)) return HTNOWHERE;
  const int x = GET_X_LPARAM(lp), y = GET_Y_LPARAM(lp);
  if (x < r.left || x >= r.right || y < r.top || y >= r.bottom) return HTNOWHERE;
  if ((style & WS_CAPTION) == WS_CAPTION && y < r.top + CAPTION_HEIGHT) return HTCAPTION;
  return HTCLIENT;
}

}  // namespace hs::detail
