// Window rectangles, the keyboard handling of dialogs, and the delivery of messages as the host
// application's message loop does it (pre-translation first, then the window's procedure).
#include <algorithm>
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
  setKeyDown(vk, true);
  MSG down{target, WM_KEYDOWN, vk, 1, 0, {0, 0}};
  dispatchMessage(down);
  // the key comes up whatever the window did with it (even when it destroyed itself)
  struct Up {
    UINT vk;
    ~Up() { setKeyDown(vk, false); }
  } up{vk};
  if (vk == VK_ESCAPE || vk == VK_RETURN || vk == VK_TAB || vk == VK_BACK) {
    if (!find(target)) return;
    MSG ch{target, WM_CHAR, vk, 1, 0, {0, 0}};
    dispatchMessage(ch);
  }
  if (!find(target)) return;
  setKeyDown(vk, false);
  MSG keyUp{target, WM_KEYUP, vk, static_cast<LPARAM>(0xC0000001u), 0, {0, 0}};
  dispatchMessage(keyUp);
}

void pressKeyChord(HWND target, const std::vector<UINT>& modifiers, UINT vk) {
  if (!target) target = GetFocus();
  if (!target) return;
  size_t held = 0;
  for (; held < modifiers.size() && find(target); ++held) {
    setKeyDown(modifiers[held], true);
    MSG down{target, WM_KEYDOWN, modifiers[held], 1, 0, {0, 0}};
    dispatchMessage(down);
  }
  if (find(target)) pressKey(target, vk);
  while (held-- > 0) {
    setKeyDown(modifiers[held], false);
    if (!find(target)) continue;
    MSG up{target, WM_KEYUP, modifiers[held], static_cast<LPARAM>(0xC0000001u), 0, {0, 0}};
    dispatchMessage(up);
  }
}

namespace {
struct KeyState {
  bool down[256] = {};
  bool toggled[256] = {};
  bool pressedSinceAsk[256] = {};
};
KeyState& keys() {
  static KeyState k;
  return k;
}
void resetKeys() { keys() = KeyState{}; }
[[maybe_unused]] const bool g_keysRegistered = (registerReset(resetKeys), true);

// The left key a plain modifier code stands for, else the code itself.
UINT sidedKey(UINT vk) {
  switch (vk) {
    case VK_SHIFT: return VK_LSHIFT;
    case VK_CONTROL: return VK_LCONTROL;
    case VK_MENU: return VK_LMENU;
    default: return vk;
  }
}
// The plain modifier code of a left or right key, else 0.
UINT plainOf(UINT vk) {
  switch (vk) {
    case VK_LSHIFT: case VK_RSHIFT: return VK_SHIFT;
    case VK_LCONTROL: case VK_RCONTROL: return VK_CONTROL;
    case VK_LMENU: case VK_RMENU: return VK_MENU;
    default: return 0;
  }
}
}  // namespace

void setKeyDown(UINT vk, bool down) {
  if (vk == 0 || vk > 0xFF) return;
  KeyState& k = keys();
  const UINT key = sidedKey(vk);
  if (down && !k.down[key]) {
    k.toggled[key] = !k.toggled[key];
    k.pressedSinceAsk[key] = true;
  }
  k.down[key] = down;
  if (UINT plain = plainOf(key)) {
    const UINT left = sidedKey(plain), right = left + 1;
    const bool wasDown = k.down[plain];
    k.down[plain] = k.down[left] || k.down[right];
    if (k.down[plain] && !wasDown) {
      k.toggled[plain] = !k.toggled[plain];
      k.pressedSinceAsk[plain] = true;
    }
  }
}

void releaseKeys() {
  for (UINT vk = 1; vk < 256; ++vk)
    if (keys().down[vk]) setKeyDown(vk, false);
}

bool parseKeyChord(std::string_view text, std::vector<UINT>& modifiers, UINT& vk) {
  static const struct {
    const char* name;
    UINT vk;
  } kNamed[] = {{"enter", VK_RETURN}, {"escape", VK_ESCAPE}, {"tab", VK_TAB},     {"back", VK_BACK},
                {"space", VK_SPACE},  {"delete", VK_DELETE}, {"home", VK_HOME},   {"end", VK_END},
                {"pageup", VK_PRIOR}, {"pagedown", VK_NEXT}, {"left", VK_LEFT},   {"right", VK_RIGHT},
                {"up", VK_UP},        {"down", VK_DOWN}};
  static const struct {
    const char* name;
    UINT vk;
  } kModifiers[] = {{"shift", VK_SHIFT}, {"ctrl", VK_CONTROL}, {"control", VK_CONTROL}, {"alt", VK_MENU}};
  std::vector<UINT> mods;
  for (;;) {
    const size_t plus = text.find('+');
    const std::string_view word = text.substr(0, plus);
    if (word.empty()) return false;
    if (plus == std::string_view::npos) {
      UINT key = 0;
      const unsigned char c = static_cast<unsigned char>(word[0]);
      if (word.size() == 1 && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
        key = UINT(c & ~0x20u);
      } else if (word.size() == 1 && c >= '0' && c <= '9') {
        key = c;
      } else if ((word[0] == 'f' || word[0] == 'F') && word.size() <= 3 && word.size() >= 2) {
        int n = 0;
        for (char d : word.substr(1)) n = (d >= '0' && d <= '9' && n >= 0) ? n * 10 + (d - '0') : -100;
        if (word[1] != '0' && n >= 1 && n <= 12) key = UINT(VK_F1 + n - 1);
      }
      for (const auto& k : kNamed)
        if (compareNoCase(word, k.name) == 0) key = k.vk;
      if (!key) return false;
      modifiers = std::move(mods);
      vk = key;
      return true;
    }
    UINT mod = 0;
    for (const auto& m : kModifiers)
      if (compareNoCase(word, m.name) == 0) mod = m.vk;
    if (!mod || std::find(mods.begin(), mods.end(), mod) != mods.end()) return false;
    mods.push_back(mod);
    text.remove_prefix(plus + 1);
  }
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

bool moveMouseOver(HWND target) {
  if (!find(target) || !IsWindowVisible(target)) return false;
  RECT r{};
  GetClientRect(target, &r);
  POINT client{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  POINT screen = client;
  ClientToScreen(target, &screen);
  MSG move{target, WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y), 0, screen};
  dispatchMessage(move);
  return true;
}

}  // namespace hs

SHORT GetKeyState(int vk) {
  if (vk <= 0 || vk > 0xFF) return 0;
  const auto& k = hs::keys();
  return SHORT((k.down[vk] ? 0x8000 : 0) | (k.toggled[vk] ? 1 : 0));
}

SHORT GetAsyncKeyState(int vk) {
  if (vk <= 0 || vk > 0xFF) return 0;
  auto& k = hs::keys();
  const bool pressed = k.pressedSinceAsk[vk];
  k.pressedSinceAsk[vk] = false;
  return SHORT((k.down[vk] ? 0x8000 : 0) | (pressed ? 1 : 0));
}
