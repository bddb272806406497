// Headless Win32 layer: the integer and handle types, last error, the window tree with its
// message queue, message boxes, private-profile files, code pages and path mapping.
// Everything lives in one process; nothing needs a display.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// ---- integer and handle types -------------------------------------------------------------
typedef int BOOL;
typedef unsigned char BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef unsigned int UINT;
typedef int INT;
typedef short SHORT;
typedef unsigned short USHORT;
typedef char CHAR;
typedef char16_t WCHAR;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef intptr_t INT_PTR;
typedef uintptr_t UINT_PTR;
typedef uintptr_t DWORD_PTR;
typedef int64_t LONGLONG;
typedef uint64_t ULONGLONG;
typedef const char* LPCSTR;
typedef char* LPSTR;
typedef const char* LPCTSTR;
typedef char* LPTSTR;
typedef const WCHAR* LPCWSTR;
typedef WCHAR* LPWSTR;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef void* HANDLE;
typedef DWORD COLORREF;

struct HWND__;
typedef HWND__* HWND;
struct HINSTANCE__;
typedef HINSTANCE__* HINSTANCE;
typedef HINSTANCE HMODULE;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#define MAX_PATH 260
#define INVALID_HANDLE_VALUE ((HANDLE)(intptr_t)-1)

struct POINT { LONG x, y; };
struct RECT { LONG left, top, right, bottom; };
struct SIZE { LONG cx, cy; };

// ---- last error (thread-local) ------------------------------------------------------------
DWORD GetLastError();
void SetLastError(DWORD code);

#define ERROR_SUCCESS 0
#define ERROR_FILE_NOT_FOUND 2
#define ERROR_PATH_NOT_FOUND 3
#define ERROR_ACCESS_DENIED 5
#define ERROR_INVALID_HANDLE 6
#define ERROR_NOT_ENOUGH_MEMORY 8
#define ERROR_INVALID_DATA 13
#define ERROR_INVALID_PARAMETER 87
#define ERROR_INSUFFICIENT_BUFFER 122

// ---- messages -----------------------------------------------------------------------------
#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_CLOSE 0x0010
#define WM_SHOWWINDOW 0x0018
#define WM_NOTIFY 0x004E
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111
#define WM_TIMER 0x0113
#define WM_NEXTDLGCTL 0x0028
#define WM_USER 0x0400

#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_ESCAPE 0x1B

// Window styles
#define WS_CHILD 0x40000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
#define WS_POPUP 0x80000000L
#define WS_CAPTION 0x00C00000L
#define ES_READONLY 0x0800L
#define ES_AUTOHSCROLL 0x0080L
#define BS_PUSHBUTTON 0x0L
#define BS_DEFPUSHBUTTON 0x1L
#define BS_CHECKBOX 0x2L
#define BS_AUTOCHECKBOX 0x3L
#define BS_RADIOBUTTON 0x4L
#define BS_AUTORADIOBUTTON 0x9L
#define CBS_DROPDOWN 0x2L
#define CBS_DROPDOWNLIST 0x3L

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOW 5
#define SW_SHOWNOACTIVATE 4
#define SW_SHOWNA 8

#define GW_HWNDFIRST 0
#define GW_HWNDLAST 1
#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_OWNER 4
#define GW_CHILD 5
#define GWL_STYLE (-16)
#define GWL_ID (-12)

#define LOWORD(l) ((WORD)(((DWORD_PTR)(l)) & 0xffff))
#define HIWORD(l) ((WORD)((((DWORD_PTR)(l)) >> 16) & 0xffff))
#define MAKELONG(a, b) ((LONG)(((WORD)(((DWORD_PTR)(a)) & 0xffff)) | ((DWORD)((WORD)(((DWORD_PTR)(b)) & 0xffff))) << 16))
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))

// Control notifications
#define BN_CLICKED 0
#define EN_CHANGE 0x0300
#define EN_KILLFOCUS 0x0200
#define EN_SETFOCUS 0x0100
#define CBN_SELCHANGE 1
#define CBN_EDITCHANGE 5
#define CBN_SELENDOK 9
#define CBN_KILLFOCUS 4
#define LBN_SELCHANGE 1

// Message boxes
#define MB_OK 0x00000000L
#define MB_OKCANCEL 0x00000001L
#define MB_ABORTRETRYIGNORE 0x00000002L
#define MB_YESNOCANCEL 0x00000003L
#define MB_YESNO 0x00000004L
#define MB_RETRYCANCEL 0x00000005L
#define MB_ICONHAND 0x00000010L
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONQUESTION 0x00000020L
#define MB_ICONEXCLAMATION 0x00000030L
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONASTERISK 0x00000040L
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_DEFBUTTON1 0x00000000L
#define MB_DEFBUTTON2 0x00000100L
#define MB_DEFBUTTON3 0x00000200L
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

// ---- windows --------------------------------------------------------------------------------
// A window is a node of the one window tree: id, class, caption (CP932), style, parent, owner,
// children in creation order, shown and enabled state, and an optional message handler.
typedef LRESULT (*WNDPROC)(HWND, UINT, WPARAM, LPARAM);

HWND GetDesktopWindow();
BOOL IsWindow(HWND);
BOOL DestroyWindow(HWND);
HWND GetParent(HWND);
HWND GetWindow(HWND, UINT cmd);
HWND GetDlgItem(HWND parent, int id);
int GetDlgCtrlID(HWND);
int GetWindowTextA(HWND, LPSTR buf, int max);
int GetWindowTextLengthA(HWND);
BOOL SetWindowTextA(HWND, LPCSTR);
int GetClassNameA(HWND, LPSTR buf, int max);
LONG GetWindowLongA(HWND, int index);
LONG SetWindowLongA(HWND, int index, LONG value);
BOOL EnableWindow(HWND, BOOL enable);   // returns whether it was disabled before
BOOL IsWindowEnabled(HWND);
BOOL ShowWindow(HWND, int cmd);          // returns whether it was visible before
BOOL IsWindowVisible(HWND);
HWND FindWindowA(LPCSTR cls, LPCSTR caption);
HWND SetFocus(HWND);
HWND GetFocus();
BOOL PostMessageA(HWND, UINT msg, WPARAM, LPARAM);
LRESULT SendMessageA(HWND, UINT msg, WPARAM, LPARAM);
#define PostMessage PostMessageA
#define SendMessage SendMessageA
#define SetWindowText SetWindowTextA
#define GetWindowText GetWindowTextA
#define FindWindow FindWindowA
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
#define MessageBox MessageBoxA
BOOL MessageBeep(UINT type);

// ---- strings and code pages ---------------------------------------------------------------
LPSTR CharUpperA(LPSTR text);          // ASCII letters only; CP932 double-byte characters stay
BOOL IsDBCSLeadByte(BYTE b);           // CP932 lead byte (0x81-0x9F, 0xE0-0xFC)

// ---- private-profile (ini) files ------------------------------------------------------------
DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR def, LPSTR out, DWORD size, LPCSTR file);
UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT def, LPCSTR file);
BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file);
DWORD GetPrivateProfileSectionA(LPCSTR section, LPSTR out, DWORD size, LPCSTR file);
#define GetPrivateProfileString GetPrivateProfileStringA
#define GetPrivateProfileInt GetPrivateProfileIntA
#define WritePrivateProfileString WritePrivateProfileStringA

// ---- the project's own platform services (not Win32 names) -------------------------------
namespace hs {

// Window creation in the headless tree. `owner` is for top-level windows; `parent` null makes a
// child of the desktop.
HWND createWindow(const char* cls, const char* caption, DWORD style, HWND parent, int id,
                  HWND owner = nullptr);
void setWindowProc(HWND, WNDPROC proc);
void* windowUserData(HWND);
void setWindowUserData(HWND, void*);
// Posted messages wait here until the host application delivers them.
bool popPostedMessage(HWND& wnd, UINT& msg, WPARAM& wp, LPARAM& lp);
size_t postedMessageCount();

// Code pages (through iconv; CP932 is the Windows mapping).
std::string cp932ToUtf8(std::string_view cp932);
std::string utf8ToCp932(std::string_view utf8);   // unmappable characters become '?'
std::u16string cp932ToUtf16(std::string_view cp932);
std::string utf16ToCp932(std::u16string_view utf16);

// Maps a Windows path ("..\\Data\\MUS00001.MDB") to this machine: backslashes become slashes
// and each existing component is matched case-insensitively within its folder.
std::string mapPath(std::string_view windowsPath);

// ---- answers of the session -----------------------------------------------------------------
// A modal dialog or message box is answered by the session that drives the host; with no
// session, or nothing queued, the default button is taken and the fact is logged.
struct DialogAction {
  enum Kind { Set, Press, Ok, Cancel } kind = Ok;
  int control = 0;
  std::string value;   // CP932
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

// ---- the event log ----------------------------------------------------------------------------
// Everything a user would have seen or heard (message boxes, beeps, keyed messages, posted
// texts) and every diagnostic, in order. Texts are CP932.
struct Event {
  std::string kind;    // "msgbox", "keyed", "statusbar", "posted", "diag", "beep", "dialog", "note" ...
  int64_t code = 0;
  std::string text;
  std::string answer;
  std::string detail;
};
void logEvent(Event e);
const std::vector<Event>& events();
void clearEvents();

// ---- reset ----------------------------------------------------------------------------------
// Every library of the platform and the host registers how to return to its start state, so
// that a test can begin from a fresh host.
void registerReset(void (*fn)());
void resetAll();

}  // namespace hs
