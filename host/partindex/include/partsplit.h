// The split fittings of the part tables (rectangular ducts whose inlet width is divided among
// two or three outlets side by side).
#pragma once

// 1 when the code (10 characters) is a split fitting's.
int zbiIsSplitFitting(const char* code);
