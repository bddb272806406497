// The take-off helpers of air outlets (see acmd_hiroi.h).
#include "acmd_hiroi.h"

#include <cmath>

#include "figstore.h"
#include "zco_compdisp.h"
#include "zco_tanemo.h"

namespace {

bool outletRecord(B_FigNode* figure, ZCO_TanemoQuery* q) {
  return figure && bfigIsAlive(figure) && bobjSend(figure, ZCO_MSG_TANEMO_GET, q) == 0;
}

}  // namespace

// Gives width, height and length in that order, rounded to the nearest whole number: 249.6 becomes
// 250. On failure the sizes are left unwritten.
int acmdhGetSizeInfo(B_FigNode* figure, uint32_t sizes[3]) {
  if (!figure || !sizes || !bfigIsAlive(figure)) return 0;
  ZCO_CCompArea area(figure, nullptr);
  if (!area.IsValid()) return 0;
  sizes[0] = uint32_t(std::lround(area.Width()));
  sizes[1] = uint32_t(std::lround(area.Height()));
  sizes[2] = uint32_t(std::lround(area.Length()));
  return 1;
}

B_FigNode* acmdHGetAnemoNode(B_FigNode* figure) {
  ZCO_TanemoQuery q;
  if (!outletRecord(figure, &q) || q.rec.box != 1) return nullptr;
  // The loop has no count; it ends at the first null child or at the outlet found.
  for (int i = 0;; ++i) {
    B_FigNode* child = bfigNodeChild(figure, i);
    if (!child) return nullptr;
    if (bfigHandleID(child) == 0x50120) return child;
  }
}

bool acmdHAnemoWithBox(B_FigNode* figure) { return acmdHGetAnemoNode(figure) != nullptr; }

// The area is zeroed first, and an outlet without a lined box still returns 1 with area 0.
int acmdHGetDefSyoonMenseki(B_FigNode* figure, double* area) {
  if (area) *area = 0;
  ZCO_TanemoQuery q;
  if (!area || !outletRecord(figure, &q)) return 0;
  if (q.rec.box == 1 && q.rec.soundLined == 1) {
    // Box sizes are divided by 1000 before all six faces are summed: 500 by 400 by 300 gives 2 *
    // (0.2 + 0.15 + 0.12) = 0.94.
    const double l = q.rec.boxL / 1000.0, w = q.rec.boxW / 1000.0, h = q.rec.boxH / 1000.0;
    *area = 2 * (l * w + l * h + w * h);
  }
  return 1;
}
