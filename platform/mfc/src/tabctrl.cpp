// The tab control: a window class whose tabs live with the window, and CTabCtrl over it.
#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "mfc/afxcmn.h"
#include "mfc/afxwin_internal.h"
#include "win32/win32_internal.h"

namespace {

// Runs a tab control as a window procedure over a table of states keyed by window handle, with
// CTabCtrl sending it TCM_ messages. installCommonControl lets the toolbar installer try first,
// then creates the state and installs tabProc; WM_NCDESTROY removes the state. TCM_SETCURSEL
// changes the selection silently, whereas a session value goes through choose, which asks and then
// tells the parent.
struct Tab {
  std::string text;
  int image = -1;
  LPARAM param = 0;
};

struct TabState {
  std::vector<Tab> tabs;
  // An index into tabs, or -1 for no selection. Inserting and deleting must adjust it so that it
  // stays on the same tab.
  int cur = -1;
  LPARAM images = 0;
};

// Windows still open when the program ends are destroyed by the objects of other files' statics,
// after this file's would be gone: the table lives as long as the program.
std::unordered_map<HWND, TabState>& states() {
  static auto* s = new std::unordered_map<HWND, TabState>;
  return *s;
}
void resetStates() { states().clear(); }
// The comma expression registers the reset while statics are being built; the variable exists only
// to make that happen.
[[maybe_unused]] const bool registered = (hs::registerReset(resetStates), true);

constexpr int kTabHeight = 18, kTabTop = 2, kTabPad = 12, kByteWidth = 6;

void copyOut(const Tab& t, TCITEMA* out) {
  if (out->mask & TCIF_TEXT) {
    if (out->pszText && out->cchTextMax > 0) {
      // cchTextMax includes the terminator, so a buffer of 8 takes at most 7 bytes of text.
      size_t n = hs::cutLength(t.text, static_cast<size_t>(out->cchTextMax - 1));
      std::memcpy(out->pszText, t.text.data(), n);
      out->pszText[n] = '\0';
    }
  }
  if (out->mask & TCIF_IMAGE) out->iImage = t.image;
  if (out->mask & TCIF_PARAM) out->lParam = t.param;
}

void copyIn(const TCITEMA* in, Tab& t) {
  // Fields outside the mask keep their values: a new tab keeps its defaults, and TCM_SETITEMA
  // changes only what is named. A null text is stored as empty.
  if (in->mask & TCIF_TEXT) t.text = in->pszText ? in->pszText : "";
  if (in->mask & TCIF_IMAGE) t.image = in->iImage;
  if (in->mask & TCIF_PARAM) t.param = in->lParam;
}

// A user's choice of a tab: the parent may keep the current one by answering TCN_SELCHANGING.
void choose(HWND h, int index) {
  HWND parent = ::GetParent(h);
  NMHDR nm{};
  nm.hwndFrom = h;
  nm.idFrom = static_cast<UINT_PTR>(::GetDlgCtrlID(h));
  nm.code = TCN_SELCHANGING;
  ::SetFocus(h);
  if (parent && ::SendMessageA(parent, WM_NOTIFY, nm.idFrom, reinterpret_cast<LPARAM>(&nm))) return;
  // The state is looked up only now, because the parent's handler may have deleted tabs or
  // destroyed the window during the message.
  auto it = states().find(h);
  if (it == states().end() || index >= static_cast<int>(it->second.tabs.size())) return;
  // Set before TCN_SELCHANGE goes out, so a parent that asks for the selection in its handler gets
  // the new tab.
  it->second.cur = index;
  nm.code = TCN_SELCHANGE;
  if (parent) ::SendMessageA(parent, WM_NOTIFY, nm.idFrom, reinterpret_cast<LPARAM>(&nm));
}

// The tab a session names: "#n" (from 0) or the text of a tab; -1 when none.
int namedTab(const TabState& s, const char* value) {
  std::string v = value ? value : "";
  // Text is tried before the number, so a tab labelled "#1" wins over the tab at index 1.
  for (size_t i = 0; i < s.tabs.size(); ++i)
    if (s.tabs[i].text == v) return static_cast<int>(i);
  // Only digits, and at most six of them, reach stoi, so it cannot throw. "#2" gives 2 if there
  // are at least three tabs.
  if (v.size() > 1 && v[0] == '#' && std::all_of(v.begin() + 1, v.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
      v.size() < 8) {
    int n = std::stoi(v.substr(1));
    if (n < static_cast<int>(s.tabs.size())) return n;
  }
  return -1;
}

LRESULT tabProc(HWND h, UINT message, WPARAM wp, LPARAM lp) {
  if (message == WM_NCDESTROY) {
    // This must come before the lookup below, which would create the entry again.
    states().erase(h);
    return hs::classWindowProc(h, message, wp, lp);
  }
  TabState& s = states()[h];
  const int count = static_cast<int>(s.tabs.size());
  const int index = static_cast<int>(wp);
  const bool valid = index >= 0 && index < count;
  switch (message) {
    case TCM_GETITEMCOUNT: return count;
    case TCM_INSERTITEMA: {
      auto* in = reinterpret_cast<const TCITEMA*>(lp);
      if (!in || index < 0) return -1;
      Tab t;
      copyIn(in, t);
      // An index past the end appends: with 3 tabs, 10 becomes 3, and that is the index returned.
      const int at = std::min(index, count);
      s.tabs.insert(s.tabs.begin() + at, std::move(t));
      // The first tab becomes the selected one; a tab before the selection moves it along.
      if (s.cur < 0 && count == 0) s.cur = 0;
      else if (s.cur >= at) ++s.cur;
      return at;
    }
    case TCM_DELETEITEM:
      if (!valid) return FALSE;
      s.tabs.erase(s.tabs.begin() + index);
      // Deleting the selected tab leaves none selected. Deleting tab 0 while tab 2 is selected
      // moves the selection to 1.
      if (s.cur == index) s.cur = -1;
      else if (s.cur > index) --s.cur;
      return TRUE;
    case TCM_DELETEALLITEMS:
      s.tabs.clear();
      s.cur = -1;
      return TRUE;
    case TCM_GETITEMA:
      if (!valid || !lp) return FALSE;
      copyOut(s.tabs[static_cast<size_t>(index)], reinterpret_cast<TCITEMA*>(lp));
      return TRUE;
    case TCM_SETITEMA:
      if (!valid || !lp) return FALSE;
      copyIn(reinterpret_cast<const TCITEMA*>(lp), s.tabs[static_cast<size_t>(index)]);
      return TRUE;
    case TCM_GETITEMRECT: {
      auto* r = reinterpret_cast<RECT*>(lp);
      if (!valid || !r) return FALSE;
      int left = 0;
      // Widths are estimated from the byte count. With tabs "One" and "Total" the first spans 0 to
      // 30 (3 * 6 + 12) and the second 30 to 72.
      for (int i = 0; i < index; ++i) left += static_cast<int>(s.tabs[static_cast<size_t>(i)].text.size()) * kByteWidth + kTabPad;
      *r = RECT{left, kTabTop, left + static_cast<int>(s.tabs[static_cast<size_t>(index)].text.size()) * kByteWidth + kTabPad,
                kTabTop + kTabHeight};
      return TRUE;
    }
    case TCM_GETCURSEL: return s.cur;
    case TCM_SETCURSEL: {
      // The result -1 means either a bad index or that no tab was selected before.
      if (!valid) return -1;
      const int old = s.cur;
      s.cur = index;
      return old;
    }
    case TCM_SETIMAGELIST: {
      const LPARAM old = s.images;
      s.images = lp;
      return old;
    }
    case TCM_GETIMAGELIST: return s.images;
    case hs::WM_HS_SESSION_VALUE: {
      const int n = namedTab(s, reinterpret_cast<const char*>(lp));
      if (n < 0) return 0;
      // Naming the current tab sends no notifications but still counts as handled. The answer is
      // also 1 when the parent refuses the change.
      if (n != s.cur) choose(h, n);
      return 1;
    }
    default: break;
  }
  return hs::classWindowProc(h, message, wp, lp);
}

}  // namespace

namespace hs {
void installCommonControl(HWND h) {
  if (installToolbarControl(h)) return;
  char cls[32] = "";
  ::GetClassNameA(h, cls, sizeof cls);
  if (compareNoCase(cls, WC_TABCONTROLA) != 0) return;
  states()[h];
  setWindowProc(h, &tabProc);
}
}  // namespace hs

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_TABCONTROLA, "", style, rect, parent, id);
}

// The mask names only the text, so the zeros for image and parameter are ignored and the tab keeps
// image -1.
LONG CTabCtrl::InsertItem(int item, LPCTSTR text) { return InsertItem(TCIF_TEXT, item, text, 0, 0); }

LONG CTabCtrl::InsertItem(int item, TCITEMA* tabItem) {
  return static_cast<LONG>(SendMessage(TCM_INSERTITEMA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(tabItem)));
}

LONG CTabCtrl::InsertItem(UINT mask, int item, LPCTSTR text, int image, LPARAM lParam) {
  TCITEMA t;
  t.mask = mask;
  // The cast is harmless for insertion: copyIn only reads the text and takes its own copy.
  t.pszText = const_cast<LPSTR>(text);
  t.iImage = image;
  t.lParam = lParam;
  return InsertItem(item, &t);
}

BOOL CTabCtrl::DeleteItem(int item) { return static_cast<BOOL>(SendMessage(TCM_DELETEITEM, static_cast<WPARAM>(item), 0)); }
BOOL CTabCtrl::DeleteAllItems() { return static_cast<BOOL>(SendMessage(TCM_DELETEALLITEMS, 0, 0)); }
int CTabCtrl::GetItemCount() const { return static_cast<int>(SendMessage(TCM_GETITEMCOUNT, 0, 0)); }
BOOL CTabCtrl::GetItem(int item, TCITEMA* tabItem) const {
  return static_cast<BOOL>(SendMessage(TCM_GETITEMA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(tabItem)));
}
BOOL CTabCtrl::SetItem(int item, TCITEMA* tabItem) {
  return static_cast<BOOL>(SendMessage(TCM_SETITEMA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(tabItem)));
}
BOOL CTabCtrl::GetItemRect(int item, LPRECT rect) const {
  return static_cast<BOOL>(SendMessage(TCM_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(rect)));
}
int CTabCtrl::GetCurSel() const { return static_cast<int>(SendMessage(TCM_GETCURSEL, 0, 0)); }
int CTabCtrl::SetCurSel(int item) { return static_cast<int>(SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(item), 0)); }
CImageList* CTabCtrl::SetImageList(CImageList* list) {
  return reinterpret_cast<CImageList*>(SendMessage(TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(list)));
}
CImageList* CTabCtrl::GetImageList() const { return reinterpret_cast<CImageList*>(SendMessage(TCM_GETIMAGELIST, 0, 0)); }
