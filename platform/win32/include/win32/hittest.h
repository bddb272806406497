// The hit test of a window's parts.
#pragma once

// Which part of a window a screen point (lParam, x low and y high) falls on: HTCAPTION on the
// caption strip of a window with a caption (the CAPTION_HEIGHT pixels at its top), HTCLIENT
// elsewhere inside it, HTNOWHERE outside.
#define WM_NCHITTEST 0x0084
#define HTNOWHERE 0
#define HTCLIENT 1
#define HTCAPTION 2
#define CAPTION_HEIGHT 18
