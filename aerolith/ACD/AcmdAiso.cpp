// The isometric dimension helpers (see AcmdAiso.h).
#include "AcmdAiso.h"

#include "figstore.h"
#include "framekit.h"

double acdApplyViewScale(double length) {
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  const BGB_CSheet* view = zum ? zum->firstSheet : nullptr;
  if (!view || !view->flagA) return length;
  return length * zum->scale2 * (view->flagB ? view->own1 : zum->scale1);
}
