// The built-in window classes: what an edit, button, combo box, list box, static, spin and
// dialog window do with the messages sent to them, and the user's actions on them (typing,
// clicking, choosing, spinning) with the notifications the real controls send.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include "window_tree.h"
#include "win32/ctlimage.h"
#include "win32/icon.h"
#include "win32/updown.h"
#include "win32/hittest.h"
#include "win32/listbox_sel.h"
#include "win32/win32_internal.h"

namespace hs::detail {

// Gives headless windows the behaviour of the standard controls, on two paths. Messages enter
// through classWindowProc, which picks a procedure by the window's kind and falls back to
// DefWindowProcA; the user's actions enter through setControlValue and its relatives, which check
// that the control can be reached, move the focus, change the state and notify the parent. Both
// paths work on the same Wnd record, found by handle, and its ctl fields. Notifications are sent,
// not posted, so a parent's handler runs before the call returns and may destroy the control; code
// that goes on afterwards must look the handle up again instead of keeping a Wnd pointer.
WndKind kindOfClass(const std::string& cls) {
  struct Row { const char* name; WndKind kind; };
  static const Row rows[] = {
      {WC_EDITA, WndKind::Edit},       {WC_BUTTONA, WndKind::Button}, {WC_COMBOBOXA, WndKind::ComboBox},
      {WC_LISTBOXA, WndKind::ListBox}, {WC_STATICA, WndKind::Static}, {UPDOWN_CLASSA, WndKind::Spin},
      {WC_DIALOGA, WndKind::Dialog},
  };
  for (const Row& r : rows)
    if (compareNoCase(cls, r.name) == 0) return r.kind;
  return WndKind::Generic;
}

// Sends WM_COMMAND with the control's id in the low word and the code in the high word, and
// returns when the parent has handled it. A handle that no longer exists, or a window without
// WS_CHILD, sends nothing, so callers may notify twice in a row without checking in between.
void notifyParent(HWND control, WORD code) {
  Wnd* w = find(control);
  if (!w || !(w->style & WS_CHILD)) return;
  SendMessageA(w->parent, WM_COMMAND, MAKEWPARAM(w->id, code), reinterpret_cast<LPARAM>(control));
}

// The low two style bits tell the combo types apart: a drop-down list (3) and a value of 0 get no
// edit part, while 1 and 2 do. Later code therefore reads a null ctl.edit as "the text is the
// chosen item's".
void initControl(Wnd& w) {
  if (w.kind == WndKind::ComboBox && (w.style & 0x3) != CBS_DROPDOWNLIST && (w.style & 0x3) != 0) {
    HWND combo = w.handle;
    std::string text = w.text;
    // The edit part of a drop-down combo box has id 1001, as on Windows.
    HWND e = createWindow(WC_EDITA, text.c_str(), WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, combo, 1001);
    // The combo box is looked up by its handle here because createWindow has run since w was
    // passed in.
    find(combo)->ctl.edit = e;
  } else if (w.kind == WndKind::Spin && (w.style & UDS_AUTOBUDDY)) {
    // The buddy is the sibling just before the spin in window order, so the control to be paired
    // must be created first.
    HWND prev = GetWindow(w.handle, GW_HWNDPREV);
    w.ctl.buddy = prev;
  }
}

namespace {

// The room in max includes the closing NUL, and the cut never splits a double-byte character. With
// max 4 and two double-byte characters (4 bytes), 3 bytes would fit, cutLength lowers that to 2,
// and the answer is 2. A null buffer or no room writes nothing, not even the NUL.
LRESULT copyText(const std::string& text, WPARAM max, LPARAM buf) {
  char* out = reinterpret_cast<char*>(buf);
  if (!out || max == 0) return 0;
  size_t n = cutLength(text, std::min<size_t>(text.size(), max - 1));
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
  return static_cast<LRESULT>(n);
}

const char* textArg(LPARAM lp) {
  const char* t = reinterpret_cast<const char*>(lp);
  return t ? t : "";
}

// ---- edit -----------------------------------------------------------------------------------

bool isComboEdit(const Wnd& w) {
  Wnd* p = find(w.parent);
  return p && p->kind == WndKind::ComboBox && p->ctl.edit == w.handle;
}

LRESULT editProc(Wnd& w, UINT msg, WPARAM wp, LPARAM lp) {
  HWND h = w.handle;
  switch (msg) {
    case WM_SETTEXT:
      // The typing limit is not applied here: it binds what a user types (typeInto), not what the
      // program sets.
      w.text = textArg(lp);
      w.ctl.selStart = w.ctl.selEnd = 0;
      // A single-line edit reports every change of its text, also one made by the program.
      if (!(w.style & ES_MULTILINE)) {
        notifyParent(h, EN_UPDATE);
        notifyParent(h, EN_CHANGE);
      }
      return TRUE;
    case EM_LIMITTEXT:
      // A limit of 0 means the largest one, not an edit that takes nothing.
      w.ctl.limit = wp ? wp : 0x7FFFFFFE;
      return 0;
    case EM_GETLIMITTEXT:
      return static_cast<LRESULT>(w.ctl.limit);
    case EM_SETREADONLY:
      if (wp) w.style |= ES_READONLY; else w.style &= ~ES_READONLY;
      return TRUE;
    case EM_SETSEL: {
      int len = static_cast<int>(w.text.size());
      int s = static_cast<int>(static_cast<intptr_t>(wp)), e = static_cast<int>(lp);
      // The order of these steps matters. A start of -1 first makes both ends 0, so the -1 rule
      // for the end does not then select the whole text. With 5 bytes of text, (0, -1) gives 0 to
      // 5, (4, 2) gives 2 to 4, and (-1, 3) gives 0 to 0.
      if (s < 0) { s = e = 0; }      // -1 start: no selection
      if (e < 0 || e > len) e = len;
      if (s > len) s = len;
      if (s > e) std::swap(s, e);
      w.ctl.selStart = s;
      w.ctl.selEnd = e;
      return 0;
    }
    case EM_GETSEL:
      if (wp) *reinterpret_cast<DWORD*>(wp) = static_cast<DWORD>(w.ctl.selStart);
      if (lp) *reinterpret_cast<DWORD*>(lp) = static_cast<DWORD>(w.ctl.selEnd);
      // The packed answer holds only 16 bits for each end; the two pointers, where given, receive
      // the full values.
      return MAKELONG(w.ctl.selStart, w.ctl.selEnd);
    case EM_REPLACESEL: {
      // The new text is built in a copy and sent as WM_SETTEXT, so a subclassing procedure sees it
      // and the usual change notifications follow. WM_SETTEXT puts the selection back to 0, so the
      // caret is set after it. Replacing bytes 1 to 3 of "abcdef" with "X" gives "aXdef" and caret
      // 2.
      std::string t = w.text;
      t.replace(static_cast<size_t>(w.ctl.selStart), static_cast<size_t>(w.ctl.selEnd - w.ctl.selStart), textArg(lp));
      int caret = w.ctl.selStart + static_cast<int>(std::strlen(textArg(lp)));
      SendMessageA(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(t.c_str()));
      if (Wnd* again = find(h)) again->ctl.selStart = again->ctl.selEnd = caret;
      return 0;
    }
    case WM_LBUTTONDOWN:
      // A click puts the focus here and the caret at the click, which ends a selection.
      if (GetFocus() != h) SetFocus(isComboEdit(w) ? w.parent : h);
      if (Wnd* again = find(h)) again->ctl.selStart = again->ctl.selEnd = static_cast<int>(again->text.size());
      return 0;
    case WM_SETFOCUS:
      // The combo box reports focus changes with its own CBN_ codes, so its edit part stays silent
      // and the dialog does not hear of them twice.
      if (isComboEdit(w)) return 0;
      notifyParent(h, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      if (isComboEdit(w)) return 0;
      notifyParent(h, EN_KILLFOCUS);
      return 0;
  }
  return DefWindowProcA(h, msg, wp, lp);
}

// ---- button ---------------------------------------------------------------------------------

DWORD buttonType(const Wnd& w) { return w.style & BS_TYPEMASK; }
bool isRadio(const Wnd& w) {
  return w.kind == WndKind::Button && (buttonType(w) == BS_RADIOBUTTON || buttonType(w) == BS_AUTORADIOBUTTON);
}

// The radio buttons of w's group: from the nearest sibling at or before w with WS_GROUP up to the
// next sibling with WS_GROUP.
std::vector<HWND> radioGroup(const Wnd& w) {
  std::vector<HWND> sib = childWindows(w.parent);
  auto me = std::find(sib.begin(), sib.end(), w.handle);
  auto first = me;
  while (first != sib.begin() && !(find(*first)->style & WS_GROUP)) --first;
  std::vector<HWND> out;
  for (auto it = first; it != sib.end(); ++it) {
    if (it != first && (find(*it)->style & WS_GROUP)) break;
    if (isRadio(*find(*it))) out.push_back(*it);
  }
  return out;
}

// Only the automatic types change their own state; for the others the program does so in answer to
// BN_CLICKED. The state changes before the notification, so a handler that asks with BM_GETCHECK
// gets the new value.
void click(HWND h) {
  Wnd* w = find(h);
  if (!w) return;
  switch (buttonType(*w)) {
    case BS_AUTOCHECKBOX: w->ctl.check = w->ctl.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED; break;
    // Runs unchecked, checked, indeterminate and back to unchecked: 0, 1, 2, 0.
    case BS_AUTO3STATE: w->ctl.check = (w->ctl.check + 1) % 3; break;
    case BS_AUTORADIOBUTTON:
      for (HWND r : radioGroup(*w)) find(r)->ctl.check = r == h ? BST_CHECKED : BST_UNCHECKED;
      break;
  }
  notifyParent(h, BN_CLICKED);
}

LRESULT buttonProc(Wnd& w, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case BM_GETCHECK: return w.ctl.check;
    case BM_SETCHECK: {
      DWORD t = buttonType(w);
      bool threeState = t == BS_3STATE || t == BS_AUTO3STATE;
      // A button with two states cannot be indeterminate, so that request checks it instead.
      w.ctl.check = (wp == BST_INDETERMINATE && !threeState) ? BST_CHECKED : static_cast<int>(wp & 3);
      return 0;
    }
    case BM_GETSTATE: return w.ctl.check | (w.ctl.pushed ? BST_PUSHED : 0) | (GetFocus() == w.handle ? BST_FOCUS : 0);
    case BM_SETSTATE: w.ctl.pushed = wp != 0; return 0;
    // Only the low 16 bits, the button's own styles, are replaced; window styles such as WS_CHILD
    // and WS_DISABLED in the high half stay.
    case BM_SETSTYLE: w.style = (w.style & ~0xFFFFu) | (static_cast<DWORD>(wp) & 0xFFFFu); return 0;
    case BM_CLICK: click(w.handle); return 0;
    case BM_GETIMAGE: return wp == IMAGE_BITMAP ? w.ctl.image : 0;
    case BM_SETIMAGE: {
      if (wp != IMAGE_BITMAP) return 0;
      // The handle that was set before goes back to the caller, as nothing here frees it.
      const LPARAM before = w.ctl.image;
      w.ctl.image = lp;
      return before;
    }
    case WM_LBUTTONDOWN:
      if (!(w.style & WS_DISABLED)) {
        SetFocus(w.handle);
        // SetFocus runs the focus handlers of the program, which may have destroyed this button,
        // hence the new lookup.
        if (Wnd* again = find(w.handle)) again->ctl.pushed = true;
      }
      return 0;
    case WM_LBUTTONUP:
      // A release counts as a click only after a press on this button. The flag is cleared before
      // click, whose handler may destroy the window or send further messages.
      if (w.ctl.pushed) {
        w.ctl.pushed = false;
        click(w.handle);
      }
      return 0;
  }
  return DefWindowProcA(w.handle, msg, wp, lp);
}

// ---- combo box and list box -------------------------------------------------------------------

int findItem(const std::vector<ListItem>& items, WPARAM start, const char* text, bool exact) {
  int n = static_cast<int>(items.size());
  if (n == 0) return -1;
  int from = static_cast<int>(static_cast<intptr_t>(start));
  if (from < -1 || from >= n) from = -1;
  std::string_view key(text);
  for (int k = 1; k <= n; ++k) {
    int i = (from + k) % n;
    std::string_view t = items[static_cast<size_t>(i)].text;
    if (exact ? compareNoCase(t, key) == 0 : (t.size() >= key.size() && compareNoCase(t.substr(0, key.size()), key) == 0))
      return i;
  }
  return -1;
}

int insertItem(Wnd& w, int at, const char* text, bool sorted) {
  auto& items = w.ctl.items;
  if (sorted) {
    // The binary search relies on the items already being in order without regard to case. Taking
    // the upper bound puts a new string behind those equal to it.
    auto it = std::upper_bound(items.begin(), items.end(), std::string_view(text),
                               [](std::string_view k, const ListItem& i) { return compareNoCase(k, i.text) < 0; });
    at = static_cast<int>(it - items.begin());
  } else if (at < 0) {
    at = static_cast<int>(items.size());
  } else if (at > static_cast<int>(items.size())) {
    return -1;
  }
  items.insert(items.begin() + at, ListItem{text, 0, false});
  // Keeps the same item current when one is put in at or before it: with item 2 current, an
  // insertion at 1 makes it 3. No selection (-1) stays -1, since at is never negative here.
  if (w.ctl.cur >= at) ++w.ctl.cur;
  return at;
}

// WPARAM is unsigned, so an index of -1 becomes a huge number and fails the same single test.
bool validIndex(const Wnd& w, WPARAM i) { return i < w.ctl.items.size(); }

// Messages common to combo boxes (CB_) and list boxes (LB_), given as the list box code.
LRESULT listMessage(Wnd& w, UINT lbMsg, WPARAM wp, LPARAM lp, bool sortStyle) {
  auto& items = w.ctl.items;
  switch (lbMsg) {
    // Only adding follows the sort style; LB_INSERTSTRING puts the string where the caller says
    // even in a sorted list.
    case LB_ADDSTRING: return insertItem(w, -1, textArg(lp), sortStyle);
    case LB_INSERTSTRING: return insertItem(w, static_cast<int>(static_cast<intptr_t>(wp)), textArg(lp), false);
    case LB_DELETESTRING: {
      if (!validIndex(w, wp)) return LB_ERR;
      int i = static_cast<int>(wp);
      items.erase(items.begin() + i);
      // Deleting the current item leaves none current; deleting one before it moves the index down
      // with its item.
      if (w.ctl.cur == i) w.ctl.cur = -1; else if (w.ctl.cur > i) --w.ctl.cur;
      return static_cast<LRESULT>(items.size());
    }
    case LB_RESETCONTENT: items.clear(); w.ctl.cur = -1; return 0;
    case LB_GETCOUNT: return static_cast<LRESULT>(items.size());
    case LB_GETCURSEL: return w.ctl.cur;
    case LB_SETCURSEL:
      // An index of -1 is the normal way to clear the selection and also answers LB_ERR, so that
      // answer does not by itself mean a mistake.
      if (!validIndex(w, wp)) { w.ctl.cur = -1; return LB_ERR; }
      w.ctl.cur = static_cast<int>(wp);
      return w.ctl.cur;
    case LB_GETTEXT: {
      if (!validIndex(w, wp)) return LB_ERR;
      const std::string& t = items[wp].text;
      // The whole string and its NUL are copied with no limit, so the caller must provide the room
      // that LB_GETTEXTLEN answers plus one byte.
      if (lp) { std::memcpy(reinterpret_cast<char*>(lp), t.c_str(), t.size() + 1); }
      return static_cast<LRESULT>(t.size());
    }
    case LB_GETTEXTLEN: return validIndex(w, wp) ? static_cast<LRESULT>(items[wp].text.size()) : LB_ERR;
    case LB_FINDSTRING: return findItem(items, wp, textArg(lp), false);
    case LB_FINDSTRINGEXACT: return findItem(items, wp, textArg(lp), true);
    case LB_SELECTSTRING: {
      int i = findItem(items, wp, textArg(lp), false);
      if (i >= 0) w.ctl.cur = i;
      return i;
    }
    // Item data of -1 cannot be told from LB_ERR by the answer alone.
    case LB_GETITEMDATA: return validIndex(w, wp) ? items[wp].data : LB_ERR;
    case LB_SETITEMDATA:
      if (!validIndex(w, wp)) return LB_ERR;
      items[wp].data = lp;
      return 0;
  }
  return LB_ERR;
}

// A result of 0 tells comboProc that the message is not one of the list's and needs its own
// handling.
UINT comboToList(UINT msg) {
  switch (msg) {
    case CB_ADDSTRING: return LB_ADDSTRING;
    case CB_INSERTSTRING: return LB_INSERTSTRING;
    case CB_DELETESTRING: return LB_DELETESTRING;
    case CB_RESETCONTENT: return LB_RESETCONTENT;
    case CB_GETCOUNT: return LB_GETCOUNT;
    case CB_GETCURSEL: return LB_GETCURSEL;
    case CB_SETCURSEL: return LB_SETCURSEL;
    case CB_GETLBTEXT: return LB_GETTEXT;
    case CB_GETLBTEXTLEN: return LB_GETTEXTLEN;
    case CB_FINDSTRING: return LB_FINDSTRING;
    case CB_FINDSTRINGEXACT: return LB_FINDSTRINGEXACT;
    case CB_SELECTSTRING: return LB_SELECTSTRING;
    case CB_GETITEMDATA: return LB_GETITEMDATA;
    case CB_SETITEMDATA: return LB_SETITEMDATA;
  }
  return 0;
}

// Puts the selected item's text into the edit part, without telling the dialog.
void showSelection(Wnd& w) {
  if (!w.ctl.edit) return;
  Wnd* e = find(w.ctl.edit);
  if (!e) return;
  e->text = w.ctl.cur >= 0 ? w.ctl.items[static_cast<size_t>(w.ctl.cur)].text : std::string();
  e->ctl.selStart = 0;
  e->ctl.selEnd = static_cast<int>(e->text.size());
}

LRESULT comboProc(Wnd& w, UINT msg, WPARAM wp, LPARAM lp) {
  HWND h = w.handle;
  if (UINT lb = comboToList(msg)) {
    bool changesSelection = msg == CB_SETCURSEL || msg == CB_SELECTSTRING || msg == CB_RESETCONTENT;
    LRESULT r = listMessage(w, lb, wp, lp, (w.style & CBS_SORT) != 0);
    if (changesSelection) {
      // After a CB_SELECTSTRING that finds nothing while no item is current, the typed text stays;
      // CB_SETCURSEL with -1 and CB_RESETCONTENT empty it.
      if (msg == CB_RESETCONTENT || w.ctl.cur >= 0 || msg == CB_SETCURSEL) showSelection(w);
    }
    return r;
  }
  // Null for a drop-down list; the cases below then work on the chosen item or answer an error.
  Wnd* e = find(w.ctl.edit);
  switch (msg) {
    case WM_SETTEXT:
      if (e) {
        e->text = textArg(lp);
        return TRUE;
      } else {
        // Without an edit part, setting the text means choosing the item that equals it; text that
        // matches no item changes nothing.
        int i = findItem(w.ctl.items, static_cast<WPARAM>(-1), textArg(lp), true);
        if (i < 0) return CB_ERR;
        w.ctl.cur = i;
        return TRUE;
      }
    case WM_GETTEXT:
      if (e) return copyText(e->text, wp, lp);
      return copyText(w.ctl.cur >= 0 ? w.ctl.items[static_cast<size_t>(w.ctl.cur)].text : std::string(), wp, lp);
    case WM_GETTEXTLENGTH:
      if (e) return static_cast<LRESULT>(e->text.size());
      return w.ctl.cur >= 0 ? static_cast<LRESULT>(w.ctl.items[static_cast<size_t>(w.ctl.cur)].text.size()) : 0;
    case CB_LIMITTEXT:
      if (!e) return FALSE;
      // The limit is kept in the edit part, where typeInto looks for it.
      e->ctl.limit = wp ? wp : 0x7FFFFFFE;
      return TRUE;
    case CB_GETEDITSEL:
      if (!e) return CB_ERR;
      return SendMessageA(e->handle, EM_GETSEL, wp, lp);
    case CB_SETEDITSEL:
      if (!e) return CB_ERR;
      // The words are widened as signed numbers so that 0xFFFF reaches EM_SETSEL as -1. A low word
      // of 0 with a high word of 0xFFFF thus selects the whole text.
      SendMessageA(e->handle, EM_SETSEL, static_cast<WPARAM>(static_cast<SHORT>(LOWORD(lp))), static_cast<SHORT>(HIWORD(lp)));
      return TRUE;
    case CB_SHOWDROPDOWN: return TRUE;
    case CB_GETDROPPEDSTATE: return FALSE;
    case WM_COMMAND:
      return 0;   // the edit part's own notifications stay inside the combo box
    case WM_SETFOCUS: notifyParent(h, CBN_SETFOCUS); return 0;
    case WM_KILLFOCUS: notifyParent(h, CBN_KILLFOCUS); return 0;
    case WM_LBUTTONDOWN:
      if (GetFocus() != h) SetFocus(h);
      return 0;
  }
  return DefWindowProcA(h, msg, wp, lp);
}

// The selection messages of a multiple-selection list box; LB_ERR in a single-selection one.
LRESULT multiSelMessage(Wnd& w, UINT msg, WPARAM wp, LPARAM lp) {
  auto& items = w.ctl.items;
  if (!(w.style & LBS_MULTIPLESEL)) return LB_ERR;
  switch (msg) {
    case LB_SETSEL: {
      // lParam -1 sets or clears every string.
      const bool on = wp != 0;
      // Setting the whole list leaves the current item alone, while setting one string also makes
      // it current. The selected flags and ctl.cur are separate states.
      if (lp == -1) {
        for (ListItem& i : items) i.selected = on;
        return 0;
      }
      if (lp < 0 || static_cast<size_t>(lp) >= items.size()) return LB_ERR;
      items[static_cast<size_t>(lp)].selected = on;
      w.ctl.cur = static_cast<int>(lp);
      return 0;
    }
    case LB_GETSEL:
      if (!validIndex(w, wp)) return LB_ERR;
      return items[wp].selected ? 1 : 0;
    case LB_GETSELCOUNT:
      return static_cast<LRESULT>(std::count_if(items.begin(), items.end(), [](const ListItem& i) { return i.selected; }));
    case LB_GETSELITEMS: {
      // wParam room in the buffer, lParam the buffer of indices, in list order.
      int* out = reinterpret_cast<int*>(lp);
      if (!out) return LB_ERR;
      LRESULT n = 0;
      for (size_t i = 0; i < items.size() && n < static_cast<LRESULT>(wp); ++i)
        if (items[i].selected) out[n++] = static_cast<int>(i);
      return n;
    }
  }
  return LB_ERR;
}

LRESULT listBoxProc(Wnd& w, UINT msg, WPARAM wp, LPARAM lp) {
  // These four codes lie inside the range tested next, so they must be taken out first;
  // listMessage would answer them with LB_ERR.
  if (msg == LB_SETSEL || msg == LB_GETSEL || msg == LB_GETSELCOUNT || msg == LB_GETSELITEMS)
    return multiSelMessage(w, msg, wp, lp);
  if (msg >= LB_ADDSTRING && msg <= LB_FINDSTRINGEXACT) return listMessage(w, msg, wp, lp, (w.style & LBS_SORT) != 0);
  switch (msg) {
    case WM_SETFOCUS: if (w.style & LBS_NOTIFY) notifyParent(w.handle, LBN_SETFOCUS); return 0;
    case WM_KILLFOCUS: if (w.style & LBS_NOTIFY) notifyParent(w.handle, LBN_KILLFOCUS); return 0;
    case WM_LBUTTONDBLCLK: if (w.style & LBS_NOTIFY) notifyParent(w.handle, LBN_DBLCLK); return 0;
    case LB_GETITEMHEIGHT: return hs::kListRowHeight;
    case LB_ITEMFROMPOINT: {
      // The rows stand one under the other from the top of the client area; a point below the
      // last row answers the last row with the high word 1 (outside), as Windows does.
      const int y = static_cast<SHORT>(HIWORD(lp)), n = static_cast<int>(w.ctl.items.size());
      if (n == 0) return MAKELONG(0, 1);
      const int row = y < 0 ? 0 : y / hs::kListRowHeight;
      return row < n && y >= 0 ? MAKELONG(row, 0) : MAKELONG(std::min(row, n - 1), 1);
    }
  }
  return DefWindowProcA(w.handle, msg, wp, lp);
}

// ---- spin -----------------------------------------------------------------------------------

std::string groupedNumber(int v, bool thousands) {
  const std::string digits = std::to_string(v < 0 ? -static_cast<long long>(v) : static_cast<long long>(v));
  std::string out;
  out.reserve(digits.size() + digits.size() / 3 + 1);
  if (v < 0) out.push_back('-');
  for (size_t i = 0; i < digits.size(); ++i) {
    if (thousands && i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

// The buddy is changed through SetWindowTextA, so a single-line edit reports EN_CHANGE to its
// parent for a position set by the program too.
void showBuddyInt(Wnd& w) {
  if (!(w.style & UDS_SETBUDDYINT) || !find(w.ctl.buddy)) return;
  std::string t = groupedNumber(w.ctl.pos, !(w.style & UDS_NOTHOUSANDS));
  SetWindowTextA(w.ctl.buddy, t.c_str());
}

// A range may run either way, with upper below lower, so the ends are put in order first;
// std::clamp needs its low bound not above its high one.
int clampPos(const Wnd& w, int p) {
  int lo = std::min(w.ctl.lower, w.ctl.upper), hi = std::max(w.ctl.lower, w.ctl.upper);
  return std::clamp(p, lo, hi);
}

LRESULT spinProc(Wnd& w, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case UDM_SETRANGE:
      // The low word is the upper end and the high word the lower one, both signed 16-bit. A new
      // range does not move the position; it is clamped when next set.
      w.ctl.upper = static_cast<SHORT>(LOWORD(lp));
      w.ctl.lower = static_cast<SHORT>(HIWORD(lp));
      return 0;
    case UDM_GETRANGE: return MAKELONG(w.ctl.upper, w.ctl.lower);
    case UDM_SETRANGE32: w.ctl.lower = static_cast<int>(wp); w.ctl.upper = static_cast<int>(lp); return 0;
    case UDM_GETRANGE32:
      if (wp) *reinterpret_cast<int*>(wp) = w.ctl.lower;
      if (lp) *reinterpret_cast<int*>(lp) = w.ctl.upper;
      return 0;
    case UDM_SETPOS: {
      int old = w.ctl.pos;
      w.ctl.pos = clampPos(w, static_cast<SHORT>(LOWORD(lp)));
      showBuddyInt(w);
      return old;
    }
    case UDM_SETPOS32: {
      int old = w.ctl.pos;
      w.ctl.pos = clampPos(w, static_cast<int>(lp));
      showBuddyInt(w);
      return old;
    }
    case UDM_GETPOS: return MAKELONG(w.ctl.pos, 0);
    case UDM_GETPOS32:
      // Receives the error flag, not the position: FALSE says that the position is valid.
      if (lp) *reinterpret_cast<BOOL*>(lp) = FALSE;
      return w.ctl.pos;
    case UDM_SETBUDDY: {
      HWND old = w.ctl.buddy;
      w.ctl.buddy = reinterpret_cast<HWND>(wp);
      return reinterpret_cast<LRESULT>(old);
    }
    // A buddy that has since been destroyed is answered as none.
    case UDM_GETBUDDY: return reinterpret_cast<LRESULT>(find(w.ctl.buddy) ? w.ctl.buddy : nullptr);
    case UDM_SETBASE: {
      if (wp != 10 && wp != 16) return 0;
      const int old = w.ctl.base;
      w.ctl.base = static_cast<int>(wp);
      return old;
    }
    case UDM_GETBASE: return w.ctl.base;
    case UDM_SETACCEL: {
      // A click moves by the first acceleration's increment: the stand-in's clicks are single
      // presses, not a held arrow, so the later accelerations never apply.
      const auto* accel = reinterpret_cast<const UDACCEL*>(lp);
      if (!accel || wp == 0) return FALSE;
      // At least 1, so that a click always asks for a move.
      w.ctl.increment = std::max<UINT>(1, accel[0].nInc);
      return TRUE;
    }
    case UDM_GETACCEL: {
      auto* accel = reinterpret_cast<UDACCEL*>(lp);
      if (accel && wp >= 1) *accel = UDACCEL{0, static_cast<UINT>(w.ctl.increment)};
      return 1;
    }
  }
  return DefWindowProcA(w.handle, msg, wp, lp);
}

// ---- dialog -----------------------------------------------------------------------------------

LRESULT dialogProc(Wnd& w, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case DM_GETDEFID: return MAKELONG(w.ctl.defId, DC_HASDEFID);
    case DM_SETDEFID: w.ctl.defId = static_cast<int>(wp); return TRUE;
    case WM_CLOSE:
      // Closing a dialog acts as Cancel, leaving the dialog's own handler to end it;
      // DefWindowProcA would destroy the window at once.
      SendMessageA(w.handle, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
      return 0;
    case WM_NEXTDLGCTL: {
      // A non-zero low word of lParam makes wParam the window to focus; otherwise wParam is the
      // direction, non-zero for the previous control.
      if (LOWORD(lp)) {
        SetFocus(reinterpret_cast<HWND>(wp));
        return 0;
      }
      // The next (or previous) enabled, visible control with a tab stop after the focus.
      std::vector<HWND> kids = w.children;
      std::vector<HWND> stops;
      for (HWND c : kids) {
        Wnd* k = find(c);
        if ((k->style & WS_TABSTOP) && !(k->style & WS_DISABLED) && (k->style & WS_VISIBLE)) stops.push_back(c);
      }
      if (stops.empty()) return 0;
      auto it = std::find(stops.begin(), stops.end(), GetFocus());
      size_t i = it == stops.end() ? 0 : static_cast<size_t>(it - stops.begin());
      size_t n = stops.size();
      // Wraps at both ends: with 3 stops and the focus on stop 0, previous gives (0 + 3 - 1) % 3 =
      // 2. When the focus is on none of the stops, either direction goes to the first.
      size_t next = it == stops.end() ? 0 : (wp ? (i + n - 1) % n : (i + 1) % n);
      SetFocus(stops[next]);
      return 0;
    }
  }
  return DefWindowProcA(w.handle, msg, wp, lp);
}

}  // namespace
}  // namespace hs::detail

using hs::detail::find;
using hs::detail::Wnd;
using hs::detail::WndKind;

// The end of the line for messages that a class procedure does not handle. It stores and returns
// the window's own text without notifying the parent; edits and combo boxes handle WM_SETTEXT
// before it gets here.
LRESULT DefWindowProcA(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  Wnd* w = find(h);
  if (!w) return 0;
  switch (msg) {
    case WM_SETTEXT: w->text = hs::detail::textArg(lp); return TRUE;
    case WM_GETTEXT: return hs::detail::copyText(w->text, wp, lp);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
    case WM_CLOSE: DestroyWindow(h); return 0;
    case WM_NCHITTEST: return hs::detail::ncHitTest(h, w->style, lp);
  }
  return 0;
}

namespace hs {

// Hands each procedure a reference to the window's record, which holds only while the window
// exists; a destroyed or unknown handle answers 0.
LRESULT classWindowProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  Wnd* w = find(h);
  if (!w) return 0;
  switch (w->kind) {
    case WndKind::Edit: return detail::editProc(*w, msg, wp, lp);
    case WndKind::Button: return detail::buttonProc(*w, msg, wp, lp);
    case WndKind::ComboBox: return detail::comboProc(*w, msg, wp, lp);
    case WndKind::ListBox: return detail::listBoxProc(*w, msg, wp, lp);
    case WndKind::Spin: return detail::spinProc(*w, msg, wp, lp);
    case WndKind::Dialog: return detail::dialogProc(*w, msg, wp, lp);
    case WndKind::Static:
      if (msg == STM_GETICON) return static_cast<LRESULT>(w->ctl.icon);
      if (msg == STM_SETICON) {
        const WPARAM before = w->ctl.icon;
        w->ctl.icon = wp;
        return static_cast<LRESULT>(before);
      }
      if (msg == STM_GETIMAGE) return wp == IMAGE_BITMAP ? w->ctl.image : 0;
      if (msg == STM_SETIMAGE) {
        if (wp != IMAGE_BITMAP) return 0;
        const LPARAM before = w->ctl.image;
        w->ctl.image = lp;
        return before;
      }
      break;
    case WndKind::Generic: break;
  }
  return DefWindowProcA(h, msg, wp, lp);
}

// ---- the user's actions -------------------------------------------------------------------

namespace {

// A user reaches a control only while it and every window above it are enabled.
bool reachable(HWND h) {
  for (Wnd* w = find(h); w; w = find(w->parent))
    if (w->style & WS_DISABLED) return false;
  return find(h) != nullptr;
}

// The focus moves on to the window that holds the control, as when the user goes elsewhere.
void leave(HWND control) {
  Wnd* w = find(control);
  if (w && GetFocus() == control) SetFocus(w->parent);
}

// Whether a user can type this text into the edit: not read-only, and digits only where the
// edit takes nothing else.
bool accepts(HWND edit, const std::string& text) {
  Wnd* e = find(edit);
  if (!e || (e->style & ES_READONLY)) return false;
  if (e->style & ES_NUMBER)
    for (char c : text)
      if (c < '0' || c > '9') return false;
  return true;
}

bool typeInto(HWND edit, const std::string& text, HWND notifyAs) {
  Wnd* e = find(edit);
  if (!e) return false;
  // The limit counts bytes and a double-byte character is never split: with limit 5, three such
  // characters (6 bytes) are cut to 4.
  std::string t = text.substr(0, cutLength(text, std::min(text.size(), e->ctl.limit)));
  bool overLimit = t.size() < text.size();
  if (notifyAs) {
    // The edit part of a combo box: the combo box tells its parent.
    e->text = t;
    e->ctl.selStart = e->ctl.selEnd = static_cast<int>(t.size());
    // Typed text belongs to no item, so the combo box drops its selection before its parent hears
    // of the edit; a handler reading CB_GETCURSEL then gets -1.
    if (Wnd* c = find(notifyAs)) c->ctl.cur = -1;
    detail::notifyParent(notifyAs, CBN_EDITUPDATE);
    detail::notifyParent(notifyAs, CBN_EDITCHANGE);
  } else {
    SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(t.c_str()));
    // WM_SETTEXT leaves the caret at 0 and may have run a handler that destroyed the edit, so the
    // record is fetched again before the caret goes to the end.
    if ((e = find(edit))) e->ctl.selStart = e->ctl.selEnd = static_cast<int>(t.size());
    if (overLimit) detail::notifyParent(edit, EN_MAXTEXT);
  }
  return true;
}

// Accepts "#12" as 12 and refuses "#" or "#1a", leaving out as it was, so that callers can go on
// to treat the value as an item's text.
bool parseIndex(const std::string& v, int& out) {
  if (v.size() < 2 || v[0] != '#') return false;
  char* end = nullptr;
  long n = std::strtol(v.c_str() + 1, &end, 10);
  if (*end || n < 0 || n > 0x7FFFFFFF) return false;
  out = static_cast<int>(n);
  return true;
}

bool chooseItem(Wnd& w, int index) {
  HWND h = w.handle;
  if (index < 0 || index >= static_cast<int>(w.ctl.items.size())) return false;
  SetFocus(h);
  // Focus handlers have run, so w may no longer be valid; from here only the record looked up
  // again is used. Should the control vanish later, the answer is still true, as the user's action
  // took place.
  Wnd* c = find(h);
  if (!c) return false;
  if (c->kind == WndKind::ComboBox) {
    detail::notifyParent(h, CBN_DROPDOWN);
    if (!(c = find(h))) return true;
    // The item and the edit part are set before CBN_SELENDOK, so the handlers of the last three
    // notifications already read the new choice. They are sent even when the same item is chosen
    // again.
    c->ctl.cur = index;
    detail::showSelection(*c);
    detail::notifyParent(h, CBN_SELENDOK);
    detail::notifyParent(h, CBN_CLOSEUP);
    detail::notifyParent(h, CBN_SELCHANGE);
  } else {
    c->ctl.cur = index;
    // A click in a multiple-selection list box turns the string's selection over.
    if (c->style & LBS_MULTIPLESEL) c->ctl.items[static_cast<size_t>(index)].selected = !c->ctl.items[static_cast<size_t>(index)].selected;
    if (c->style & LBS_NOTIFY) detail::notifyParent(h, LBN_SELCHANGE);
  }
  leave(h);
  return true;
}

// "ROW COL": two whole numbers apart, a cell of a list with columns.
bool parseCell(const std::string& v, int& row, int& col) {
  const char* p = v.c_str();
  char* end = nullptr;
  if (*p < '0' || *p > '9') return false;
  long r = std::strtol(p, &end, 10);
  if (*end != ' ') return false;
  p = end + 1;
  if (*p < '0' || *p > '9') return false;
  long c = std::strtol(p, &end, 10);
  if (*end || r > 0x7FFFFFFF || c > 0x7FFFFFFF) return false;
  row = int(r), col = int(c);
  return true;
}

}  // namespace

bool clickListCell(HWND control, int row, int column) {
  Wnd* w = find(control);
  if (!w || w->kind != WndKind::ListBox || !reachable(control) || column < 0) return false;
  if (row < 0 || row >= static_cast<int>(w->ctl.items.size())) return false;
  SetFocus(control);
  if (!(w = find(control))) return true;
  // The row change is reported before the click, so a handler of NM_CLICK finds the row already
  // current. A click on the current row sends NM_CLICK alone, and NM_CLICK does not depend on
  // LBS_NOTIFY.
  if (w->ctl.cur != row) {
    w->ctl.cur = row;
    if (w->style & LBS_NOTIFY) detail::notifyParent(control, LBN_SELCHANGE);
    if (!(w = find(control))) return true;
  }
  NMITEMACTIVATE nm{};
  nm.hdr.hwndFrom = control;
  nm.hdr.idFrom = static_cast<UINT_PTR>(w->id);
  nm.hdr.code = NM_CLICK;
  nm.iItem = row;
  nm.iSubItem = column;
  SendMessageA(w->parent, WM_NOTIFY, static_cast<WPARAM>(w->id), reinterpret_cast<LPARAM>(&nm));
  leave(control);
  return true;
}

bool doubleClickListRow(HWND control, int row) {
  Wnd* w = find(control);
  if (!w || w->kind != WndKind::ListBox || !reachable(control) || !(w->style & WS_VISIBLE)) return false;
  if (row < 0 || row >= static_cast<int>(w->ctl.items.size())) return false;
  // The middle of the row's height: row 3 gives y = 3 * 16 + 8 = 56, which LB_ITEMFROMPOINT turns
  // back into row 3.
  const POINT client{2, row * kListRowHeight + kListRowHeight / 2};
  POINT screen = client;
  ClientToScreen(control, &screen);
  const LPARAM at = MAKELPARAM(client.x, client.y);
  const WPARAM held = MK_LBUTTON | (GetKeyState(VK_CONTROL) < 0 ? MK_CONTROL : 0) | (GetKeyState(VK_SHIFT) < 0 ? MK_SHIFT : 0);
  SetFocus(control);
  // The first click: the row is chosen as a click chooses it.
  MSG down{control, WM_LBUTTONDOWN, held, at, 0, screen};
  dispatchMessage(down);
  if (!(w = find(control))) return true;
  // The list box's own procedure does not choose a row on WM_LBUTTONDOWN, so the choice is made
  // here, after the message has been delivered.
  w->ctl.cur = row;
  // (a click in a multiple-selection list box turns the row's selection over)
  if (w->style & LBS_MULTIPLESEL) w->ctl.items[static_cast<size_t>(row)].selected = !w->ctl.items[static_cast<size_t>(row)].selected;
  if (w->style & LBS_NOTIFY) detail::notifyParent(control, LBN_SELCHANGE);
  if (!find(control)) return true;
  // The button is already up when its release is reported, so MK_LBUTTON is taken out while Ctrl
  // and Shift stay.
  MSG up{control, WM_LBUTTONUP, held & ~WPARAM(MK_LBUTTON), at, 0, screen};
  dispatchMessage(up);
  if (!find(control)) return true;
  // The second click of the pair comes as the double click.
  MSG dbl{control, WM_LBUTTONDBLCLK, held, at, 0, screen};
  dispatchMessage(dbl);
  if (!find(control)) return true;
  MSG up2{control, WM_LBUTTONUP, held & ~WPARAM(MK_LBUTTON), at, 0, screen};
  dispatchMessage(up2);
  return true;
}

bool pressControl(HWND control) {
  Wnd* w = find(control);
  if (!w || w->kind != WndKind::Button || !reachable(control)) return false;
  // Taking the focus first makes the control that had it report its loss, so a dialog handles the
  // end of an edit before BN_CLICKED arrives.
  SetFocus(control);
  detail::click(control);
  return true;
}

bool keyIntoControl(HWND control, const std::vector<UINT>& modifiers, UINT vk) {
  Wnd* w = find(control);
  if (!w || !(w->style & WS_VISIBLE) || !reachable(control)) return false;
  SetFocus(control);
  pressKeyChord(control, modifiers, vk);
  return true;
}

bool spinControl(HWND spin, int steps) {
  Wnd* w = find(spin);
  if (!w || w->kind != WndKind::Spin || !reachable(spin) || steps == 0) return false;
  // The up arrow moves towards the upper end of the range, which by default is the smaller number.
  int unit = w->ctl.upper >= w->ctl.lower ? 1 : -1;
  if (steps < 0) unit = -unit;
  // Each step is a click of its own with its own UDN_DELTAPOS, so the parent may refuse one step
  // and allow the next.
  for (int n = std::abs(steps); n > 0; --n) {
    if (!(w = find(spin))) return true;
    NMUPDOWN nm{};
    nm.hdr.hwndFrom = spin;
    nm.hdr.idFrom = static_cast<UINT_PTR>(w->id);
    nm.hdr.code = UDN_DELTAPOS;
    // A spin that shows its position in its buddy starts from the number the buddy holds (a
    // user may have typed another).
    if ((w->style & UDS_SETBUDDYINT) && find(w->ctl.buddy)) {
      char text[32] = {};
      GetWindowTextA(w->ctl.buddy, text, sizeof text);
      std::string digits;
      // Thousands separators are taken out, so "1,234" reads as 1234. Text that is empty or not
      // wholly a number leaves the position as it was; a number outside the range is clamped.
      for (const char* c = text; *c; ++c)
        if (*c != ',') digits.push_back(*c);
      char* end = nullptr;
      const long typed = std::strtol(digits.c_str(), &end, w->ctl.base == 16 ? 16 : 10);
      if (!digits.empty() && end && *end == 0) w->ctl.pos = detail::clampPos(*w, static_cast<int>(typed));
    }
    nm.iPos = w->ctl.pos;
    nm.iDelta = unit * std::max(1, w->ctl.increment);
    LRESULT refused = SendMessageA(w->parent, WM_NOTIFY, static_cast<WPARAM>(w->id), reinterpret_cast<LPARAM>(&nm));
    // A non-zero answer refuses the step. If the spin is gone instead, the lookup at the head of
    // the loop ends the run.
    if (refused || !(w = find(spin))) continue;
    int lo = std::min(w->ctl.lower, w->ctl.upper), hi = std::max(w->ctl.lower, w->ctl.upper);
    // The parent may have changed iDelta in the structure it was sent, and the changed value is
    // what counts.
    int p = w->ctl.pos + nm.iDelta;
    // With a range of 0 to 10, position 10 and a step of +1, 11 is outside: UDS_WRAP goes to 0,
    // otherwise the position stays at 10.
    if (p < lo || p > hi) p = (w->style & UDS_WRAP) ? (p < lo ? hi : lo) : std::clamp(p, lo, hi);
    w->ctl.pos = p;
    detail::showBuddyInt(*w);
    if (!(w = find(spin))) continue;
    UINT scroll = (w->style & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
    SendMessageA(w->parent, scroll, MAKEWPARAM(4 /* SB_THUMBPOSITION */, static_cast<WORD>(p)), reinterpret_cast<LPARAM>(spin));
    if (find(spin)) SendMessageA(find(spin)->parent, scroll, 8 /* SB_ENDSCROLL */, reinterpret_cast<LPARAM>(spin));
  }
  return true;
}

bool selectControlItem(HWND control, int index) {
  Wnd* w = find(control);
  if (!w || (w->kind != WndKind::ComboBox && w->kind != WndKind::ListBox) || !reachable(control)) return false;
  return chooseItem(*w, index);
}

bool typeControlText(HWND control, const std::string& text) {
  Wnd* w = find(control);
  if (!w || !reachable(control)) return false;
  if (w->kind == WndKind::Edit) {
    // Tested before the focus moves, so that text which is refused sends no notification.
    if (!accepts(control, text)) return false;
    SetFocus(control);
    bool ok = typeInto(control, text, nullptr);
    leave(control);
    return ok;
  }
  // A combo box without an edit part cannot be typed into and falls through to false.
  if (w->kind == WndKind::ComboBox && w->ctl.edit) {
    HWND e = w->ctl.edit;
    if (!accepts(e, text)) return false;
    SetFocus(control);
    bool ok = typeInto(e, text, control);
    leave(control);
    return ok;
  }
  return false;
}

bool setControlValue(HWND control, const std::string& value) {
  Wnd* w = find(control);
  if (!w || !reachable(control)) return false;
  int index = -1;
  switch (w->kind) {
    case WndKind::Edit: return typeControlText(control, value);
    case WndKind::ComboBox:
      // The "#n" form is tried before typing, so in a combo box with an edit part "#3" chooses
      // item 3 and does not become its text.
      if (parseIndex(value, index)) return selectControlItem(control, index);
      if (w->ctl.edit) return typeControlText(control, value);
      // When no item equals the value, findItem answers -1 and selectControlItem refuses it, so an
      // unknown text gives false with nothing sent.
      return selectControlItem(control, detail::findItem(w->ctl.items, static_cast<WPARAM>(-1), value.c_str(), true));
    case WndKind::ListBox: {
      int row, col;
      // The cell form comes first: "2 1" is read as row 2, column 1 even if an item has that very
      // text.
      if (parseCell(value, row, col)) return clickListCell(control, row, col);
      if (!parseIndex(value, index)) index = detail::findItem(w->ctl.items, static_cast<WPARAM>(-1), value.c_str(), true);
      return selectControlItem(control, index);
    }
    case WndKind::Button: {
      DWORD t = detail::buttonType(*w);
      if (t == BS_PUSHBUTTON || t == BS_DEFPUSHBUTTON) return pressControl(control);
      if (t == BS_GROUPBOX) return false;
      int want;
      if (value == "1" || value == "on" || value == "checked") want = BST_CHECKED;
      else if (value == "0" || value == "off" || value == "unchecked") want = BST_UNCHECKED;
      else if (value == "2" || value == "indeterminate") want = BST_INDETERMINATE;
      else return false;
      // A state that already matches counts as done, without a click and so without BN_CLICKED.
      if (w->ctl.check == want) return true;
      return pressControl(control);
    }
    case WndKind::Spin: {
      if (value == "up") return spinControl(control, 1);
      if (value == "down") return spinControl(control, -1);
      char* end = nullptr;
      long n = std::strtol(value.c_str(), &end, 10);
      // Refuses empty text, trailing characters and 0, and limits the count to 10000 either way,
      // since each step sends its own messages.
      if (value.empty() || *end || n == 0 || n < -10000 || n > 10000) return false;
      return spinControl(control, static_cast<int>(n));
    }
    case WndKind::Generic:
      // An exact 1 is required: a window that does not know the message ends in DefWindowProcA,
      // whose 0 means that the value was not taken.
      return SendMessageA(control, WM_HS_SESSION_VALUE, 0, reinterpret_cast<LPARAM>(value.c_str())) == 1;
    case WndKind::Static:
    case WndKind::Dialog: break;
  }
  return false;
}

}  // namespace hs
