// geomkit: the crossings of an unbounded plan line with an ellipse, with the position code of
// each crossing against the segment that gives the line. A guide ellipse drawn about a point
// offers the crossing on the cursor's side of its centre as the point taken.
#pragma once
#include "geomtypes.h"

// Position codes of a crossing against the segment from `line->s` to `line->e`.
enum : int {
  LXPT_BEFORE_START = 0x10,   // on the line before the segment's start
  LXPT_ON_SEGMENT = 0x20,     // on the segment, its ends included
  LXPT_BEYOND_END = 0x40,     // on the line beyond the segment's end
};

// The ellipse: centre, the two radii (along its own x and y) and its turn in degrees
// (counter-clockwise).
struct tagLXPT_Ellipse {
  tagRPT centre{};
  double major = 0;
  double minor = 0;
  double turn = 0;
};

// The crossings of the line through the segment with the ellipse, in the order of the segment's
// direction, into `out` (room for two) and their position codes into `codes` (may be null): their
// number, 0, 1 (the line touches the ellipse) or 2. 0 for a segment without length or an
// ellipse with a radius not above 0.
int lxptLineEll(const tagRLINE* line, const tagLXPT_Ellipse* ell, tagRPT out[2], int codes[2]);
