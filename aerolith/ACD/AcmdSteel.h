// Scale pairs of sheets (see AcmdSteel.cpp for how a sheet's pair is found).
#pragma once

struct BGB_CSheet;

void acmdSheetScalePair(const BGB_CSheet* sheet, double* a, double* b);
// Scale denominator of a sheet's pair (b / a): 50 for a sheet at 1:50.
double acmdSheetScaleDen(const BGB_CSheet* sheet);
