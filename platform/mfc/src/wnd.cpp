// CCmdTarget's message maps, CWnd over a window of the tree, and the controls. A window with a
// permanent CWnd has its messages routed through that object's message map first and then on
// to the window's own procedure; any other window gets a temporary CWnd on request.
#include <memory>
#include <unordered_map>
#include "mfc/afx.h"
#include "mfc/afxcmn.h"
#include "win32/syscolor.h"
#include "win32/win32_internal.h"
#include "mfc/afxwin_internal.h"

// ---- the maps of handles to objects ------------------------------------------------------------

namespace {

// Ties CWnd objects to window handles and carries messages to their handlers. SubclassWindow
// enters an object in the permanent map and puts WndProcOfObjects in front of the window's
// procedure; from there a message passes through WindowProc and OnWndMsg to DispatchMessageEntry,
// and what nobody handles goes to the saved procedure. Commands and notifications are offered to
// the sending control's own object before the parent's map. The message in progress is kept per
// thread so that Default can pass it on again. The control classes at the end mostly turn calls
// into window messages.
struct Maps {
  // Does not own the objects. Detach and the destructor take their entries out.
  std::unordered_map<HWND, CWnd*> permanent;
  // Owns its wrappers, so a pointer from FromHandle to one of these is good only until the wrapper
  // is dropped.
  std::unordered_map<HWND, std::unique_ptr<CWnd>> temporary;
};

Maps& maps() {
  static Maps m;
  return m;
}

// The destructor of CWnd destroys any window whose handle it still holds, so the handles are
// cleared before the wrappers are freed.
void dropTemporaries() {
  for (auto& [h, w] : maps().temporary) w->m_hWnd = nullptr;   // a wrapper never destroys its window
  maps().temporary.clear();
}

// The permanent objects belong to others: only their entries go, and the objects keep their
// handles.
void resetMaps() {
  dropTemporaries();
  maps().permanent.clear();
}

// The message that an object is handling right now, with its original parameters, for Default to
// read.
struct CurrentMessage {
  HWND wnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};
thread_local CurrentMessage t_current;

bool preTranslateHook(MSG* msg) { return hs::preTranslate(msg); }

// The comma expression runs both registrations while the program's static objects are initialised;
// the value itself is not needed.
[[maybe_unused]] const bool registered = (hs::registerReset(resetMaps), hs::setPreTranslateHook(preTranslateHook), true);

}  // namespace

namespace hs {
// Offers a message to the target's object and then to each parent's in turn, until one claims it.
bool preTranslate(MSG* msg) {
  if (!msg) return false;
  // The window is tested on every round because a PreTranslateMessage call may have destroyed it.
  for (HWND h = msg->hwnd; h && ::IsWindow(h);) {
    if (CWnd* w = CWnd::FromHandlePermanent(h); w && w->PreTranslateMessage(msg)) return true;
    // Stops after the first window that is not a child. For a popup, GetParent may give the owner,
    // which must not see the dialog's messages.
    if (!(::GetWindowLongA(h, GWL_STYLE) & WS_CHILD)) break;
    h = ::GetParent(h);
  }
  return false;
}
}  // namespace hs

// ---- CCmdTarget ---------------------------------------------------------------------------------

namespace {
// An entry with a null function ends a table.
const AFX_MSGMAP_ENTRY kNoEntries[] = {{0, 0, 0, 0, nullptr}};
// No base map: every chain that reaches this one ends here.
const AFX_MSGMAP kCmdTargetMap = {nullptr, &kNoEntries[0]};

// Reflected messages are a control's own WM_COMMAND or WM_NOTIFY handed back to it, shifted by
// WM_REFLECT_BASE so that they do not mix with those from its children.
bool isReflected(UINT message) { return message == WM_REFLECT_BASE + WM_COMMAND || message == WM_REFLECT_BASE + WM_NOTIFY; }
}  // namespace

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() { return &kCmdTargetMap; }
const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

// Searches the most derived map first and then its bases, so a derived class's entry hides a base
// entry for the same message. The first match ends the search, even if its handler returns FALSE.
BOOL CCmdTarget::DispatchMessageEntry(UINT message, UINT code, UINT id, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  bool withCode = message == WM_COMMAND || message == WM_NOTIFY || isReflected(message);
  // Stands in for a missing result, so that handlers always receive a pointer they can write to.
  LRESULT scratch = 0;
  for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->pfn; ++e) {
      if (e->nMessage != message) continue;
      if (withCode) {
        // Only the low 16 bits count: a notification code of -2 may arrive as 0xFFFFFFFE or as
        // 0xFFFE and matches either way.
        if (static_cast<WORD>(e->nCode) != static_cast<WORD>(code)) continue;
        // A reflected message is already at the control it concerns, so the id range is not
        // checked.
        if (!isReflected(message) && (id < e->nID || id > e->nLastID)) continue;
      }
      return e->pfn(this, wParam, lParam, id, result ? result : &scratch);
    }
  }
  return FALSE;
}

// The high word of nCode tells the kinds apart: WM_NOTIFY there means a notification with an
// AFX_NOTIFY in pExtra, and anything else is treated as a command.
BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  UINT message = HIWORD(static_cast<UINT>(nCode)) == WM_NOTIFY ? WM_NOTIFY : WM_COMMAND;
  UINT code = LOWORD(static_cast<UINT>(nCode));
  (void)pHandlerInfo;
  if (message == WM_NOTIFY) {
    auto* n = static_cast<AFX_NOTIFY*>(pExtra);
    if (!n) return FALSE;
    // The handler writes its answer straight into the result that OnNotify supplied.
    return DispatchMessageEntry(WM_NOTIFY, code, nID, nID, reinterpret_cast<LPARAM>(n->pNMHDR), n->pResult);
  }
  // The control's handle is not passed along, so a command handler sees an lParam of 0.
  return DispatchMessageEntry(WM_COMMAND, code, nID, MAKEWPARAM(nID, code), 0, nullptr);
}

// ---- CWnd ---------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CWnd, CObject)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::CWnd() = default;

// Destroys the window too if the object still holds one; call Detach first to keep the window.
CWnd::~CWnd() {
  HWND h = m_hWnd;
  if (!h) return;
  auto& perm = maps().permanent;
  auto it = perm.find(h);
  // A temporary wrapper can hold the same handle as a permanent object and must not remove that
  // object's entry.
  if (it != perm.end() && it->second == this) perm.erase(it);
  // The entry and the procedure are undone before DestroyWindow, so the messages sent while the
  // window goes down do not reach an object that is half destroyed.
  if (m_subclassed && ::IsWindow(h)) hs::setWindowProc(h, m_pfnSuper);
  m_hWnd = nullptr;
  if (::IsWindow(h)) ::DestroyWindow(h);
}

// Looks up only. Null means that no object is attached, although the window may well exist.
CWnd* CWnd::FromHandlePermanent(HWND h) {
  auto& perm = maps().permanent;
  auto it = perm.find(h);
  return it == perm.end() ? nullptr : it->second;
}

// Gives the attached object if there is one, else the cached wrapper, else a new wrapper. Code
// that must not create one uses FromHandlePermanent.
CWnd* CWnd::FromHandle(HWND h) {
  if (!h) return nullptr;
  if (CWnd* w = FromHandlePermanent(h)) return w;
  auto& temp = maps().temporary;
  auto it = temp.find(h);
  if (it != temp.end()) return it->second.get();
  // Checked only when a new wrapper is about to be added. Wrappers of live windows stay, so the
  // map can grow beyond this size.
  if (temp.size() > 512) {
    // Wrappers of windows that are gone are dropped now and then.
    for (auto i = temp.begin(); i != temp.end();) {
      if (!::IsWindow(i->first)) {
        // Cleared so that the wrapper's destructor leaves the handle alone.
        i->second->m_hWnd = nullptr;
        i = temp.erase(i);
      } else {
        ++i;
      }
    }
  }
  // The wrapper has the class of the control, so that the usual cast of GetDlgItem's answer to
  // the control's class (CEdit*, CComboBox* ...) names an object of that class.
  char cls[32] = "";
  ::GetClassNameA(h, cls, sizeof cls);
  std::unique_ptr<CWnd> w;
  // The class name is compared without regard to case.
  if (hs::compareNoCase(cls, WC_EDITA) == 0) w = std::make_unique<CEdit>();
  else if (hs::compareNoCase(cls, WC_COMBOBOXA) == 0) w = std::make_unique<CComboBox>();
  else if (hs::compareNoCase(cls, WC_BUTTONA) == 0) w = std::make_unique<CButton>();
  else if (hs::compareNoCase(cls, WC_LISTBOXA) == 0) w = std::make_unique<CListBox>();
  else if (hs::compareNoCase(cls, WC_STATICA) == 0) w = std::make_unique<CStatic>();
  else if (hs::compareNoCase(cls, UPDOWN_CLASSA) == 0) w = std::make_unique<CSpinButtonCtrl>();
  else if (hs::compareNoCase(cls, WC_TABCONTROLA) == 0) w = std::make_unique<CTabCtrl>();
  else w = std::make_unique<CWnd>();
  // Set directly rather than by Attach: a wrapper stays out of the permanent map and takes over no
  // messages.
  w->m_hWnd = h;
  CWnd* raw = w.get();
  temp.emplace(h, std::move(w));
  return raw;
}

// Keeps the pairing one to one: it refuses an object that already has a window and a window that
// already has an object. Messages are not routed until SubclassWindow.
BOOL CWnd::Attach(HWND h) {
  if (m_hWnd || !::IsWindow(h) || FromHandlePermanent(h)) return FALSE;
  m_hWnd = h;
  maps().permanent[h] = this;
  return TRUE;
}

// Undoes Attach or SubclassWindow and returns the handle. The window itself lives on, and the
// caller is now responsible for it.
HWND CWnd::Detach() {
  HWND h = m_hWnd;
  if (!h) return nullptr;
  if (m_subclassed) {
    if (::IsWindow(h)) hs::setWindowProc(h, m_pfnSuper);
    m_subclassed = false;
    m_pfnSuper = nullptr;
  }
  auto& perm = maps().permanent;
  auto it = perm.find(h);
  if (it != perm.end() && it->second == this) perm.erase(it);
  m_hWnd = nullptr;
  return h;
}

BOOL CWnd::SubclassWindow(HWND h) {
  if (!Attach(h)) return FALSE;
  // Must be read before the replacement below; otherwise DefWindowProc would call WndProcOfObjects
  // again without end.
  m_pfnSuper = hs::windowProc(h);
  m_subclassed = true;
  hs::setWindowProc(h, &CWnd::WndProcOfObjects);
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  if (!parent) return FALSE;
  HWND h = ::GetDlgItem(parent->m_hWnd, static_cast<int>(id));
  return h ? SubclassWindow(h) : FALSE;
}

HWND CWnd::UnsubclassWindow() { return Detach(); }

// The procedure of every subclassed window: finds the object for the handle and lets it handle the
// message.
LRESULT CWnd::WndProcOfObjects(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* w = FromHandlePermanent(h);
  // The window can still have this procedure after resetMaps has emptied the map.
  if (!w) return hs::classWindowProc(h, message, wParam, lParam);
  // Handlers may send further messages, which come through here again. Restoring the outer one
  // afterwards lets a later Default call in the outer handler pass on the right message.
  CurrentMessage saved = t_current;
  t_current = {h, message, wParam, lParam};
  LRESULT r = w->WindowProc(message, wParam, lParam);
  t_current = saved;
  // The handler may have detached or deleted the object, so the map is asked again and w is only
  // compared before it is used.
  if (message == WM_NCDESTROY && FromHandlePermanent(h) == w) {
    // The window is gone: the object lets go of it and may now delete itself.
    w->Detach();
    w->PostNcDestroy();
  }
  return r;
}

// The object is attached last, so messages sent earlier in the creation do not reach its map. The
// rectangle holds edges and MoveWindow wants sizes: left 10, right 110 gives a width of 100.
BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id, void*) {
  if (m_hWnd) return FALSE;
  HWND h = hs::createWindow(className ? className : "", windowName, style, parent ? parent->m_hWnd : nullptr,
                            static_cast<int>(id));
  if (!h) return FALSE;
  hs::installCommonControl(h);
  ::MoveWindow(h, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, FALSE);
  return SubclassWindow(h);
}

// The handle is not cleared here. For a subclassed window WM_NCDESTROY does that and then calls
// PostNcDestroy, where the object may delete itself, so nothing may touch it after this call.
BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  return ::DestroyWindow(m_hWnd);
}

// Claims nothing, so the walk in preTranslate goes on to the parent.
BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

// The procedure that was there before runs only if no handler takes the message.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT r = 0;
  if (!OnWndMsg(message, wParam, lParam, &r)) r = DefWindowProc(message, wParam, lParam);
  return r;
}

// Sorts a message to the command, notification or plain path. FALSE means unhandled and lets
// WindowProc go on to the default.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_COMMAND) {
    if (!OnCommand(wParam, lParam)) return FALSE;
    *result = 0;
    return TRUE;
  }
  if (message == WM_NOTIFY) {
    // A local result, so the caller's stays untouched if nobody handles the notification.
    LRESULT r = 0;
    if (!OnNotify(wParam, lParam, &r)) return FALSE;
    *result = r;
    return TRUE;
  }
  if (message == WM_CTLCOLORSTATIC) {
    // the control's own object chooses its colours first
    HWND control = reinterpret_cast<HWND>(lParam);
    LRESULT r = 0;
    // The window's own handle is excluded, since only a child may be asked here. CWnd's
    // OnChildNotify declines this message, so a control's class has to override it to answer;
    // otherwise the map of this window is tried.
    if (control && control != m_hWnd)
      if (CWnd* child = FromHandlePermanent(control); child && child->OnChildNotify(message, wParam, lParam, &r)) {
        *result = r;
        return TRUE;
      }
  }
  // Plain messages are matched by number alone, so code and id are passed as 0.
  return DispatchMessageEntry(message, 0, 0, wParam, lParam, result);
}

// Splits wParam into id and code: 0x030003E9 is id 1001 with code 0x0300. The control's object may
// take the command before this window does.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  UINT id = LOWORD(wParam), code = HIWORD(wParam);
  HWND control = reinterpret_cast<HWND>(lParam);
  // A command without a control, such as one from a menu, has a null handle and goes straight to
  // OnCmdMsg.
  if (control && control != m_hWnd)
    if (CWnd* child = FromHandlePermanent(control); child && child->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr))
      return TRUE;
  return OnCmdMsg(id, static_cast<int>(code), nullptr, nullptr);
}

// Like OnCommand, but the sender, id and code come from the NMHDR and the handler can return a
// result.
BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result) {
  auto* nm = reinterpret_cast<NMHDR*>(lParam);
  if (!nm) return FALSE;
  if (nm->hwndFrom && nm->hwndFrom != m_hWnd)
    if (CWnd* child = FromHandlePermanent(nm->hwndFrom);
        child && child->OnChildNotify(WM_NOTIFY, static_cast<WPARAM>(nm->idFrom), lParam, result))
      return TRUE;
  AFX_NOTIFY n{result, nm};
  // Packs the code and WM_NOTIFY into one int for OnCmdMsg to take apart: a code of -2 is cut to
  // 0xFFFE and becomes 0x004EFFFE.
  return OnCmdMsg(static_cast<UINT>(nm->idFrom), static_cast<int>(MAKELONG(nm->code & 0xFFFF, WM_NOTIFY)), &n, nullptr);
}

// Runs on the control's object when its parent receives the message. TRUE keeps the parent's own
// handlers from seeing it.
BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message != WM_COMMAND && message != WM_NOTIFY) return FALSE;
  UINT code = message == WM_COMMAND ? HIWORD(wParam) : reinterpret_cast<NMHDR*>(lParam)->code;
  return DispatchMessageEntry(WM_REFLECT_BASE + message, code, 0, wParam, lParam, result);
}

// Needs the procedure saved by SubclassWindow; an object that was merely attached has not stored
// one.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
}

// Passes on the message as it arrived, whatever the handler did with its own arguments. Outside
// the handling of a message for this window it does nothing and returns 0.
LRESULT CWnd::Default() {
  if (t_current.wnd != m_hWnd) return 0;
  return DefWindowProc(t_current.message, t_current.wParam, t_current.lParam);
}

void CWnd::PostNcDestroy() {}
void CWnd::DoDataExchange(CDataExchange*) {}

// Moves data between controls and members, in the direction the flag gives. A CUserException from
// DoDataExchange ends the exchange and becomes FALSE; other exceptions pass through.
BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  try {
    DoDataExchange(&dx);
  } catch (CUserException* e) {
    // Caught by pointer, so it has to be released here.
    e->Delete();
    return FALSE;
  }
  return TRUE;
}

// A missing control gives null. The answer may be a temporary wrapper, so it should not be stored.
CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
// This form gives the bare handle and makes no wrapper.
void CWnd::GetDlgItem(int id, HWND* out) const {
  if (out) *out = ::GetDlgItem(m_hWnd, id);
}
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
int CWnd::SetDlgCtrlID(int id) { return ::SetWindowLongA(m_hWnd, GWL_ID, id); }

void CWnd::GetWindowText(CString& out) const {
  // The length leaves out the terminating zero, hence the n + 1 in the next call. ReleaseBuffer
  // then sets the string's length from what was written.
  int n = ::GetWindowTextLengthA(m_hWnd);
  ::GetWindowTextA(m_hWnd, out.GetBuffer(n), n + 1);
  out.ReleaseBuffer();
}
int CWnd::GetWindowText(LPTSTR buf, int max) const { return ::GetWindowTextA(m_hWnd, buf, max); }
int CWnd::GetWindowTextLength() const { return ::GetWindowTextLengthA(m_hWnd); }
void CWnd::SetWindowText(LPCTSTR text) { ::SetWindowTextA(m_hWnd, text); }

UINT CWnd::GetDlgItemText(int id, CString& out) const {
  // Emptied first, so a missing control yields an empty text and a length of 0.
  out.Empty();
  if (CWnd* c = GetDlgItem(id)) c->GetWindowText(out);
  return static_cast<UINT>(out.GetLength());
}
int CWnd::GetDlgItemText(int id, LPTSTR buf, int max) const {
  return static_cast<int>(::GetDlgItemTextA(m_hWnd, id, buf, max));
}
void CWnd::SetDlgItemText(int id, LPCTSTR text) { ::SetDlgItemTextA(m_hWnd, id, text); }
UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
  return ::GetDlgItemInt(m_hWnd, id, translated, isSigned);
}
void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) { ::SetDlgItemInt(m_hWnd, id, value, isSigned); }
void CWnd::CheckDlgButton(int id, UINT check) { ::CheckDlgButton(m_hWnd, id, check); }
UINT CWnd::IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }
void CWnd::CheckRadioButton(int firstId, int lastId, int checkId) { ::CheckRadioButton(m_hWnd, firstId, lastId, checkId); }

// Opens no help viewer: the request is logged as an event with the help file's path, the topic and
// the kind of command. Commands other than the two named ones are logged by number.
void CWnd::WinHelp(DWORD_PTR data, UINT command) {
  CWinApp* app = AfxGetApp();
  hs::Event e;
  e.kind = "help";
  e.code = static_cast<int64_t>(data);
  e.text = app && app->m_pszHelpFilePath ? app->m_pszHelpFilePath : "";
  e.detail = command == HELP_CONTEXT ? "context" : command == HELP_FINDER ? "contents" : std::to_string(command);
  hs::logEvent(std::move(e));
}
// Returns the first checked button of the range, both ends included, or 0 if none is checked.
int CWnd::GetCheckedRadioButton(int firstId, int lastId) {
  for (int id = firstId; id <= lastId; ++id)
    if (::IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED) return id;
  return 0;
}
BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::ShowWindow(int cmd) { return ::ShowWindow(m_hWnd, cmd); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendMessageA(m_hWnd, message, wParam, lParam);
}
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::PostMessageA(m_hWnd, message, wParam, lParam);
}
LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendDlgItemMessageA(m_hWnd, id, message, wParam, lParam);
}
CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
// A window without an owner, such as a child control, answers with its parent.
CWnd* CWnd::GetOwner() const {
  HWND o = ::GetWindow(m_hWnd, GW_OWNER);
  return FromHandle(o ? o : ::GetParent(m_hWnd));
}
CWnd* CWnd::GetWindow(UINT cmd) const { return FromHandle(::GetWindow(m_hWnd, cmd)); }
// Climbs only while the window is a child, so a popup dialog is its own top level even if it has
// an owner.
CWnd* CWnd::GetTopLevelParent() const {
  HWND h = m_hWnd;
  while (h && (::GetWindowLongA(h, GWL_STYLE) & WS_CHILD)) h = ::GetParent(h);
  return FromHandle(h);
}
// Returns the window that had the focus before, or null if there was none.
CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }
BOOL CWnd::IsChild(const CWnd* wnd) const { return wnd ? ::IsChild(m_hWnd, wnd->m_hWnd) : FALSE; }
DWORD CWnd::GetStyle() const { return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_STYLE)); }
DWORD CWnd::GetExStyle() const { return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_EXSTYLE)); }
BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
  DWORD old = GetStyle();
  // Removal comes first, so a bit named in both stays set: 5 with 4 removed and 2 added becomes 3.
  DWORD now = (old & ~remove) | add;
  // FALSE means that the style was already as wanted, not that something failed.
  if (now == old) return FALSE;
  ::SetWindowLongA(m_hWnd, GWL_STYLE, static_cast<LONG>(now));
  return TRUE;
}
void CWnd::GetWindowRect(LPRECT r) const { ::GetWindowRect(m_hWnd, r); }
void CWnd::GetClientRect(LPRECT r) const { ::GetClientRect(m_hWnd, r); }
void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) { ::MoveWindow(m_hWnd, x, y, width, height, repaint); }
void CWnd::MoveWindow(LPCRECT r, BOOL repaint) {
  if (r) ::MoveWindow(m_hWnd, r->left, r->top, r->right - r->left, r->bottom - r->top, repaint);
}
BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
  // A null insertAfter is the same value as HWND_TOP.
  return ::SetWindowPos(m_hWnd, insertAfter ? insertAfter->m_hWnd : nullptr, x, y, cx, cy, flags);
}
void CWnd::ScreenToClient(LPPOINT p) const { ::ScreenToClient(m_hWnd, p); }
// A RECT is two points in a row, left with top and right with bottom, so each corner is converted
// on its own.
void CWnd::ScreenToClient(LPRECT r) const {
  if (!r) return;
  ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&r->left));
  ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&r->right));
}
void CWnd::ClientToScreen(LPPOINT p) const { ::ClientToScreen(m_hWnd, p); }
void CWnd::ClientToScreen(LPRECT r) const {
  if (!r) return;
  ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&r->left));
  ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&r->right));
}
int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type) {
  // Without a caption the application's name is used; if there is no application object, null goes
  // on to MessageBoxA.
  if (!caption) {
    CWinApp* app = AfxGetApp();
    caption = app ? app->m_pszAppName : nullptr;
  }
  return ::MessageBoxA(m_hWnd, text, caption, type);
}

// The base handlers from here on all pass the current message to the window's earlier procedure.
// An override that calls its base version thus keeps the normal behaviour, but changed arguments
// have no effect.
void CWnd::OnClose() { Default(); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }

// ---- controls ----------------------------------------------------------------------------------

BOOL CStatic::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_STATICA, text, style, rect, parent, id);
}

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_EDITA, "", style, rect, parent, id);
}
void CEdit::SetLimitText(UINT max) { SendMessage(EM_LIMITTEXT, max, 0); }
UINT CEdit::GetLimitText() const { return static_cast<UINT>(SendMessage(EM_GETLIMITTEXT, 0, 0)); }
// The scroll flag of both forms is not used.
void CEdit::SetSel(int start, int end, BOOL) { SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end); }
void CEdit::SetSel(DWORD selection, BOOL noScroll) {
  // The casts keep the sign: 0xFFFF0000 gives start 0 and end -1, which selects the whole text.
  SetSel(static_cast<SHORT>(LOWORD(selection)), static_cast<SHORT>(HIWORD(selection)), noScroll);
}
void CEdit::GetSel(int& start, int& end) const {
  // The control writes 32-bit values through these pointers, so they are DWORDs and are converted
  // afterwards.
  DWORD s = 0, e = 0;
  SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
  start = static_cast<int>(s);
  end = static_cast<int>(e);
}
// Start and end are packed into 16 bits each; the form with two references has room for larger
// positions.
DWORD CEdit::GetSel() const { return static_cast<DWORD>(SendMessage(EM_GETSEL, 0, 0)); }
void CEdit::ReplaceSel(LPCTSTR text, BOOL canUndo) { SendMessage(EM_REPLACESEL, canUndo, reinterpret_cast<LPARAM>(text)); }
BOOL CEdit::SetReadOnly(BOOL readOnly) { return static_cast<BOOL>(SendMessage(EM_SETREADONLY, readOnly, 0)); }

BOOL CButton::Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_BUTTONA, caption, style, rect, parent, id);
}
int CButton::GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK, 0, 0)); }
void CButton::SetCheck(int check) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(check), 0); }
UINT CButton::GetState() const { return static_cast<UINT>(SendMessage(BM_GETSTATE, 0, 0)); }
void CButton::SetState(BOOL highlight) { SendMessage(BM_SETSTATE, highlight, 0); }
// The low 16 bits of a window style belong to the control class; the high ones are the general
// window styles.
UINT CButton::GetButtonStyle() const { return GetStyle() & 0xFFFF; }
void CButton::SetButtonStyle(UINT style, BOOL redraw) { SendMessage(BM_SETSTYLE, style, redraw); }

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_COMBOBOXA, "", style, rect, parent, id);
}
int CComboBox::AddString(LPCTSTR text) { return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }
int CComboBox::InsertString(int index, LPCTSTR text) {
  return static_cast<int>(SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
}
int CComboBox::DeleteString(UINT index) { return static_cast<int>(SendMessage(CB_DELETESTRING, index, 0)); }
void CComboBox::ResetContent() { SendMessage(CB_RESETCONTENT, 0, 0); }
int CComboBox::GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT, 0, 0)); }
int CComboBox::GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL, 0, 0)); }
int CComboBox::SetCurSel(int index) { return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index), 0)); }
// The buffer must hold GetLBTextLen characters and the terminating zero, as no size is passed.
int CComboBox::GetLBText(int index, LPTSTR buf) const {
  return static_cast<int>(SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buf)));
}
void CComboBox::GetLBText(int index, CString& out) const {
  int n = GetLBTextLen(index);
  // A negative length is the control's error for a bad index; it must not reach GetBuffer.
  if (n < 0) {
    out.Empty();
    return;
  }
  GetLBText(index, out.GetBuffer(n));
  out.ReleaseBuffer();
}
int CComboBox::GetLBTextLen(int index) const { return static_cast<int>(SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0)); }
int CComboBox::FindString(int startAfter, LPCTSTR text) const {
  // The search begins after the given index, so -1 begins at the first entry.
  return static_cast<int>(SendMessage(CB_FINDSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
}
int CComboBox::FindStringExact(int startAfter, LPCTSTR text) const {
  return static_cast<int>(SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
}
int CComboBox::SelectString(int startAfter, LPCTSTR text) {
  return static_cast<int>(SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
}
int CComboBox::SetItemData(int index, DWORD_PTR data) {
  return static_cast<int>(SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}
DWORD_PTR CComboBox::GetItemData(int index) const {
  return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(index), 0));
}
BOOL CComboBox::LimitText(int max) { return static_cast<BOOL>(SendMessage(CB_LIMITTEXT, static_cast<WPARAM>(max), 0)); }
DWORD CComboBox::GetEditSel() const { return static_cast<DWORD>(SendMessage(CB_GETEDITSEL, 0, 0)); }
BOOL CComboBox::SetEditSel(int start, int end) {
  // Both positions share one parameter, 16 bits each, with the start in the low half.
  return static_cast<BOOL>(SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(start, end)));
}
void CComboBox::ShowDropDown(BOOL show) { SendMessage(CB_SHOWDROPDOWN, show, 0); }
BOOL CComboBox::GetDroppedState() const { return static_cast<BOOL>(SendMessage(CB_GETDROPPEDSTATE, 0, 0)); }

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_LISTBOXA, "", style, rect, parent, id);
}
int CListBox::AddString(LPCTSTR text) { return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }
int CListBox::InsertString(int index, LPCTSTR text) {
  return static_cast<int>(SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
}
int CListBox::DeleteString(UINT index) { return static_cast<int>(SendMessage(LB_DELETESTRING, index, 0)); }
void CListBox::ResetContent() { SendMessage(LB_RESETCONTENT, 0, 0); }
int CListBox::GetCount() const { return static_cast<int>(SendMessage(LB_GETCOUNT, 0, 0)); }
int CListBox::GetCurSel() const { return static_cast<int>(SendMessage(LB_GETCURSEL, 0, 0)); }
int CListBox::SetCurSel(int index) { return static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(index), 0)); }
int CListBox::GetText(int index, LPTSTR buf) const {
  return static_cast<int>(SendMessage(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buf)));
}
void CListBox::GetText(int index, CString& out) const {
  int n = GetTextLen(index);
  // As in the combo box, a bad index gives an empty string.
  if (n < 0) {
    out.Empty();
    return;
  }
  GetText(index, out.GetBuffer(n));
  out.ReleaseBuffer();
}
int CListBox::GetTextLen(int index) const { return static_cast<int>(SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(index), 0)); }
int CListBox::FindString(int startAfter, LPCTSTR text) const {
  return static_cast<int>(SendMessage(LB_FINDSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
}
int CListBox::FindStringExact(int startAfter, LPCTSTR text) const {
  return static_cast<int>(SendMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
}
int CListBox::SelectString(int startAfter, LPCTSTR text) {
  return static_cast<int>(SendMessage(LB_SELECTSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
}
int CListBox::SetItemData(int index, DWORD_PTR data) {
  return static_cast<int>(SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}
DWORD_PTR CListBox::GetItemData(int index) const {
  // An invalid index gives LB_ERR, which cannot be told from stored data with all bits set.
  return static_cast<DWORD_PTR>(SendMessage(LB_GETITEMDATA, static_cast<WPARAM>(index), 0));
}

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(UPDOWN_CLASSA, "", style, rect, parent, id);
}
// The message wants the upper limit in the low word: a range of 1 to 10 is sent as 0x0001000A.
void CSpinButtonCtrl::SetRange(short lower, short upper) { SendMessage(UDM_SETRANGE, 0, MAKELPARAM(upper, lower)); }
void CSpinButtonCtrl::SetRange32(int lower, int upper) {
  SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(lower), static_cast<LPARAM>(upper));
}
DWORD CSpinButtonCtrl::GetRange() const { return static_cast<DWORD>(SendMessage(UDM_GETRANGE, 0, 0)); }
void CSpinButtonCtrl::GetRange(int& lower, int& upper) const {
  DWORD r = GetRange();
  // Taken apart in the same order, with the sign kept: 0xFFFB000A is -5 to 10. Limits beyond 16
  // bits need GetRange32.
  lower = static_cast<SHORT>(HIWORD(r));
  upper = static_cast<SHORT>(LOWORD(r));
}
void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const {
  SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
}
// Only the low 16 bits of the position are sent; SetPos32 takes the full range.
int CSpinButtonCtrl::SetPos(int pos) { return static_cast<int>(SendMessage(UDM_SETPOS, 0, MAKELPARAM(pos, 0))); }
int CSpinButtonCtrl::GetPos() const { return static_cast<int>(SendMessage(UDM_GETPOS, 0, 0)); }
int CSpinButtonCtrl::SetPos32(int pos) { return static_cast<int>(SendMessage(UDM_SETPOS32, 0, pos)); }
int CSpinButtonCtrl::GetPos32(BOOL* error) const {
  return static_cast<int>(SendMessage(UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(error)));
}
CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
  // A null buddy is sent as a null handle. The former buddy comes back as an object, or null if
  // there was none.
  return FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy ? buddy->m_hWnd : nullptr), 0)));
}
CWnd* CSpinButtonCtrl::GetBuddy() const { return FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY, 0, 0))); }
int CSpinButtonCtrl::SetBase(int base) { return static_cast<int>(SendMessage(UDM_SETBASE, static_cast<WPARAM>(base), 0)); }
