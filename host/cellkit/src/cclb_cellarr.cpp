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

int CCLB_CCell::CreateFormPoly(BGB_CZum* zum, B_CFormVctPt* form, double w, double h) const {
  if (!form) return 0;
  if (w <= 0) w = width;
  if (h <= 0) h = height;
  form->SetNum(0);
  if (zum) form->SetCurrent(56, zum, 0);
  form->closed = 1;
  for (const tagRPT3& p : {tagRPT3{x, y, 0}, tagRPT3{x + w, y, 0}, tagRPT3{x + w, y - h, 0}, tagRPT3{x, y - h, 0},
                           tagRPT3{x, y, 0}})
    form->Add(p);
  return 1;
}
