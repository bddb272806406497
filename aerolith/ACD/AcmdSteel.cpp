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

void acmdSheetScalePair(const BGB_CSheet* sheet, double* a, double* b) { bgbSheetScalePair(sheet, a, b); }

double acmdSheetScaleDen(const BGB_CSheet* sheet) {
  double a, b;
  acmdSheetScalePair(sheet, &a, &b);
  return b / a;
}

double acmdSheetScaleRatio(BGB_CSheet* sheet) { return bgbSheetScaleRatio(sheet); }
