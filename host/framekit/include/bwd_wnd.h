// Drawing windows: every open drawing (a document) is shown in a frame window of its own under
// the host's main frame, with one view (window id 1). The view shows an area of the drawing in
// window units (drawing units times the drawing's unit factor): its client size in pixels, the
// window-unit point at its top left corner and its zoom (window units per pixel).
//
// The main frame's window commands (WM_COMMAND sent to it):
//   BWND_CMD_FILE_NEW    a new empty drawing in a new window, which becomes the current drawing;
//   BWND_CMD_TILE_HORZ   the windows that are not minimised, one above the other;
//   BWND_CMD_TILE_VERT   the same side by side;
// tiling places the window that was focused last first (top or left), the others in the order
// they were focused before it.
#pragma once
#include <cstdint>
#include "figstore.h"
#include "geomtypes.h"
#include "win32/win32.h"

enum : UINT { BWND_CMD_FILE_NEW = 0xE100, BWND_CMD_TILE_HORZ = 0xE133, BWND_CMD_TILE_VERT = 0xE134 };

// The area of the main frame's client that drawing windows take, in pixels.
inline constexpr int BWND_CLIENT_WIDTH = 1600, BWND_CLIENT_HEIGHT = 1000;

struct BWD_CWnd {
  int16_t zid = 0;              // its drawing
  int16_t wid = 1;              // window id within the drawing
  HWND frame = nullptr;         // its frame window
  double orgX = 0, orgY = 0;    // the window-unit point at the top left of the client
  double zoom = 1;              // window units per pixel
  // Centres the view on a window-unit point with a zoom (not above 0: the present one); 1.
  int ChangeZrat(double zoomValue, const tagRPT* centre);
  // The client size in pixels (the frame's rectangle).
  int Width() const;
  int Height() const;
};

// The view of a drawing's window (wid 1), null for a drawing that is not open in a window; the
// current drawing always has one.
BWD_CWnd* bgbWidToPtr(int16_t zid, int16_t wid);
// The current window id of a drawing: 1 for a drawing open in a window, 0 for another (a work
// drawing).
int16_t bgbZumCurWid(BGB_CZum* zum);
// The area the view shows, in window units (x1 < x2, y1 < y2); 0 for no view or an empty client.
int bwndGetFullArea(BWD_CWnd* view, tagRAREA* area);
// Widens an area (window units) about its middle to the view's proportions; 0 for no view, an
// empty client or an area without width and height.
int bwndAdjustArea(BWD_CWnd* view, tagRAREA* area);
// Makes the view show the area (window units, of the view's proportions); 0 for no view or an
// empty area.
int bwndSetZoomRect(BWD_CWnd* view, const tagRAREA* area);
// Makes the view show every figure of its drawing (the area they take, widened to the view's
// proportions); 0 for no view, a drawing without figures or an empty client.
int bwndFigureExistenceTerritory(BWD_CWnd* view);
// Gives the window of the drawing the focus: its drawing becomes the current one and the
// window the one focused last. 1, or 0 when there is no such window.
int bwndSetFocusCmd(int16_t zid, int16_t wid);
// Closes a drawing's document and its window (without asking to save it when noPrompt is set;
// the headless host never asks); another open drawing becomes current when it was the current
// one. 1 when closed, 0 for a drawing that is not open in a window or the only one open.
int bgbZumClose(BGB_CZum* zum, int noPrompt);
