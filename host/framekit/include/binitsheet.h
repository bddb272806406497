// framekit: work drawings beside a drawing, removing sheets from a drawing and alternate
// figures from a sheet.
#pragma once
#include <cstdint>

struct BGB_CSheet;
struct B_FigNode;

// A work drawing for what a command shows before it changes the drawing (a preview copy of a
// member): a new drawing with a sheet of the same name for every sheet of drawing `zid` (at the
// drawing's scale, each sheet with the scale of its own that its namesake has), never
// the current one, never saved or written out with the drawing. Its number (never 0), or 0 when
// drawing `zid` does not exist.
int16_t binitZumInit(int16_t zid);
// Closes a work drawing made by binitZumInit with everything on it. 1 done, 0 for a number that
// names no work drawing (the current drawing is never closed).
int binitZumExit(int16_t zid);

// Deletes the sheet with every figure on it and takes it out of its drawing's sheets. 1 when
// done; 0 for no sheet, a sheet that is no longer in its drawing, or the drawing's only sheet
// (a drawing always keeps one).
int binitSheetDelete(BGB_CSheet* sheet);

// Removes an alternate figure (a node without figure data of its own, node flag 0x40000000)
// with its children. 1 when removed, 0 for no figure, a dead one or one that is not alternate.
int bfrmAltDel(B_FigNode* node);
