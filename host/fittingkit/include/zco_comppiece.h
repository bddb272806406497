// The member pieces of a component: pipe or duct pieces of the part engine (members, figure kind
// 0x500) that a component (kind 0x50120) holds as its children, after its port figures. A valve unit is such a component: its pipes are pieces that can be
// re-drawn in the style of the run it is set into and take mating flanges at its ports.
//
// A component file lists them in its table "[部材]": "[部品コード]" the component, "[番号]" their
// order, "[部材コード]" the piece's part code, "[始点]" and "[終点]" its axis ends ("x y z" about
// the component's base point, heights above its level) and "[サイズ]" its size (a pipe's nominal
// size, a round duct's diameter). A loaded component has them as pieces; the component drawn
// into a sheet has them again as pieces, carried to its place and turned with it, joined to each
// other where their ends meet. The component's own ports keep the joints with the run. The
// pieces are kept with the drawing, move with the component (its move and its level) and are
// deleted with it.
#pragma once
#include "geomtypes.h"

struct B_FigNode;

// A piece of the code from start to end (the size for each of its ends) made as the last child
// of the component; its open ends join the ends of the component's other pieces that meet them.
// The piece, null when the node is no component or the part engine makes no such piece.
B_FigNode* zcoCompPieceAdd(B_FigNode* comp, const char* code, const tagRPT3& start, const tagRPT3& end, double size);
// The piece of the component with an end at the point (within the joint tolerance), the first in
// child order; `tap` (may be null) receives that end's port number. Null when none.
B_FigNode* zcoCompPieceAt(B_FigNode* comp, const tagRPT3& at, int* tap);
