// stepkit: painting area figures. A figure takes paint when it is a closed area of at least three
// corners in plan (figure kinds 56 and 400); the paint is kept on the figure (saved with the
// drawing, undone with the command) and the JSON shows it as "paint".
#pragma once
#include "bfig_paint.h"

struct B_FigNode;

// Paints the figure: 1 done; 0 for a dead figure, one that is no area, or paint without its pen
// flag. `reserved` is kept for the callers.
int bclbSetPaint(B_FigNode* figure, void* reserved, const B_FigAttrPaint* paint);
// 1 when the figure is painted, with its paint in `out` (may be null); 0 when it is not.
int bclbCanPaint(B_FigNode* figure, B_FigAttrPaint* out = nullptr);
