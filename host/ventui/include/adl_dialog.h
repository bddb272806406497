// ventui's dialog layer for the air-conditioning panels: a dialog window built from a small
// template table in the host's window tree, its controls by id, the data exchange and the
// control notifications.
//
// The dialog and its controls are windows of the platform's headless window tree, so a session
// sets a control by id as a user would and the dialog receives the notifications that input
// gives (text changed, selection changed, clicked, focus gained or lost, spin arrow). Places
// and sizes are the windows' own.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mfc/afxwin.h"
#include "win32/win32.h"

// Control kinds of a template.
enum class ADL_CtlKind : uint8_t {
  Static,
  Edit,
  ComboList,   // drop-down list: selection only
  ComboEdit,   // drop-down combo with an edit part
  Button,
  Radio,
  Check,
  Group,
  Spin,
  Tab,         // tab control: its tabs are the program's (CTabCtrl bound by the dialog)
  Tree,        // tree view: its items are the program's (CTreeCtrl bound by the dialog); a
               // selection change reaches OnCtlNotify as TVN_SELCHANGED with the new item
  List,        // list box (a report list subclasses it); a selection change reaches
               // OnCtlNotify as LBN_SELCHANGE, a report list's double click as NM_DBLCLK with
               // the row (-1 for none)
};

// Notification codes the dialogs receive besides the Win32 ones.
constexpr int ADL_CBN_SETFOCUS = 3;
constexpr int ADL_CBN_KILLFOCUS = 4;
constexpr int ADL_UDN_DELTAPOS = -722;

// One row of a dialog template.
struct ADL_CtlDef {
  int id;
  ADL_CtlKind kind;
  const char* caption;     // CP932
  int x, y, cx, cy;        // dialog units
  bool hidden;             // not visible at creation
  const char* items;       // initial items of a combo, separated by '\n' (null = none)
  bool digitsOnly;         // an edit that accepts digits only
};

// A dialog template: frame, size, font and controls.
struct ADL_DlgTemplate {
  int id;
  const char* caption;     // null = captionless
  int cx, cy;
  const char* font;
  int pointSize;
  const ADL_CtlDef* controls;
  int count;
};

struct ADL_ComboItem {
  std::string text;
  uintptr_t data = 0;
};

// A control of a dialog: its id, kind and window.
struct ADL_CCtl {
  int id = 0;
  ADL_CtlKind kind = ADL_CtlKind::Static;
  HWND hwnd = nullptr;

  bool IsCombo() const { return kind == ADL_CtlKind::ComboList || kind == ADL_CtlKind::ComboEdit; }
};

// The dialog base of the air-conditioning panels and bars: an MFC dialog whose template is the
// class's table, registered with the platform when the first dialog of it is built. Data
// exchange is MFC's (DoDataExchange with DDX_ and DDV_, UpdateData).
class ADL_CDialog : public CDialog {
 public:
  // mode 0: modal with caption; 1: captionless modeless bar; 2: captionless floating panel (a
  // popup its parent owns, which works while the parent is disabled).
  ADL_CDialog(const char* moduleName, int mode, const ADL_DlgTemplate* tmpl, HWND parent);
  ~ADL_CDialog() override;

  // ---- window lifecycle
  // Creates the modeless window and its controls from the template and runs OnInitDialog.
  using CDialog::Create;
  virtual bool Create(int templateId, HWND parent);
  BOOL DestroyWindow() override;
  bool HasWindow() const { return m_hWnd != nullptr; }
  HWND CtlHwnd(int id) const;
  // Runs the dialog modally: the session's queued actions for the template are played.
  INT_PTR DoModal() override;
  int TemplateId() const { return m_tmpl ? m_tmpl->id : 0; }
  const ADL_DlgTemplate* Template() const { return m_tmpl; }

  // ---- controls (null or no effect when the window or the control does not exist)
  ADL_CCtl* Ctl(int id);
  const ADL_CCtl* Ctl(int id) const;
  std::string CtlText(int id) const;
  // Sets a control's text as the program does: an edit notifies its text change.
  void SetCtlText(int id, const std::string& text);
  void EnableCtl(int id, bool on);
  bool IsCtlEnabled(int id) const;
  void ShowCtl(int id, bool show);
  bool IsCtlVisible(int id) const;
  void LimitCtlText(int id, int limit);
  void CheckCtl(int id, int state);
  int IsCtlChecked(int id) const;
  void CheckRadio(int first, int last, int id);
  // Combo boxes (MFC's CB_ results: index, CB_ERR -1).
  void ComboReset(int id);
  int ComboAdd(int id, const std::string& text, uintptr_t data = 0);
  int ComboInsert(int id, int index, const std::string& text, uintptr_t data = 0);
  int ComboDelete(int id, int index);
  int ComboCount(int id) const;
  int ComboGetCurSel(int id) const;
  int ComboSetCurSel(int id, int index);
  std::string ComboItemText(int id, int index) const;
  uintptr_t ComboItemData(int id, int index) const;
  int ComboFindExact(int id, const std::string& text) const;
  void SetEditSel(int id, int start, int end);
  void GetEditSel(int id, int* start, int* end) const;
  // Window rectangles: the dialog's and a control's in screen coordinates, a control's in the
  // dialog's client area.
  RECT WindowRect() const;
  void MoveDialog(const RECT& screen);
  RECT CtlScreenRect(int id) const;
  RECT CtlRect(int id) const;
  void MoveCtl(int id, const RECT& clientRect);
  int FocusId() const;   // the control of the dialog that has the keyboard focus, or 0
  void SetFocusCtl(int id);
  void RedrawPanel();
  int HelpId() const { return m_helpId; }
  void SetHelpId(int id) { m_helpId = id; }
  // The help button and F1: the topic of the help id when one is set, else MFC's (the dialog's
  // m_nIDHelp or its template number).
  void OnHelp() override;
  // The remembered-place rectangle that the bars share.
  void SetRectPtr(RECT* shared) { m_sharedRect = shared; }
  RECT* RectPtr() const { return m_sharedRect; }

  // ---- user input, as the session gives it
  void UserSetText(int id, const std::string& text);   // typed text (edit or combo edit part)
  void UserSelect(int id, int index);                   // a combo item chosen
  void UserClick(int id);                               // button, radio or check box
  void UserFocus(int id);                               // the focus moves to a control
  void UserSpin(int id, int steps);                     // spin arrows, positive = up
  // A key pressed on the control that has the focus (the dialog when none), delivered by the
  // platform as the host's message loop delivers it.
  void UserKey(int vk);
  void UserChar(int ch);                                // character in the dialog
  // A left button press at a screen point on a control (the control itself or the edit part
  // of a combo when editPart is set), delivered by the platform; false when the dialog dropped
  // the press.
  bool UserLButtonDown(int id, POINT screen, bool editPart);

  // Key-downs and left button presses that the host's message loop delivers reach the
  // dialog's own filter (below) before the platform dialog's handling.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  // Builds the dialog's control table; derived dialogs call it first. The base's data exchange
  // is not run here: a panel fills its fields from the host itself.
  BOOL OnInitDialog() override;
  // A control notification; answer true when handled.
  virtual bool OnCtlNotify(int id, int code, intptr_t arg);
  // Key-downs and left button presses before dispatch, with the target control and, for a
  // press, its point in the dialog's screen coordinates; true drops the message.
  struct ADL_Msg {
    UINT message;
    int ctlId;           // target control, 0 = the dialog
    bool editPart;       // the press is aimed at a combo's edit part
    WPARAM wParam;
    POINT pt;
  };
  virtual bool PreTranslateMessage(ADL_Msg* msg);
  virtual void OnDialogChar(int ch);
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  const char* m_module;
  int m_mode;
  const ADL_DlgTemplate* m_tmpl;
  HWND m_parent;
  std::vector<ADL_CCtl> m_ctls;
  RECT* m_sharedRect = nullptr;
  int m_helpId = 0;
  bool m_pressDropped = false;
};

// The combo box of the air-conditioning panels: an ADL_CDialog control reached through its
// dialog; ventui's class adds nothing beyond the dialog's combo operations.
class ADL_CComboBox {
 public:
  ADL_CComboBox() = default;
  void Attach(ADL_CDialog* dlg, int id) {
    m_dlg = dlg;
    m_id = id;
  }
  int Id() const { return m_id; }
  ADL_CDialog* Dialog() const { return m_dlg; }
  int SetCurSel(int index) { return m_dlg ? m_dlg->ComboSetCurSel(m_id, index) : -1; }
  int GetCurSel() const { return m_dlg ? m_dlg->ComboGetCurSel(m_id) : -1; }
  int GetCount() const { return m_dlg ? m_dlg->ComboCount(m_id) : 0; }
 protected:
  ADL_CDialog* m_dlg = nullptr;
  int m_id = 0;
};

