// Moving a top-level figure onto another sheet of its drawing, as the CAD's move-to-sheet command
// does: the figure and what it owns go over, its joints stay (across the sheets too), and an undo
// puts it back on the sheet it left.
#pragma once

#include "figstore.h"

// 1 when the figure stands on the sheet afterwards (also when it stood there already); 0 when the
// figure is no live top-level figure, the sheet is null or belongs to another drawing.
int bobjChangeSheet(B_FigNode* node, BGB_CSheet* sheet);
