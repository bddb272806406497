// The members an area hides among: the hide candidates of a drawing (members and placed units)
// that lie in a set of regions; and whether two members overlap in plan so that one can hide the
// other (the second pick of "btrim 501" asks it before offering the area input).
#pragma once
#include <vector>

#include "zhid_autohide.h"

struct BGB_CZum;
struct B_FigNode;

// Appends to `out` every hide candidate of the drawing that the hiding checks take and that lies
// in the area: a figure whose plan box touches one of the area's regions; an outlined figure
// (a flexible duct) only when one of its hide regions, reaching the drawing's hide clearances
// beyond its outline, touches that region.
void acdHideCollectInArea(BGB_CZum* drawing, const Z_CEntArray* area, std::vector<B_FigNode*>* out);

// Nonzero when `a` and `b` overlap in plan so that one can hide the other. Only outlined members
// (flexible ducts, which answer 1 to 0xC00527A5) can overlap over a stretch: two outlined
// members overlap when their point lists cross at least twice, an outlined and a plain one when
// at least two segments of the outlined one's point list touch the plain one's hide regions; two
// plain members never do, however they cross.
int acdHideMembersOverlap(B_FigNode* a, B_FigNode* b);
// 1 when at least two segments of `line`'s point list (segments without length in plan skipped)
// touch hide regions of `other`; also 1 when `other`'s hide information cannot be built (the
// overlap is assumed then), else 0.
unsigned acdHideLineTouchesRegions(B_FigNode* line, B_FigNode* other);
// 1 when the plan point lists of `a` and `b` cross at least twice (an end point on the other's
// line counts; parallel segments and segments without length never cross), else 0.
unsigned acdHideOutlinesCross(B_FigNode* a, B_FigNode* b);
