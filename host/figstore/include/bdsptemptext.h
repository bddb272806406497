// figstore: temporary display of texts, such as the numbers a command writes beside the ports of
// a member while it shows them. The texts stand over the drawing, in the window of the drawing,
// each at its string record's point with its alignment (bits 16-19 of its flag word), until the
// display is deleted with bdspTempDel. Nothing of them goes into the drawing.
#pragma once
#include <cstdint>

#include "figstore.h"
#include "forms.h"

class B_CFormString;

// Shows `count` texts as one temporary display of the drawing `zid` (with the locked colour of
// `info`, when given); the handle, or 1 when the drawing is missing or no text is given.
BDP_HTEMP bdspTempText(int16_t zid, const BDP_CTempInf* info, const B_CFormString* texts, int count);
