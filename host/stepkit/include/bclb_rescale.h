// A sheet shown at another scale: its figures drawn again for the new scale.
#pragma once

struct BGB_CSheet;

// Tells the host that the sheet's figures are shown at the scale a : b from now on: each figure
// of the sheet is marked for drawing again and the drawing is marked changed. The sheet's own
// scale is left to the caller (BGB_CSheet::SetScale). 1 done; 0 for no sheet or a scale term
// not above 0.
int bclbRedrawChangeScale(BGB_CSheet* sheet, double a, double b);
