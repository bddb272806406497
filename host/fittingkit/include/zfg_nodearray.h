// fittingkit: the array of figure nodes that callers hand to the part engine (the members to
// re-join across sheets, the insulation figures to delete, ...): an MFC array of `B_FigNode*`
// with a class of its own, followed by one 32-bit word that is 0.
#pragma once
#include <cstdint>

#include "mfc/afxcoll.h"

struct B_FigNode;

class Z_CNodeArray : public CArray<B_FigNode*> {
 public:
  int32_t word = 0;
};
