// framekit: removing sheets from a drawing and alternate figures from a sheet.
#pragma once

struct BGB_CSheet;
struct B_FigNode;

// Deletes the sheet with every figure on it and takes it out of its drawing's sheets. 1 when
// done; 0 for no sheet, a sheet that is no longer in its drawing, or the drawing's only sheet
// (a drawing always keeps one).
int binitSheetDelete(BGB_CSheet* sheet);

// Removes an alternate figure (a node without figure data of its own, node flag 0x40000000)
// with its children. 1 when removed, 0 for no figure, a dead one or one that is not alternate.
int bfrmAltDel(B_FigNode* node);
