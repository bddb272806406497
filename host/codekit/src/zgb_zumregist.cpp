// The registration-drawing flag of a drawing (see zgb_zumregist.h).
#include "zgb_zumregist.h"

#include "codekit.h"

// Finds the flag byte of an equipment kind in a drawing's pair of headers. Kinds 5 and 4 use
// neighbouring bytes of the first header, so the bound covers the offset plus 1.
static_assert(ZGB_ZUMGBL_REGIST_FLAG + 1 < sizeof(ZGB_CZZumGbl::header));

uint8_t* zgbZumRegistFlag(BGB_CZum* zum, int equipKind) {
  ZGB_CZZumGblPair* pair = zum ? ZGB_sCSys.GetZZumGbl(zum, 0) : nullptr;
  if (!pair || !pair->first || !pair->second) return nullptr;
  switch (equipKind) {
    case 5: return &pair->first->header[ZGB_ZUMGBL_REGIST_FLAG];
    case 6: return &pair->second->header[ZGB_ZUMGBL_REGIST_FLAG];
    case 4: return &pair->first->header[ZGB_ZUMGBL_REGIST_FLAG + 1];
    default: return nullptr;
  }
}
