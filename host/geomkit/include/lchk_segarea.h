// geomkit: whether a plan segment lies inside a plan area (a box x1 <= x2, y1 <= y2), its edges
// included, within the host's length tolerance.
#pragma once
#include "geomtypes.h"

// 1 when both ends of the segment, and so the whole of it, lie inside the area or on its edges;
// 0 otherwise or for a null argument.
int lchkinsideSegArea(const tagRLINE* seg, const tagRAREA* area);
