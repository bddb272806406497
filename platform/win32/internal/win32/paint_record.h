// The painting record: every drawing call made on a device context of the headless windows, in
// order, so that a test reads back what a window painted (lines, texts, fills and outlines with
// their coordinates and colours). The host's message loop paints through paintInvalidWindows.
#pragma once

#include <string>
#include <vector>
#include "win32/gdi.h"

namespace hs {

struct PaintCall {
  enum Kind { Line, Text, Fill, Rect, Polygon } kind = Line;
  HWND wnd = nullptr;   // the window of the device context
  int ctlId = 0;        // its control id
  int pass = 0;         // the painting pass: one per device context taken (BeginPaint, GetDC)
  // In the window's client coordinates. Line: from, to. Text: the reference point of the
  // alignment. Fill and Rect: top left, bottom right. Polygon: the vertices.
  std::vector<POINT> points;
  COLORREF color = 0;   // line and outline: the pen's colour; text: the text colour; fill: the brush's
  COLORREF brush = 0;   // Rect and Polygon: the inside's colour (when not hollow)
  bool hollow = false;  // Rect and Polygon drawn with the null brush
  bool noPen = false;   // Line, Rect and Polygon drawn with the null pen
  int penWidth = 1;
  // Text only
  std::string text;     // CP932
  int fontPoints = 0;   // the font's size in points (its character height at 96 pixels an inch)
  std::string face;
  bool transparent = false;   // background mode TRANSPARENT
  UINT align = TA_LEFT | TA_TOP;
};

// Every call recorded since the last reset or clear (the oldest are dropped past a large bound).
const std::vector<PaintCall>& paintRecord();
void clearPaintRecord();
// The calls of the last painting pass on the window (empty when it never painted).
std::vector<PaintCall> lastPaint(HWND);
// How many passes have painted on the window.
int paintPasses(HWND);
// Sends WM_PAINT to every invalid window that is visible, parents before children, as the host's
// message loop does when its queue is empty; the number of windows painted.
int paintInvalidWindows();

// Marks a window as needing painting (the platform calls it when a window is shown).
void invalidateWindow(HWND);

}  // namespace hs
