// stepkit: the direction of a line figure at a picked place. A figure drawn as lines (a segment,
// a horizontal or vertical segment, a polyline: figure kinds 0x10, 0x11, 0x18, 0x20, 0x28, 0x30,
// 0x38, or a grid line) gives the direction of its segment nearest to the point, from the
// segment's first point to its second (degrees, 0 to 360), and the segment's index.
#pragma once

struct B_FigNode;
struct tagRPT;

// 1 done; 0 for another figure, a dead one, or one without a segment of length.
int bclbGetFigAngle(B_FigNode* figure, const tagRPT* near, double* angle, int* segment);

// The segment `index` of a line figure (as above): from its point `index` to the next, in plan,
// into `out`. `count` (may be null) gets the number of segments of the figure, `last` (may be
// null) 1 when the segment is its last. 1 done; 0 for another figure, a dead one, or an index
// past its last segment.
struct tagRSEG;
int bclbElemToSeg(B_FigNode* element, unsigned long index, tagRSEG* out, int* count, int* last);
