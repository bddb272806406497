// figstore: the box a text figure takes, shared by the text figures and the string extent.
#pragma once
#include "bform.h"
#include "geomtypes.h"

namespace hs::fig::detail {
// The box a text takes: its lines (split at line breaks) in cells of the record's character
// width and 1.5 times its height, both paper millimetres times the drawing's scale; placed from
// the insertion point by the alignment bits of the record. The box is not turned.
void textBox(const B_CFormString& s, double scale, tagRPT3& lo, tagRPT3& hi);
}  // namespace hs::fig::detail
