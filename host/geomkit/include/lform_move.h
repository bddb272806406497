// Moving a figure in plan, one routine for each figure kind the preview of a part carries. The
// host keeps a figure as its defining points: a segment (kind 16) its two ends, a polyline (56)
// its vertices, a circle (64) its centre and a point on it, an arc (72) its centre and its two
// ends, an ellipse (80) and an elliptic arc (88) their centre and the points on their axes (and
// the arc's ends). Moving the figure by a plan vector moves the x and y of those points; their
// heights stay. Each routine answers 1 when it moved the form, 0 when the form is missing or of
// another kind (left as it was).
#pragma once
#include "forms.h"
#include "geomtypes.h"

int ltransMoveSeg(B_CFormVctPt* form, const tagRPT* v);
int ltransMovePoly(B_CFormVctPt* form, const tagRPT* v);
int ltransMoveCir(B_CFormVctPt* form, const tagRPT* v);
int ltransMoveArc(B_CFormVctPt* form, const tagRPT* v);
int ltransMoveEll(B_CFormVctPt* form, const tagRPT* v);
int ltransMoveEar(B_CFormVctPt* form, const tagRPT* v);
