// The shared selection-end check of selection steps: a selection ended with nothing selected keeps
// asking, and one the host cannot read is given up.
#include "AcmdSelEnd.h"

#include "bsel.h"
#include "figstore.h"
#include "framekit.h"
#include "stepkit.h"

int acmdSelEndAnySelected(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  const int16_t zid = BGB_sCSys.curZid;
  void* h = nullptr;
  if (bselGetSelFigInit(&h, zid, 0, nullptr) < 0) {
    bselExecSelFreeAll(zid);
    return -1;
  }
  B_FigNode* f = nullptr;
  const bool any = bselGetSelFigInf(h, 1, &f, nullptr) == 0 && f;
  bselGetSelFigEnd(h);
  return any ? 0 : BCD_CB_REFUSE;
}
