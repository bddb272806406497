// ventui's dialog base: template tables registered with the platform, the control table of a
// dialog, control access by id, and the notifications handed to the dialog.
#include "adl_dialog.h"
#include "mfc/afxcmn.h"
#include "win32/win32_internal.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// ---- the dialog ----------------------------------------------------------------------------

namespace {

// Push buttons, radios, check boxes and group boxes all share the button class through the default
// branch; what tells them apart is the style that styleOf gives.
const char* classOf(ADL_CtlKind k) {
  switch (k) {
    case ADL_CtlKind::Static: return WC_STATICA;
    case ADL_CtlKind::Edit: return WC_EDITA;
    case ADL_CtlKind::ComboList:
    case ADL_CtlKind::ComboEdit: return WC_COMBOBOXA;
    case ADL_CtlKind::Spin: return UPDOWN_CLASSA;
    case ADL_CtlKind::Tab: return WC_TABCONTROLA;
    case ADL_CtlKind::Tree: return WC_TREEVIEWA;
    case ADL_CtlKind::List: return WC_LISTBOXA;
    default: return WC_BUTTONA;
  }
}

// The window style that goes with the class from classOf. Only a radio reads firstOfGroup: the
// automatic radios from one WS_GROUP to the next clear each other, so a radio wrongly marked first
// would split its group.
DWORD styleOf(const ADL_CtlDef& d, bool firstOfGroup) {
  switch (d.kind) {
    case ADL_CtlKind::Static: return SS_LEFT;
    case ADL_CtlKind::Edit: return ES_AUTOHSCROLL | (d.digitsOnly ? ES_NUMBER : 0);
    case ADL_CtlKind::ComboList: return CBS_DROPDOWNLIST;
    case ADL_CtlKind::ComboEdit: return CBS_DROPDOWN;
    case ADL_CtlKind::Button: return d.id == IDOK ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    case ADL_CtlKind::Radio: return BS_AUTORADIOBUTTON | (firstOfGroup ? WS_GROUP : 0);
    case ADL_CtlKind::Check: return BS_AUTOCHECKBOX;
    case ADL_CtlKind::Group: return BS_GROUPBOX | WS_GROUP;
    // With UDS_AUTOBUDDY the spin attaches itself to the control created just before it, so its
    // edit must stand directly ahead of it in the template table. UDS_SETBUDDYINT is not set, so
    // the spin writes no number itself; the panel changes the text when it gets ADL_UDN_DELTAPOS.
    case ADL_CtlKind::Spin: return UDS_ARROWKEYS | UDS_AUTOBUDDY | UDS_NOTHOUSANDS;
    case ADL_CtlKind::Tab:
    case ADL_CtlKind::Tree: return 0;
    case ADL_CtlKind::List: return LBS_NOTIFY;
  }
  return 0;
}

// Registers a table with the platform once, as the dialog template of its id.
void registerTemplate(const ADL_DlgTemplate* t, int mode) {
  // Tables are told apart by address, not by id, and stay in this list for the life of the
  // process. A table must therefore outlive its dialogs, and the mode of the first dialog built on
  // it fixes its style: a later dialog with the same table and another mode does not register it
  // again.
  static std::vector<const ADL_DlgTemplate*> done;
  if (!t || std::find(done.begin(), done.end(), t) != done.end()) return;
  done.push_back(t);
  hs::DialogTemplate out;
  out.id = t->id;
  out.caption = t->caption ? t->caption : "";
  // Mode 0 is a popup with a caption, mode 2 a popup without one, and any other mode a child
  // window, which MoveDialog has to place in its parent's coordinates.
  out.style = mode == 0 ? (WS_POPUP | WS_CAPTION) : mode == 2 ? WS_POPUP : WS_CHILD;
  out.at = hs::DialogUnits{0, 0, t->cx, t->cy};
  // A radio starts a group when it is the first radio of the template or of its group box;
  // labels and edits between the radios of one group (an edit beside its radio) stay inside it.
  bool radioInGroup = false;
  for (int i = 0; i < t->count; ++i) {
    const ADL_CtlDef& d = t->controls[i];
    // For the order group box, radio A, edit, radio B, group box, radio C, the flag makes A and C
    // first of their groups and B not: the edit leaves it set, the second box clears it.
    if (d.kind == ADL_CtlKind::Group) radioInGroup = false;
    bool first = d.kind == ADL_CtlKind::Radio && !radioInGroup;
    if (d.kind == ADL_CtlKind::Radio) radioInGroup = true;
    hs::DialogItem item;
    item.id = d.id;
    item.cls = classOf(d.kind);
    bool combo = d.kind == ADL_CtlKind::ComboList || d.kind == ADL_CtlKind::ComboEdit;
    // A combo's caption is dropped, since its own text would otherwise show as a value; its
    // entries come from the item list below.
    item.caption = combo || !d.caption ? "" : d.caption;
    item.style = styleOf(d, first);
    item.hidden = d.hidden;
    item.at = hs::DialogUnits{d.x, d.y, d.cx, d.cy};
    if (d.items) {
      const char* p = d.items;
      // Entries are separated by line feeds. "A\nB" gives two entries and "A\n\nB" three, the
      // middle one empty, while a line feed at the very end adds no empty entry and an empty list
      // adds none at all.
      while (*p) {
        const char* e = std::strchr(p, '\n');
        item.items.push_back(e ? std::string(p, e) : std::string(p));
        if (!e) break;
        p = e + 1;
      }
    }
    out.controls.push_back(std::move(item));
  }
  hs::registerDialogTemplate(out, t);
}

}  // namespace

// The table is registered here so that the platform knows the template before Create or DoModal
// asks for it by id. A null table gives id 0 and registers nothing, and Create then refuses. The
// parent is only kept as a handle and resolved when the window is opened.
ADL_CDialog::ADL_CDialog(const char* moduleName, int mode, const ADL_DlgTemplate* tmpl, HWND parent)
    : CDialog(tmpl ? static_cast<UINT>(tmpl->id) : 0, nullptr),
      m_module(moduleName),
      m_mode(mode),
      m_tmpl(tmpl),
      m_parent(parent) {
  registerTemplate(tmpl, mode);
}

ADL_CDialog::~ADL_CDialog() = default;

bool ADL_CDialog::Create(int templateId, HWND parent) {
  // One window at a time, and only from the table given at construction. A null parent below
  // leaves the constructor's parent in force.
  if (m_hWnd || !m_tmpl || m_tmpl->id != templateId) return false;
  if (parent) m_parent = parent;
  return CDialog::Create(static_cast<UINT>(templateId), CWnd::FromHandle(m_parent)) && m_hWnd;
}

BOOL ADL_CDialog::OnInitDialog() {
  // The control table is rebuilt for each new window, because the handles of an earlier one are
  // dead. A derived dialog has to run this before it touches its controls, as the access methods
  // do nothing while the table is empty.
  m_ctls.clear();
  for (int i = 0; m_tmpl && i < m_tmpl->count; ++i) {
    const ADL_CtlDef& d = m_tmpl->controls[i];
    m_ctls.push_back(ADL_CCtl{d.id, d.kind, ::GetDlgItem(m_hWnd, d.id)});
  }
  // A bar opens where the last bar sharing the place closed, in its own size.
  if (m_sharedRect && m_sharedRect->right > m_sharedRect->left) {
    // Only the corner is taken over. If the last bar closed at (100, 50) and this one is 200 by
    // 80, it goes to (100, 50, 300, 130). A shared rectangle without width counts as no place kept
    // yet.
    RECT r = WindowRect();
    MoveDialog(RECT{m_sharedRect->left, m_sharedRect->top, m_sharedRect->left + (r.right - r.left),
                    m_sharedRect->top + (r.bottom - r.top)});
  }
  return TRUE;
}

BOOL ADL_CDialog::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  // The place must be read while the window still exists; afterwards WindowRect gives zeros, which
  // the next bar would take as no place kept.
  if (m_sharedRect) *m_sharedRect = WindowRect();
  // Emptied before the window goes, so that a handler called during the teardown finds no controls
  // and its calls do nothing.
  m_ctls.clear();
  return CDialog::DestroyWindow();
}

INT_PTR ADL_CDialog::DoModal() {
  // A parent window already set in the base wins over the handle kept by the constructor.
  if (!m_pParentWnd && m_parent) m_pParentWnd = CWnd::FromHandle(m_parent);
  return CDialog::DoModal();
}

BOOL ADL_CDialog::OnCommand(WPARAM wp, LPARAM lp) {
  // The panel sees the command first, as control id and notification code. Answering true ends it
  // here, so for IDOK or IDCANCEL the base's closing of the dialog is skipped.
  if (OnCtlNotify(LOWORD(wp), HIWORD(wp), lp)) return TRUE;
  return CDialog::OnCommand(wp, lp);
}

BOOL ADL_CDialog::OnNotify(WPARAM wp, LPARAM lp, LRESULT* result) {
  auto* hdr = reinterpret_cast<NMHDR*>(lp);
  if (hdr && hdr->code == UDN_DELTAPOS) {
    auto* nm = reinterpret_cast<NMUPDOWN*>(lp);
    // The handler gets the step as a plain value and its answer is ignored. The result 0 lets the
    // spin go on with its change.
    OnCtlNotify(static_cast<int>(hdr->idFrom), ADL_UDN_DELTAPOS, nm->iDelta);
    if (result) *result = 0;
    return TRUE;
  }
  if (hdr && hdr->code == TVN_SELCHANGED) {
    auto* nm = reinterpret_cast<NMTREEVIEWA*>(lp);
    OnCtlNotify(static_cast<int>(hdr->idFrom), static_cast<int>(TVN_SELCHANGED),
                reinterpret_cast<intptr_t>(nm->itemNew.hItem));
    if (result) *result = 0;
    return TRUE;
  }
  if (hdr && hdr->code == NM_DBLCLK) {
    auto* nm = reinterpret_cast<NMITEMACTIVATE*>(lp);
    // Unlike the two notifications above, a double click is used up only when the handler answers
    // true; otherwise the base gets it with the result untouched.
    if (OnCtlNotify(static_cast<int>(hdr->idFrom), static_cast<int>(NM_DBLCLK), nm->iItem)) {
      if (result) *result = 0;
      return TRUE;
    }
  }
  return CDialog::OnNotify(wp, lp, result);
}

LRESULT ADL_CDialog::WindowProc(UINT message, WPARAM wp, LPARAM lp) {
  // Characters arrive here only when addressed to the dialog window itself; those typed into a
  // control go to that control's own procedure. The base does not see them.
  if (message == WM_CHAR) {
    OnDialogChar(static_cast<int>(wp));
    return 0;
  }
  return CDialog::WindowProc(message, wp, lp);
}

void ADL_CDialog::OnHelp() {
  // Id 0 means no help context of its own and leaves help to the base.
  if (m_helpId)
    WinHelp(static_cast<DWORD_PTR>(m_helpId), HELP_CONTEXT);
  else
    CDialog::OnHelp();
}

// The defaults take nothing: false lets OnCommand and the MSG overload of PreTranslateMessage pass
// the event on to CDialog.
bool ADL_CDialog::OnCtlNotify(int, int, intptr_t) { return false; }
bool ADL_CDialog::PreTranslateMessage(ADL_Msg*) { return false; }
void ADL_CDialog::OnDialogChar(int) {}

// Null for an unknown id and whenever no window exists. With a repeated id the first control of
// the table answers. The pointer holds only until the table is rebuilt or emptied, so it must not
// be kept across closing and opening.
ADL_CCtl* ADL_CDialog::Ctl(int id) {
  for (auto& c : m_ctls) {
    if (c.id == id) return &c;
  }
  return nullptr;
}

const ADL_CCtl* ADL_CDialog::Ctl(int id) const {
  for (auto& c : m_ctls) {
    if (c.id == id) return &c;
  }
  return nullptr;
}

HWND ADL_CDialog::CtlHwnd(int id) const {
  const ADL_CCtl* c = Ctl(id);
  return c ? c->hwnd : nullptr;
}

// Controls are reached through the platform's dialog-item calls; the guard on the control
// table keeps every call a no-op before the window exists and after it was destroyed.
std::string ADL_CDialog::CtlText(int id) const {
  // An absent control and an empty one give the same empty text; use Ctl to tell them apart.
  if (!Ctl(id)) return {};
  CString t;
  GetDlgItemText(id, t);
  return std::string(t.GetString(), static_cast<size_t>(t.GetLength()));
}

void ADL_CDialog::SetCtlText(int id, const std::string& text) {
  if (Ctl(id)) SetDlgItemText(id, text.c_str());
}

void ADL_CDialog::EnableCtl(int id, bool on) {
  if (Ctl(id)) GetDlgItem(id)->EnableWindow(on ? TRUE : FALSE);
}

bool ADL_CDialog::IsCtlEnabled(int id) const { return Ctl(id) && GetDlgItem(id)->IsWindowEnabled(); }

void ADL_CDialog::ShowCtl(int id, bool show) {
  if (Ctl(id)) GetDlgItem(id)->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// The control's own visibility: a panel not yet shown still has its visible controls.
bool ADL_CDialog::IsCtlVisible(int id) const { return Ctl(id) && (GetDlgItem(id)->GetStyle() & WS_VISIBLE) != 0; }

void ADL_CDialog::LimitCtlText(int id, int limit) {
  if (const ADL_CCtl* c = Ctl(id)) {
    SendDlgItemMessage(id, c->IsCombo() ? CB_LIMITTEXT : EM_LIMITTEXT, static_cast<WPARAM>(limit), 0);
  }
}

void ADL_CDialog::CheckCtl(int id, int state) {
  if (Ctl(id)) CheckDlgButton(id, static_cast<UINT>(state));
}

int ADL_CDialog::IsCtlChecked(int id) const { return Ctl(id) ? static_cast<int>(IsDlgButtonChecked(id)) : 0; }

void ADL_CDialog::CheckRadio(int first, int last, int id) {
  // Guarded by the window rather than the control table, since the call concerns a range of ids:
  // every button from first to last is cleared except id.
  if (m_hWnd) CheckRadioButton(first, last, id);
}

void ADL_CDialog::ComboReset(int id) {
  if (Ctl(id)) SendDlgItemMessage(id, CB_RESETCONTENT);
}

int ADL_CDialog::ComboAdd(int id, const std::string& text, uintptr_t data) {
  return ComboInsert(id, -1, text, data);
}

int ADL_CDialog::ComboInsert(int id, int index, const std::string& text, uintptr_t data) {
  if (!Ctl(id)) return -1;
  LPARAM t = reinterpret_cast<LPARAM>(text.c_str());
  // A negative index appends. styleOf sets no CBS_SORT, so an added entry stays last and the
  // panels can rely on insertion order.
  LRESULT at = index < 0 ? SendDlgItemMessage(id, CB_ADDSTRING, 0, t)
                         : SendDlgItemMessage(id, CB_INSERTSTRING, static_cast<WPARAM>(index), t);
  // The data goes to the index where the entry landed. A failed insertion gives a negative code,
  // which is returned without setting any data.
  if (at >= 0) SendDlgItemMessage(id, CB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(data));
  return static_cast<int>(at);
}

int ADL_CDialog::ComboDelete(int id, int index) {
  // The answer is the number of entries left, not the index removed; -1 for an absent control or a
  // bad index.
  return Ctl(id) ? static_cast<int>(SendDlgItemMessage(id, CB_DELETESTRING, static_cast<WPARAM>(index))) : -1;
}

int ADL_CDialog::ComboCount(int id) const {
  return Ctl(id) ? static_cast<int>(SendDlgItemMessage(id, CB_GETCOUNT)) : 0;
}

int ADL_CDialog::ComboGetCurSel(int id) const {
  return Ctl(id) ? static_cast<int>(SendDlgItemMessage(id, CB_GETCURSEL)) : -1;
}

int ADL_CDialog::ComboSetCurSel(int id, int index) {
  // Index -1 clears the choice and also answers -1, so that value alone is no sign of failure.
  // CB_SETCURSEL sends no selection notification, so OnCtlNotify does not run for a choice set
  // this way.
  return Ctl(id) ? static_cast<int>(SendDlgItemMessage(id, CB_SETCURSEL, static_cast<WPARAM>(index))) : -1;
}

std::string ADL_CDialog::ComboItemText(int id, int index) const {
  if (!Ctl(id) || index < 0) return {};
  LRESULT n = SendDlgItemMessage(id, CB_GETLBTEXTLEN, static_cast<WPARAM>(index));
  if (n < 0) return {};
  // One byte more than the length, because the combo writes a closing null: "abc" has length 3,
  // needs 4 bytes, and is cut back to 3 below.
  std::string t(static_cast<size_t>(n) + 1, '\0');
  SendDlgItemMessage(id, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(t.data()));
  t.resize(static_cast<size_t>(n));
  return t;
}

uintptr_t ADL_CDialog::ComboItemData(int id, int index) const {
  // The same value that the combo gives for a bad index, so an entry whose data is -1 cannot be
  // told from a missing one.
  if (!Ctl(id)) return static_cast<uintptr_t>(-1);
  return static_cast<uintptr_t>(SendDlgItemMessage(id, CB_GETITEMDATA, static_cast<WPARAM>(index)));
}

int ADL_CDialog::ComboFindExact(int id, const std::string& text) const {
  // Exact text, case included: the panels compare item texts byte for byte, where the
  // combo's own exact search ignores case.
  int n = ComboCount(id);
  for (int i = 0; i < n; ++i) {
    if (ComboItemText(id, i) == text) return i;
  }
  return -1;
}

void ADL_CDialog::SetEditSel(int id, int start, int end) {
  const ADL_CCtl* c = Ctl(id);
  if (!c) return;
  if (c->IsCombo()) {
    // A combo takes both positions packed into one word of two 16-bit halves, an edit takes them
    // as separate arguments. Start 0 with end -1 selects the whole text in both.
    SendDlgItemMessage(id, CB_SETEDITSEL, 0, MAKELONG(start, end));
  } else {
    SendDlgItemMessage(id, EM_SETSEL, static_cast<WPARAM>(start), end);
  }
}

void ADL_CDialog::GetEditSel(int id, int* start, int* end) const {
  const ADL_CCtl* c = Ctl(id);
  // Preset so that an absent control reports 0 and 0. Either output pointer may be null.
  DWORD s = 0, e = 0;
  if (c) SendDlgItemMessage(id, c->IsCombo() ? CB_GETEDITSEL : EM_GETSEL, reinterpret_cast<WPARAM>(&s),
                            reinterpret_cast<LPARAM>(&e));
  if (start) *start = static_cast<int>(s);
  if (end) *end = static_cast<int>(e);
}

RECT ADL_CDialog::WindowRect() const {
  RECT r{0, 0, 0, 0};
  if (m_hWnd) GetWindowRect(&r);
  return r;
}

void ADL_CDialog::MoveDialog(const RECT& screen) {
  if (!m_hWnd) return;
  // A child window is placed in its parent's client area.
  POINT origin{0, 0};
  // The caller gives screen coordinates. With the parent's client area starting at (200, 100), a
  // left edge of 250 becomes 50; a popup keeps the origin at zero and moves to the position as
  // given.
  if (HWND parent = (GetStyle() & WS_CHILD) ? ::GetParent(m_hWnd) : nullptr) ::ClientToScreen(parent, &origin);
  MoveWindow(screen.left - origin.x, screen.top - origin.y, screen.right - screen.left, screen.bottom - screen.top);
}

RECT ADL_CDialog::CtlScreenRect(int id) const {
  RECT r{0, 0, 0, 0};
  if (Ctl(id)) GetDlgItem(id)->GetWindowRect(&r);
  return r;
}

RECT ADL_CDialog::CtlRect(int id) const {
  RECT r = CtlScreenRect(id);
  // Turned into the dialog's client coordinates, the ones MoveCtl expects, so a rectangle read
  // here can be shifted and handed back.
  if (Ctl(id)) ScreenToClient(&r);
  return r;
}

void ADL_CDialog::MoveCtl(int id, const RECT& r) {
  if (Ctl(id)) GetDlgItem(id)->MoveWindow(&r);
}

int ADL_CDialog::FocusId() const {
  HWND f = ::GetFocus();
  // Climbs from the focused window to the direct child of this dialog, so focus in the edit part
  // of a combo gives the combo's id. Focus on the dialog itself or outside it runs out of parents
  // and gives 0.
  while (f && m_hWnd) {
    HWND p = ::GetParent(f);
    if (p == m_hWnd) return ::GetDlgCtrlID(f);
    f = p;
  }
  return 0;
}

void ADL_CDialog::SetFocusCtl(int id) {
  if (Ctl(id)) GetDlgItem(id)->SetFocus();
}

void ADL_CDialog::RedrawPanel() {
  // Logged even when there is no window to redraw.
  hs::logEvent({"note", TemplateId(), "redraw", "", "RedrawWindow update erase invalidate"});
  if (m_hWnd) ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

// ---- user input --------------------------------------------------------------------------------

void ADL_CDialog::UserSetText(int id, const std::string& text) {
  // The simulated input goes through the platform's input services on the control's handle, not
  // through the dialog-item calls of SetCtlText. Without a window the handle is null and nothing
  // happens.
  if (HWND c = CtlHwnd(id)) hs::setControlValue(c, text);
}

void ADL_CDialog::UserSelect(int id, int index) {
  if (HWND c = CtlHwnd(id)) hs::selectControlItem(c, index);
}

void ADL_CDialog::UserClick(int id) {
  if (HWND c = CtlHwnd(id)) hs::pressControl(c);
}

void ADL_CDialog::UserFocus(int id) {
  if (HWND c = CtlHwnd(id)) ::SetFocus(c);
}

void ADL_CDialog::UserSpin(int id, int steps) {
  if (HWND c = CtlHwnd(id)) hs::spinControl(c, steps);
}

void ADL_CDialog::UserKey(int vk) {
  if (!m_hWnd) return;
  // The key goes to the control that holds the focus, or to the dialog when none does.
  int focus = FocusId();
  hs::pressKey(focus ? CtlHwnd(focus) : m_hWnd, static_cast<UINT>(vk));
}

void ADL_CDialog::UserChar(int ch) {
  // Sent to the dialog whatever has the focus, so it reaches OnDialogChar by way of WindowProc.
  if (m_hWnd) ::SendMessageA(m_hWnd, WM_CHAR, static_cast<WPARAM>(ch), 0);
}

bool ADL_CDialog::UserLButtonDown(int id, POINT screen, bool editPart) {
  HWND target = CtlHwnd(id);
  if (!target) return false;
  // The edit part of a drop-down combo is its child 1001.
  if (HWND edit = editPart ? ::GetDlgItem(target, 1001) : nullptr) target = edit;
  RECT r{0, 0, 0, 0};
  ::GetWindowRect(target, &r);
  // Cleared before the click because PreTranslateMessage sets it while the press is delivered; the
  // answer is true when the panel let the press through.
  m_pressDropped = false;
  // The click is given relative to the target: screen point (310, 205) on a window at (300, 200)
  // becomes (10, 5).
  hs::clickWindow(target, POINT{screen.x - r.left, screen.y - r.top});
  return !m_pressDropped;
}

BOOL ADL_CDialog::PreTranslateMessage(MSG* msg) {
  if (msg && m_hWnd && (msg->message == WM_KEYDOWN || msg->message == WM_LBUTTONDOWN)) {
    // The control of the dialog that the message is aimed at, and whether at a part of it.
    int id = 0;
    bool part = false;
    // A press in the edit part of a combo starts at the edit, whose parent is the combo, and
    // climbs once: id is the combo's and part is true. A press on the combo itself gives the same
    // id with part false, and a message for the dialog itself keeps id 0.
    for (HWND h = msg->hwnd; h && h != m_hWnd; h = ::GetParent(h)) {
      if (::GetParent(h) == m_hWnd) {
        id = ::GetDlgCtrlID(h);
        part = h != msg->hwnd;
        break;
      }
    }
    ADL_Msg m{msg->message, id, part, msg->wParam, msg->message == WM_LBUTTONDOWN ? msg->pt : POINT{0, 0}};
    // The argument type picks the panel's ADL_Msg overload, so this does not call itself.
    // Answering true drops the message before it is dispatched; otherwise CDialog does its usual
    // keyboard handling.
    if (PreTranslateMessage(&m)) {
      if (msg->message == WM_LBUTTONDOWN) m_pressDropped = true;
      return TRUE;
    }
  }
  return CDialog::PreTranslateMessage(msg);
}
