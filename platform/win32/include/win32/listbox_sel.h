// The multiple-selection list box of the platform: its style and the messages that read the
// selected strings (LB_SETSEL and LB_GETSEL are in win32.h). In a list box of this style each
// click turns a string's selection over; a single-selection list box answers LB_ERR to them.
#pragma once
#include "win32/win32.h"

#define LBS_MULTIPLESEL 0x8L
#define LB_GETSELCOUNT 0x0190   // the number of strings selected
#define LB_GETSELITEMS 0x0191   // wParam room, lParam an int buffer: the selected indices in list order

// The mouse on a list box: the double click, the height of its rows and the row under a point
// (lParam the client point; the answer's low word the row, its high word 1 when the point lies
// outside every row). The key states a mouse message carries in its wParam beside MK_LBUTTON.
#define WM_LBUTTONDBLCLK 0x0203
#define LB_GETITEMHEIGHT 0x01A1
#define LB_ITEMFROMPOINT 0x01A9
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
