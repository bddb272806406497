// Bitmaps loaded from a module's resources and shown by buttons and static controls, and the
// colour requests a dialog answers for its controls. Nothing is drawn: a bitmap is what it is
// (its module, number and size) and a control keeps the bitmap it was given.
#pragma once

#include "win32/cursor.h"
#include "win32/gdi.h"
#include "win32/win32.h"

struct HBITMAP__;
typedef HBITMAP__* HBITMAP;

#define RT_BITMAP MAKEINTRESOURCEA(2)
#define IMAGE_BITMAP 0
// A button's and a static control's image: the set message answers the image it had before
// (null at first), the get message the image it has. Only bitmaps (IMAGE_BITMAP) are kept.
#define BM_GETIMAGE 0x00F6
#define BM_SETIMAGE 0x00F7
#define STM_SETIMAGE 0x0172
#define STM_GETIMAGE 0x0173
// The colour requests a dialog receives for its controls (wParam the control's device context,
// lParam the control); the answer is the brush the control's background is painted with.
#define WM_CTLCOLORMSGBOX 0x0132
#define WM_CTLCOLOREDIT 0x0133
#define WM_CTLCOLORLISTBOX 0x0134
#define WM_CTLCOLORBTN 0x0135
#define WM_CTLCOLORDLG 0x0136
#define WM_CTLCOLORSCROLLBAR 0x0137
#define WM_CTLCOLORSTATIC 0x0138
// The request's code in MFC's OnCtlColor: the message less WM_CTLCOLORMSGBOX.
#define CTLCOLOR_MSGBOX 0
#define CTLCOLOR_EDIT 1
#define CTLCOLOR_LISTBOX 2
#define CTLCOLOR_BTN 3
#define CTLCOLOR_DLG 4
#define CTLCOLOR_SCROLLBAR 5
#define CTLCOLOR_STATIC 6

// The module's bitmap resource of that number as a bitmap object (freed with DeleteObject); null
// (ERROR_RESOURCE_NAME_NOT_FOUND) when the module carries none of it. A resource by name
// (a string, not MAKEINTRESOURCE) is looked up among the module's named bitmaps.
HBITMAP LoadBitmapA(HINSTANCE module, LPCSTR name);
// What GetObjectA tells of a bitmap object (24 bits a pixel, one plane, no bits kept).
struct BITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  void* bmBits;
};

// The bitmap resources a module carries, declared by the module itself (its resource script):
// LoadBitmapA finds them through the module's handle.
#include <string>
namespace hs {
HMODULE registerBitmapResource(const std::string& moduleFile, int id, int cx, int cy);
// A bitmap resource known by its name (LoadBitmapA with that name finds it; case is ignored).
HMODULE registerNamedBitmapResource(const std::string& moduleFile, const char* name, int cx, int cy);
}
#define HS_BITMAP_RESOURCE_CONCAT_(a, b) a##b
#define HS_BITMAP_RESOURCE_CONCAT(a, b) HS_BITMAP_RESOURCE_CONCAT_(a, b)
// Declares a bitmap resource of cx by cy pixels at load time: HS_BITMAP_RESOURCE("aerodraft.DLL", 5004, 106, 106);
#define HS_BITMAP_RESOURCE(file, id, cx, cy)                                    \
  static const bool HS_BITMAP_RESOURCE_CONCAT(hs_bitmap_resource_, __LINE__) = \
      (::hs::registerBitmapResource(file, id, cx, cy) != nullptr)
// Declares a named bitmap resource: HS_NAMED_BITMAP_RESOURCE("aerolith.DLL", "OMIT_LINE_01U", 48, 32);
#define HS_NAMED_BITMAP_RESOURCE(file, name, cx, cy)                             \
  static const bool HS_BITMAP_RESOURCE_CONCAT(hs_named_bitmap_resource_, __COUNTER__) = \
      (::hs::registerNamedBitmapResource(file, name, cx, cy) != nullptr)
