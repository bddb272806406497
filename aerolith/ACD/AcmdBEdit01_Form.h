// The moves and turns that bring an inserted part's outline onto the picked member: a move that
// puts one outline point on the insertion start, a turn that lays the outline's own axis along the
// member's axis, and two turns about the member's axis that decide the side the part faces.
#pragma once
#include "forms.h"
#include "geomtypes.h"

// Every point of the form moves by t - (point i), so that point i lies on t. An index outside
// the form moves nothing.
void acmdFormMoveTo(const tagRPT3& t, int i, B_CFormVctPt* form);
// Turns the form about p0 so that the direction p0 -> q comes onto the direction p0 -> p1. When q
// lies exactly opposite, the turn is half a turn about the line p0 -> *r (r given) or about a
// line square to p0 -> p1. 1 when turned or no turn was needed; 0 when the auxiliary cut failed
// (the form is left as it was).
int acmdFormAlign(const tagRPT3& p0, const tagRPT3& p1, const tagRPT3& q, const tagRPT3* r, B_CFormVctPt* form);
// Turns the form about the axis a -> b so that q comes to the upper side of the axis (up 1) or
// the lower side (up 0); about an upright axis q is turned toward +x whatever `up` says. 1 when
// turned; 0 when the auxiliary cut failed (the form is left as it was).
int acmdFormRollUp(int up, const tagRPT3& a, const tagRPT3& b, const tagRPT3& q, B_CFormVctPt* form);
// Turns the form about the axis a -> b so that q comes toward the direction of v (from its start
// to its end). 1 when turned; 0 when the auxiliary cut failed (the form is left as it was).
int acmdFormRollToward(const tagRVCT3& v, const tagRPT3& a, const tagRPT3& b, const tagRPT3& q, B_CFormVctPt* form);
// out := the pair with x added to each of its six coordinates.
void acdRvct3Offset(const tagRVCT3& in, tagRVCT3* out, double x);
