// propkit: the drawing's scale data.
#include "propkit.h"
#include <cmath>
#include "figstore.h"

int bgnlChangeZumScaleData(BGB_CZum* zum, double denominator, int, int) {
  if (!zum || !std::isfinite(denominator) || !(denominator > 0)) return 0;
  zum->scaleDen = denominator;
  return 1;
}
