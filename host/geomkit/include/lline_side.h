// Plan lines of the host's geometry library by their coefficients: a line's coefficients, a
// point's distance from it, whether a segment reaches across it; and the meeting point of two
// unbounded segment figures. The branch routing tells with them which side of a run a leg or a
// port lies on.
#pragma once
#include "bform.h"
#include "geomtypes.h"

// The coefficients a, b, c of the line through the segment (a x + b y + c = 0, (a, b) the unit
// vector square to it on its left): 1 given, 0 for a segment without length (c untouched).
int lfigCoeffLine1(const tagRLINE* line, double c[3]);
// The distance of the point from the line of coefficients `c` (always 0 or above).
double lfigLengPtLine(const tagRPT* p, const double c[3]);
// Whether the segment from p1 to p2 reaches across the line of coefficients `c`: 1 when the two
// points lie on either side of it; with `mode` 1 also when p2 lies on it (within the length
// tolerance). 0 otherwise.
int lchkposPtPtLine(const tagRPT* p1, const tagRPT* p2, const double c[3], int mode);
// The meeting point of two segment figures taken as endless lines: 1 and the point, 0 when they
// are parallel, a segment has no length, or a figure is no segment.
int lxptUnFigUnFig(const B_CForm& a, const B_CForm& b, tagRPT* out);
