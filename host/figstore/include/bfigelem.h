// Elements of a figure: the single lines and arcs a figure is drawn with, as a pick that asks
// for elements names them (the host selection in element pick mode keeps them with their
// figure, bsel.h). A plain figure is one element of its own; a part member's elements are the
// outline figures its part engine draws it with (the bands, the ribs, and the arcs at the bends
// of a flexible part), each of element kind BFIG_ELEM_PART_OUTLINE.
#pragma once
#include <cstdint>
#include "bform.h"
#include "geomtypes.h"

struct B_FigNode;

// Element kinds.
enum : uint16_t { BFIG_ELEM_PART_OUTLINE = 0x503 };

// One element of a figure: the figure, the element's index among the figure's elements, and
// its kind (the figure's 16-bit kind for a plain figure's only element).
struct B_FigElem {
  B_FigNode* figure = nullptr;
  int32_t index = -1;
  uint16_t kind = 0;
};

// The element of a live figure nearest a plan point, when it lies within `aperture` of it (an
// arc wins over a line as near); 1 found, 0 none.
int bfigGetElemAt(B_FigNode* node, const tagRPT3* pt, double aperture, B_FigElem* out);
// The form of an element; 1 when the element exists on its live figure, else 0.
int bobjGetForm(const B_FigElem* elem, B_CForm* form);
