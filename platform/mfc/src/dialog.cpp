// Dialog templates (tables of controls registered per module) and CDialog: the window and its
// controls made from the template, OnInitDialog, the modal run answered by the session's
// queued actions, and modeless panels.
#include <dlfcn.h>
#include <deque>
#include "mfc/afx.h"
#include "mfc/afxcmn.h"
#include "win32/win32_internal.h"
#include "mfc/afxwin_internal.h"
#include "mfc/opendialogs.h"

namespace {

struct Registered {
  // The entry owns its copy of the template; module is the load address found by moduleOf(), or
  // null.
  hs::DialogTemplate tmpl;
  const void* module;
};

std::deque<Registered>& templates() {
  // A deque keeps its elements in place when more are added at the end, so pointers from
  // findDialogTemplate stay valid. The local static exists from its first use, which lets static
  // initialisers register templates in any order.
  static std::deque<Registered> t;
  return t;
}

struct OpenDialog {
  HWND wnd;
  int templateId;
};
// Entries stand in the order of opening. Windows that have been destroyed are removed only at the
// next lookup.
std::vector<OpenDialog>& openDialogs() {
  static std::vector<OpenDialog> d;
  return d;
}
void resetOpenDialogs() { openDialogs().clear(); }
// Hands over the reset function during static initialisation. It empties only the list of open
// dialogs; the registered templates stay.
[[maybe_unused]] const bool registered = (hs::registerReset(resetOpenDialogs), true);

const void* moduleOf(const void* address) {
  Dl_info info;
  // dladdr finds the loaded module that contains the address, and its base address identifies that
  // module. Two anchors from one module therefore compare equal.
  if (address && dladdr(address, &info) && info.dli_fbase) return info.dli_fbase;
  return nullptr;
}

// An action the dialog could not carry out is logged with the reason: a control the dialog lacks
// (the script is wrong; the controls it has are named) or a control that refuses the value or
// the press as it refuses a user's (disabled, locked, a value it does not hold).
void noteRefused(HWND dlg, int templateId, int control, const std::string& what) {
  std::string reason;
  const bool missing = !hs::findControl(dlg, control);
  if (missing) {
    reason = "the dialog has no control " + std::to_string(control) + " (its controls:";
    std::vector<HWND> todo = hs::childWindows(dlg);
    // The list grows while it is walked, so controls nested in other controls are named too. The
    // index is needed because push_back may move the elements.
    for (size_t i = 0; i < todo.size(); ++i) {
      if (int id = ::GetDlgCtrlID(todo[i]); id > 0) reason += " " + std::to_string(id);
      for (HWND k : hs::childWindows(todo[i])) todo.push_back(k);
    }
    reason += ")";
  } else {
    reason = "control " + std::to_string(control) + " does not take the action (" + what + ")";
  }
  hs::logEvent({"note", control, missing ? "dialog action has no control" : "dialog action refused", "",
                "dialog " + std::to_string(templateId) + ": " + reason});
}

RECT pixels(HWND dlg, const hs::DialogUnits& at) {
  // The template stores sizes while RECT holds edges: 10, 10, 50, 14 becomes 10, 10, 60, 24 before
  // the mapping to pixels. Callers subtract the edges again.
  RECT r{at.x, at.y, at.x + at.cx, at.y + at.cy};
  ::MapDialogRect(dlg, &r);
  return r;
}

bool takesTabStop(const char* cls, DWORD style) {
  std::string_view c(cls ? cls : "");
  if (hs::compareNoCase(c, WC_EDITA) == 0 || hs::compareNoCase(c, WC_COMBOBOXA) == 0 ||
      hs::compareNoCase(c, WC_LISTBOXA) == 0 || hs::compareNoCase(c, WC_TABCONTROLA) == 0)
    return true;
  // A group box is a button by class but only a frame, so it takes no tab stop.
  return hs::compareNoCase(c, WC_BUTTONA) == 0 && (style & BS_TYPEMASK) != BS_GROUPBOX;
}

}  // namespace

namespace hs {

bool registerDialogTemplate(const DialogTemplate& t, const void* moduleAnchor) {
  templates().push_back({t, moduleOf(moduleAnchor)});
  return true;
}

// Modules may use the same id. A template of the anchor's own module wins wherever it stands in
// the list; otherwise the first one registered under the id is taken, and null means there is
// none.
const DialogTemplate* findDialogTemplate(int id, const void* moduleAnchor) {
  const void* module = moduleOf(moduleAnchor);
  const DialogTemplate* any = nullptr;
  for (const Registered& r : templates()) {
    if (r.tmpl.id != id) continue;
    if (r.module == module) return &r.tmpl;
    if (!any) any = &r.tmpl;
  }
  return any;
}

HWND openDialog(int templateId) {
  auto& d = openDialogs();
  // Dead windows are dropped first, so no stale handle is returned. The search runs from the back:
  // of several dialogs from one template the newest is found.
  std::erase_if(d, [](const OpenDialog& o) { return !::IsWindow(o.wnd); });
  for (auto it = d.rbegin(); it != d.rend(); ++it)
    if (it->templateId == templateId) return it->wnd;
  return nullptr;
}

std::vector<OpenDialogInfo> openDialogList() {
  auto& d = openDialogs();
  std::erase_if(d, [](const OpenDialog& o) { return !::IsWindow(o.wnd); });
  std::vector<OpenDialogInfo> out;
  for (const OpenDialog& o : d) out.push_back({o.wnd, o.templateId});
  return out;
}

}  // namespace hs

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, OnOK)
  ON_COMMAND(IDCANCEL, OnCancel)
  ON_COMMAND(ID_HELP, OnHelp)
  {WM_INITDIALOG, 0, 0, 0, HS_MSG_THUNK(*pResult = self->OnInitDialog())},
END_MESSAGE_MAP()

CDialog::CDialog() = default;
CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() {
  if (m_hWnd && ::IsWindow(m_hWnd)) {
    // The window goes first, while this object can still take its messages as a CDialog.
    HWND h = Detach();
    ::DestroyWindow(h);
  }
}

// Builds the dialog in a fixed order: hidden window, controls, attachment to this object,
// WM_INITDIALOG, and only then showing. It fails when there is no template, when this object
// already has a window, or when the window is gone after WM_INITDIALOG.
BOOL CDialog::CreateFromTemplate(HWND owner, bool modal) {
  // The template is looked up in the module of the dialog's own class first.
  const void* anchor = *reinterpret_cast<void* const*>(this);
  // The anchor is the object's first pointer, its vtable, which lies in a module that holds the
  // code of the class.
  const hs::DialogTemplate* t = hs::findDialogTemplate(static_cast<int>(m_nIDTemplate), anchor);
  if (!t || m_hWnd) {
    hs::logEvent({"diag", static_cast<int64_t>(m_nIDTemplate), t ? "dialog already open" : "no dialog template", "", ""});
    return FALSE;
  }
  DWORD style = t->style;
  // A child dialog gets owner as its parent; any other gets no parent and only an owner.
  // WS_VISIBLE is held back so that nothing shows before the controls are in place.
  HWND h = (style & WS_CHILD) ? hs::createWindow(WC_DIALOGA, t->caption, style & ~WS_VISIBLE, owner, 0)
                              : hs::createWindow(WC_DIALOGA, t->caption, style & ~WS_VISIBLE, nullptr, 0, owner);
  if (!h) return FALSE;
  RECT r = pixels(h, t->at);
  ::MoveWindow(h, r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
  for (const hs::DialogItem& item : t->controls) {
    DWORD s = item.style | WS_CHILD | (item.hidden ? 0 : WS_VISIBLE) | (takesTabStop(item.cls, item.style) ? WS_TABSTOP : 0);
    HWND c = hs::createWindow(item.cls, item.caption, s, h, item.id);
    hs::installCommonControl(c);
    RECT cr = pixels(h, item.at);
    ::MoveWindow(c, cr.left, cr.top, cr.right - cr.left, cr.bottom - cr.top, FALSE);
    bool list = hs::compareNoCase(item.cls, WC_LISTBOXA) == 0;
    for (const std::string& text : item.items)
      ::SendMessageA(c, list ? LB_ADDSTRING : CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  // Must come before WM_INITDIALOG, or the message would not reach this object's OnInitDialog.
  SubclassWindow(h);
  // Set before WM_INITDIALOG because OnInitDialog may already call EndDialog. Resetting them
  // afterwards would wipe out its result, and DoModal would go on running.
  m_bModal = modal;
  m_bEnded = false;
  m_nModalResult = -1;
  // Listed before the initialisation, so openDialog() finds it from OnInitDialog, and dialogs
  // opened from there count as newer.
  openDialogs().push_back({h, static_cast<int>(m_nIDTemplate)});
  LRESULT focusFirst = ::SendMessageA(h, WM_INITDIALOG, 0, 0);
  // OnInitDialog may have destroyed the window.
  if (!::IsWindow(h)) return FALSE;
  if (modal || (style & WS_VISIBLE)) ::ShowWindow(h, SW_SHOW);
  // A zero answer from OnInitDialog means that it has set the focus itself, so it is left alone.
  if (modal && focusFirst && !m_bEnded) ::SendMessageA(h, WM_NEXTDLGCTL, 0, 0);
  return TRUE;
}

// Takes actions from the session, one at a time, until a handler ends the dialog or its window is
// gone. Returns the value given to EndDialog, or -1 when the dialog could not be opened.
INT_PTR CDialog::DoModal() {
  HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
  if (!owner) {
    CWnd* main = AfxGetMainWnd();
    owner = main ? main->m_hWnd : nullptr;
  }
  // The owner takes no input while the dialog is open.
  bool ownerWasEnabled = owner && ::IsWindowEnabled(owner);
  // Only an owner that was enabled is disabled, and only then is it enabled again. With nested
  // dialogs, an inner one thus can't wake an owner that the outer one holds disabled.
  if (ownerWasEnabled) ::EnableWindow(owner, FALSE);
  if (!CreateFromTemplate(owner, true)) {
    if (ownerWasEnabled) ::EnableWindow(owner, TRUE);
    return -1;
  }
  // Handle, caption and id are read now, because a handler may destroy the window before the
  // result is logged.
  HWND h = m_hWnd;
  CString caption;
  GetWindowText(caption);
  int templateId = static_cast<int>(m_nIDTemplate);
  bool byDefault = false;
  auto command = [h](int id) {
    ::SendMessageA(h, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(h, id)));
  };
  // A session that never runs out of actions still ends: the dialog is cancelled after this many.
  for (int n = 0; !m_bEnded && ::IsWindow(h); ++n) {
    hs::DialogAction a;
    hs::UiSession* s = hs::uiSession();
    if (n > 100000 || !s || !s->nextDialogAction(templateId, a)) {
      byDefault = true;
      // The dialog's own cancel handler goes first. It may decline to end the dialog, so EndDialog
      // then forces it.
      command(IDCANCEL);
      if (!m_bEnded) EndDialog(IDCANCEL);
      break;
    }
    // An action that can't be carried out is noted and the loop goes on; it does not end the
    // dialog.
    switch (a.kind) {
      case hs::DialogAction::Set: {
        HWND c = hs::findControl(h, a.control);
        if (!c || !hs::setControlValue(c, a.value)) noteRefused(h, templateId, a.control, "set " + a.value);
        break;
      }
      case hs::DialogAction::Press: {
        HWND c = hs::findControl(h, a.control);
        if (!c || !hs::pressControl(c)) noteRefused(h, templateId, a.control, "press");
        break;
      }
      case hs::DialogAction::Key: {
        HWND c = hs::findControl(h, a.control);
        if (!c || !hs::keyIntoControl(c, a.modifiers, a.vk)) noteRefused(h, templateId, a.control, "key " + a.value);
        break;
      }
      case hs::DialogAction::Ok: {
        // Enter does nothing while the dialog's OK button is disabled, as for a user.
        HWND okButton = hs::findControl(h, IDOK);
        if (okButton && !::IsWindowEnabled(okButton)) noteRefused(h, templateId, IDOK, "ok");
        else command(IDOK);
        break;
      }
      case hs::DialogAction::Cancel: command(IDCANCEL); break;
      case hs::DialogAction::DoubleClick: {
        HWND c = hs::findControl(h, a.control);
        if (!c || !hs::doubleClickListRow(c, a.row)) noteRefused(h, templateId, a.control, "dblclick " + std::to_string(a.row));
        break;
      }
      case hs::DialogAction::Move: {
        // control 0: the dialog itself
        HWND c = a.control ? hs::findControl(h, a.control) : h;
        if (!c || !hs::moveMouseOver(c)) noteRefused(h, templateId, a.control, "move");
        break;
      }
    }
  }
  // A window destroyed without EndDialog counts as cancelled.
  int result = m_bEnded ? m_nModalResult : IDCANCEL;
  hs::Event e;
  e.kind = "dialog";
  e.code = templateId;
  e.text = caption.str();
  const char* name = hs::buttonName(result);
  // A result without a button name is logged as its number.
  e.answer = *name ? name : std::to_string(result);
  e.byDefault = byDefault;
  e.detail = GetLogDetail();
  hs::logEvent(std::move(e));
  // Skipped when a handler has already destroyed the window or detached it from this object.
  if (::IsWindow(h) && m_hWnd == h) DestroyWindow();
  if (ownerWasEnabled && ::IsWindow(owner)) ::EnableWindow(owner, TRUE);
  m_bModal = false;
  return result;
}

// Returns without waiting for an answer. The object must outlive the window's use, since its
// destructor destroys the window.
BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  m_nIDTemplate = templateId;
  if (parent) m_pParentWnd = parent;
  return CreateFromTemplate(parent ? parent->m_hWnd : nullptr, false);
}

BOOL CDialog::OnInitDialog() {
  // Copies the members into the controls. An override that changes members must do so before
  // calling this, or the controls show the old values.
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::EndDialog(int result) {
  m_nModalResult = result;
  // Only marks the end and hides the window; DoModal destroys it after its loop. A modeless dialog
  // is just hidden and still exists.
  if (m_bModal) m_bEnded = true;
  if (m_hWnd) ::ShowWindow(m_hWnd, SW_HIDE);
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;   // the refused control keeps the dialog open
  EndDialog(IDOK);
}

// The controls are not read, so the members keep the values they had.
void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::OnHelp() { WinHelp(m_nIDHelp ? m_nIDHelp : m_nIDTemplate, HELP_CONTEXT); }

BOOL CDialog::PreTranslateMessage(MSG* msg) {
  if (CWnd::PreTranslateMessage(msg)) return TRUE;
  // Only plain F1 asks for help. GetKeyState is negative while a key is held, so >= 0 means that
  // Shift, Ctrl and Alt are all up.
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_F1 && ::GetKeyState(VK_SHIFT) >= 0 &&
      ::GetKeyState(VK_CONTROL) >= 0 && ::GetKeyState(VK_MENU) >= 0) {
    ::SendMessageA(m_hWnd, WM_COMMAND, MAKEWPARAM(ID_HELP, 0), 0);
    return TRUE;
  }
  bool key = msg->message >= WM_KEYDOWN && msg->message <= 0x0109;
  bool mouse = msg->message >= 0x0200 && msg->message <= 0x020E;
  // Other messages return FALSE and go the normal way; only keyboard and mouse input is offered to
  // the dialog's key handling.
  if (!key && !mouse) return FALSE;
  return ::IsDialogMessageA(m_hWnd, msg);
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// With a zero last argument, 0 moves the focus to the next control and 1 to the previous one.
// GotoDlgCtrl passes 1 there, which makes the other argument a window handle.
void CDialog::NextDlgCtrl() const { ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, 0, 0); }
void CDialog::PrevDlgCtrl() const { ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, 1, 0); }
void CDialog::GotoDlgCtrl(CWnd* control) {
  if (control) ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control->m_hWnd), 1);
}
void CDialog::SetDefID(UINT id) { ::SendMessageA(m_hWnd, DM_SETDEFID, id, 0); }
DWORD CDialog::GetDefID() const { return static_cast<DWORD>(::SendMessageA(m_hWnd, DM_GETDEFID, 0, 0)); }
void CDialog::MapDialogRect(LPRECT r) const { ::MapDialogRect(m_hWnd, r); }
