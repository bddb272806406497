// figstore: the chain of a drawing's sheets, for the host libraries that add and delete sheets.
#pragma once
#include "figstore.h"

namespace hs::fig {

// The last sheet of the drawing's chain (null for none), found without walking the whole chain
// when sheets were added one after another.
BGB_CSheet* lastSheet(BGB_CZum* zum);
// Tells the drawing that `sheet` was taken off its chain of sheets (a deleted sheet), where it
// stood after `before` (null: it was the first); an undo puts it back there.
void sheetUnlinked(BGB_CZum* zum, BGB_CSheet* sheet, BGB_CSheet* before);

}  // namespace hs::fig
