// The figure-classification attribute record (see ACD_FigBunrui.h).
#include "ACD_FigBunrui.h"

ZCO_FigBunruiAttr* acdBunruiAttrInit(ZCO_FigBunruiAttr* rec) {
  if (!rec) return rec;
  for (uint8_t& b : rec->b) b = 0;
  rec->text.Empty();
  return rec;
}
