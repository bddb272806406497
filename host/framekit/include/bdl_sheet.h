// framekit's tool-window bases: a property sheet of tabbed pages and the small mini frame that
// floats over the main window and holds such a sheet.
#pragma once
#include <string>
#include <vector>
#include "mfc/afxcmn.h"
#include "mfc/afxwin.h"

// System commands of a window's system menu.
#define SC_SIZE 0xF000
#define SC_MOVE 0xF010
#define SC_MINIMIZE 0xF020
#define SC_MAXIMIZE 0xF030
#define SC_CLOSE 0xF060
#define SC_RESTORE 0xF120

class BDL_CPropertySheet;

// What a sheet needs of its pages: the page's window is built when the page first becomes the
// active one (its initialisation runs then), and the page is asked before it is left. A sheet
// run modally applies every page that has a window when its Apply or OK button is pressed
// (`OnApply`) and resets them when it is cancelled (`OnReset`).
class BDL_CSheetPage {
 public:
  virtual ~BDL_CSheetPage() = default;
  // Builds the page's window as a child of the sheet; FALSE when it cannot be built.
  virtual BOOL CreatePage(HWND sheet) = 0;
  virtual HWND PageWnd() const = 0;
  virtual BOOL OnSetActive() { return TRUE; }
  // FALSE keeps the page active.
  virtual BOOL OnKillActive() { return TRUE; }
  // The tab's text.
  virtual std::string PageCaption() const = 0;
  // Apply or OK of the sheet: the page takes its controls; TRUE when it did.
  virtual BOOL OnApply() { return TRUE; }
  // Cancel of the sheet.
  virtual void OnReset() {}
  // Marks the page changed since it was last applied; the sheet's Apply button is enabled while
  // some page is changed.
  void SetModified(BOOL changed = TRUE);
  BOOL IsModified() const { return m_modified; }
  BDL_CPropertySheet* OwnerSheet() const { return m_owner; }

 private:
  friend class BDL_CPropertySheet;
  BDL_CPropertySheet* m_owner = nullptr;
  BOOL m_modified = FALSE;
};

// The buttons of a sheet run modally, and the button a program may press through the sheet.
constexpr int BDL_SHEET_TAB_ID = 0x3020;
constexpr int BDL_SHEET_APPLY_ID = 0x3021;   // the Apply button (12321)
constexpr int PSBTN_OK = 1;
constexpr int PSBTN_CANCEL = 2;

// A property sheet: a tab control over the active page; run modally it also has the Apply
// button (12321), which a program may relabel, enable, hide and handle.
class BDL_CPropertySheet : public CWnd {
 public:
  // The trailing two numbers are kept for the host's own use.
  BDL_CPropertySheet(const char* caption, CWnd* parent, UINT selectPage, const char* moduleName, int a, int b);
  ~BDL_CPropertySheet() override;

  void AddPage(BDL_CSheetPage* page);
  // Takes the page out; its window is destroyed (the object stays the caller's).
  void RemovePage(BDL_CSheetPage* page);
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  BDL_CSheetPage* GetPage(int index) const;
  BDL_CSheetPage* GetActivePage() const;
  int GetActiveIndex() const { return m_active; }
  // The page that was active when the sheet last ended its modal run, -1 before any.
  int GetLastActiveIndex() const { return m_lastActive; }
  // The active page is asked to be left (a refusal keeps it), the new one is built when it has
  // no window yet, shown and told it is active. FALSE when refused or out of range.
  BOOL SetActivePage(int index);
  CWnd* GetTabControl() const { return m_tab.m_hWnd ? const_cast<CWnd*>(&m_tab) : nullptr; }
  // The sheet's window as a child of `parent` with its tab control, and the start page.
  virtual BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE);
  virtual BOOL OnInitDialog();
  // Runs the sheet modally (bdl_sheet_modal.cpp): IDOK once the active page let it be left.
  virtual INT_PTR DoModal();
  const std::string& Caption() const { return m_caption; }
  // A button of the sheet's own row by id (OK and the Apply button while the sheet runs
  // modally), null when the sheet has none of that id. While a program keeps OK disabled the
  // user's OK does nothing; the program's own press still ends the sheet.
  CWnd* GetSheetButton(int id);
  // The sheet's own button was clicked; TRUE when handled. The Apply button does nothing here.
  virtual BOOL OnSheetCommand(int id);
  // Presses OK or Cancel of a sheet running modally as the user would: OK asks the active page
  // to be left first (a refusal keeps the sheet open).
  void PressButton(int button);
  // Every page that has a window is applied in page order (its changed mark cleared) and the
  // Apply button is disabled; FALSE when a page refused (the pages after it are still applied).
  BOOL ApplyPages();
  // Every page that has a window is reset (its changed mark cleared).
  void ResetPages();
  // A page's changed mark moved: the Apply button follows whether some page is changed.
  void OnPageModified();

 protected:
  // A click on a tab of the sheet made by Create (the modeless sheet): the page shown is asked to
  // be left and the tab's page is shown, as SetActivePage does; a page that refuses keeps its tab.
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  // A tab for each page, its caption, the active page's chosen.
  void FillTabs();
  CWnd m_apply;
  CWnd m_ok;
  int m_pressed = 0;
  int m_lastActive = -1;
  friend struct BDL_SheetModalAccess;
  std::string m_caption;
  std::string m_module;
  CWnd* m_parent;
  UINT m_startPage;
  int m_active = -1;
  std::vector<BDL_CSheetPage*> m_pages;
  CWnd m_tab;
};

// The mini frame around a sheet: a captioned popup with a system menu of Move and Close once
// the tool has taken out the other entries.
class BDL_CMiniFrameWnd : public CWnd {
 public:
  BDL_CMiniFrameWnd(BDL_CPropertySheet* sheet, int reserved);
  // The frame's window, then the sheet inside it; FALSE when either fails (the frame's create
  // handler then answers -1 and no window is left).
  BOOL Create(LPCTSTR className, LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id,
              void* context = nullptr) override;
  BDL_CPropertySheet* Sheet() const { return m_sheet; }
  // The system menu's commands; deleting one that is not there answers FALSE.
  BOOL DeleteSystemCommand(UINT command);
  const std::vector<UINT>& SystemCommands() const { return m_sysCommands; }

 protected:
  // 0 when the sheet's window was built, -1 when not.
  virtual int OnCreate();

 private:
  BDL_CPropertySheet* m_sheet;
  std::vector<UINT> m_sysCommands;
};
