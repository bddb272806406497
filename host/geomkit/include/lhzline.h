// The horizontal line of the geometry library (a line of kind 40 held by its height) and where a
// segment or the line through it crosses one.
#pragma once
#include "geomtypes.h"

struct tagRHZLINE {
  double y = 0;
};

// The crossing of the segment (or, with `infinite`, of the line through its two points) with the
// horizontal line: 1 and *out; 0 for a horizontal or zero-length segment, or a segment that ends
// short of the height.
int lxptSegHzLine(const tagRSEG* seg, int infinite, const tagRHZLINE* line, tagRPT* out);
