// A further turn of the current matrix of the 3-D matrix stack about a line in space (after what
// the matrix holds already), and the comparison of two plan angles. Kept beside geomkit.h so that
// its includers need not change.
#pragma once
#include "geomtypes.h"

// Applies a turn by `deg` degrees about the line through the segment (right-handed about its
// direction) after the current matrix. A segment of no length turns nothing.
void lmtrans3dOpeTurn(const tagRVCT3* axis, double deg);
// Compares two angles (degrees) as plan directions: 0 when they are the same direction modulo
// 360 within the angle tolerance, else the sign of a - b after both are brought into [0, 360).
int lfigCmpr2D(double a, double b);
