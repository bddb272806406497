// figstore: the element forms an engine gives for a figure whose shape it keeps.
#pragma once
#include <cstdint>
#include <vector>

#include "bform.h"

struct B_FigNode;

namespace hs::fig {
// The element forms of the figure and their element kind when an engine keeps its shape (a
// registered element source gave them); false for any other figure.
bool engineElementForms(B_FigNode* node, std::vector<B_CForm>& forms, uint16_t* kind);
}  // namespace hs::fig
