// "slchang" step 501 on a flexible duct picked twice: the duct is split at the two spots (a vertex
// found there, or made on the segment under the spot) and only the part of its polyline between
// them changes level; the duct rises and falls in itself at the spots and keeps its ends.
#pragma once
#include <cstdint>
#include <vector>

#include "geomtypes.h"

struct B_FigNode;

// The vertex of a polyline at a plan point, found or made. A vertex within the tolerance (plan
// distance) is taken: one followed by a copy of itself answers its index; the first vertex of a
// polyline whose first segment runs level answers -1, the last vertex its index, an inner vertex
// beside a level segment is doubled (the index of the first copy); a vertex between two sloped
// segments cannot be split (0). Else the foot on the nearest segment that runs level is inserted
// twice, after the segment's start (the index of the first copy; *foot the plan foot). 1 found or
// made, 0 not possible.
int acmdSlchFlexVertexAt(std::vector<tagRPT3>* pts, const tagRPT& point, tagRPT* foot, double tolerance,
                         int32_t* index);

// 1 for a flexible duct (a polyline member).
int acmdSlchIsFlex(B_FigNode* node);
// Changes the level of the flexible duct between the spots p1 and p2 by dz (model units): 0 done;
// 1 when it cannot be split at a spot or the host refuses the new form (nothing changed).
int acmdSlchFlexMove(B_FigNode* flex, const tagRPT& p1, const tagRPT& p2, double dz);
