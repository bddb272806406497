// Command chaining: a command hands the host a command text as if the user had typed it, by
// posting message 1724 to the host's main window or by typing it into the host's command-input
// box with Enter; and the command-line objects of the route and refrigerant panels.
#pragma once
#include <cstdint>
#include "mfc/afxstr.h"
#include "win32/win32.h"

constexpr UINT ACMD_WM_COMMANDTEXT = 1724;   // wParam 2, lParam a static NUL-terminated text
constexpr WPARAM ACMD_COMMANDTEXT_WPARAM = 2;
constexpr size_t ACMD_COMMANDTEXT_MAX = 256;   // bytes of the static text, terminator included
constexpr int ACMD_CMDID_ROUTE_REIBAI = 41008;  // the host's menu command of the panels' switch

// The host's main window (of the current thread), or null.
HWND acmdMainWindow();

// Sends a command text: by message 1724 when byMessage, else typed into the command-input box
// and Enter posted to it. False when the host has no command-input box (nothing is sent), or
// when a text by message does not fit the static text.
bool acmdSendCommandLine(const char* text, bool byMessage);
// The host's command-input box: first under the main window, else in the windows it owns.
HWND acmdFindCommandEdit();
// An enabled, writable edit (or the writable edit of a combo box) two levels below a child of
// the parent; with captionFilter the middle window must be captioned as the command input.
HWND acmdFindEditInWindow(HWND parent, bool captionFilter);
HWND acmdFindEditInMainWnd();
HWND acmdFindEditInOwned();
// Posts WM_COMMAND with the id to the main window; 1 when posted, 0 without a main window.
int acmdPostMainCommand(int id);

class Acd_CmdLineBase {
 public:
  virtual ~Acd_CmdLineBase() = default;
  virtual CString GetCommandLine() const = 0;
  virtual int GetCommandId() const = 0;
  int PostCommandId();

  CString argText;       // argument after the command text, empty by default
  uint8_t posted = 0;    // 1 while a sent text has not been removed from the input history
};

// Base of the two panels' objects: each starts the other command at its first step.
class Acd_Route_ReibaiCmdLineBase : public Acd_CmdLineBase {
 public:
  int GetCommandId() const override { return ACMD_CMDID_ROUTE_REIBAI; }
  // A text with an argument goes by message, a bare one is typed into the command-input box.
  bool PostCommandLine();
  // Removes the command text from the host's input history, else its upper-case form.
  bool DeleteFromHistory();
  void ClearPosted();
  bool IsPosted() const { return posted != 0; }
  void ResetPosted() { posted = 0; }
};

// Held by the route panel: "reibai 501" [argument].
class Acd_RouteCmdLineBase : public Acd_Route_ReibaiCmdLineBase {
 public:
  ~Acd_RouteCmdLineBase() override;
  CString GetCommandLine() const override;
};

// Held by the refrigerant panel: "route 501" [argument].
class Acd_ReibaiCmdLineBase : public Acd_Route_ReibaiCmdLineBase {
 public:
  ~Acd_ReibaiCmdLineBase() override;
  CString GetCommandLine() const override;
};
