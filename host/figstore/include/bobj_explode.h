// figstore: a composite figure broken into its pieces.
#pragma once

struct B_FigNode;

// The own figures of a composite figure (a group) become top-level figures of its sheet, as they
// stand; the composite is left empty for the caller to delete. The number of figures freed, 0
// for a figure that is not alive or has no own figures. `mode` is kept for the callers.
int bobjExplode(B_FigNode* figure, int mode);
