// Position of a 3-D point against a 3-D line (geomkit): the straight-stretch test of point lists.
#pragma once
#include "geomtypes.h"

// 1 when a 3-D point lies on the unbounded line through `line->s` and `line->e` (its distance from
// the line within the length tolerance of lfigCmpr0D), else 0; 0 for a line of no length.
int lchkpos3dPtLine(const tagRPT3* p, const tagRVCT3* line);
