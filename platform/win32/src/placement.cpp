// Minimised windows, window placements and activation.
#include "window_tree.h"

using hs::detail::find;

BOOL IsIconic(HWND h) {
  hs::detail::Wnd* w = find(h);
  return w && (w->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL GetWindowPlacement(HWND h, WINDOWPLACEMENT* wp) {
  hs::detail::Wnd* w = find(h);
  if (!w || !wp) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  *wp = WINDOWPLACEMENT{};
  wp->showCmd = (w->style & WS_MINIMIZE) ? SW_SHOWMINIMIZED : (w->style & WS_VISIBLE) ? SW_SHOWNORMAL : SW_HIDE;
  wp->rcNormalPosition = w->rect;
  return TRUE;
}

BOOL SetWindowPlacement(HWND h, const WINDOWPLACEMENT* wp) {
  hs::detail::Wnd* w = find(h);
  if (!w || !wp) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  // The normal rectangle stays what it was when the window is minimised by the placement.
  if (wp->showCmd != SW_MINIMIZE && wp->showCmd != SW_SHOWMINIMIZED) w->rect = wp->rcNormalPosition;
  ShowWindow(h, int(wp->showCmd));
  return TRUE;
}

HWND SetActiveWindow(HWND h) {
  if (h && !find(h)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  HWND before = GetActiveWindow();
  SetFocus(h);
  return before;
}
