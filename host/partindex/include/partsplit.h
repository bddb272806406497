// The split fittings of the part tables (rectangular ducts whose inlet width is divided among
// two or three outlets side by side).
#pragma once

// 1 when the code (10 characters) is a split fitting's.
int zbiIsSplitFitting(const char* code);
// 1 when the code is a split fitting of any angle (the sixth character "X"): its legs run from
// their ports in to the split, each to a point of its own (the points after the legs' pairs).
int zbiIsAnyAngleSplit(const char* code);
