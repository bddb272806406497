// The real size of a sleeve part (see zfg_slebsize.h).
#include "zfg_slebsize.h"

#include <iterator>

#include "nominal_sizes.h"

namespace {

// Rounds up to the first nominal size not below the given one, then moves on by the steps,
// stopping at the last entry; relies on an ascending table.
int16_t steppedUp(int16_t size, int16_t steps) {
  const int n = static_cast<int>(std::size(hs::fit::kNominalPipeSizes));
  int i = 0;
  while (i < n && hs::fit::kNominalPipeSizes[i] < size) ++i;
  // A size beyond the table comes back unchanged, whatever the steps.
  if (i == n) return size;
  i += steps;
  if (i >= n) i = n - 1;
  return static_cast<int16_t>(hs::fit::kNominalPipeSizes[i]);
}

int16_t withMargin(int16_t size, int16_t margin) {
  // Summed as int, so 32760 + 2 * 10 = 32780 is held at 32767 instead of wrapping.
  const int v = size + 2 * margin;
  return static_cast<int16_t>(v > 32767 ? 32767 : v);
}

}  // namespace

int zfigGetSlebRealSize(tagZFG_SlebSizeParm* parm) {
  if (!parm || parm->w < 0 || parm->h < 0 || parm->margin < 0 || parm->sizeUp < 0) return 0;
  if (parm->mode == 1) {
    parm->result1 = steppedUp(parm->w, parm->sizeUp);
    parm->result2 = steppedUp(parm->h, parm->sizeUp);
    return 1;
  }
  if (parm->mode == 0) {
    parm->result1 = withMargin(parm->w, parm->margin);
    parm->result2 = withMargin(parm->h, parm->margin);
    return 1;
  }
  // Any other mode leaves both results unwritten.
  return 0;
}
