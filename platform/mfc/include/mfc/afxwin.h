// Windows, dialogs and controls of the class library over the headless window tree: message
// maps as tables of handlers, CWnd attached to a window of the tree, CDialog built from a
// registered template and answered by the session, the controls, data exchange and
// validation, and the application object.
#pragma once

#include <string>
#include <vector>
#include "mfc/afxcoll.h"
#include "mfc/afxgdi.h"
#include "win32/cursor.h"

class CCmdTarget;
class CWnd;
class CDataExchange;
class CScrollBar;

// ---- message maps -------------------------------------------------------------------------------
// An entry matches a message (and for WM_COMMAND / WM_NOTIFY a notification code and an id
// range) and calls its handler through a small function made by the entry's macro.
typedef BOOL (*AFX_PMSGTHUNK)(CCmdTarget* target, WPARAM wParam, LPARAM lParam, UINT nID, LRESULT* pResult);

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;
  UINT nCode;
  UINT nID;
  UINT nLastID;
  AFX_PMSGTHUNK pfn;
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

struct AFX_NOTIFY {
  LRESULT* pResult;
  NMHDR* pNMHDR;
};
struct AFX_CMDHANDLERINFO;

// Codes of OnCmdMsg: a command notification is its code; a WM_NOTIFY is MAKELONG(code, WM_NOTIFY).
#define CN_COMMAND 0
#define WM_REFLECT_BASE 0xBC00

#define DECLARE_MESSAGE_MAP()                              \
 protected:                                                \
  static const AFX_MSGMAP* GetThisMessageMap();            \
  const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                        \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }   \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                  \
    typedef theClass ThisClass;                                                      \
    typedef baseClass TheBaseClass;                                                  \
    static_assert(sizeof(ThisClass) > 0);                                            \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                             \
  {0, 0, 0, 0, nullptr}};                                                            \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
  return &messageMap;                                                                \
  }

// The handler body runs with `self` the object of the map's class.
#define HS_MSG_THUNK(body)                                                                      \
  +[](CCmdTarget* hs_target, WPARAM wParam, LPARAM lParam, UINT nID, LRESULT* pResult) -> BOOL { \
    ThisClass* self = static_cast<ThisClass*>(hs_target);                                       \
    (void)self; (void)wParam; (void)lParam; (void)nID; (void)pResult;                           \
    body;                                                                                       \
    return TRUE;                                                                                \
  }

#define ON_COMMAND(id, memberFxn) {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id), HS_MSG_THUNK(self->memberFxn())},
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
  {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(idLast), HS_MSG_THUNK(self->memberFxn(nID))},
#define ON_CONTROL(code, id, memberFxn) {WM_COMMAND, (UINT)(WORD)(code), (UINT)(id), (UINT)(id), HS_MSG_THUNK(self->memberFxn())},
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn) \
  {WM_COMMAND, (UINT)(WORD)(code), (UINT)(id), (UINT)(idLast), HS_MSG_THUNK(self->memberFxn(nID))},
#define ON_NOTIFY(code, id, memberFxn) \
  {WM_NOTIFY, (UINT)(WORD)(code), (UINT)(id), (UINT)(id), HS_MSG_THUNK(self->memberFxn(reinterpret_cast<NMHDR*>(lParam), pResult))},
#define ON_NOTIFY_RANGE(code, id, idLast, memberFxn)            \
  {WM_NOTIFY, (UINT)(WORD)(code), (UINT)(id), (UINT)(idLast), \
   HS_MSG_THUNK(self->memberFxn(nID, reinterpret_cast<NMHDR*>(lParam), pResult))},
// Handled by the control itself, before (and instead of) its parent.
#define ON_CONTROL_REFLECT(code, memberFxn) \
  {WM_REFLECT_BASE + WM_COMMAND, (UINT)(WORD)(code), 0, 0, HS_MSG_THUNK(self->memberFxn())},
#define ON_NOTIFY_REFLECT(code, memberFxn) \
  {WM_REFLECT_BASE + WM_NOTIFY, (UINT)(WORD)(code), 0, 0, HS_MSG_THUNK(self->memberFxn(reinterpret_cast<NMHDR*>(lParam), pResult))},
#define ON_MESSAGE(message, memberFxn) {(UINT)(message), 0, 0, 0, HS_MSG_THUNK(*pResult = self->memberFxn(wParam, lParam))},

#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)

#define ON_WM_PAINT() {WM_PAINT, 0, 0, 0, HS_MSG_THUNK(self->OnPaint())},
#define ON_WM_CLOSE() {WM_CLOSE, 0, 0, 0, HS_MSG_THUNK(self->OnClose())},
#define ON_WM_DESTROY() {WM_DESTROY, 0, 0, 0, HS_MSG_THUNK(self->OnDestroy())},
#define ON_WM_CHAR() {WM_CHAR, 0, 0, 0, HS_MSG_THUNK(self->OnChar((UINT)wParam, LOWORD(lParam), HIWORD(lParam)))},
#define ON_WM_KEYDOWN() {WM_KEYDOWN, 0, 0, 0, HS_MSG_THUNK(self->OnKeyDown((UINT)wParam, LOWORD(lParam), HIWORD(lParam)))},
#define ON_WM_KEYUP() {WM_KEYUP, 0, 0, 0, HS_MSG_THUNK(self->OnKeyUp((UINT)wParam, LOWORD(lParam), HIWORD(lParam)))},
#define ON_WM_TIMER() {WM_TIMER, 0, 0, 0, HS_MSG_THUNK(self->OnTimer((UINT_PTR)wParam))},
#define ON_WM_SHOWWINDOW() {WM_SHOWWINDOW, 0, 0, 0, HS_MSG_THUNK(self->OnShowWindow((BOOL)wParam, (UINT)lParam))},
#define ON_WM_ENABLE() {WM_ENABLE, 0, 0, 0, HS_MSG_THUNK(self->OnEnable((BOOL)wParam))},
#define ON_WM_SETFOCUS() {WM_SETFOCUS, 0, 0, 0, HS_MSG_THUNK(self->OnSetFocus(CWnd::FromHandle((HWND)wParam)))},
#define ON_WM_KILLFOCUS() {WM_KILLFOCUS, 0, 0, 0, HS_MSG_THUNK(self->OnKillFocus(CWnd::FromHandle((HWND)wParam)))},
#define ON_WM_LBUTTONDOWN() {WM_LBUTTONDOWN, 0, 0, 0, HS_MSG_THUNK(self->OnLButtonDown((UINT)wParam, CPoint(lParam)))},
#define ON_WM_LBUTTONUP() {WM_LBUTTONUP, 0, 0, 0, HS_MSG_THUNK(self->OnLButtonUp((UINT)wParam, CPoint(lParam)))},
#define ON_WM_VSCROLL() \
  {WM_VSCROLL, 0, 0, 0, HS_MSG_THUNK(self->OnVScroll(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<CScrollBar*>(CWnd::FromHandle((HWND)lParam))))},
#define ON_WM_HSCROLL() \
  {WM_HSCROLL, 0, 0, 0, HS_MSG_THUNK(self->OnHScroll(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<CScrollBar*>(CWnd::FromHandle((HWND)lParam))))},

// The help command (the "Help" buttons and F1 of the dialogs) and the WinHelp commands.
#define ID_HELP 0xE146
#define HELP_CONTEXT 0x0001
#define HELP_FINDER 0x000B

class HS_MFC_API CCmdTarget : public CObject {
 public:
  // Looks the command or notification up in the message maps, this class's first.
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);
  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;
  // The wait cursor while work runs (through the application's DoWaitCursor): Begin shows it,
  // End takes one Begin back and after the last brings back the cursor that was current before
  // the first; Restore shows it again after something else (a message box) changed the cursor.
  void BeginWaitCursor();
  void EndWaitCursor();
  void RestoreWaitCursor();

 protected:
  // Calls the first handler for the message; FALSE when there is none.
  BOOL DispatchMessageEntry(UINT message, UINT code, UINT id, WPARAM wParam, LPARAM lParam, LRESULT* result);
};

// ---- windows ------------------------------------------------------------------------------------

class HS_MFC_API CWnd : public CCmdTarget {
  DECLARE_DYNAMIC(CWnd)

 public:
  CWnd();
  ~CWnd() override;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND m_hWnd = nullptr;
  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return m_hWnd; }

  // The object of a window: its permanent object when it has one, else a temporary wrapper
  // that lives until the platform is reset.
  static CWnd* FromHandle(HWND h);
  static CWnd* FromHandlePermanent(HWND h);
  BOOL Attach(HWND h);
  HWND Detach();
  // Messages of the window go through this object's message map first.
  BOOL SubclassWindow(HWND h);
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  HWND UnsubclassWindow();

  virtual BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                      void* context = nullptr);
  virtual BOOL DestroyWindow();
  virtual BOOL PreTranslateMessage(MSG* msg);
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual void PostNcDestroy();
  virtual void DoDataExchange(CDataExchange* pDX);
  // Controls to members (TRUE) or members to controls (FALSE); FALSE when a value was refused.
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  // The message being handled, passed on to the window's own procedure.
  LRESULT Default();

  CWnd* GetDlgItem(int id) const;
  void GetDlgItem(int id, HWND* out) const;
  int GetDlgCtrlID() const;
  int SetDlgCtrlID(int id);
  void GetWindowText(CString& out) const;
  int GetWindowText(LPTSTR buf, int max) const;
  int GetWindowTextLength() const;
  void SetWindowText(LPCTSTR text);
  UINT GetDlgItemText(int id, CString& out) const;
  int GetDlgItemText(int id, LPTSTR buf, int max) const;
  void SetDlgItemText(int id, LPCTSTR text);
  UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
  void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
  void CheckDlgButton(int id, UINT check);
  UINT IsDlgButtonChecked(int id) const;
  void CheckRadioButton(int firstId, int lastId, int checkId);
  // Opens the application's help at a topic. The stand-in has no help viewer: every topic the
  // program opens is recorded in the event log ("help", the topic, the help file, the command),
  // so a session sees which topic a user would have been shown.
  virtual void WinHelp(DWORD_PTR data, UINT command = HELP_CONTEXT);
  int GetCheckedRadioButton(int firstId, int lastId);
  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const;
  BOOL ShowWindow(int cmd);
  BOOL IsWindowVisible() const;
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  CWnd* GetParent() const;
  CWnd* GetOwner() const;
  CWnd* GetWindow(UINT cmd) const;
  CWnd* GetTopLevelParent() const;
  CWnd* SetFocus();
  static CWnd* GetFocus();
  BOOL IsChild(const CWnd* wnd) const;
  DWORD GetStyle() const;
  DWORD GetExStyle() const;
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
  void GetWindowRect(LPRECT r) const;
  void GetClientRect(LPRECT r) const;
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void MoveWindow(LPCRECT r, BOOL repaint = TRUE);
  BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
  void ScreenToClient(LPPOINT p) const;
  void ScreenToClient(LPRECT r) const;
  void ClientToScreen(LPPOINT p) const;
  void ClientToScreen(LPRECT r) const;
  int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT type = MB_OK);
  // Painting goes through the platform's painting messages (WM_PAINT, the painting record).
  void Invalidate(BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, nullptr, erase); }
  void InvalidateRect(LPCRECT r, BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, r, erase); }
  void ValidateRect(LPCRECT r) { ::ValidateRect(m_hWnd, r); }
  void UpdateWindow() { ::UpdateWindow(m_hWnd); }
  BOOL RedrawWindow(LPCRECT r = nullptr, HRGN rgn = nullptr, UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE) {
    return ::RedrawWindow(m_hWnd, r, rgn, flags);
  }
  CDC* GetDC();
  int ReleaseDC(CDC* dc);
  // Nothing is drawn: these only keep the calls of drawing code valid.
  void SetRedraw(BOOL = TRUE) {}
  void CenterWindow(CWnd* = nullptr) {}
  void BringWindowToTop() {}

  // Handlers of the ON_WM_ entries; each passes the message on to the window's procedure.
  afx_msg void OnClose();
  afx_msg void OnDestroy();
  afx_msg void OnPaint();
  afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
  afx_msg void OnKeyDown(UINT ch, UINT repeat, UINT flags);
  afx_msg void OnKeyUp(UINT ch, UINT repeat, UINT flags);
  afx_msg void OnTimer(UINT_PTR id);
  afx_msg void OnShowWindow(BOOL show, UINT status);
  afx_msg void OnEnable(BOOL enable);
  afx_msg void OnSetFocus(CWnd* old);
  afx_msg void OnKillFocus(CWnd* next);
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnLButtonUp(UINT flags, CPoint point);
  afx_msg void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
  afx_msg void OnHScroll(UINT code, UINT pos, CScrollBar* bar);

  static LRESULT WndProcOfObjects(HWND h, UINT message, WPARAM wParam, LPARAM lParam);

 protected:
  WNDPROC m_pfnSuper = nullptr;
  bool m_subclassed = false;
  DECLARE_MESSAGE_MAP()
};

class HS_MFC_API CScrollBar : public CWnd {};

class HS_MFC_API CStatic : public CWnd {
 public:
  BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
};

class HS_MFC_API CEdit : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // Limits count bytes; 0 is the largest limit.
  void SetLimitText(UINT max);
  void LimitText(int max = 0) { SetLimitText(static_cast<UINT>(max)); }
  UINT GetLimitText() const;
  void SetSel(int start, int end, BOOL noScroll = FALSE);
  void SetSel(DWORD selection, BOOL noScroll = FALSE);
  void GetSel(int& start, int& end) const;
  DWORD GetSel() const;
  void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE);
  BOOL SetReadOnly(BOOL readOnly = TRUE);
};

class HS_MFC_API CButton : public CWnd {
 public:
  BOOL Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int GetCheck() const;
  void SetCheck(int check);
  UINT GetState() const;
  void SetState(BOOL highlight);
  UINT GetButtonStyle() const;
  void SetButtonStyle(UINT style, BOOL redraw = TRUE);
};

class HS_MFC_API CComboBox : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int AddString(LPCTSTR text);
  int InsertString(int index, LPCTSTR text);
  int DeleteString(UINT index);
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int index);
  int GetLBText(int index, LPTSTR buf) const;
  void GetLBText(int index, CString& out) const;
  int GetLBTextLen(int index) const;
  int FindString(int startAfter, LPCTSTR text) const;
  int FindStringExact(int startAfter, LPCTSTR text) const;
  int SelectString(int startAfter, LPCTSTR text);
  int SetItemData(int index, DWORD_PTR data);
  DWORD_PTR GetItemData(int index) const;
  int SetItemDataPtr(int index, void* data) { return SetItemData(index, reinterpret_cast<DWORD_PTR>(data)); }
  void* GetItemDataPtr(int index) const { return reinterpret_cast<void*>(GetItemData(index)); }
  BOOL LimitText(int max);
  DWORD GetEditSel() const;
  BOOL SetEditSel(int start, int end);
  void ShowDropDown(BOOL show = TRUE);
  BOOL GetDroppedState() const;
};

class HS_MFC_API CListBox : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int AddString(LPCTSTR text);
  int InsertString(int index, LPCTSTR text);
  int DeleteString(UINT index);
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int index);
  int GetText(int index, LPTSTR buf) const;
  void GetText(int index, CString& out) const;
  int GetTextLen(int index) const;
  int FindString(int startAfter, LPCTSTR text) const;
  int FindStringExact(int startAfter, LPCTSTR text) const;
  int SelectString(int startAfter, LPCTSTR text);
  int SetItemData(int index, DWORD_PTR data);
  DWORD_PTR GetItemData(int index) const;
};

class HS_MFC_API CSpinButtonCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  void SetRange(short lower, short upper);
  void SetRange32(int lower, int upper);
  DWORD GetRange() const;
  void GetRange(int& lower, int& upper) const;
  void GetRange32(int& lower, int& upper) const;
  int SetPos(int pos);
  int GetPos() const;
  int SetPos32(int pos);
  int GetPos32(BOOL* error = nullptr) const;
  CWnd* SetBuddy(CWnd* buddy);
  CWnd* GetBuddy() const;
  int SetBase(int base);
};

// ---- dialogs ------------------------------------------------------------------------------------

namespace hs {

// A control of a dialog template. Controls are shown unless `hidden`; edits, combo boxes, list
// boxes and buttons other than group boxes get a tab stop, as resource templates give them.
// `items` are the initial items of a combo or list box; `at` is in dialog units.
struct DialogUnits {
  int x = 0, y = 0, cx = 0, cy = 0;
};
struct DialogItem {
  int id = 0;
  const char* cls = WC_STATICA;
  const char* caption = "";
  DWORD style = 0;
  bool hidden = false;
  std::vector<std::string> items = {};
  DialogUnits at = {};
};
struct DialogTemplate {
  int id = 0;
  const char* caption = "";
  DWORD style = WS_POPUP;   // WS_VISIBLE: a modeless dialog is shown when created
  std::vector<DialogItem> controls;
  DialogUnits at = {};
};

// Templates belong to the module that registers them (anchor: any address in that module);
// a dialog finds its template in its own class's module first, then in any module.
HS_MFC_API bool registerDialogTemplate(const DialogTemplate& t, const void* moduleAnchor);

}  // namespace hs

#define HS_CONCAT_(a, b) a##b
#define HS_CONCAT(a, b) HS_CONCAT_(a, b)
// Registers a template at load time: HS_DIALOG_TEMPLATE({4180, "", WS_POPUP, {{1039, WC_COMBOBOXA, ...}}});
#define HS_DIALOG_TEMPLATE(...)                                          \
  static const bool HS_CONCAT(hs_dialog_template_, __LINE__) =           \
      ::hs::registerDialogTemplate(__VA_ARGS__, &HS_CONCAT(hs_dialog_template_, __LINE__))

class HS_MFC_API CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)

 public:
  CDialog();
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);
  ~CDialog() override;

  // Builds the window and its controls, calls OnInitDialog, then plays the session's actions
  // queued for the template until the dialog ends. With nothing queued the dialog is
  // cancelled, and the fact is logged. -1 when the template is unknown.
  virtual INT_PTR DoModal();
  // A modeless dialog (a panel of the host's command bar); FALSE when the template is unknown.
  virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
  virtual BOOL OnInitDialog();
  void EndDialog(int result);
  virtual void OnOK();
  virtual void OnCancel();
  // The help command: opens the topic of the dialog's help id (m_nIDHelp, else its template
  // number). F1 pressed in the dialog with none of Shift, Ctrl and Alt held gives the command.
  virtual void OnHelp();
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

  void NextDlgCtrl() const;
  void PrevDlgCtrl() const;
  void GotoDlgCtrl(CWnd* control);
  void SetDefID(UINT id);
  DWORD GetDefID() const;
  void MapDialogRect(LPRECT r) const;
  UINT GetTemplateId() const { return m_nIDTemplate; }
  BOOL IsModal() const { return m_bModal ? TRUE : FALSE; }

  UINT m_nIDHelp = 0;
  UINT m_nIDTemplate = 0;
  CWnd* m_pParentWnd = nullptr;

 protected:
  BOOL CreateFromTemplate(HWND owner, bool modal);
  // What the session log records of a modal dialog beside its answer (this platform's log, not an
  // MFC call): empty unless a dialog has more to say.
  virtual std::string GetLogDetail() const { return {}; }
  bool m_bModal = false;
  bool m_bEnded = false;
  int m_nModalResult = -1;
  DECLARE_MESSAGE_MAP()
};

// ---- data exchange --------------------------------------------------------------------------------

class HS_MFC_API CDataExchange {
 public:
  CDataExchange(CWnd* dlg, BOOL saveAndValidate);
  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
  HWND m_hWndLastControl = nullptr;
  BOOL m_bEditLastControl = FALSE;
  UINT m_idLastControl = 0;
  // The control with this id; a missing control fails the exchange.
  HWND PrepareCtrl(int id);
  HWND PrepareEditCtrl(int id);
  // Gives the focus back to the control that was refused and ends the exchange.
  [[noreturn]] void Fail();
};

HS_MFC_API void DDX_Text(CDataExchange* pDX, int id, CString& value);
HS_MFC_API void DDX_Text(CDataExchange* pDX, int id, int& value);
HS_MFC_API void DDX_Text(CDataExchange* pDX, int id, unsigned int& value);
HS_MFC_API void DDX_Text(CDataExchange* pDX, int id, short& value);
HS_MFC_API void DDX_Text(CDataExchange* pDX, int id, unsigned short& value);
HS_MFC_API void DDX_Text(CDataExchange* pDX, int id, BYTE& value);
HS_MFC_API void DDX_Text(CDataExchange* pDX, int id, long& value);
HS_MFC_API void DDX_Text(CDataExchange* pDX, int id, unsigned long& value);
HS_MFC_API void DDX_Text(CDataExchange* pDX, int id, long long& value);
HS_MFC_API void DDX_Text(CDataExchange* pDX, int id, double& value);
HS_MFC_API void DDX_Text(CDataExchange* pDX, int id, float& value);
HS_MFC_API void DDX_Check(CDataExchange* pDX, int id, int& value);
// id is the first button of the group; -1 when no button of it is checked.
HS_MFC_API void DDX_Radio(CDataExchange* pDX, int id, int& value);
HS_MFC_API void DDX_CBIndex(CDataExchange* pDX, int id, int& index);
HS_MFC_API void DDX_CBString(CDataExchange* pDX, int id, CString& value);
HS_MFC_API void DDX_CBStringExact(CDataExchange* pDX, int id, CString& value);
HS_MFC_API void DDX_LBIndex(CDataExchange* pDX, int id, int& index);
HS_MFC_API void DDX_LBString(CDataExchange* pDX, int id, CString& value);
HS_MFC_API void DDX_LBStringExact(CDataExchange* pDX, int id, CString& value);
HS_MFC_API void DDX_Control(CDataExchange* pDX, int id, CWnd& control);

HS_MFC_API void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
HS_MFC_API void DDV_MinMaxUInt(CDataExchange* pDX, unsigned int value, unsigned int minVal, unsigned int maxVal);
HS_MFC_API void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal);
HS_MFC_API void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal);
HS_MFC_API void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal);
HS_MFC_API void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal);
HS_MFC_API void DDV_MinMaxLongLong(CDataExchange* pDX, long long value, long long minVal, long long maxVal);
HS_MFC_API void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal);
HS_MFC_API void DDV_MinMaxFloat(CDataExchange* pDX, const float& value, float minVal, float maxVal);
// Counts bytes. When filling the controls it limits the last edit or combo box to as many bytes.
HS_MFC_API void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxChars);

// ---- the application ------------------------------------------------------------------------------

class HS_MFC_API CWinApp : public CCmdTarget {
 public:
  explicit CWinApp(LPCTSTR appName = nullptr);
  ~CWinApp() override;
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;
  virtual BOOL InitInstance();
  virtual int ExitInstance();
  // 1: one more wait (the wait cursor shown), -1: one wait fewer (the cursor from before the
  // first wait back after the last), 0: the wait cursor shown again while a wait lasts.
  virtual void DoWaitCursor(int code);
  LPCTSTR m_pszAppName = nullptr;
  LPCTSTR m_pszExeName = nullptr;
  LPCTSTR m_pszHelpFilePath = nullptr;   // the help file WinHelp opens (none: the host's own)
  HINSTANCE m_hInstance = nullptr;
  CWnd* m_pMainWnd = nullptr;

 private:
  std::string m_appName;
  DECLARE_MESSAGE_MAP()
};

// The module whose resources the loads take (a bitmap's LoadBitmap): null, the start value, is
// the host application, which carries none of the libraries' bitmaps.
HS_MFC_API HINSTANCE AfxGetResourceHandle();
HS_MFC_API void AfxSetResourceHandle(HINSTANCE module);

// A bitmap loaded from the resources of the current resource module. The stand-in keeps what a
// bitmap is (its module, id and size), not its pixels.
class HS_MFC_API CBitmap {
 public:
  // FALSE when the current resource module has no bitmap of this id (or one is loaded already).
  BOOL LoadBitmap(UINT id);
  BOOL DeleteObject();
  bool IsLoaded() const { return m_loaded; }
  UINT Id() const { return m_id; }
  HINSTANCE Module() const { return m_module; }
  SIZE Size() const { return m_size; }

 private:
  bool m_loaded = false;
  UINT m_id = 0;
  HINSTANCE m_module = nullptr;
  SIZE m_size{0, 0};
};

// The host's application object (the first one built when the host set none).
HS_MFC_API CWinApp* AfxGetApp();
// The host's main window: the host application's m_pMainWnd, else the registered main window.
HS_MFC_API CWnd* AfxGetMainWnd();
// A message box with the application's name as caption, answered like every message box.
HS_MFC_API int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);

// The wait cursor for the life of the object (BeginWaitCursor, EndWaitCursor).
class HS_MFC_API CWaitCursor {
 public:
  CWaitCursor();
  ~CWaitCursor();
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;
  void Restore();
};
