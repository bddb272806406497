// fittingkit: joining members across the sheets of a drawing. The part engine re-joins a set of
// members by the inter-sheet connection setting (codekit ZGB_sCSys.sheetConnectMode): with the
// setting 0 their joints with figures on other sheets are opened, with any other setting their
// open ends are joined to what meets them on any sheet of the drawing.
#pragma once
#include "zfg_nodearray.h"

struct B_FigNode;

// Re-joins the members (and placed equipment) of the array by the inter-sheet setting, as
// above; figures that are no members are passed over. `mode` and `flag` are kept for the
// callers. 1 when the array held a live member or equipment, else 0.
int zfigSetBziSetugoInfoArray(Z_CNodeArray* nodes, int mode, int flag);
// The number of connection ends (flanges) of a part member; 0 for a figure that is none.
int zfigBziGetFlngCount(B_FigNode* node);
