// stepkit: the cloud figure that marks an area of a drawing (a check's finding): a group (figure
// kind 336) of arcs that bulge outwards along the sides of a rectangle, each arc about as long
// as a fifth of the shorter side, on the attributes given (layer, colour, line type and width).
#pragma once
#include "forms.h"
#include "geomtypes.h"

struct B_FigNode;
struct BGB_CSheet;

// The cloud on the sheet around the rectangle from the lower-left to the upper-right corner;
// null for a missing sheet or attribute, or a rectangle without width or height. `reserved` is
// kept for the callers.
B_FigNode* bclbCreateCloudForm(BGB_CSheet* sheet, const tagRPT* lowerLeft, const tagRPT* upperRight,
                               const B_CStdAttr* attr, int reserved);
