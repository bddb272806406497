// geomkit: crossings of plan lines and segments, with the host's tolerance at the ends.
#pragma once
#include "geomtypes.h"

// The crossing of two plan segments: 1 and the point when they cross (an end lying on the other
// segment counts), 0 when they miss or are parallel.
int lxptSegSeg(const tagRLINE* a, const tagRLINE* b, tagRPT* out);
// The crossing of two endless plan lines through the segments' ends: 1 and the point, 0 when
// they are parallel (or a line has no length).
int lxptLineLine(const tagRLINE* a, const tagRLINE* b, tagRPT* out);
// Whether a plan point lies inside a polygon of n points (closed by its last edge back to the
// first point; a last point equal to the first is allowed): 1 inside or on an edge, 0 outside
// or for fewer than three points.
int lchkposPtPoly(const tagRPT* p, const tagRPT* poly, int n);
// Where the endless plan line through `line` crosses the border of an area (x1 <= x2, y1 <= y2):
// the number of crossing points (0, 1 or 2) into `out` (room for two), in the order of the line's
// direction; a line along an edge gives that edge's ends. 0 for a line without length.
int lxptAreaLine(const tagRAREA* area, const tagRLINE* line, tagRPT* out);
