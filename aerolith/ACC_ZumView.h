// Drawings and their windows for the commands that work across drawings: the window a drawing
// is shown in, its view fitted to an area, values in window units, the drawing's coordinate
// range, its paper, and the active window.
#pragma once
#include <cstdint>
#include "bwd_wnd.h"
#include "figstore.h"
#include "mfc/afxwin.h"

// Makes the window the active one; the window that was active before.
CWnd* acdActivateWnd(CWnd* wnd);
// The frame window of the drawing's current window, null when it has none.
CWnd* acdZumCurWnd(int16_t zid);
// Fits a drawing-unit area into the window's view (clamped to the range window units can hold;
// `clamped`, when given, tells whether it was): 0 when the window has no view or the area cannot
// be fitted.
int acdZoomToArea(const tagRAREA& area, BWD_CWnd* view, int* clamped);
// A drawing value in window units: INT_MIN below the range, INT_MAX at or above it.
int acdZumToWnd(const BGB_CZum::Coord& coord, double value);
// The coordinate range of a drawing `width` wide, about 0.
void acdSetZumRange(BGB_CZum* zum, double width);
// The drawing's paper code: 0 for a size with bit 0x80; otherwise 1 (the drawing is marked
// changed).
int acdSetPaperSize(BGB_CZum* zum, uint8_t size);
// The drawing's paper kind: for a kind of 1 to 4 (its low byte) the drawing takes it, is marked
// changed and the host is told (1016); 1. Any other kind changes nothing: 0.
int acdSetPaperKind(BGB_CZum* zum, int kind);
