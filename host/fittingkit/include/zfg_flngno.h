// fittingkit: the flange (connection port) of a part that stands at one of its axis points. The
// route moves read a neighbour's size at the end that faces the moved member this way.
#pragma once

struct B_FigNode;

// The number of the part's flange at axis point `ctr` (Z_CBzi::GetCtrNo of that flange); -1 for a
// point no flange stands at, or a figure that is no live part.
int zfigBziGetFlngNo(B_FigNode* node, int ctr);
