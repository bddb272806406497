// The headless window tree: creation and destruction, the relations between windows, text,
// style, visibility, enabled state, focus, the main window, and the two ways a message
// travels (sent at once to the window's procedure, or posted to the queue that the host
// application empties).
#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include "window_tree.h"
#include "win32/win32_internal.h"
#include "win32/paint_record.h"

namespace hs::detail {
namespace {

// The map owns each Wnd through a unique_ptr, so a Wnd's address stays the same while other
// windows come and go. Parents, owners, children and the focus are kept as handles and looked up
// again with find.
struct Tree {
  std::map<uintptr_t, std::unique_ptr<Wnd>> windows;
  // Windows are looked up by handle for every message and for every control a dialog asks for by
  // id (a walk of its children), so the windows last found are kept in a small table in front of
  // the map: handles are handed out in steps of 4 and never twice, so 256 windows made one after
  // the other (a dialog's controls) each have a place of their own, and an entry holds until its
  // window goes.
  struct Recent {
    uintptr_t key = 0;
    Wnd* w = nullptr;
  };
  std::array<Recent, 256> recent{};
  // Drops the two low bits that steps of 4 leave unchanged, then masks to 0..255. Handle 0x10010
  // gives 0x4004 and slot 4; 0x10410, made 256 windows later, shares that slot and replaces it
  // when looked up.
  Recent& recentOf(uintptr_t key) { return recent[(key >> 2) & (recent.size() - 1)]; }
  uintptr_t nextHandle = 0x10010;
  HWND desktop = nullptr;
  HWND focus = nullptr;
  HWND mainWnd = nullptr;
  std::deque<PostedMessage> posted;
};

Tree& tree() {
  static Tree t;
  return t;
}

// Registers a blank window that is not yet linked to a parent; createWindow fills it in and links
// it, while desktop keeps it as the root.
Wnd& newWnd() {
  Tree& t = tree();
  auto w = std::make_unique<Wnd>();
  // Handles are never handed out twice, so a stale handle is never taken for a new window.
  w->handle = reinterpret_cast<HWND>(t.nextHandle);
  t.nextHandle += 4;
  Wnd& ref = *w;
  t.windows.emplace(reinterpret_cast<uintptr_t>(ref.handle), std::move(w));
  return ref;
}

// Made on first use, and again on the first call after a reset, so callers need no set-up step.
HWND desktop() {
  Tree& t = tree();
  if (!t.desktop) {
    Wnd& d = newWnd();
    d.cls = "#32769";
    // IsWindowVisible walks up through the desktop as well, so without this bit no window would
    // count as visible.
    d.style = WS_VISIBLE;
    t.desktop = d.handle;
  }
  return t.desktop;
}

// Drops all windows without sending WM_DESTROY. nextHandle is left running, so a handle kept from
// before the reset still finds nothing afterwards.
void resetTree() {
  Tree& t = tree();
  t.windows.clear();
  // The slots hold raw pointers into the map just cleared; left filled, find would return freed
  // windows.
  t.recent.fill({});
  t.desktop = nullptr;
  t.focus = nullptr;
  t.mainWnd = nullptr;
  t.posted.clear();
}

// The initializer exists for its side effect: it registers resetTree while statics are set up, and
// the comma expression then yields true.
[[maybe_unused]] const bool registered = (hs::registerReset(resetTree), true);

// find for API entry points that must report a bad handle; plain find leaves the last error alone.
Wnd* checked(HWND h) {
  Wnd* w = find(h);
  if (!w) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return w;
}

// The top-level window that holds h (h itself for a top-level window).
HWND topLevelOf(HWND h) {
  // The walk stops one step below the desktop. The desktop itself has no parent, so it is its own
  // answer, and an unknown handle gives null.
  HWND d = desktop();
  Wnd* w = find(h);
  while (w && w->parent && w->parent != d) w = find(w->parent);
  return w ? w->handle : nullptr;
}

// Climbs from h towards the desktop, so the cost is the depth of h and not the size of the
// subtree. A window counts as inside itself.
bool inSubtree(HWND root, HWND h) {
  for (Wnd* w = find(h); w; w = find(w->parent))
    if (w->handle == root) return true;
  return false;
}

// Unlinks both directions, the parent's child list and the window's parent field; the owner is not
// touched. Child lists must hold live windows only, because several walks use find(c) without a
// null check.
void detach(Wnd& w) {
  if (Wnd* p = find(w.parent)) {
    auto& c = p->children;
    c.erase(std::remove(c.begin(), c.end(), w.handle), c.end());
  }
  w.parent = nullptr;
}

// Teardown order: owned windows, WM_DESTROY to the window, its children, WM_NCDESTROY, then
// unlinking and freeing. A procedure therefore still finds its children during WM_DESTROY, but
// they have been taken down by WM_NCDESTROY.
void destroyRec(HWND h) {
  Wnd* w = find(h);
  if (!w || w->destroying) return;
  // Set before any message goes out, so a procedure that calls DestroyWindow on the same window
  // from its WM_DESTROY does not start the teardown again.
  w->destroying = true;
  Tree& t = tree();
  // Owned top-level windows go before their owner.
  std::vector<HWND> owned;
  // Handles are collected first because destroyRec erases from this same map, which would upset a
  // loop still running over it.
  for (auto& [k, other] : t.windows)
    if (other->owner == h && !other->destroying) owned.push_back(other->handle);
  for (HWND o : owned) destroyRec(o);
  // The focus is dropped silently here, with no WM_KILLFOCUS, when it lies on this window or below
  // it.
  if (t.focus && inSubtree(h, t.focus)) t.focus = nullptr;
  SendMessageA(h, WM_DESTROY, 0, 0);
  // The procedure may have run arbitrary code, so the pointer is fetched again before use.
  if (!(w = find(h))) return;
  // A copy, because each destroyed child removes itself from w->children through detach.
  std::vector<HWND> kids = w->children;
  for (HWND k : kids) destroyRec(k);
  SendMessageA(h, WM_NCDESTROY, 0, 0);
  if (!(w = find(h))) return;
  detach(*w);
  if (t.mainWnd == h) t.mainWnd = nullptr;
  // Checked again because a handler may have given the focus back to this window during the
  // messages above.
  if (t.focus == h) t.focus = nullptr;
  // Messages still queued for the window go with it; those posted with a null window stay.
  std::erase_if(t.posted, [h](const PostedMessage& m) { return m.wnd == h; });
  const uintptr_t key = reinterpret_cast<uintptr_t>(h);
  // The slot may by now belong to another window with the same index, so it is emptied only when
  // it holds this key. It must not outlive the erase below, which frees the Wnd.
  if (Tree::Recent& r = t.recentOf(key); r.key == key) r = {};
  t.windows.erase(key);
}

}  // namespace

// Tries the slot first, then the map, and stores a hit in the slot. A miss is not stored, so it
// costs a map search each time.
Wnd* find(HWND h) {
  if (!h) return nullptr;
  Tree& t = tree();
  const uintptr_t key = reinterpret_cast<uintptr_t>(h);
  Tree::Recent& r = t.recentOf(key);
  if (r.key == key) return r.w;
  auto it = t.windows.find(key);
  if (it == t.windows.end()) return nullptr;
  r = {key, it->second.get()};
  return r.w;
}

}  // namespace hs::detail

using hs::detail::checked;
using hs::detail::find;
using hs::detail::tree;
using hs::detail::Wnd;

// ---- creation and the tree ------------------------------------------------------------------

namespace hs {

// Parent and style are checked before anything is allocated, so a refused call leaves no half-made
// window in the tree.
HWND createWindow(const char* cls, const char* caption, DWORD style, HWND parent, int id, HWND owner) {
  HWND d = detail::desktop();
  if (parent && !find(parent)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  if ((style & WS_CHILD) && !parent) {
    SetLastError(ERROR_INVALID_PARAMETER);   // a child window needs its parent
    return nullptr;
  }
  Wnd& w = detail::newWnd();
  w.cls = cls ? cls : "";
  w.text = caption ? caption : "";
  w.style = style;
  w.id = id;
  w.kind = detail::kindOfClass(w.cls);
  if (style & WS_CHILD) {
    w.parent = parent;
  } else {
    // A window that is not a child is top-level; a parent given for it becomes its owner, and
    // an owner is always a top-level window.
    w.parent = d;
    // An explicit owner wins over the parent. With a button given as parent of a popup, topLevelOf
    // climbs to the window that holds the button, and that becomes the owner.
    HWND o = owner ? owner : parent;
    w.owner = o ? detail::topLevelOf(o) : nullptr;
  }
  find(w.parent)->children.push_back(w.handle);
  HWND h = w.handle;
  // Runs once the window is linked and its kind is set, so that the class's own parts can be
  // created under a window already in the tree.
  detail::initControl(w);
  if (style & WS_VISIBLE) hs::invalidateWindow(h);   // made visible: painted when the loop is idle
  return h;
}

void setWindowProc(HWND h, WNDPROC proc) {
  if (Wnd* w = checked(h)) w->proc = proc;
}
WNDPROC windowProc(HWND h) {
  Wnd* w = find(h);
  return w ? w->proc : nullptr;
}
void* windowUserData(HWND h) {
  Wnd* w = find(h);
  return w ? w->user : nullptr;
}
void setWindowUserData(HWND h, void* data) {
  if (Wnd* w = checked(h)) w->user = data;
}

// Returns a copy, so the caller may destroy or move windows while going through it.
std::vector<HWND> childWindows(HWND parent) {
  Wnd* w = find(parent);
  return w ? w->children : std::vector<HWND>{};
}

std::vector<HWND> ownedWindows(HWND owner) {
  std::vector<HWND> out;
  // Windows without an owner store null, so a null argument would otherwise match all of them.
  if (!owner) return out;
  for (auto& [k, w] : tree().windows)
    if (w->owner == owner && !w->destroying) out.push_back(w->handle);
  return out;
}

namespace {
// Tests all direct children before going deeper, so a control directly under root wins over one of
// the same id nested in an earlier child.
HWND findControlIn(HWND root, int id) {
  Wnd* w = find(root);
  if (!w) return nullptr;
  for (HWND c : w->children)
    if (find(c)->id == id) return c;
  for (HWND c : w->children)
    if (HWND r = findControlIn(c, id)) return r;
  return nullptr;
}
// The first control of the id whose windows up to the root are all visible.
HWND findShownControl(HWND root, int id) {
  Wnd* w = find(root);
  if (!w) return nullptr;
  for (HWND c : w->children) {
    Wnd* k = find(c);
    if (k->id == id && (k->style & WS_VISIBLE)) return c;
  }
  for (HWND c : w->children)
    if (find(c)->style & WS_VISIBLE)
      if (HWND r = findShownControl(c, id)) return r;
  return nullptr;
}
}  // namespace

// Where pages of a dialog repeat a control id (the pages of a tab control), the control the user
// sees is meant; otherwise the first of the id.
HWND findControl(HWND root, int id) {
  if (HWND shown = findShownControl(root, id)) return shown;
  return findControlIn(root, id);
}

// An unknown handle clears the main window instead of keeping the previous one.
void setMainWindow(HWND h) { tree().mainWnd = find(h) ? h : nullptr; }
HWND mainWindow() { return find(tree().mainWnd) ? tree().mainWnd : nullptr; }

bool popPostedMessage(PostedMessage& out) {
  auto& q = tree().posted;
  if (q.empty()) return false;
  out = std::move(q.front());
  q.pop_front();
  return true;
}
// The outputs are left untouched when the queue is empty.
bool popPostedMessage(HWND& wnd, UINT& msg, WPARAM& wp, LPARAM& lp) {
  PostedMessage m;
  if (!popPostedMessage(m)) return false;
  wnd = m.wnd;
  msg = m.msg;
  wp = m.wp;
  lp = m.lp;
  return true;
}
size_t postedMessageCount() { return tree().posted.size(); }

}  // namespace hs

HWND GetDesktopWindow() { return hs::detail::desktop(); }
BOOL IsWindow(HWND h) { return find(h) != nullptr; }

BOOL DestroyWindow(HWND h) {
  Wnd* w = checked(h);
  // The desktop is refused because it is the root of all the other windows.
  if (!w || h == hs::detail::desktop()) return FALSE;
  hs::detail::destroyRec(h);
  return TRUE;
}

// A plain top-level window gives null although its parent field names the desktop; a popup gives
// its owner.
HWND GetParent(HWND h) {
  Wnd* w = checked(h);
  if (!w) return nullptr;
  if (w->style & WS_CHILD) return w->parent;
  if (w->style & WS_POPUP) return w->owner;
  return nullptr;
}

// Moves the window to the end of the new parent's child list and returns the former parent, which
// is the desktop for a top-level window. The owner is kept.
HWND SetParent(HWND child, HWND newParent) {
  Wnd* w = checked(child);
  if (!w) return nullptr;
  HWND d = hs::detail::desktop();
  if (!newParent) newParent = d;
  Wnd* p = checked(newParent);
  // A window may not be put under itself or its own descendant: the resulting loop would keep the
  // upward walks from ending. This also refuses to move the desktop, since the other windows lie
  // below it.
  if (!p || hs::detail::inSubtree(child, newParent)) {
    // Set only when newParent exists; otherwise checked has already recorded the invalid handle.
    if (p) SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  HWND old = w->parent;
  hs::detail::detach(*w);
  w->parent = newParent;
  p->children.push_back(child);
  // Keeps WS_CHILD in step with the place in the tree, which GetParent and IsChild rely on.
  if (newParent == d) w->style &= ~WS_CHILD; else w->style |= WS_CHILD;
  return old;
}

BOOL IsChild(HWND parent, HWND h) {
  Wnd* w = find(h);
  if (!w || !find(parent)) return FALSE;
  // Climbs only while the window reached is a child, so the walk ends at the top-level window and
  // the desktop is never reported as a parent. A window is not its own child.
  for (Wnd* p = find(w->parent); p && (w->style & WS_CHILD); w = p, p = find(p->parent))
    if (p->handle == parent) return TRUE;
  return FALSE;
}

HWND GetWindow(HWND h, UINT cmd) {
  Wnd* w = checked(h);
  if (!w) return nullptr;
  if (cmd == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
  if (cmd == GW_OWNER) return w->owner;
  // Siblings follow the parent's child list, that is, the order of being added. The desktop has no
  // parent and so no siblings.
  Wnd* p = find(w->parent);
  if (!p) return nullptr;
  const auto& s = p->children;
  auto it = std::find(s.begin(), s.end(), h);
  switch (cmd) {
    case GW_HWNDFIRST: return s.front();
    case GW_HWNDLAST: return s.back();
    case GW_HWNDNEXT: return (it != s.end() && it + 1 != s.end()) ? *(it + 1) : nullptr;
    case GW_HWNDPREV: return (it != s.begin() && it != s.end()) ? *(it - 1) : nullptr;
  }
  SetLastError(ERROR_INVALID_PARAMETER);
  return nullptr;
}

// Looks at direct children only, unlike hs::findControl, and takes the first when an id repeats.
HWND GetDlgItem(HWND parent, int id) {
  Wnd* w = checked(parent);
  if (!w) return nullptr;
  for (HWND c : w->children)
    if (find(c)->id == id) return c;
  SetLastError(ERROR_CONTROL_ID_NOT_FOUND);
  return nullptr;
}

int GetDlgCtrlID(HWND h) {
  Wnd* w = checked(h);
  return w ? w->id : 0;
}

namespace {
bool classMatches(const Wnd& w, LPCSTR cls) { return !cls || hs::compareNoCase(w.cls, cls) == 0; }
// Asks through the text messages instead of reading Wnd::text, so a window procedure that supplies
// its own text is respected.
bool captionMatches(HWND h, LPCSTR caption) {
  if (!caption) return true;
  int n = GetWindowTextLengthA(h);
  std::string t(static_cast<size_t>(n) + 1, '\0');
  t.resize(static_cast<size_t>(GetWindowTextA(h, t.data(), n + 1)));
  return t == caption;
}
}  // namespace

// Searches direct children only. A null class or caption matches anything, while an empty caption
// matches only windows without text.
HWND FindWindowExA(HWND parent, HWND childAfter, LPCSTR cls, LPCSTR caption) {
  Wnd* p = parent ? checked(parent) : find(hs::detail::desktop());
  if (!p) return nullptr;
  // A copy, because comparing captions sends messages whose handlers may change the child list.
  std::vector<HWND> kids = p->children;
  auto it = kids.begin();
  if (childAfter) {
    it = std::find(kids.begin(), kids.end(), childAfter);
    if (it == kids.end()) return nullptr;
    ++it;
  }
  for (; it != kids.end(); ++it)
    if (Wnd* w = find(*it); w && classMatches(*w, cls) && captionMatches(*it, caption)) return *it;
  return nullptr;
}

HWND FindWindowA(LPCSTR cls, LPCSTR caption) { return FindWindowExA(nullptr, nullptr, cls, caption); }

// ---- text, style, state -------------------------------------------------------------------

int GetWindowTextLengthA(HWND h) {
  if (!checked(h)) return 0;
  return static_cast<int>(SendMessageA(h, WM_GETTEXTLENGTH, 0, 0));
}

int GetWindowTextA(HWND h, LPSTR buf, int max) {
  if (!buf || max <= 0) return 0;
  // Done before the handle is checked, so a failed call still leaves a terminated, empty string.
  buf[0] = '\0';
  if (!checked(h)) return 0;
  return static_cast<int>(SendMessageA(h, WM_GETTEXT, static_cast<WPARAM>(max), reinterpret_cast<LPARAM>(buf)));
}

BOOL SetWindowTextA(HWND h, LPCSTR text) {
  if (!checked(h)) return FALSE;
  // Null is sent as an empty string. A reply of zero or less counts as failure.
  return SendMessageA(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) > 0 ? TRUE : FALSE;
}

int GetClassNameA(HWND h, LPSTR buf, int max) {
  Wnd* w = checked(h);
  if (!w || !buf || max <= 0) return 0;
  // max includes the terminator: with max 5, the desktop's "#32769" is cut to "#327" and 4 is
  // returned.
  size_t n = std::min(w->cls.size(), static_cast<size_t>(max - 1));
  std::memcpy(buf, w->cls.data(), n);
  buf[n] = '\0';
  return static_cast<int>(n);
}

LONG GetWindowLongA(HWND h, int index) {
  Wnd* w = checked(h);
  if (!w) return 0;
  switch (index) {
    case GWL_STYLE: return static_cast<LONG>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG>(w->exStyle);
    case GWL_ID: return w->id;
  }
  SetLastError(ERROR_INVALID_PARAMETER);
  return 0;
}

// Stores the value and returns the old one without sending a message or asking for a repaint;
// EnableWindow and ShowWindow do the notifying when those states change.
LONG SetWindowLongA(HWND h, int index, LONG value) {
  Wnd* w = checked(h);
  if (!w) return 0;
  LONG old = 0;
  switch (index) {
    case GWL_STYLE:
      old = static_cast<LONG>(w->style);
      // Whether a window is a child is fixed by its place in the tree.
      w->style = (static_cast<DWORD>(value) & ~WS_CHILD) | (w->style & WS_CHILD);
      return old;
    case GWL_EXSTYLE:
      old = static_cast<LONG>(w->exStyle);
      w->exStyle = static_cast<DWORD>(value);
      return old;
    case GWL_ID:
      old = w->id;
      w->id = value;
      return old;
  }
  SetLastError(ERROR_INVALID_PARAMETER);
  return 0;
}

BOOL EnableWindow(HWND h, BOOL enable) {
  Wnd* w = checked(h);
  if (!w) return FALSE;
  BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
  if (enable) w->style &= ~WS_DISABLED; else w->style |= WS_DISABLED;
  // Equal values mean a real change: a disabled window being enabled gives TRUE and TRUE, an
  // enabled one being disabled FALSE and FALSE. The style is already updated, so the handler sees
  // the new state.
  if (wasDisabled == (enable ? TRUE : FALSE)) SendMessageA(h, WM_ENABLE, enable ? TRUE : FALSE, 0);
  // A window that is disabled loses the focus it or a child held, with WM_KILLFOCUS.
  if (!enable && GetFocus() && hs::detail::inSubtree(h, GetFocus())) SetFocus(nullptr);
  return wasDisabled;
}

// Looks at the window's own flag only; a disabled parent does not count.
BOOL IsWindowEnabled(HWND h) {
  Wnd* w = find(h);
  return (w && !(w->style & WS_DISABLED)) ? TRUE : FALSE;
}

BOOL ShowWindow(HWND h, int cmd) {
  Wnd* w = checked(h);
  if (!w) return FALSE;
  BOOL wasVisible = (w->style & WS_VISIBLE) ? TRUE : FALSE;
  // Every command but SW_HIDE shows the window, minimizing included.
  bool show = cmd != SW_HIDE;
  if (show) w->style |= WS_VISIBLE; else w->style &= ~WS_VISIBLE;
  if (cmd == SW_MINIMIZE || cmd == SW_SHOWMINIMIZED) w->style |= WS_MINIMIZE;
  else if (cmd == SW_RESTORE || cmd == SW_SHOWNORMAL || cmd == SW_SHOWMAXIMIZED) w->style &= ~WS_MINIMIZE;
  if ((wasVisible != 0) != show) SendMessageA(h, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
  if (show && !wasVisible) hs::invalidateWindow(h);   // a window that comes into view is painted
  return wasVisible;
}

// Visible when the window and every window above it are shown.
BOOL IsWindowVisible(HWND h) {
  Wnd* w = find(h);
  if (!w) return FALSE;
  for (; w; w = find(w->parent))
    if (!(w->style & WS_VISIBLE)) return FALSE;
  return TRUE;
}

// ---- focus --------------------------------------------------------------------------------

HWND SetFocus(HWND h) {
  auto& t = tree();
  if (h && !checked(h)) return nullptr;
  HWND old = find(t.focus) ? t.focus : nullptr;
  if (h == old) return old;
  // Stored before the messages go out, so GetFocus called from the WM_KILLFOCUS handler already
  // names the new window.
  t.focus = h;
  if (old) SendMessageA(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(h), 0);
  // The WM_KILLFOCUS handler may have destroyed h or moved the focus elsewhere; WM_SETFOCUS is
  // then not sent.
  if (h && find(h) && t.focus == h) SendMessageA(h, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
  return old;
}

HWND GetFocus() { return find(tree().focus) ? tree().focus : nullptr; }

// With no focus set, the main window stands in as the active one.
HWND GetActiveWindow() {
  HWND f = GetFocus();
  return f ? hs::detail::topLevelOf(f) : hs::mainWindow();
}

// ---- messages -----------------------------------------------------------------------------

LRESULT SendMessageA(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  Wnd* w = checked(h);
  if (!w) return 0;
  if (w->proc) return w->proc(h, msg, wp, lp);
  return hs::classWindowProc(h, msg, wp, lp);
}

// A null proc means the built-in class procedure, so a subclass that saved the null from
// hs::windowProc can pass it on here and reach the default handling.
LRESULT CallWindowProcA(WNDPROC proc, HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (proc) return proc(h, msg, wp, lp);
  return hs::classWindowProc(h, msg, wp, lp);
}

BOOL PostMessageA(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  // A null window posts to the thread's own queue, as on Windows.
  if (h && !checked(h)) return FALSE;
  hs::PostedMessage m{h, msg, wp, lp, {}};
  if (msg == hs::kCommandTextMessage && lp) {
    const char* text = reinterpret_cast<const char*>(lp);
    // The text is copied now because the message is handled later, when the caller's buffer may be
    // gone; the copy stops at 65536 bytes.
    m.text.assign(text, strnlen(text, 65536));
  }
  hs::Event e;
  e.kind = "posted";
  e.code = msg;
  e.text = m.text;
  // For a text message lp is a pointer, whose value would differ between runs, so the log shows 0.
  e.detail = "wParam=" + std::to_string(wp) + " lParam=" + std::to_string(msg == hs::kCommandTextMessage ? 0 : lp);
  hs::logEvent(std::move(e));
  tree().posted.push_back(std::move(m));
  return TRUE;
}

// ---- dialog items -------------------------------------------------------------------------

UINT GetDlgItemTextA(HWND dlg, int id, LPSTR buf, int max) {
  if (buf && max > 0) buf[0] = '\0';
  HWND c = GetDlgItem(dlg, id);
  return c ? static_cast<UINT>(GetWindowTextA(c, buf, max)) : 0;
}

BOOL SetDlgItemTextA(HWND dlg, int id, LPCSTR text) {
  HWND c = GetDlgItem(dlg, id);
  return c ? SetWindowTextA(c, text) : FALSE;
}

// Accepts blanks, an optional sign when isSigned, digits, and blanks again; anything else fails
// the whole text. Failure returns 0, the same as a real zero, and translated tells them apart.
UINT GetDlgItemInt(HWND dlg, int id, BOOL* translated, BOOL isSigned) {
  if (translated) *translated = FALSE;
  HWND c = GetDlgItem(dlg, id);
  if (!c) return 0;
  char buf[64];
  GetWindowTextA(c, buf, sizeof buf);
  const char* p = buf;
  while (*p == ' ' || *p == '\t') ++p;
  bool neg = false;
  // The sign is stepped over whether it is plus or minus. For an unsigned read "-5" stops at the
  // digit test below and fails.
  if (isSigned && (*p == '-' || *p == '+')) neg = *p++ == '-';
  if (*p < '0' || *p > '9') return 0;
  unsigned long long v = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    v = v * 10 + static_cast<unsigned>(*p - '0');
    // Tested at each digit, so v never grows far enough to overflow. The signed limit is
    // 2147483648, the size of the lowest int.
    if (v > (isSigned ? 0x80000000ull : 0xFFFFFFFFull)) return 0;
  }
  while (*p == ' ' || *p == '\t') ++p;
  if (*p) return 0;
  // "-2147483648" passes, but the same digits without the minus exceed the largest int and are
  // refused.
  if (isSigned && !neg && v > 0x7FFFFFFFull) return 0;
  if (translated) *translated = TRUE;
  // Negative values come back as their 32-bit pattern: "-12" gives 0xFFFFFFF4.
  return neg ? static_cast<UINT>(-static_cast<long long>(v)) : static_cast<UINT>(v);
}

BOOL SetDlgItemInt(HWND dlg, int id, UINT value, BOOL isSigned) {
  // 0xFFFFFFFF is written as "-1" when signed and as "4294967295" otherwise.
  std::string t = isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(value);
  return SetDlgItemTextA(dlg, id, t.c_str());
}

LRESULT SendDlgItemMessageA(HWND dlg, int id, UINT msg, WPARAM wp, LPARAM lp) {
  HWND c = GetDlgItem(dlg, id);
  return c ? SendMessageA(c, msg, wp, lp) : 0;
}

BOOL CheckDlgButton(HWND dlg, int id, UINT check) {
  HWND c = GetDlgItem(dlg, id);
  if (!c) return FALSE;
  SendMessageA(c, BM_SETCHECK, check, 0);
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dlg, int id) {
  HWND c = GetDlgItem(dlg, id);
  return c ? static_cast<UINT>(SendMessageA(c, BM_GETCHECK, 0, 0)) : 0;
}

// Checks one button and clears the others with ids in firstId..lastId, both ends included. A
// checkId outside that range clears them all.
BOOL CheckRadioButton(HWND dlg, int firstId, int lastId, int checkId) {
  Wnd* d = checked(dlg);
  if (!d) return FALSE;
  std::vector<HWND> kids = d->children;
  for (HWND c : kids) {
    int id = GetDlgCtrlID(c);
    if (id >= firstId && id <= lastId) SendMessageA(c, BM_SETCHECK, id == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  return TRUE;
}

// ---- input method editor --------------------------------------------------------------------
// A window's input context is named by the window's own handle.

HIMC ImmGetContext(HWND h) { return checked(h) ? reinterpret_cast<HIMC>(h) : nullptr; }
// ImmGetContext allocates nothing, so there is nothing to free; this only confirms that the
// context belongs to the window.
BOOL ImmReleaseContext(HWND h, HIMC imc) { return (find(h) && reinterpret_cast<HWND>(imc) == h) ? TRUE : FALSE; }
BOOL ImmGetOpenStatus(HIMC imc) {
  Wnd* w = find(reinterpret_cast<HWND>(imc));
  return (w && w->imeOpen) ? TRUE : FALSE;
}
BOOL ImmSetOpenStatus(HIMC imc, BOOL open) {
  Wnd* w = find(reinterpret_cast<HWND>(imc));
  if (!w) return FALSE;
  w->imeOpen = open != FALSE;
  return TRUE;
}
