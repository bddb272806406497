// The cell grid's cell side lines and the paper-to-drawing size conversion of the cell library.
#include "cclb_cellarr.h"

#include "figstore.h"

double clbConvSize(double value, int mode, const BGB_CSheet* sheet) {
  if (mode != 1 || !sheet) return value;
  double a = 1, b = 1;
  bgbSheetScalePair(sheet, &a, &b);
  return a != 0 ? value * b / a : value;
}

void CCLB_CCell::SetLine(int l, int t, int r, int b) {
  auto apply = [](int* side, int v) {
    if (v == 1) *side = 1;
    else if (v == -1) *side = 0;
  };
  apply(&left, l);
  apply(&top, t);
  apply(&right, r);
  apply(&bottom, b);
}
