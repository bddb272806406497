// The up-down (spin) control's acceleration: how far one click of an arrow moves the position.
#pragma once
#include "win32/win32.h"

struct UDACCEL {
  UINT nSec;   // seconds the arrow is held before this increment applies
  UINT nInc;   // the change of one step
};
#define UDM_SETACCEL (WM_USER + 107)
#define UDM_GETACCEL (WM_USER + 108)
