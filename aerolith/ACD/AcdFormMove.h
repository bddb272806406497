// Small form helpers of member insertion that the sleeve placement shares: the part-code
// request made empty before a part is laid out statically, and a form moved so that one of its
// points lies on a given point.
#pragma once
#include <cstdint>

#include "geomtypes.h"

class B_CFormVctPt;
struct tagZFG_BziViewReq;

// The part-code request (the views request of a part class) with every byte zero; the caller
// then writes the part code to its start.
void acdBziCodeParmInit(tagZFG_BziViewReq* rec);
// Every point of the form moved by `to` minus its point k, so that point k lies on `to`; a form
// without a point k stays as it is.
void acdFormMovePointTo(const tagRPT3& to, uint32_t k, B_CFormVctPt* form);
