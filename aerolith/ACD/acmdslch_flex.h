// "slchang" step 501 on a flexible duct (a polyline member): only the part of its polyline on the
// stretch's side of a pick changes level. Picked twice, the duct is split at the two spots (a
// vertex found there, or made on the segment under the spot) and rises and falls in itself
// between them, keeping its ends; at an end of a longer stretch it is split at the pick and the
// part toward the stretch follows the stretch's other members. With "４５返し", or "９０返し" where
// the right-angle rise would be shorter than the duct's two bends, the rise is laid at 45 degrees.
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

// The vertices of a polyline that change level, [*first, *last] (empty when *first > *last), the
// polyline split at the spots first. One spot, on an end member of a longer stretch: from the
// vertex after the spot's to the last when the member meets the stretch at its second end
// (`towardEnd` 1), else from the first to the spot's. Two spots (one member picked twice): the
// vertices between them. 1 found; 0 when the polyline cannot be split at a spot.
int acmdSlchFlexRange(std::vector<tagRPT3>* pts, const tagRPT& spot, int towardEnd, double tolerance, int32_t* first,
                      int32_t* last);
int acmdSlchFlexRangeBetween(std::vector<tagRPT3>* pts, const tagRPT& spot1, const tagRPT& spot2, double tolerance,
                             int32_t* first, int32_t* last);

// Moves the vertices first..last of the polyline up by dz. An end segment whose direction the move
// turned is laid back along its old direction, `limit` long from its inner vertex (`limit` the
// member's bend length, the straight it keeps at each end). The vertex before the first moved one
// then takes the level of the one before it and moves toward it in plan by the level difference
// (the rise runs at 45 degrees) when `pattern` is 1 ("４５返し"), or, for a flexible duct
// (`flexDuct` 1) with pattern 0 ("９０返し"), when the upright rise would be shorter than two
// bend lengths; likewise the vertex after the last moved one. Where the duct does not reach past
// the rise's length beyond the spot, the rise stays upright.
void acmdSlchFlexShift(std::vector<tagRPT3>* pts, int32_t first, int32_t last, double dz, int pattern, double limit,
                       int flexDuct);

// 1 for a polyline member (a flexible duct or pipe).
int acmdSlchIsFlex(B_FigNode* node);
// Changes the level of the polyline member between the spots p1 and p2 (picked twice) by dz (model
// units) with the return pattern: 0 done; 1 when it cannot be split at a spot or the host refuses
// the new form (nothing changed).
int acmdSlchFlexMove(B_FigNode* flex, const tagRPT& p1, const tagRPT& p2, double dz, int pattern);
// The same for a polyline member at an end of a longer stretch, split at the spot, meeting the
// stretch at its port `towardPort` (0 first, 1 last).
int acmdSlchFlexMoveEnd(B_FigNode* flex, const tagRPT& spot, int towardPort, double dz, int pattern);
// How much of the polyline member at an end of a longer stretch the change moves: 0 nothing (the
// spot at its far end), 1 a part, 2 all of it, -1 when it cannot be split at the spot.
int acmdSlchFlexEndShare(B_FigNode* flex, const tagRPT& spot, int towardPort);
