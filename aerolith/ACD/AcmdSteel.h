// Scale pairs of sheets (see AcmdSteel.cpp for how a sheet's pair is found).
#pragma once
#include <cstdint>
#include "geomtypes.h"

struct BGB_CSheet;

void acmdSheetScalePair(const BGB_CSheet* sheet, double* a, double* b);
// Scale denominator of a sheet's pair (b / a): 50 for a sheet at 1:50.
double acmdSheetScaleDen(const BGB_CSheet* sheet);

// "steel": the orientation code (1 to 8) after the choice key (mirror) and the pattern key
// (turn); codes outside 1 to 8 stay.
int acmdSteelMirror(int orientation);
int acmdSteelRotate(int orientation);

// The axis of a support from the first point to the second of an orientation: start, end (odd
// codes from the first point, even from the second) and the direction point one unit from the
// start towards the flange; the second point moved beyond so that the support is `minLength`
// long at least. False for a code outside 1 to 8 or two points at one place.
bool acmdSteelAxis(tagRPT3 p1, tagRPT3 p2, int orientation, double minLength, tagRPT3 out[3]);
struct B_FigNode;
// Creates a support of the code and size block on the sheet from the first point to the second;
// the figure or null.
B_FigNode* acmdSteelMake(BGB_CSheet* sheet, const char* code, tagRPT3 p1, tagRPT3 p2, const int32_t* size,
                         int orientation);
