// The system colours, and the control-colour message by which a dialog's static control asks
// its parent for the colours its text is drawn in: the parent (or, reflected, the control's own
// object, which MFC's dialogs ask first) sets the text and background colours of the device context and answers the brush of
// the background, 0 for the default colours.
#pragma once

#include "win32/gdi.h"

#define WM_CTLCOLORSTATIC 0x0138
#define CTLCOLOR_STATIC 6

#define COLOR_WINDOW 5
#define COLOR_WINDOWTEXT 8
#define COLOR_BTNFACE 15
#define COLOR_BTNTEXT 18
#define COLOR_BTNSHADOW 16
#define COLOR_BTNHIGHLIGHT 20

// The colour of a display element (COLOR_...) in the stand-in's fixed scheme; 0 for an element
// it does not know.
COLORREF GetSysColor(int index);
