// Route library: single- or double-line form of a part at the sheet's display scale.
#include "Acmdrolb.h"
#include "AcmdRouteHost.h"
#include "AcmdSteel.h"
#include "codekit.h"
#include "corekit.h"
#include "figstore.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

// Chooses between form 1 (single line) and form 2 (double line) for a part from the sheet's scale,
// the run kind and the part's size. The scale is first turned into a band index, which selects a
// forced form from a byte table. Where that byte is 0, a size boundary in the band's row decides
// instead. The value 128 marks a scale outside the seven bands.
static LDE_CSourceInfo s_srcInfo(".\\ACD\\Acmdrolb_Form");

namespace {

constexpr int kScaleCount = 7;

// Forced form of a per-scale byte table; the pipe table's accessor answers 128 beyond index 6.
uint8_t tableByte(const uint8_t (&table)[kScaleCount], int index) {
  if (index < 0 || index >= kScaleCount) return 128;
  return table[index];
}

}  // namespace

int acmdSheetScaleIndex(BGB_CSheet* sheet, const ZGB_CShoki* shoki) {
  // Missing input answers 7, one past the last band, so the callers' range tests treat it like a
  // scale without a band.
  if (!sheet || !shoki) return kScaleCount;
  return shoki->GetShowScaleFract(acmdSheetScaleDen(sheet));
}

// The scale ratio r of a sheet is a / b of its pair (its own when set, else the drawing's).
int acmdSheetScaleRatioIndex(BGB_CSheet* sheet, const ZGB_CShoki* shoki) {
  if (!sheet || !shoki) return kScaleCount;
  return shoki->GetShowScaleRat(1.0 / acmdSheetScaleDen(sheet));
}

uint8_t acmdRouteDrawStyleAtScale(BGB_CSheet* sheet, const ZGB_CShoki* shoki, uint8_t requested, uint8_t runKind,
                                  int) {
  if (!sheet) return 0;
  // An explicit request of 1 or 2 wins over kind and scale; any other nonzero request, such as 3,
  // gives 0, meaning no forced form.
  if (requested != 0) return requested == 1 ? 1 : (requested == 2 ? 2 : 0);
  if (runKind == ACD_RUN_REFR) return 1;
  if (runKind > ACD_RUN_REFR || !shoki) return 0;
  int idx = acmdSheetScaleIndex(sheet, shoki);
  if (idx >= kScaleCount) return 128;
  if (runKind == ACD_RUN_RECT) return tableByte(shoki->general.formRect, idx);
  if (runKind == ACD_RUN_ROUND) return tableByte(shoki->general.formRound, idx);
  return tableByte(shoki->general.formPipe, idx);
}

uint8_t acmdRouteDrawnSingleLine(BGB_CSheet* sheet, uint8_t runKind, const tagACD_RouteSize* size) {
  if (!sheet || runKind > ACD_RUN_DRAIN) return 1;
  const ZGB_CShoki* shoki = acmdShokiOf(nullptr);
  if (!shoki) return 1;
  int idx = acmdSheetScaleIndex(sheet, shoki);
  if (runKind == ACD_RUN_RECT || runKind == ACD_RUN_ROUND) {
    if (idx >= kScaleCount) return 128;
    const bool rect = runKind == ACD_RUN_RECT;
    uint8_t forced = tableByte(rect ? shoki->general.formRect : shoki->general.formRound, idx);
    if (forced) return forced;
    const ZGB_CScaleRow& row = shoki->scaleRows[idx];
    // The boundary itself still counts as small: with a boundary of 300, size 300 gives 1 and size
    // 301 gives 2.
    return size->size1 > (rect ? row.rectBoundary : row.roundBoundary) ? 2 : 1;
  }
  // No index test is needed here: outside the bands the table answers 128, which is nonzero and
  // returns before the row is read.
  uint8_t forced = tableByte(shoki->general.formPipe, idx);
  if (forced) return forced;
  return size->size1 > shoki->scaleRows[idx].pipeBoundary ? 2 : 1;
}

uint8_t acmdRouteScaleDrawParm(BGB_CSheet* sheet, uint8_t runKind, const tagACD_RouteSize* size, int) {
  if (runKind == ACD_RUN_RECT || runKind == ACD_RUN_ROUND || runKind == ACD_RUN_REFR) return 2;
  if (runKind != ACD_RUN_PIPE && runKind != ACD_RUN_DRAIN) return 1;
  const ZGB_CShoki* shoki = acmdShokiOf(nullptr);
  uint8_t f = acmdRouteDrawStyleAtScale(sheet, shoki, 0, runKind, 0);
  if (f == 2) return 2;
  // The out-of-band answer 128 ends up as 1 here, unlike in acmdRouteDrawnSingleLine, which passes
  // it on.
  if (f != 0) return 1;
  int idx = acmdSheetScaleIndex(sheet, shoki);
  if (!shoki || idx >= kScaleCount) return 1;   // no sheet or settings: no band to read
  const ZGB_CScaleRow& row = shoki->scaleRows[idx];
  if (size->size1 > row.pipeBoundary) return 2;
  // At or below the boundary the row's symbol entry for the kind decides, and 0 there still gives
  // 2.
  uint8_t single = runKind == ACD_RUN_PIPE ? row.pipeSymbol : row.pipeSymbol2;
  return single == 0 ? 2 : 1;
}

int acmdRouteSymbolSpanExceeds(BGB_CSheet* sheet, uint8_t mode, uint8_t runKind, double x, double v,
                               uint8_t quarter) {
  double span;
  if (mode == 1) {
    const ZGB_CShoki* shoki = acmdShokiOf(nullptr);
    int idx = acmdSheetScaleRatioIndex(sheet, shoki);
    double ZGB_CScaleRow::*symbol = runKind == ACD_RUN_RECT ? &ZGB_CScaleRow::rectSymbolA
                                    : runKind == ACD_RUN_ROUND ? &ZGB_CScaleRow::roundSymbolA
                                    : (runKind == ACD_RUN_PIPE || runKind == ACD_RUN_DRAIN) ? &ZGB_CScaleRow::pipeSymbolA
                                                                                             : nullptr;
    // Dividing by the ratio brings the symbol size from sheet to model scale: a symbol of 2 at
    // 1:50 has ratio 0.02 and spans 2 * 2 / 0.02 = 200.
    double ratio = sheet ? 1.0 / acmdSheetScaleDen(sheet) : 1.0;
    // Kinds without a symbol size, and scales outside the seven bands, measure the length.
    if (!symbol || !shoki || idx >= kScaleCount || ratio == 0) span = 2 * x;
    else span = 2 * (shoki->scaleRows[idx].*symbol) / ratio;
  } else {
    // Here the scale plays no part: x = 100 spans 300, or 75 with the quarter flag.
    span = 3 * x;
    if (quarter) span /= 4;
  }
  return span > v ? 1 : 0;
}
