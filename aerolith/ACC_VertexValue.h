// The values a member keeps at its inner vertices (its bend radii), read and stored so that a
// command that rebuilds the member can hand them on to the new one. A member whose values all
// equal its family's default keeps none.
#pragma once
#include <vector>

#include "figstore.h"

struct tagACC_BziVertexValue {
  double x, y, z;   // the vertex
  double value;
};
static_assert(sizeof(tagACC_BziVertexValue) == 32);

// The member's vertex values appended to the list, and its family's default into `def` when
// given. True only when the member has values stored (a stored 0 reads as the default); without
// stored values the list gets one entry per inner vertex with the default (none for a member of
// a round family whose default is 0, or when a family query has no answer, the list then
// emptied). A member without a size group (a refrigerant pipe) that has values stored gives them
// with a default of 0.
bool accGetBziVertexValues(B_FigNode* member, std::vector<tagACC_BziVertexValue>* list, double* def);
// The given values taken over by the member at the vertices they share with it; the member
// keeps them when any value then differs from the default, else it keeps none.
void accMergeBziVertexValues(const std::vector<tagACC_BziVertexValue>& given, B_FigNode* member);
