// figstore: the extent of a text as the four corners of its box, turned with the text about its
// insertion point, before any figure is made of it.
#pragma once
#include "bform.h"
#include "geomtypes.h"

// The corners of the box the text takes at the scale (paper millimetres times the scale), in
// the text's own frame: its top left, top right, bottom right and bottom left corner, turned by
// the text's angle about its insertion point. `mode` 0 is the only form. 1 when there is a text
// to box, 0 for an empty text or no record (the corners are left alone).
int bwoExistString(const B_CFormString* text, tagRPT box[4], double scale, int mode);
