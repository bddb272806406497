// figstore: copying figures onto a sheet, and the link mark of a figure.
#pragma once
#include <cstdint>

#include "figstore.h"

// What bobjCopy copies: `count` figures from `figures`.
struct BOB_CCopyParm {
  B_FigNode* const* figures = nullptr;
  int32_t count = 0;
};

// Copies each figure with everything below it onto the sheet, in order: the same kind, part
// code, attribute, points, texts, attribute groups and alternate attributes; the copies' ports
// are open and they have no keyed links (they stand alone). A part made by the part engine is
// made again from what the copy holds, as when its drawing is opened. `kind` (an extended kind,
// 0 for any) is the kind every figure must have. The first copy, or null (nothing copied) for a
// missing sheet or parameter, a dead figure or one of another kind. `flag` is kept for the callers.
B_FigNode* bobjCopy(BGB_CSheet* sheet, uint32_t kind, const BOB_CCopyParm* parm, int flag);

// The link mark of a figure: 1 the figure goes with the views that link to its sheet, 0 it is
// kept out of them. Kept on the figure (saved with the drawing); the JSON shows it as "link".
// 1 done, 0 for a dead figure or another value.
int bobjSetLink(B_FigNode* figure, int on);
// The figure's link mark: 1 or 0 as set, -1 for a figure whose mark was never set or a dead one.
int bobjGetLink(B_FigNode* figure);
