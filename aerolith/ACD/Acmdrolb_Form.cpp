// Route library: single- or double-line form of a part at the sheet's display scale.
#include "Acmdrolb.h"
#include "AcmdRouteHost.h"
#include "AcmdSteel.h"
#include "codekit.h"
#include "corekit.h"
#include "figstore.h"

static LDE_CSourceInfo s_srcInfo(".\\ACD\\Acmdrolb_Form");

namespace {

constexpr int kScaleCount = 7;

// Forced form of a per-scale byte table; the pipe table's accessor answers 128 beyond index 6.
uint8_t tableByte(const uint8_t* shoki, int pos, int index) {
  if (index < 0 || index >= kScaleCount) return 128;
  return shoki[pos + index];
}

int rowPos(int pos, int index) { return pos + acd_shoki::kScaleRecSize * index; }

}  // namespace

int acmdSheetScaleIndex(BGB_CSheet* sheet, const uint8_t* shoki) {
  if (!sheet || !shoki) return kScaleCount;
  return reinterpret_cast<const ZGB_CShoki*>(shoki)->GetShowScaleFract(acmdSheetScaleDen(sheet));
}

// The scale ratio r of a sheet is a / b of its pair; its band is that of the denominator 1 / r.
int acmdSheetScaleRatioIndex(BGB_CSheet* sheet, const uint8_t* shoki) { return acmdSheetScaleIndex(sheet, shoki); }

uint8_t acmdRouteDrawStyleAtScale(BGB_CSheet* sheet, const uint8_t* shoki, uint8_t requested, uint8_t runKind,
                                  int) {
  using namespace acd_shoki;
  if (!sheet) return 0;
  if (requested != 0) return requested == 1 ? 1 : (requested == 2 ? 2 : 0);
  if (runKind == ACD_RUN_REFR) return 1;
  if (runKind > ACD_RUN_REFR || !shoki) return 0;
  int idx = acmdSheetScaleIndex(sheet, shoki);
  if (idx >= kScaleCount) return 128;
  if (runKind == ACD_RUN_RECT) return tableByte(shoki, kFormRect, idx);
  if (runKind == ACD_RUN_ROUND) return tableByte(shoki, kFormRound, idx);
  return tableByte(shoki, kFormPipe, idx);
}

uint8_t acmdRouteDrawnSingleLine(BGB_CSheet* sheet, uint8_t runKind, const tagACD_RouteSize* size) {
  using namespace acd_shoki;
  if (!sheet || runKind > ACD_RUN_DRAIN) return 1;
  const uint8_t* shoki = acmdShokiOf(nullptr);
  if (!shoki) return 1;
  int idx = acmdSheetScaleIndex(sheet, shoki);
  if (runKind == ACD_RUN_RECT || runKind == ACD_RUN_ROUND) {
    if (idx >= kScaleCount) return 128;
    uint8_t forced = tableByte(shoki, runKind == ACD_RUN_RECT ? kFormRect : kFormRound, idx);
    if (forced) return forced;
    int16_t limit = acmdShokiI16(shoki, rowPos(runKind == ACD_RUN_RECT ? kRectThreshold : kRoundThreshold, idx));
    return size->size1 > limit ? 2 : 1;
  }
  uint8_t forced = tableByte(shoki, kFormPipe, idx);
  if (forced) return forced;
  return size->size1 > acmdShokiI16(shoki, rowPos(kPipeThreshold, idx)) ? 2 : 1;
}

uint8_t acmdRouteScaleDrawParm(BGB_CSheet* sheet, uint8_t runKind, const tagACD_RouteSize* size, int) {
  using namespace acd_shoki;
  if (runKind == ACD_RUN_RECT || runKind == ACD_RUN_ROUND || runKind == ACD_RUN_REFR) return 2;
  if (runKind != ACD_RUN_PIPE && runKind != ACD_RUN_DRAIN) return 1;
  const uint8_t* shoki = acmdShokiOf(nullptr);
  uint8_t f = acmdRouteDrawStyleAtScale(sheet, shoki, 0, runKind, 0);
  if (f == 2) return 2;
  if (f != 0) return 1;
  int idx = acmdSheetScaleIndex(sheet, shoki);
  if (!shoki || idx >= kScaleCount) return 1;   // no sheet or settings: no band to read
  if (size->size1 > acmdShokiI16(shoki, rowPos(kPipeThreshold, idx))) return 2;
  uint8_t single = shoki[rowPos(runKind == ACD_RUN_PIPE ? kSmallPipeSingle : kSmallDrainSingle, idx)];
  return single == 0 ? 2 : 1;
}

int acmdRouteSymbolSpanExceeds(BGB_CSheet* sheet, uint8_t mode, uint8_t runKind, double x, double v,
                               uint8_t quarter) {
  using namespace acd_shoki;
  double span;
  if (mode == 1) {
    const uint8_t* shoki = acmdShokiOf(nullptr);
    int idx = acmdSheetScaleRatioIndex(sheet, shoki);
    int pos = runKind == ACD_RUN_RECT ? kSymRect
              : runKind == ACD_RUN_ROUND ? kSymRound
              : (runKind == ACD_RUN_PIPE || runKind == ACD_RUN_DRAIN) ? kSymPipe : -1;
    double ratio = sheet ? 1.0 / acmdSheetScaleDen(sheet) : 1.0;
    // Kinds without a symbol size, and scales outside the seven bands, measure the length.
    if (pos < 0 || !shoki || idx >= kScaleCount || ratio == 0) span = 2 * x;
    else span = 2 * acmdShokiF64(shoki, rowPos(pos, idx)) / ratio;
  } else {
    span = 3 * x;
    if (quarter) span /= 4;
  }
  return span > v ? 1 : 0;
}
