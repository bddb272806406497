// Texts of the rubber band: the rubber band of the input under way drawn with temporary texts
// beside its figures (the lengths of members while they are stretched), until the next move.
#pragma once
#include <cstdint>
#include "figstore.h"

class B_CFormString;

// Draws the list's figures as brubberDraw does and `count` texts with them (each at its string
// record's point, angle and alignment, bits 16-19 of its flag word); 1, or 0 without a drawing or
// a list.
int brubberDrawText(int16_t zid, const B_CListForm* list, const B_CFormString* texts, int count);
