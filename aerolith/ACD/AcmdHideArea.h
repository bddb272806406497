// The members an area hides among: the hide candidates of a drawing (members and placed units)
// that lie in a set of regions.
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
