// The mouse cursor: the system's cursors and a module's cursor resources, the one current cursor
// of the application, and its show count. Nothing is shown: the stand-in keeps the current cursor
// and every change of it, which its own tests and sessions read back.
#pragma once

#include "win32/win32.h"

struct HICON__;
typedef HICON__* HICON;
typedef HICON HCURSOR;

#define MAKEINTRESOURCEA(i) ((LPSTR)((uintptr_t)((WORD)(i))))
#define MAKEINTRESOURCE MAKEINTRESOURCEA
#define IS_INTRESOURCE(p) ((((uintptr_t)(p)) >> 16) == 0)
#define IDC_ARROW MAKEINTRESOURCEA(32512)
#define IDC_IBEAM MAKEINTRESOURCEA(32513)
#define IDC_WAIT MAKEINTRESOURCEA(32514)
#define IDC_CROSS MAKEINTRESOURCEA(32515)
#define IDC_SIZEALL MAKEINTRESOURCEA(32646)
#define IDC_NO MAKEINTRESOURCEA(32648)
#define IDC_HAND MAKEINTRESOURCEA(32649)
#define IDC_APPSTARTING MAKEINTRESOURCEA(32650)

// With no module, one of the system's cursors (IDC_); with a module, its cursor resource of that
// number. Null (ERROR_RESOURCE_NAME_NOT_FOUND) for a system cursor the list lacks, a resource the
// module does not carry or a named resource.
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814
HCURSOR LoadCursorA(HINSTANCE module, LPCSTR name);
#define LoadCursor LoadCursorA
// The cursor resources a module carries, declared by the module itself (its resource script):
// LoadCursorA finds them through the module's handle (GetModuleHandleA of its file name).
namespace hs {
HMODULE registerCursorResource(const char* moduleFile, int id);
}
#define HS_CURSOR_RESOURCE_CONCAT_(a, b) a##b
#define HS_CURSOR_RESOURCE_CONCAT(a, b) HS_CURSOR_RESOURCE_CONCAT_(a, b)
// Declares a cursor resource at load time: HS_CURSOR_RESOURCE("aerolith.DLL", 150);
#define HS_CURSOR_RESOURCE(file, id)                                            \
  static const bool HS_CURSOR_RESOURCE_CONCAT(hs_cursor_resource_, __LINE__) = \
      (::hs::registerCursorResource(file, id) != nullptr)

// Makes the cursor the current one (null: no cursor); the one that was current before.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
// The show count (the cursor is seen while it is 0 or more): the count after the change.
int ShowCursor(BOOL show);
