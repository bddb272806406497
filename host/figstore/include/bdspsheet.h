// figstore: the redraw of one sheet of a drawing, which a step asks for after it changed what the
// sheet shows (a component made of figures drawn there).
#pragma once

struct BGB_CSheet;

// Redraws the sheet (mode 1 at once; other modes at the next idle time); recorded. 1, or 0 for a
// null sheet.
int bdspSheet(BGB_CSheet* sheet, int mode);
