// Window rectangles, the keyboard handling of dialogs, and the delivery of messages as the host
// application's message loop does it (pre-translation first, then the window's procedure).
#include "window_tree.h"
#include "win32/win32_internal.h"

using hs::detail::find;
using hs::detail::Wnd;

namespace {
bool (*g_preTranslate)(MSG*) = nullptr;

// Offset of a window's client area on the screen.
POINT origin(HWND h) {
  POINT p{0, 0};
  HWND d = GetDesktopWindow();
  for (Wnd* w = find(h); w && w->handle != d; w = find(w->parent)) {
    p.x += w->rect.left;
    p.y += w->rect.top;
  }
  return p;
}
}  // namespace

BOOL GetWindowRect(HWND h, LPRECT r) {
  Wnd* w = find(h);
  if (!w || !r) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  POINT o = origin(w->parent);
  *r = {w->rect.left + o.x, w->rect.top + o.y, w->rect.right + o.x, w->rect.bottom + o.y};
  return TRUE;
}

BOOL GetClientRect(HWND h, LPRECT r) {
  Wnd* w = find(h);
  if (!w || !r) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  *r = {0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
  return TRUE;
}

BOOL MoveWindow(HWND h, int x, int y, int width, int height, BOOL) {
  Wnd* w = find(h);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  w->rect = {x, y, x + width, y + height};
  return TRUE;
}

BOOL SetWindowPos(HWND h, HWND, int x, int y, int cx, int cy, UINT flags) {
  Wnd* w = find(h);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  RECT r = w->rect;
  if (!(flags & SWP_NOMOVE)) {
    r.right += x - r.left;
    r.bottom += y - r.top;
    r.left = x;
    r.top = y;
  }
  if (!(flags & SWP_NOSIZE)) {
    r.right = r.left + cx;
    r.bottom = r.top + cy;
  }
  w->rect = r;
  if (flags & SWP_SHOWWINDOW) ShowWindow(h, SW_SHOWNA);
  if (flags & SWP_HIDEWINDOW) ShowWindow(h, SW_HIDE);
  return TRUE;
}

BOOL ScreenToClient(HWND h, LPPOINT p) {
  if (!find(h) || !p) return FALSE;
  POINT o = origin(h);
  p->x -= o.x;
  p->y -= o.y;
  return TRUE;
}

BOOL ClientToScreen(HWND h, LPPOINT p) {
  if (!find(h) || !p) return FALSE;
  POINT o = origin(h);
  p->x += o.x;
  p->y += o.y;
  return TRUE;
}

BOOL PtInRect(const RECT* r, POINT p) {
  return (r && p.x >= r->left && p.x < r->right && p.y >= r->top && p.y < r->bottom) ? TRUE : FALSE;
}

BOOL MapDialogRect(HWND, LPRECT r) {
  if (!r) return FALSE;
  r->left = r->left * 6 / 4;
  r->right = r->right * 6 / 4;
  r->top = r->top * 12 / 8;
  r->bottom = r->bottom * 12 / 8;
  return TRUE;
}

namespace {
bool isPushButton(HWND h) {
  Wnd* w = find(h);
  if (!w || w->kind != hs::detail::WndKind::Button) return false;
  DWORD t = w->style & BS_TYPEMASK;
  return t == BS_PUSHBUTTON || t == BS_DEFPUSHBUTTON;
}

void command(HWND dlg, int id) {
  HWND ctl = GetDlgItem(dlg, id);
  if (ctl && !IsWindowEnabled(ctl)) return;   // a disabled button cannot be pressed
  SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(ctl));
}
}  // namespace

BOOL IsDialogMessageA(HWND dlg, LPMSG msg) {
  if (!msg || !find(dlg) || !(msg->hwnd == dlg || IsChild(dlg, msg->hwnd))) return FALSE;
  if (msg->message == WM_KEYDOWN) {
    switch (msg->wParam) {
      case VK_ESCAPE: command(dlg, IDCANCEL); return TRUE;
      case VK_RETURN: {
        HWND f = GetFocus();
        if (f && IsChild(dlg, f) && isPushButton(f)) {
          command(dlg, GetDlgCtrlID(f));
        } else {
          LRESULT def = SendMessageA(dlg, DM_GETDEFID, 0, 0);
          command(dlg, HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK);
        }
        return TRUE;
      }
      case VK_TAB: SendMessageA(dlg, WM_NEXTDLGCTL, 0, 0); return TRUE;
    }
  }
  if (msg->message == WM_CHAR && (msg->wParam == VK_ESCAPE || msg->wParam == VK_RETURN || msg->wParam == VK_TAB))
    return TRUE;
  SendMessageA(msg->hwnd, msg->message, msg->wParam, msg->lParam);
  return TRUE;
}

namespace hs {

void setPreTranslateHook(bool (*hook)(MSG*)) { g_preTranslate = hook; }

void dispatchMessage(MSG& msg) {
  if (g_preTranslate && g_preTranslate(&msg)) return;
  if (msg.hwnd && find(msg.hwnd)) SendMessageA(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

bool dispatchPosted() {
  PostedMessage p;
  if (!popPostedMessage(p)) return false;
  MSG m{p.wnd, p.msg, p.wp, p.lp, 0, {0, 0}};
  dispatchMessage(m);
  return true;
}

void pressKey(HWND target, UINT vk) {
  if (!target) target = GetFocus();
  if (!target) return;
  MSG down{target, WM_KEYDOWN, vk, 1, 0, {0, 0}};
  dispatchMessage(down);
  if (vk == VK_ESCAPE || vk == VK_RETURN || vk == VK_TAB || vk == VK_BACK) {
    if (!find(target)) return;
    MSG ch{target, WM_CHAR, vk, 1, 0, {0, 0}};
    dispatchMessage(ch);
  }
  if (!find(target)) return;
  MSG up{target, WM_KEYUP, vk, static_cast<LPARAM>(0xC0000001u), 0, {0, 0}};
  dispatchMessage(up);
}

void clickWindow(HWND target, POINT client) {
  if (!find(target)) return;
  POINT screen = client;
  ClientToScreen(target, &screen);
  LPARAM at = MAKELPARAM(client.x, client.y);
  MSG down{target, WM_LBUTTONDOWN, MK_LBUTTON, at, 0, screen};
  dispatchMessage(down);
  if (!find(target)) return;
  MSG up{target, WM_LBUTTONUP, 0, at, 0, screen};
  dispatchMessage(up);
}

}  // namespace hs
