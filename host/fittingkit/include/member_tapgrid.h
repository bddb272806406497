// The face of a rectangular duct straight at one of its taps (a face port a take-off stands on),
// as nine points the tap alignment lines a branch up with.
#pragma once
#include "geomtypes.h"

struct B_FigNode;

// Fills `grid` with the nine points of the duct's face at face port `port`, row by row
// (0 1 2 / 3 4 5 / 6 7 8), point 4 on the duct's face where the tap's centre line meets the
// face's centre line. On the duct's side the rows run from the top edge (row 0) through the
// centre to the bottom edge of the duct, the columns across the tap's width along the duct; on
// its top or bottom the columns run from the duct's left edge (left of its line in plan, column
// 0) through the centre to its right edge, the rows across the tap along the duct. 1 filled; 0
// (the grid untouched) for a figure that is no rectangular duct straight, a port that is none of
// its face ports, or a tap off the face.
int zfigDDuctTapInf(B_FigNode* member, int port, tagRPT3 grid[9]);
