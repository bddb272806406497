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

// The crossing of a plan segment with the endless line through b's ends: 1 and the point when
// the line meets the segment (its ends count), 0 when it misses or they are parallel.
int lxptSegLine(const tagRLINE* seg, const tagRLINE* line, tagRPT* out);
// A plan arc: centre, radius and the counter-clockwise sweep from the start angle (degrees).
struct tagRARC {
  tagRPT centre{0, 0};
  double radius = 0;
  double start = 0, sweep = 0;
};
// The crossing of a plan segment with an arc: 1 and the crossing nearest the segment's start
// (the arc's and the segment's ends count), 0 when they miss or the arc has no radius.
int lxptArcSeg(const tagRARC* arc, const tagRLINE* seg, tagRPT* out);
