// Further operations of the 3-D matrix stack (geomkit.h): the current matrix read and set as a
// whole, the turn that carries one direction onto another, and a form's points taken through the
// current matrix. Callers that keep a placement between host calls store the matrix and load it
// again before they move the next figure the same way.
#pragma once
#include "forms.h"
#include "geomtypes.h"

// The current matrix, 16 doubles row by row (points as columns: x' = m[0] x + m[1] y + m[2] z +
// m[3]); 1.
int lmtrans3dGetCurMatx(double m[16]);
// The current matrix replaced by the 16 doubles (row by row).
void lmtrans3dSetMatx(const double m[16]);
// The current matrix becomes the identity (the saved ones of lmtrans3dPush stay).
void lmtrans3dSetIdentity();
// A turn about the origin that carries the direction of `from` (start to end) onto the direction
// of `to`, applied after the current matrix. Opposite directions are carried by a half turn
// about the vertical (about x for a vertical direction). 1 done; 0, the matrix unchanged, when a
// segment has no length.
int lmtrans3dOpeTurn(const tagRVCT3* from, const tagRVCT3* to);
// Every point of `in` taken through the current matrix into `out` (which may be `in`); `out`
// gets as many points as `in` and keeps its other fields. 1 done, 0 for a null form.
int lmtrans3dPoly(const B_CFormVctPt* in, B_CFormVctPt* out);
// A 3-D line taken through the current matrix: both of its points; `out` may be `in`.
void lmtrans3dLine(const tagRVCT3* in, tagRVCT3* out);
