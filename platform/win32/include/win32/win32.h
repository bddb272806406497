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
// A globally unique identifier, laid out as the platform does.
struct GUID {
  DWORD Data1;
  WORD Data2;
  WORD Data3;
  BYTE Data4[8];
};
typedef RECT* LPRECT;
typedef const RECT* LPCRECT;
typedef POINT* LPPOINT;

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
#define ERROR_CALL_NOT_IMPLEMENTED 120
#define ERROR_INSUFFICIENT_BUFFER 122
#define ERROR_MORE_DATA 234
#define ERROR_INVALID_WINDOW_HANDLE 1400
#define ERROR_CONTROL_ID_NOT_FOUND 1421
#define ERROR_NO_UNICODE_TRANSLATION 1113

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
#define WM_GETTEXTLENGTH 0x000E
#define WM_NCDESTROY 0x0082
#define WM_GETDLGCODE 0x0087
#define WM_HSCROLL 0x0114
#define WM_VSCROLL 0x0115
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_MOUSEWHEEL 0x020A
#define WM_CONTEXTMENU 0x007B
#define WM_APP 0x8000
#define WM_USER 0x0400

#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_ESCAPE 0x1B
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_DELETE 0x2E
#define VK_F1 0x70
#define VK_LSHIFT 0xA0
#define VK_RSHIFT 0xA1
#define VK_LCONTROL 0xA2
#define VK_RCONTROL 0xA3
#define VK_LMENU 0xA4
#define VK_RMENU 0xA5

// Keyboard state. GetKeyState: the high bit (a negative answer) while the key is down, the low
// bit toggled by each press. GetAsyncKeyState: the high bit while the key is down, the low bit
// when it was pressed since the last GetAsyncKeyState of that key. The plain Shift, Ctrl and Alt
// codes are down while either of their left and right keys is.
SHORT GetKeyState(int vk);
SHORT GetAsyncKeyState(int vk);

// Window styles
#define WS_CHILD 0x40000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
#define WS_POPUP 0x80000000L
#define WS_CAPTION 0x00C00000L
#define WS_SYSMENU 0x00080000L
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L
#define WS_BORDER 0x00800000L
#define WS_OVERLAPPED 0x00000000L
#define WS_MINIMIZE 0x20000000L
#define ES_LEFT 0x0000L
#define ES_NUMBER 0x2000L
#define ES_MULTILINE 0x0004L
#define ES_PASSWORD 0x0020L
#define ES_READONLY 0x0800L
#define ES_AUTOHSCROLL 0x0080L
#define BS_PUSHBUTTON 0x0L
#define BS_DEFPUSHBUTTON 0x1L
#define BS_CHECKBOX 0x2L
#define BS_AUTOCHECKBOX 0x3L
#define BS_RADIOBUTTON 0x4L
#define BS_AUTORADIOBUTTON 0x9L
#define BS_3STATE 0x5L
#define BS_AUTO3STATE 0x6L
#define BS_GROUPBOX 0x7L
#define BS_TYPEMASK 0xFL
#define BS_PUSHLIKE 0x1000L
#define CBS_SIMPLE 0x1L
#define CBS_DROPDOWN 0x2L
#define CBS_DROPDOWNLIST 0x3L
#define CBS_SORT 0x100L
#define LBS_NOTIFY 0x1L
#define LBS_SORT 0x2L
#define SS_LEFT 0x0L
#define SS_RIGHT 0x2L
#define UDS_WRAP 0x1L
#define UDS_SETBUDDYINT 0x2L
#define UDS_ALIGNRIGHT 0x4L
#define UDS_ALIGNLEFT 0x8L
#define UDS_AUTOBUDDY 0x10L
#define UDS_ARROWKEYS 0x20L
#define UDS_HORZ 0x40L
#define UDS_NOTHOUSANDS 0x80L

// Window class names of the built-in controls (compared case-insensitively)
#define WC_EDITA "Edit"
#define WC_BUTTONA "Button"
#define WC_COMBOBOXA "ComboBox"
#define WC_LISTBOXA "ListBox"
#define WC_STATICA "Static"
#define UPDOWN_CLASSA "msctls_updown32"
#define WC_DIALOGA "#32770"

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOW 5
#define SW_SHOWNOACTIVATE 4
#define SW_SHOWNA 8
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MINIMIZE 6
#define SW_RESTORE 9

#define GW_HWNDFIRST 0
#define GW_HWNDLAST 1
#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_OWNER 4
#define GW_CHILD 5
#define GWL_STYLE (-16)
#define GWL_ID (-12)
#define GWL_EXSTYLE (-20)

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
#define CBN_SETFOCUS 3
#define CBN_DBLCLK 2
#define CBN_EDITUPDATE 6
#define CBN_DROPDOWN 7
#define CBN_CLOSEUP 8
#define CBN_SELENDCANCEL 10
#define LBN_SELCHANGE 1
#define LBN_DBLCLK 2
#define LBN_SETFOCUS 4
#define LBN_KILLFOCUS 5
#define BN_SETFOCUS 6
#define BN_KILLFOCUS 7
#define EN_UPDATE 0x0400
#define EN_MAXTEXT 0x0501

// Edit messages
#define EM_GETSEL 0x00B0
#define EM_SETSEL 0x00B1
#define EM_REPLACESEL 0x00C2
#define EM_LIMITTEXT 0x00C5
#define EM_SETLIMITTEXT EM_LIMITTEXT
#define EM_SETREADONLY 0x00CF
#define EM_GETLIMITTEXT 0x00D5
// Button messages and states
#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BM_GETSTATE 0x00F2
#define BM_SETSTATE 0x00F3
#define BM_SETSTYLE 0x00F4
#define BM_CLICK 0x00F5
#define BST_UNCHECKED 0x0
#define BST_CHECKED 0x1
#define BST_INDETERMINATE 0x2
#define BST_PUSHED 0x4
#define BST_FOCUS 0x8
// Combo box messages
#define CB_GETEDITSEL 0x0140
#define CB_LIMITTEXT 0x0141
#define CB_SETEDITSEL 0x0142
#define CB_ADDSTRING 0x0143
#define CB_DELETESTRING 0x0144
#define CB_GETCOUNT 0x0146
#define CB_GETCURSEL 0x0147
#define CB_GETLBTEXT 0x0148
#define CB_GETLBTEXTLEN 0x0149
#define CB_INSERTSTRING 0x014A
#define CB_RESETCONTENT 0x014B
#define CB_FINDSTRING 0x014C
#define CB_SELECTSTRING 0x014D
#define CB_SETCURSEL 0x014E
#define CB_SHOWDROPDOWN 0x014F
#define CB_GETITEMDATA 0x0150
#define CB_SETITEMDATA 0x0151
#define CB_GETDROPPEDSTATE 0x0157
#define CB_FINDSTRINGEXACT 0x0158
#define CB_OKAY 0
#define CB_ERR (-1)
#define CB_ERRSPACE (-2)
// List box messages
#define LB_ADDSTRING 0x0180
#define LB_INSERTSTRING 0x0181
#define LB_DELETESTRING 0x0182
#define LB_RESETCONTENT 0x0184
#define LB_SETSEL 0x0185
#define LB_SETCURSEL 0x0186
#define LB_GETSEL 0x0187
#define LB_GETCURSEL 0x0188
#define LB_GETTEXT 0x0189
#define LB_GETTEXTLEN 0x018A
#define LB_GETCOUNT 0x018B
#define LB_SELECTSTRING 0x018C
#define LB_FINDSTRING 0x018F
#define LB_GETITEMDATA 0x0199
#define LB_SETITEMDATA 0x019A
#define LB_FINDSTRINGEXACT 0x01A2
#define LB_OKAY 0
#define LB_ERR (-1)
#define LB_ERRSPACE (-2)
// Up-down (spin) control messages and notification
#define UDM_SETRANGE (WM_USER + 101)
#define UDM_GETRANGE (WM_USER + 102)
#define UDM_SETPOS (WM_USER + 103)
#define UDM_GETPOS (WM_USER + 104)
#define UDM_SETBUDDY (WM_USER + 105)
#define UDM_GETBUDDY (WM_USER + 106)
#define UDM_SETBASE (WM_USER + 109)
#define UDM_GETBASE (WM_USER + 110)
#define UDM_SETRANGE32 (WM_USER + 111)
#define UDM_GETRANGE32 (WM_USER + 112)
#define UDM_SETPOS32 (WM_USER + 113)
#define UDM_GETPOS32 (WM_USER + 114)
#define UDN_FIRST (0U - 721U)
#define UDN_DELTAPOS (UDN_FIRST - 1)
#define UD_MAXVAL 0x7fff
#define UD_MINVAL (-UD_MAXVAL)

// Header of every WM_NOTIFY message; lParam points to it (or to a record that starts with it).
struct NMHDR {
  HWND hwndFrom;
  UINT_PTR idFrom;
  UINT code;
};
typedef NMHDR* LPNMHDR;
// UDN_DELTAPOS: the spin's position and the proposed change; a non-zero answer refuses it.
struct NMUPDOWN {
  NMHDR hdr;
  int iPos;
  int iDelta;
};
typedef NMUPDOWN* LPNMUPDOWN;
// NM_CLICK / NM_DBLCLK of a list with columns: the row (-1 on no row) and the column a left
// click or double click hit, and the point in the list's client area.
#define NM_FIRST (0U - 0U)
#define NM_CLICK (NM_FIRST - 2)
#define NM_DBLCLK (NM_FIRST - 3)
struct NMITEMACTIVATE {
  NMHDR hdr;
  int iItem;
  int iSubItem;
  UINT uNewState;
  UINT uOldState;
  UINT uChanged;
  POINT ptAction;
  LPARAM lParam;
  UINT uKeyFlags;
};
typedef NMITEMACTIVATE* LPNMITEMACTIVATE;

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
#define IDCLOSE 8
#define IDHELP 9
#define MB_TYPEMASK 0x0000000FL
#define MB_ICONMASK 0x000000F0L
#define MB_DEFMASK 0x00000F00L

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
HWND FindWindowExA(HWND parent, HWND childAfter, LPCSTR cls, LPCSTR caption);
HWND SetParent(HWND child, HWND newParent);
BOOL IsChild(HWND parent, HWND wnd);
HWND GetActiveWindow();
LRESULT DefWindowProcA(HWND, UINT msg, WPARAM, LPARAM);
LRESULT CallWindowProcA(WNDPROC proc, HWND, UINT msg, WPARAM, LPARAM);
UINT GetDlgItemTextA(HWND dlg, int id, LPSTR buf, int max);
BOOL SetDlgItemTextA(HWND dlg, int id, LPCSTR text);
UINT GetDlgItemInt(HWND dlg, int id, BOOL* translated, BOOL isSigned);
BOOL SetDlgItemInt(HWND dlg, int id, UINT value, BOOL isSigned);
LRESULT SendDlgItemMessageA(HWND dlg, int id, UINT msg, WPARAM, LPARAM);
BOOL CheckDlgButton(HWND dlg, int id, UINT check);
UINT IsDlgButtonChecked(HWND dlg, int id);
BOOL CheckRadioButton(HWND dlg, int firstId, int lastId, int checkId);
#define FindWindowEx FindWindowExA
#define DefWindowProc DefWindowProcA
#define CallWindowProc CallWindowProcA
#define GetDlgItemText GetDlgItemTextA
#define SetDlgItemText SetDlgItemTextA
#define SendDlgItemMessage SendDlgItemMessageA
#define GetWindowTextLength GetWindowTextLengthA
#define GetClassName GetClassNameA
#define GetWindowLong GetWindowLongA
#define SetWindowLong SetWindowLongA
#define PostMessage PostMessageA
#define SendMessage SendMessageA
#define SetWindowText SetWindowTextA
#define GetWindowText GetWindowTextA
#define FindWindow FindWindowA
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
#define MessageBox MessageBoxA
BOOL MessageBeep(UINT type);

// A message as a message loop holds it.
struct MSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
  POINT pt;
};
typedef MSG* LPMSG;
// Keyboard handling of a dialog: Esc is IDCANCEL, Enter the default button (IDOK unless set
// with DM_SETDEFID), Tab the next control; any other message for the dialog or its controls is
// dispatched here. TRUE when the message was taken.
BOOL IsDialogMessageA(HWND dlg, LPMSG msg);

// ---- minimised windows, placements and activation --------------------------------------------
// A window is minimised (iconic) after ShowWindow with SW_MINIMIZE or SW_SHOWMINIMIZED, and
// again normal after SW_RESTORE, SW_SHOWNORMAL or SW_SHOWMAXIMIZED; the other commands keep the
// state. Its placement is its normal rectangle in its parent's client area with the way it is
// shown.
BOOL IsIconic(HWND);
struct WINDOWPLACEMENT {
  UINT length = sizeof(WINDOWPLACEMENT);
  UINT flags = 0;
  UINT showCmd = SW_SHOWNORMAL;
  POINT ptMinPosition{-1, -1};
  POINT ptMaxPosition{-1, -1};
  RECT rcNormalPosition{0, 0, 0, 0};
};
BOOL GetWindowPlacement(HWND, WINDOWPLACEMENT*);
// Moves the window to the placement's rectangle and shows it by the placement's show command.
BOOL SetWindowPlacement(HWND, const WINDOWPLACEMENT*);
// Gives the window the focus; the window that was active before (null when none was).
HWND SetActiveWindow(HWND);
#define IsDialogMessage IsDialogMessageA
#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
#define DC_HASDEFID 0x534B

// Window rectangles: a child's position is in its parent's client coordinates, a top-level
// window's on the screen. There is no frame: the client area is the whole window.
BOOL GetWindowRect(HWND, LPRECT);
BOOL GetClientRect(HWND, LPRECT);
BOOL MoveWindow(HWND, int x, int y, int width, int height, BOOL repaint);
BOOL SetWindowPos(HWND, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL ScreenToClient(HWND, LPPOINT);
BOOL ClientToScreen(HWND, LPPOINT);
BOOL PtInRect(const RECT*, POINT);
// Dialog units to pixels: 4 horizontal units are 6 pixels, 8 vertical units 12 pixels.
BOOL MapDialogRect(HWND dlg, LPRECT);
#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080
#define MK_LBUTTON 0x0001
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))

// ---- strings and code pages ---------------------------------------------------------------
LPSTR CharUpperA(LPSTR text);          // ASCII letters only; CP932 double-byte characters stay
LPSTR CharLowerA(LPSTR text);          // likewise
BOOL IsDBCSLeadByte(BYTE b);           // CP932 lead byte (0x81-0x9F, 0xE0-0xFC)
// Compares two texts with ASCII letters taken without case and double-byte characters as bytes:
// below 0, 0 or above 0.
int lstrcmpiA(LPCSTR a, LPCSTR b);
#define CharUpper CharUpperA
#define lstrcmpi lstrcmpiA
#define CharLower CharLowerA
#define CP_ACP 0
#define CP_OEMCP 1
#define CP_UTF8 65001
#define MB_ERR_INVALID_CHARS 0x8
// CP_ACP and CP_OEMCP are code page 932. A length of -1 includes the terminator; a destination
// size of 0 asks for the needed size; a too small destination fails with
// ERROR_INSUFFICIENT_BUFFER.
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR src, int srcLen, LPWSTR dst, int dstLen);
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR src, int srcLen, LPSTR dst, int dstLen,
                        LPCSTR defaultChar, BOOL* usedDefault);

// ---- private-profile (ini) files ------------------------------------------------------------
DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR def, LPSTR out, DWORD size, LPCSTR file);
UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT def, LPCSTR file);
BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file);
DWORD GetPrivateProfileSectionA(LPCSTR section, LPSTR out, DWORD size, LPCSTR file);
DWORD GetPrivateProfileSectionNamesA(LPSTR out, DWORD size, LPCSTR file);
#define GetPrivateProfileString GetPrivateProfileStringA
#define GetPrivateProfileInt GetPrivateProfileIntA
#define WritePrivateProfileString WritePrivateProfileStringA
#define GetPrivateProfileSection GetPrivateProfileSectionA
#define GetPrivateProfileSectionNames GetPrivateProfileSectionNamesA

// ---- input method editor ----------------------------------------------------------------------
// Each window has its own input context with an open flag (off when the window is made).
struct HIMC__;
typedef HIMC__* HIMC;
HIMC ImmGetContext(HWND);
BOOL ImmReleaseContext(HWND, HIMC);
BOOL ImmGetOpenStatus(HIMC);
BOOL ImmSetOpenStatus(HIMC, BOOL open);

// ---- files and folders ----------------------------------------------------------------------
// Windows paths, mapped onto this machine (backslashes as folder separators, names matched
// without case).
#define INVALID_FILE_ATTRIBUTES ((DWORD)-1)
#define FILE_ATTRIBUTE_READONLY 0x00000001
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010
#define FILE_ATTRIBUTE_ARCHIVE 0x00000020
#define FILE_ATTRIBUTE_NORMAL 0x00000080
#define ERROR_ALREADY_EXISTS 183
#define ERROR_FILE_EXISTS 80
#define ERROR_DISK_FULL 112
#define ERROR_DIR_NOT_EMPTY 145
DWORD GetFileAttributesA(LPCSTR path);
BOOL DeleteFileA(LPCSTR path);
// Copies through a temporary file beside the target, renamed over it when complete.
BOOL CopyFileA(LPCSTR from, LPCSTR to, BOOL failIfExists);
BOOL MoveFileA(LPCSTR from, LPCSTR to);
// With MOVEFILE_REPLACE_EXISTING an existing target is replaced in one step (a file written
// beside it and renamed over it).
#define MOVEFILE_REPLACE_EXISTING 0x00000001
BOOL MoveFileExA(LPCSTR from, LPCSTR to, DWORD flags);
BOOL CreateDirectoryA(LPCSTR path, void* security);
BOOL RemoveDirectoryA(LPCSTR path);
#define GetFileAttributes GetFileAttributesA
#define DeleteFile DeleteFileA
#define CopyFile CopyFileA
#define MoveFile MoveFileA
#define MoveFileEx MoveFileExA
#define CreateDirectory CreateDirectoryA
#define RemoveDirectory RemoveDirectoryA


// ---- modules ----------------------------------------------------------------------------------
// A library loaded by its Windows file name: "bimequip.dll" is the shared library
// "libbimequip.so", looked for in the folder of the platform's own library (where the host's
// modules are installed), then along the system's library path. A name with a folder in it is
// refused (ERROR_MOD_NOT_FOUND), so only installed modules load.
typedef void (*FARPROC)();
#define ERROR_MOD_NOT_FOUND 126
#define ERROR_PROC_NOT_FOUND 127
HMODULE LoadLibraryA(LPCSTR fileName);
FARPROC GetProcAddress(HMODULE module, LPCSTR name);
BOOL FreeLibrary(HMODULE module);
#define LoadLibrary LoadLibraryA
