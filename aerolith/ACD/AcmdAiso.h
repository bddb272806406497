// "aisome", the isometric drawing, and the isometric dimension helpers that the dimensioning
// commands share.
#pragma once
#include <cstdint>

// The figure kind of a member of a host application kind: 1280 for 5 (air-conditioning), 1536 for 6
// (sanitary), 1152 for 4, else 0.
int16_t acdAppKindToFigKind(int32_t appKind);

// A length typed in the view's units as a length of the current drawing: the length itself when
// the current drawing's first sheet does not scale by view; else the length times the drawing's
// second scale value and the sheet's own first scale value (the drawing's first when the sheet
// has none of its own).
double acdApplyViewScale(double length);
