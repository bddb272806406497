// A further operation of the planar matrix stack (geomkit.h): scaling along x and y about a
// centre (the origin when null), applied after the current matrix.
#pragma once
#include "geomtypes.h"

void lmtransOpeXYScale(double fx, double fy, const tagRPT* centre);
// The same scale along both axes.
void lmtransOpeScale(double f, const tagRPT* centre);
