// The area a drawing's grid lines are drawn over, as the grid settings keep it.
#pragma once

struct BGB_CZum;
struct tagRAREA;

// The drawing's grid draw area into `area`: 1, or 0 (area unchanged) for no drawing or an area
// no grid line has widened yet.
int bclbGetWickDrawArea(BGB_CZum* zum, tagRAREA* area);
