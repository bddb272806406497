// A component made of plain drawn figures: creation mode 0x54E63 of figstore's bobjCreate for
// the component kind 0x50120. The figures become the component's own figures (they leave the
// sheet's top level), the base point is the component's base point, its plan box holds them
// and it has no ports. Figures that hold members or components, or lie on another sheet, are
// not taken: the creation fails and nothing changes.
#pragma once
#include <cstdint>
#include <vector>

#include "geomtypes.h"

struct B_FigNode;

constexpr uint32_t ZCO_CREATE_FROM_FIGURES = 0x54E63u;

struct ZCO_MakeCompRec {
  std::vector<B_FigNode*> figures;
  tagRPT base{0, 0};
};
