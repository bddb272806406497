// propkit: the colour a colour or line-width list draws its samples in. A dialog gives its list
// the colour (the chosen colour, a layer's colour for a by-layer choice, the user's pen colour
// for the custom entry) and gives it again when that changes; the session's window export shows
// it beside the list's value.
#pragma once
#include <cstdint>

#include "win32/win32.h"

// Gives the list its sample colour (nothing without a list).
void bbatrifSetSampleColor(HWND list, uint32_t colour);
// The list's sample colour into `colour`: false, `colour` left, when it was never given one.
bool bbatrifSampleColor(HWND list, uint32_t* colour);
