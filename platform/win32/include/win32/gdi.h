// Painting: device contexts of the headless windows, pens, brushes and fonts, the drawing calls
// and the painting messages. Nothing reaches a screen: every drawing call is kept, with its
// coordinates (in the client area of the window the device context belongs to) and its colours,
// in the painting record that the stand-in's own tests read back.
#pragma once

#include "win32/win32.h"

struct HDC__;
typedef HDC__* HDC;
typedef void* HGDIOBJ;
struct HPEN__;
typedef HPEN__* HPEN;
struct HBRUSH__;
typedef HBRUSH__* HBRUSH;
struct HFONT__;
typedef HFONT__* HFONT;
struct HRGN__;
typedef HRGN__* HRGN;

#define RGB(r, g, b) ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(c) ((BYTE)(c))
#define GetGValue(c) ((BYTE)(((WORD)(c)) >> 8))
#define GetBValue(c) ((BYTE)((c) >> 16))

#define WM_PAINT 0x000F
#define WM_ERASEBKGND 0x0014

// ---- the painting messages --------------------------------------------------------------------
// A window is invalid (it needs painting) after InvalidateRect, RedrawWindow with RDW_INVALIDATE,
// or when it is shown. The host's message loop, once its queue is empty, sends WM_PAINT to every
// invalid window that is visible; UpdateWindow and RedrawWindow with RDW_UPDATENOW send it at
// once. The whole client area is repainted each time (the rectangles given only mark the window).
struct PAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[32];
};
typedef PAINTSTRUCT* LPPAINTSTRUCT;
HDC BeginPaint(HWND, LPPAINTSTRUCT);
BOOL EndPaint(HWND, const PAINTSTRUCT*);
BOOL InvalidateRect(HWND, const RECT*, BOOL erase);
BOOL ValidateRect(HWND, const RECT*);
BOOL UpdateWindow(HWND);
BOOL GetUpdateRect(HWND, LPRECT, BOOL erase);   // FALSE when the window needs no painting
#define RDW_INVALIDATE 0x0001
#define RDW_INTERNALPAINT 0x0002
#define RDW_ERASE 0x0004
#define RDW_VALIDATE 0x0008
#define RDW_NOINTERNALPAINT 0x0010
#define RDW_NOERASE 0x0020
#define RDW_NOCHILDREN 0x0040
#define RDW_ALLCHILDREN 0x0080
#define RDW_UPDATENOW 0x0100
#define RDW_ERASENOW 0x0200
#define RDW_FRAME 0x0400
#define RDW_NOFRAME 0x0800
// RDW_INVALIDATE marks the window (and with RDW_ALLCHILDREN its descendants), RDW_VALIDATE
// clears the marks, RDW_UPDATENOW then paints the marked ones that are visible.
BOOL RedrawWindow(HWND, const RECT*, HRGN, UINT flags);

// ---- device contexts --------------------------------------------------------------------------
// A device context starts with the black pen, the white brush, the system font, black text on an
// opaque white background, text aligned at its top left and the current position at 0, 0.
HDC GetDC(HWND);
int ReleaseDC(HWND, HDC);
HWND WindowFromDC(HDC);

// ---- pens, brushes and fonts -------------------------------------------------------------------
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_NULL 5
HPEN CreatePen(int style, int width, COLORREF color);
HBRUSH CreateSolidBrush(COLORREF color);
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define SYSTEM_FONT 13
#define DEFAULT_GUI_FONT 17
HGDIOBJ GetStockObject(int which);
#define LF_FACESIZE 32
#define FW_NORMAL 400
#define FW_BOLD 700
#define DEFAULT_CHARSET 1
#define SHIFTJIS_CHARSET 128
struct LOGFONTA {
  LONG lfHeight;   // below 0: the character height in pixels; above 0: the cell height
  LONG lfWidth;
  LONG lfEscapement;
  LONG lfOrientation;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  CHAR lfFaceName[LF_FACESIZE];
};
typedef LOGFONTA LOGFONT;
HFONT CreateFontIndirectA(const LOGFONTA*);
#define CreateFontIndirect CreateFontIndirectA
// A font's LOGFONTA (size at least sizeof(LOGFONTA)); the bytes written, 0 for another object.
int GetObjectA(HGDIOBJ, int size, void* out);
#define GetObject GetObjectA
// Deleting a stock object, or one still selected into a device context, does nothing (FALSE).
BOOL DeleteObject(HGDIOBJ);
// The object of the same kind that was selected before; null for an unknown object.
HGDIOBJ SelectObject(HDC, HGDIOBJ);
// The screen has 96 pixels to the inch both ways.
#define LOGPIXELSX 88
#define LOGPIXELSY 90
int GetDeviceCaps(HDC, int index);
// number * numerator / denominator, rounded to the nearest; -1 when the denominator is 0.
int MulDiv(int number, int numerator, int denominator);

// ---- text and colours --------------------------------------------------------------------------
#define TRANSPARENT 1
#define OPAQUE 2
#define TA_LEFT 0
#define TA_RIGHT 2
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
#define TA_BASELINE 24
#define CLR_INVALID 0xFFFFFFFF
COLORREF SetTextColor(HDC, COLORREF);
COLORREF GetTextColor(HDC);
COLORREF SetBkColor(HDC, COLORREF);
int SetBkMode(HDC, int mode);
int GetBkMode(HDC);
UINT SetTextAlign(HDC, UINT align);
UINT GetTextAlign(HDC);
// Text is measured in the stand-in's fixed pitch: each byte (a single-byte character, or half
// of a double-byte one) is half the font's character height wide; the height is the character
// height.
BOOL GetTextExtentPoint32A(HDC, LPCSTR text, int length, SIZE* out);
#define GetTextExtentPoint32 GetTextExtentPoint32A

// ---- drawing -------------------------------------------------------------------------------------
BOOL MoveToEx(HDC, int x, int y, LPPOINT previous);
BOOL LineTo(HDC, int x, int y);   // a line from the current position, which then moves there
BOOL TextOutA(HDC, int x, int y, LPCSTR text, int length);
#define TextOut TextOutA
int FillRect(HDC, const RECT*, HBRUSH);
BOOL Rectangle(HDC, int left, int top, int right, int bottom);   // the pen's outline, the brush's inside
BOOL Polygon(HDC, const POINT* points, int count);               // likewise, closed
