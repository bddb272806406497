// The system's icons, loaded by number and shown by static controls. Nothing is drawn: an icon is
// its number, and a static control keeps the icon it was given (STM_SETICON), which the
// stand-in's tests and the dialogs' tests read back.
#pragma once

#include "win32/cursor.h"
#include "win32/win32.h"

#define IDI_APPLICATION MAKEINTRESOURCEA(32512)
#define IDI_HAND MAKEINTRESOURCEA(32513)
#define IDI_QUESTION MAKEINTRESOURCEA(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCEA(32515)
#define IDI_ASTERISK MAKEINTRESOURCEA(32516)
#define IDI_WINLOGO MAKEINTRESOURCEA(32517)
#define IDI_WARNING IDI_EXCLAMATION
#define IDI_ERROR IDI_HAND
#define IDI_INFORMATION IDI_ASTERISK

// A static control's icon: the set message (the icon in wParam) answers the icon it had before
// (null at first), the get message the icon it has.
#define STM_SETICON 0x0170
#define STM_GETICON 0x0171

// With no module, one of the system's icons (IDI_); the same icon each time. Null
// (ERROR_RESOURCE_NAME_NOT_FOUND) for a number the system has no icon of, a named icon or a
// module's icon (no module carries icon resources here).
HICON LoadIconA(HINSTANCE module, LPCSTR name);
#define LoadIcon LoadIconA
