// The horizontal line of the geometry library (a line of kind 40 held by its height) and where a
// segment or the line through it crosses one.
#pragma once
#include "geomtypes.h"

struct tagRHZLINE {
  double y = 0;
};

// A horizontal segment (figure kind 24: its height and the x of its first and second end) and a
// vertical segment (figure kind 32: its x and the y of its two ends).
struct tagRHZSEG {
  double y = 0, x1 = 0, x2 = 0;
  tagRPT First() const { return {x1, y}; }
  tagRPT Second() const { return {x2, y}; }
};
struct tagRVTSEG {
  double x = 0, y1 = 0, y2 = 0;
  tagRPT First() const { return {x, y1}; }
  tagRPT Second() const { return {x, y2}; }
};

// Moves the horizontal segment by (dx, dy): both ends go along, the segment stays level.
void ltransMoveHzSeg(tagRHZSEG* seg, double dx, double dy);

// The crossing of the segment (or, with `infinite`, of the line through its two points) with the
// horizontal line: 1 and *out; 0 for a horizontal or zero-length segment, or a segment that ends
// short of the height.
int lxptSegHzLine(const tagRSEG* seg, int infinite, const tagRHZLINE* line, tagRPT* out);
