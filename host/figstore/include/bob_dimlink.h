// What a dimension figure ties together, for the commands that change members through it.
//
// - bobjDimSegmentAtText answers the number (1 first) of the segment whose value text covers a
//   plan point, and fills `out` (may be null) with the segment's ends on the dimension line and
//   the value kept for it; 0 when no value text is there or the figure is no dimension. The text
//   of a segment stands at its middle on the side the dimension was placed on, as high as the
//   system's text height and four text widths wide (sizes on paper scaled into the drawing).
// - bobjDimPoint answers dimension point `index` (0 first) into *out; 0 when there is none.
// - bobjDimMovePoint moves dimension point `index` and its pick position by the same plan vector
//   and measures the dimension again along its kept line (feet and values); 1 done, 0 for a
//   figure that is no dimension, a point it does not have, or a move that would put two points
//   on one foot (nothing changes then). The change can be undone with the drawing's undo.
#pragma once
#include "bob_dimension.h"

int bobjDimSegmentAtText(B_FigNode* node, const tagRPT& pick, tagBOB_DimSegment* out);
int bobjDimPoint(B_FigNode* node, int index, tagRPT* out);
int bobjDimMovePoint(B_FigNode* node, int index, const tagRPT& to);
