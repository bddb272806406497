// A sheet shown at another scale, and the grid draw area of a drawing.
#include "bclb_rescale.h"
#include "bclb_wickarea.h"

#include "bgbwick.h"
#include "figstore.h"
#include "figstore_internal.h"

int bclbRedrawChangeScale(BGB_CSheet* sheet, double a, double b) {
  if (!sheet || !sheet->zum || !(a > 0) || !(b > 0)) return 0;
  for (B_FigNode* f : hs::fig::figuresOnSheet(sheet)) hs::fig::touch(f);
  sheet->zum->changed = true;
  return 1;
}

int bclbGetWickDrawArea(BGB_CZum* zum, tagRAREA* area) {
  if (!zum || !area) return 0;
  const tagRAREA a = BGB_ZumWick::Of(zum).drawArea;
  if (a.x1 > a.x2 || a.y1 > a.y2) return 0;
  *area = a;
  return 1;
}
