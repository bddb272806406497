// The isometric dimension helpers that the dimensioning commands share.
#pragma once

// A length typed in the view's units as a length of the current drawing: the length itself when
// the current drawing's first sheet does not scale by view; else the length times the drawing's
// second scale value and the sheet's own first scale value (the drawing's first when the sheet
// has none of its own).
double acdApplyViewScale(double length);
