// Sheet scale ratio: sizes of the drawing's base scale become lengths at a sheet's scale.
//
// Scale pairs (first term a, second term b; the scale is a : b): a sheet has a pair of its own
// when it carries its own scale values (flags A and B set): (own1, own2); otherwise it takes its
// drawing's pair (1, scale denominator). The drawing's base sheet is its first sheet.
#include "Acmdrolb.h"
#include "AcmdSteel.h"

#include "corekit.h"
#include "figstore.h"

static LDE_CSourceInfo s_srcInfo(".\\ACD\\AcmdSteel");

void acmdSheetScalePair(const BGB_CSheet* sheet, double* a, double* b) {
  if (sheet->flagA && sheet->flagB && sheet->own1 != 0) {
    *a = sheet->own1;
    *b = sheet->own2;
    return;
  }
  *a = 1.0;
  *b = sheet->zum ? sheet->zum->scaleDen : 1.0;
}

double acmdSheetScaleDen(const BGB_CSheet* sheet) {
  double a, b;
  acmdSheetScalePair(sheet, &a, &b);
  return b / a;
}

double acmdSheetScaleRatio(BGB_CSheet* sheet) {
  if (!sheet) return 1.0;
  double a, b;
  acmdSheetScalePair(sheet, &a, &b);
  const BGB_CSheet* base = sheet->zum && sheet->zum->firstSheet ? sheet->zum->firstSheet : sheet;
  double c, d;
  acmdSheetScalePair(base, &c, &d);
  if (a == 0 || b == 0 || c == 0) return 1.0;   // a pair without terms scales nothing
  return (d / c) / (b / a);
}
