// The toolbar and tooltip common controls of the class library. A toolbar is a window class of
// its own ("ToolbarWindow32"): its buttons live with the window and answer the TB_ messages.
// Each button is shown as a push-button child window that carries the button's command as its
// id, so a session presses a toolbar button by its command, as a user clicks it; the toolbar
// hands the click to its own parent as WM_COMMAND (wParam the command, lParam the toolbar), as
// the control does. A disabled button (TB_ENABLEBUTTON) takes no click. The buttons lie in one
// row from the toolbar's top left corner, each as large as the toolbar's button size. Nothing is
// drawn: a toolbar keeps the bitmaps it was given (module and number) and each button its image.
// The tooltip control keeps its tools (window, id, rectangle, text) in its object.
#pragma once
#include <string>
#include <vector>

#include "mfc/afxwin.h"

#define TOOLBARCLASSNAMEA "ToolbarWindow32"
#define TOOLTIPS_CLASSA "tooltips_class32"

// Common-control styles and toolbar styles.
#define CCS_NORESIZE 0x00000004L
#define CCS_NODIVIDER 0x00000040L
#define TBSTYLE_TOOLTIPS 0x0100
#define TBSTYLE_FLAT 0x0800
// Button styles and states.
#define TBSTYLE_BUTTON 0x00
#define BTNS_BUTTON TBSTYLE_BUTTON
#define TBSTATE_ENABLED 0x04

#define TB_ENABLEBUTTON (WM_USER + 1)
#define TB_ISBUTTONENABLED (WM_USER + 9)
#define TB_ADDBITMAP (WM_USER + 19)
#define TB_ADDBUTTONSA (WM_USER + 20)
#define TB_BUTTONCOUNT (WM_USER + 24)
#define TB_COMMANDTOINDEX (WM_USER + 25)
#define TB_GETITEMRECT (WM_USER + 29)
#define TB_BUTTONSTRUCTSIZE (WM_USER + 30)
#define TB_SETBUTTONSIZE (WM_USER + 31)
#define TB_GETTOOLTIPS (WM_USER + 35)
#define TB_SETTOOLTIPS (WM_USER + 36)
#define TB_GETBUTTONSIZE (WM_USER + 58)
#define TB_ADDBUTTONS TB_ADDBUTTONSA

struct TBBUTTON {
  int iBitmap = 0;
  int idCommand = 0;
  BYTE fsState = 0;
  BYTE fsStyle = 0;
  DWORD_PTR dwData = 0;
  INT_PTR iString = 0;
};
typedef TBBUTTON* LPTBBUTTON;

struct TBADDBITMAP {
  HINSTANCE hInst = nullptr;
  UINT_PTR nID = 0;
};

class HS_MFC_API CToolTipCtrl : public CWnd {
 public:
  struct Tool {
    HWND wnd = nullptr;
    UINT id = 0;
    RECT rect{0, 0, 0, 0};
    UINT textId = 0;     // the text's string number in its module (0: the text was given)
    std::string text;    // CP932
  };
  // A tooltip window owned by the parent's window; FALSE without a parent window.
  BOOL Create(CWnd* parent, DWORD style = 0);
  // A tool of a window: the area of its client rectangle that shows the text.
  BOOL AddTool(CWnd* wnd, LPCTSTR text, LPCRECT rect = nullptr, UINT_PTR toolId = 0);
  // The same with the number of the text in the string table and the text it holds there.
  BOOL AddTool(CWnd* wnd, UINT textId, LPCTSTR text, LPCRECT rect, UINT_PTR toolId);
  void Activate(BOOL on) { m_active = on != FALSE; }
  bool IsActive() const { return m_active; }
  int GetToolCount() const { return static_cast<int>(m_tools.size()); }
  // The tool of a window by its id; null when there is none.
  const Tool* FindTool(const CWnd* wnd, UINT_PTR toolId) const;
  // The text a tool shows at a point of a window's client area; empty when no tool lies there or
  // the control is not active.
  std::string TextAt(const CWnd* wnd, POINT client) const;

 private:
  std::vector<Tool> m_tools;
  bool m_active = false;
};

class HS_MFC_API CToolBarCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // The index of the first image added, -1 when the module carries no such bitmap.
  int AddBitmap(int images, UINT bitmapId);
  BOOL AddButtons(int count, LPTBBUTTON buttons);
  int GetButtonCount() const;
  BOOL EnableButton(int command, BOOL enable = TRUE);
  BOOL IsButtonEnabled(int command) const;
  BOOL SetButtonSize(CSize size);
  CSize GetButtonSize() const;
  // A button's rectangle in the toolbar's client area, by its index.
  BOOL GetItemRect(int index, LPRECT rect) const;
  int CommandToIndex(UINT command) const;
  void SetToolTips(CToolTipCtrl* tips);
  CToolTipCtrl* GetToolTips() const;
  // The image a button shows, by its command: "module#bitmap.image"; empty for no such button.
  std::string ButtonImage(int command) const;
};
