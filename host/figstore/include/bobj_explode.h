// figstore: a composite figure broken into its pieces.
#pragma once

struct B_FigNode;

// The own figures of a composite figure (a group) become top-level figures of its sheet, as they
// stand; the composite is left empty for the caller to delete. A figure whose shape an engine
// keeps (a part member) is replaced by plain figures instead: each of its elements (bfigelem.h)
// becomes a polyline (56) or an arc (72) of its sheet with the figure's layer, colour, line type
// and line width, and the figure is deleted with the figures below it (its ports). The number of figures
// freed or made, 0 for a figure that is not alive or has neither. `mode` is kept for the callers.
int bobjExplode(B_FigNode* figure, int mode);
