// Small line helpers of the host's geometry library: the direction of a plan segment, moving a
// plan point, whether two plan lines are parallel, a 3-D line from a point and a direction, and
// the distance of a point from a plane, a plane from a point and two directions and whether a
// point lies on a plane.
#pragma once
#include "geomkit.h"

// The direction from the segment's start to its end, [0, 360) degrees (0 for no length).
double lfigGetVctAng(const tagRLINE* v);
// The plan point moved by v.
void ltransMovePt(tagRPT* p, const tagRPT* v);
// 1 when the two plan lines run in the same or the opposite direction (the angle between them
// within the angle tolerance), 0 otherwise or when a line has no length.
int lchkposIsParallel(const tagRLINE* a, const tagRLINE* b);
// The line from p along the direction d (its end at p + d): 0 done, 1 for a direction without
// length (out untouched).
int lfig3dOptLine(const tagRPT3* p, const tagRPT3* d, tagRVCT3* out);
// The distance of a point from a plane (always 0 or above; 0 for a plane without a normal).
double lfig3dLengPtMen(const tagRPT3* p, const tagRMEN3* men);
