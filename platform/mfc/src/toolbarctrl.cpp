// The toolbar control: a window class whose buttons live with the window (each shown as a
// push-button child carrying its command), CToolBarCtrl over it, and the tooltip control.
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "mfc/afxresfind.h"
#include "mfc/afxtoolbar.h"
#include "mfc/afxwin_internal.h"
#include "win32/win32_internal.h"

namespace {

// Runs a toolbar as a window procedure over a table of states keyed by window handle, giving each
// button a push-button child. A click reaches the bar as WM_COMMAND and is passed on to the bar's
// parent. CToolBarCtrl works by sending TB_ messages, except ButtonImage, which reads the table
// directly. CToolTipCtrl keeps its own list of tools, searched by window and id or by point.
struct Button {
  int command = 0;
  int image = 0;
  BYTE state = 0;
  BYTE style = 0;
  HWND wnd = nullptr;   // the child that takes the click
};

// One added bitmap. Image numbers run on from strip to strip: strips of 4 and 3 images cover 0 to
// 3 and 4 to 6.
struct Strip {
  std::string module;
  UINT bitmap = 0;
  int first = 0;   // the toolbar's index of the strip's first image
  int count = 0;
};

struct BarState {
  std::vector<Button> buttons;
  std::vector<Strip> strips;
  // The total over all strips, and so the first number of the next one.
  int images = 0;
  SIZE size{24, 22};   // the control's default button size
  LPARAM tips = 0;
};

// Windows still open when the program ends are destroyed by other files' statics: the table
// lives as long as the program.
std::unordered_map<HWND, BarState>& states() {
  static auto* s = new std::unordered_map<HWND, BarState>;
  return *s;
}
void resetStates() { states().clear(); }
// Evaluated while statics are built, purely to register the reset.
[[maybe_unused]] const bool registered = (hs::registerReset(resetStates), true);

int indexOf(const BarState& s, int command) {
  // With duplicate commands the first button wins.
  for (size_t i = 0; i < s.buttons.size(); ++i)
    if (s.buttons[i].command == command) return static_cast<int>(i);
  return -1;
}

// The buttons stand side by side from the top left corner, one button size each.
void layout(BarState& s) {
  // A button without a window still takes up its place. At a width of 24 the third button starts
  // at x 48.
  for (size_t i = 0; i < s.buttons.size(); ++i)
    if (s.buttons[i].wnd)
      ::MoveWindow(s.buttons[i].wnd, static_cast<int>(i) * s.size.cx, 0, s.size.cx, s.size.cy, FALSE);
}

LRESULT barProc(HWND h, UINT message, WPARAM wp, LPARAM lp) {
  if (message == WM_NCDESTROY) {
    // Erased before the lookup below, which would otherwise add the entry again.
    states().erase(h);
    return hs::classWindowProc(h, message, wp, lp);
  }
  BarState& s = states()[h];
  switch (message) {
    // The size is not stored; TB_ADDBUTTONSA reads the array as TBBUTTON directly.
    case TB_BUTTONSTRUCTSIZE: return 0;
    case TB_ADDBITMAP: {
      auto* add = reinterpret_cast<const TBADDBITMAP*>(lp);
      SIZE bmp{0, 0};
      // wp is the number of images in the bitmap. A zero count or a bitmap that cannot be found
      // returns -1 and leaves the strips unchanged.
      if (!add || wp == 0 || !hs::findBitmapResource(add->hInst, static_cast<int>(add->nID), &bmp)) return -1;
      s.strips.push_back({hs::resourceModuleName(add->hInst), static_cast<UINT>(add->nID), s.images, static_cast<int>(wp)});
      // Taken before the total grows, since the caller needs the strip's first number: adding 4
      // images and then 3 returns 0 and then 4.
      const int first = s.images;
      s.images += static_cast<int>(wp);
      return first;
    }
    case TB_ADDBUTTONSA: {
      auto* in = reinterpret_cast<const TBBUTTON*>(lp);
      if (!in) return FALSE;
      for (WPARAM i = 0; i < wp; ++i) {
        Button b{in[i].idCommand, in[i].iBitmap, in[i].fsState, in[i].fsStyle, nullptr};
        // The command serves as the child's id, which is how its WM_COMMAND is traced back to the
        // button.
        b.wnd = hs::createWindow(WC_BUTTONA, "", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, h, b.command);
        if (b.wnd && !(b.state & TBSTATE_ENABLED)) ::EnableWindow(b.wnd, FALSE);
        // Stored even if no child window was made, so indexes keep matching the caller's array.
        s.buttons.push_back(b);
      }
      layout(s);
      return TRUE;
    }
    case TB_BUTTONCOUNT: return static_cast<LRESULT>(s.buttons.size());
    case TB_COMMANDTOINDEX: return indexOf(s, static_cast<int>(wp));
    case TB_ENABLEBUTTON: {
      const int i = indexOf(s, static_cast<int>(wp));
      if (i < 0) return FALSE;
      Button& b = s.buttons[static_cast<size_t>(i)];
      const bool on = LOWORD(lp) != 0;
      // Only the enabled bit changes. The state and the child window must move together, as
      // TB_ISBUTTONENABLED looks at the state alone.
      b.state = on ? static_cast<BYTE>(b.state | TBSTATE_ENABLED) : static_cast<BYTE>(b.state & ~TBSTATE_ENABLED);
      if (b.wnd) ::EnableWindow(b.wnd, on ? TRUE : FALSE);
      return TRUE;
    }
    case TB_ISBUTTONENABLED: {
      const int i = indexOf(s, static_cast<int>(wp));
      return i >= 0 && (s.buttons[static_cast<size_t>(i)].state & TBSTATE_ENABLED) ? TRUE : FALSE;
    }
    case TB_SETBUTTONSIZE:
      // A zero width or height is refused and the old size stays.
      if (LOWORD(lp) == 0 || HIWORD(lp) == 0) return FALSE;
      s.size = SIZE{LOWORD(lp), HIWORD(lp)};
      layout(s);
      return TRUE;
    case TB_GETBUTTONSIZE: return MAKELONG(s.size.cx, s.size.cy);
    case TB_GETITEMRECT: {
      auto* r = reinterpret_cast<RECT*>(lp);
      const int i = static_cast<int>(wp);
      // wp is a position here, not a command. At 24 by 22, button 2 gets left 48, right 72 and
      // bottom 22.
      if (!r || i < 0 || i >= static_cast<int>(s.buttons.size())) return FALSE;
      *r = RECT{i * s.size.cx, 0, (i + 1) * s.size.cx, s.size.cy};
      return TRUE;
    }
    case TB_SETTOOLTIPS: s.tips = static_cast<LPARAM>(wp); return 0;
    case TB_GETTOOLTIPS: return s.tips;
    case WM_COMMAND: {
      // A button's click: the toolbar's parent gets the button's command.
      const HWND from = reinterpret_cast<HWND>(lp);
      const int i = indexOf(s, LOWORD(wp));
      // The sender's handle must match too, so a command with the same number from another window
      // falls through to the default handling.
      if (i >= 0 && s.buttons[static_cast<size_t>(i)].wnd == from && HIWORD(wp) == BN_CLICKED) {
        // The message is rebuilt with the bar's handle, so the parent sees the toolbar as the
        // sender and not the inner button.
        if (HWND parent = ::GetParent(h))
          ::SendMessageA(parent, WM_COMMAND, MAKEWPARAM(LOWORD(wp), BN_CLICKED), reinterpret_cast<LPARAM>(h));
        return 0;
      }
      break;
    }
    default: break;
  }
  return hs::classWindowProc(h, message, wp, lp);
}

}  // namespace

namespace hs {
bool installToolbarControl(HWND h) {
  char cls[32] = "";
  ::GetClassNameA(h, cls, sizeof cls);
  // False tells installCommonControl to go on and try the tab control.
  if (compareNoCase(cls, TOOLBARCLASSNAMEA) != 0) return false;
  states()[h];
  setWindowProc(h, &barProc);
  return true;
}
}  // namespace hs

BOOL CToolBarCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  if (!CWnd::Create(TOOLBARCLASSNAMEA, "", style, rect, parent, id)) return FALSE;
  SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  return TRUE;
}

int CToolBarCtrl::AddBitmap(int images, UINT bitmapId) {
  TBADDBITMAP add;
  // The module that holds the bitmap is looked up here, because the control needs both instance
  // and id to find it.
  add.hInst = AfxFindResourceHandle(MAKEINTRESOURCEA(bitmapId), RT_BITMAP);
  add.nID = bitmapId;
  return static_cast<int>(SendMessage(TB_ADDBITMAP, static_cast<WPARAM>(images), reinterpret_cast<LPARAM>(&add)));
}

BOOL CToolBarCtrl::AddButtons(int count, LPTBBUTTON buttons) {
  return static_cast<BOOL>(SendMessage(TB_ADDBUTTONSA, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(buttons)));
}
int CToolBarCtrl::GetButtonCount() const { return static_cast<int>(SendMessage(TB_BUTTONCOUNT, 0, 0)); }
BOOL CToolBarCtrl::EnableButton(int command, BOOL enable) {
  return static_cast<BOOL>(SendMessage(TB_ENABLEBUTTON, static_cast<WPARAM>(command), MAKELONG(enable ? 1 : 0, 0)));
}
BOOL CToolBarCtrl::IsButtonEnabled(int command) const {
  return static_cast<BOOL>(SendMessage(TB_ISBUTTONENABLED, static_cast<WPARAM>(command), 0));
}
BOOL CToolBarCtrl::SetButtonSize(CSize size) {
  return static_cast<BOOL>(SendMessage(TB_SETBUTTONSIZE, 0, MAKELONG(size.cx, size.cy)));
}
CSize CToolBarCtrl::GetButtonSize() const {
  const LRESULT r = SendMessage(TB_GETBUTTONSIZE, 0, 0);
  return CSize(LOWORD(r), HIWORD(r));
}
BOOL CToolBarCtrl::GetItemRect(int index, LPRECT rect) const {
  return static_cast<BOOL>(SendMessage(TB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)));
}
int CToolBarCtrl::CommandToIndex(UINT command) const { return static_cast<int>(SendMessage(TB_COMMANDTOINDEX, command, 0)); }
void CToolBarCtrl::SetToolTips(CToolTipCtrl* tips) { SendMessage(TB_SETTOOLTIPS, reinterpret_cast<WPARAM>(tips), 0); }
CToolTipCtrl* CToolBarCtrl::GetToolTips() const { return reinterpret_cast<CToolTipCtrl*>(SendMessage(TB_GETTOOLTIPS, 0, 0)); }

// Names a button's image as module, bitmap and position: image 5 in a strip that starts at 4 with
// bitmap 130 ends in "#130.1". An unknown window or command gives an empty string, and an image
// that no strip covers gives "-".
std::string CToolBarCtrl::ButtonImage(int command) const {
  // find is used so that asking about an unknown window adds no entry to the table.
  auto it = states().find(m_hWnd);
  if (it == states().end()) return {};
  const int i = indexOf(it->second, command);
  if (i < 0) return {};
  const int image = it->second.buttons[static_cast<size_t>(i)].image;
  for (const Strip& st : it->second.strips)
    if (image >= st.first && image < st.first + st.count)
      return st.module + "#" + std::to_string(st.bitmap) + "." + std::to_string(image - st.first);
  return "-";
}

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
  // A second Create on a live control is refused, as is a parent without a window.
  if (m_hWnd || !parent || !parent->m_hWnd) return FALSE;
  HWND h = hs::createWindow(TOOLTIPS_CLASSA, "", WS_POPUP | style, nullptr, 0, parent->m_hWnd);
  return h && SubclassWindow(h);
}

BOOL CToolTipCtrl::AddTool(CWnd* wnd, LPCTSTR text, LPCRECT rect, UINT_PTR toolId) {
  return AddTool(wnd, 0, text, rect, toolId);
}

BOOL CToolTipCtrl::AddTool(CWnd* wnd, UINT textId, LPCTSTR text, LPCRECT rect, UINT_PTR toolId) {
  if (!m_hWnd || !wnd || !wnd->m_hWnd) return FALSE;
  Tool t;
  t.wnd = wnd->m_hWnd;
  t.id = static_cast<UINT>(toolId);
  // Without a rectangle the tool covers the client area as it is now; a later resize does not
  // change it.
  if (rect) t.rect = *rect;
  else ::GetClientRect(wnd->m_hWnd, &t.rect);
  t.textId = textId;
  t.text = text ? text : "";
  m_tools.push_back(t);
  return TRUE;
}

const CToolTipCtrl::Tool* CToolTipCtrl::FindTool(const CWnd* wnd, UINT_PTR toolId) const {
  for (const Tool& t : m_tools)
    if (wnd && t.wnd == wnd->m_hWnd && t.id == toolId) return &t;
  return nullptr;
}

// Gives nothing while the control is inactive. Where tools overlap, the one added first wins.
// Right and bottom edges are outside: a tool from 0 to 24 is hit at 23 but not at 24.
std::string CToolTipCtrl::TextAt(const CWnd* wnd, POINT p) const {
  if (!m_active || !wnd) return {};
  for (const Tool& t : m_tools)
    if (t.wnd == wnd->m_hWnd && p.x >= t.rect.left && p.x < t.rect.right && p.y >= t.rect.top && p.y < t.rect.bottom)
      return t.text;
  return {};
}
