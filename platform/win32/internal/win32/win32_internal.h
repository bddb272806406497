// The platform stand-in's own services, beside the Win32 names of win32.h: window creation in the
// headless tree, the message queue as the host's loop reads it, what a session does to controls,
// code pages and path mapping, the answers of the session, the event log and the reset.
// The host, hostsim and the tests use them; a deliverable sees only win32.h.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>
#include "win32/win32.h"

namespace hs {

// Window creation in the headless tree. `owner` is for top-level windows; `parent` null makes a
// child of the desktop.
HWND createWindow(const char* cls, const char* caption, DWORD style, HWND parent, int id,
                  HWND owner = nullptr);
void setWindowProc(HWND, WNDPROC proc);
WNDPROC windowProc(HWND);
void* windowUserData(HWND);
void setWindowUserData(HWND, void*);
// The behaviour of the window's class (edit, button, combo box, list box, static, spin,
// dialog): what DefWindowProc and an unhandled message of a subclassing proc end in.
LRESULT classWindowProc(HWND, UINT msg, WPARAM, LPARAM);
// Children of a window in window order (creation order, unless re-parented).
std::vector<HWND> childWindows(HWND parent);
// Top-level windows owned by a window (popups such as modeless panels), in creation order.
std::vector<HWND> ownedWindows(HWND owner);
// Posted messages wait here until the host application delivers them. The copied text is the
// text a message 1724 carried at the moment it was posted.
struct PostedMessage {
  HWND wnd = nullptr;
  UINT msg = 0;
  WPARAM wp = 0;
  LPARAM lp = 0;
  std::string text;
};
bool popPostedMessage(HWND& wnd, UINT& msg, WPARAM& wp, LPARAM& lp);
bool popPostedMessage(PostedMessage& out);
size_t postedMessageCount();
// The message that carries a command text (lParam: a NUL-terminated CP932 text).
constexpr UINT kCommandTextMessage = 1724;

// The host application's main window: what "the current thread's main window" means.
void setMainWindow(HWND);
HWND mainWindow();

// What a user does to a control, by the control's window: the value is set as the user would
// and the control sends the notifications the real one sends to its parent.
//   edit: focus, text typed (limited to its byte limit), EN_CHANGE, then EN_KILLFOCUS;
//   combo box: an item whose text equals the value is selected (CBN_SELENDOK, CBN_SELCHANGE);
//     "#n" selects item n; otherwise a combo with an edit part takes the text (CBN_EDITUPDATE,
//     CBN_EDITCHANGE); then CBN_KILLFOCUS;
//   list box: like the combo box without an edit part (LBN_SELCHANGE); "ROW COL" is a left
//     click on that cell of a list with columns (clickListCell);
//   check box / radio button: "1"/"0" ("on"/"off") clicks when the state differs (BN_CLICKED);
//   push button: any value clicks it;
//   spin: "up", "down" or a signed step count: UDN_DELTAPOS per step, then the position moves.
// False (and nothing sent) when the control is disabled, read-only, hidden behind a disabled
// parent, or the value does not fit the control.
bool setControlValue(HWND control, const std::string& value);
// A control of a class that the platform does not know (a tree view, a grid) takes a session's
// value through this message: lParam is the value (const char*, CP932); the control answers 1
// when it took the value as a user's input.
constexpr UINT WM_HS_SESSION_VALUE = 0x8FF0;
bool pressControl(HWND control);                 // BN_CLICKED (with the auto check/radio change)
// A key pressed in the control (with modifiers held) as a user does: the focus goes to it and
// the key goes through the message loop (pressKeyChord). False when the control is hidden or a
// user cannot reach it.
bool keyIntoControl(HWND control, const std::vector<UINT>& modifiers, UINT vk);
bool spinControl(HWND spin, int steps);          // positive = up
bool selectControlItem(HWND control, int index); // combo or list box, with the notifications
// A left click on a cell of a list box shown with columns: the focus goes to it, the row becomes
// the current one (LBN_SELCHANGE when it changed), then the parent is sent NM_CLICK with the row
// and the column. False for a row the list lacks or a list a user cannot reach.
bool clickListCell(HWND control, int row, int column);
// A double click on a row of a list box as a user gives it: the focus goes to it; the first
// click (WM_LBUTTONDOWN, the row chosen as "#n" chooses it, WM_LBUTTONUP), then the second as
// WM_LBUTTONDBLCLK and WM_LBUTTONUP, each delivered as the message loop delivers it, at a point
// of the row (rows of kListRowHeight pixels from the top of the client area, as
// LB_ITEMFROMPOINT answers them). The list box sends its parent LBN_DBLCLK (LBS_NOTIFY) for
// the double click. Shift and Ctrl held (setKeyDown) go with the clicks. False for a row the
// list lacks or a list a user cannot reach or see.
bool doubleClickListRow(HWND control, int row);
constexpr int kListRowHeight = 16;
bool typeControlText(HWND control, const std::string& text);  // edit, or combo edit part
// The control with this id anywhere below root (children first, then their descendants).
HWND findControl(HWND root, int id);

// Where bare ini file names (no folder) live, as the Windows folder would: by default the
// current folder.
void setProfileFolder(const std::string& folder);

// Makes LoadLibrary refuse a module by its file name ("bimequip.dll"), as if it were not
// installed; false shows it again. Reset with the host.
void hideModule(const std::string& fileName, bool hide);

// Delivery as the host application's message loop does it: the message goes first to the
// pre-translation hook (the MFC layer walks its windows' PreTranslateMessage), and only when no
// window took it to the window's procedure.
void setPreTranslateHook(bool (*hook)(MSG*));
void dispatchMessage(MSG& msg);
// Takes the oldest posted message and delivers it; false when the queue is empty.
bool dispatchPosted();
// A key pressed and released on a window (the focus window when null): WM_KEYDOWN, the
// character for Esc, Enter, Tab and Backspace, then WM_KEYUP, each delivered as above.
void pressKey(HWND target, UINT vk);
// A key held down (true) or let go, without a window to deliver it to: what GetKeyState and
// GetAsyncKeyState answer next. A plain Shift, Ctrl or Alt code holds its left key.
void setKeyDown(UINT vk, bool down);
// Every key let go.
void releaseKeys();
// A key with modifier keys (Shift, Ctrl, Alt) held: each modifier pressed in turn (WM_KEYDOWN),
// the key pressed and released as pressKey does, then the modifiers released in reverse order
// (WM_KEYUP), each delivered to the window (the focus window when null) as above. The key
// state follows the messages, so the window sees the modifiers held with GetKeyState.
void pressKeyChord(HWND target, const std::vector<UINT>& modifiers, UINT vk);
// A key as a session writes it: modifiers joined by '+' before the key ("ctrl+a",
// "shift+tab"), names without case: "shift", "ctrl" (or "control"), "alt"; a key is a letter,
// a digit or one of "enter", "escape", "tab", "back", "space", "delete", "home", "end",
// "pageup", "pagedown", "left", "right", "up", "down", "f1" to "f12". False for anything else
// (and for a modifier alone or named twice).
bool parseKeyChord(std::string_view text, std::vector<UINT>& modifiers, UINT& vk);

// The mouse moved over a window (the middle of its client area): WM_MOUSEMOVE, delivered as the
// message loop delivers it. False when the window is hidden.
bool moveMouseOver(HWND target);
// A left click at a point of the window's client area: WM_LBUTTONDOWN and WM_LBUTTONUP.
void clickWindow(HWND target, POINT client);

// Code pages (through iconv; CP932 is the Windows mapping).
std::string cp932ToUtf8(std::string_view cp932);
std::string utf8ToCp932(std::string_view utf8);   // unmappable characters become '?'
std::u16string cp932ToUtf16(std::string_view cp932);
std::string utf16ToCp932(std::u16string_view utf16);

// Maps a Windows path ("..\\Data\\MUS00001.MDB") to this machine: backslashes become slashes
// and each existing component is matched case-insensitively within its folder.
// The result is for this machine's file calls: CP932 names are turned into UTF-8.
std::string mapPath(std::string_view windowsPath);
// The Win32 error for an errno value of a file call.
DWORD win32ErrorOf(int err);
// Writes a whole file (a path of this machine) to a temporary file beside it and renames that
// over the old one, so that a failure never leaves a half-written file. False with the last
// error set when it could not be written.
bool replaceFile(const std::string& path, std::string_view data);
// Byte-safe helpers on CP932 text.
bool isLeadByte(unsigned char b);
// The largest length <= max that does not cut a double-byte character of text in two.
size_t cutLength(std::string_view text, size_t max);
// ASCII letters compared without case; double-byte characters compared as bytes.
int compareNoCase(std::string_view a, std::string_view b);

// ---- answers of the session -----------------------------------------------------------------
// A modal dialog or message box is answered by the session that drives the host; with no
// session, or nothing queued, the default button is taken and the fact is logged.
struct DialogAction {
  // Move: the mouse moved over the control; DoubleClick: a double click on row `row` of a list
  enum Kind { Set, Press, Ok, Cancel, Key, Move, DoubleClick } kind = Ok;
  int control = 0;
  std::string value;   // CP932; for a key, the key as the session wrote it
  std::vector<UINT> modifiers{};   // a key's modifier keys held while it is pressed
  UINT vk = 0;                   // a key's code
  int row = 0;                   // a double click's row of a list
};
class UiSession {
 public:
  virtual ~UiSession() = default;
  // Button id to answer with (IDOK, IDYES ...) or 0 to take the box's default.
  virtual int answerMessageBox(const std::string& text, const std::string& caption, UINT type) = 0;
  // The next action queued for the modal dialog with this template id; false when none is left.
  virtual bool nextDialogAction(int templateId, DialogAction& out) = 0;
};
void setUiSession(UiSession*);
UiSession* uiSession();
// The buttons a message box of this type offers, in order, and the default one.
std::vector<int> messageBoxButtons(UINT type);
int messageBoxDefault(UINT type);
// "ok", "cancel", "yes", "no", "abort", "retry", "ignore" (as logged and as a session writes
// them); 0 for an unknown name.
const char* buttonName(int id);
int buttonFromName(std::string_view name);

// ---- the event log ----------------------------------------------------------------------------
// Everything a user would have seen or heard (message boxes, beeps, keyed messages, posted
// texts) and every diagnostic, in order. Texts are CP932.
struct Event {
  std::string kind;    // "msgbox", "keyed", "statusbar", "posted", "diag", "beep", "dialog", "note" ...
  int64_t code = 0;
  std::string text;
  std::string answer;
  std::string detail;
  bool byDefault = false;   // a box or dialog that nobody answered took its default
};
// The log grows by blocks of a few events: it never holds room for more than it recorded and
// never copies what it holds.
void logEvent(Event e);
const std::deque<Event>& events();
void clearEvents();

// ---- reset ----------------------------------------------------------------------------------
// Every library of the platform and the host registers how to return to its start state, so
// that a test can begin from a fresh host.
void registerReset(void (*fn)());
void resetAll();

// ---- resources of modules -------------------------------------------------------------------
// The bitmaps a module of the host carries in its resources (each a strip of images of its own
// width and height), registered by the library that owns them; GetModuleHandleA answers a handle
// for every module that has registered one. Registering an id again replaces its size.
HMODULE registerBitmapResource(const std::string& moduleFile, int id, int cx, int cy);
HMODULE resourceModuleHandle(const std::string& fileName);
std::string resourceModuleName(HMODULE module);   // lower case; empty for an unknown handle
bool findBitmapResource(HMODULE module, int id, SIZE* size);
bool findNamedBitmapResource(HMODULE module, const char* name, SIZE* size);
bool findCursorResource(HMODULE module, int id);   // declared with HS_CURSOR_RESOURCE

}  // namespace hs
