// A figure's form read as a plain segment: the attribute and pick commands work on a picked
// segment, horizontal line or vertical line alike, as the line between its two ends.
#pragma once

#include "forms.h"

// `out` becomes a segment (kind 16) with the standard attribute of `form` and its geometry as a
// 2-D segment: a segment (16) as it is, a horizontal line (24) from its first x to its second at
// its height, a vertical line (32) from its first y to its second at its x; any other form gives a
// zero segment (both ends at the origin). A null argument leaves `out` as it is.
void acdFormToSegment(B_CFormVctPt* out, const B_CFormVctPt* form);
