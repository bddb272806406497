// The kind word of a figure changed in place, as a drawing of another product holds the same
// figure under its own kind (a member of the sanitary product is kind 0x600 where the
// air-conditioning product's is 0x500): the change is noted for undo and the sheet's index of
// figures by kind follows it.
#pragma once
#include <cstdint>

#include "figstore.h"

namespace hs::fig {

// Gives the live figure the 16-bit kind, keeping its extension bits; false for a dead figure.
bool setKind(B_FigNode* node, uint16_t kind);

}  // namespace hs::fig
