// stepkit: temporary figures of a step (bclb_tempfig.h).
#include "bclb_tempfig.h"

#include "bform.h"
#include "bgbsys.h"
#include "figstore.h"

BDP_HTEMP bclbDspTempFig(int16_t zid, const BDP_CTempInf* info, const B_CListForm* list, BCLB_TempFigProc) {
  if (!list || list->GetEntryNum() == 0 || !bgbZidToPtr(zid)) return 1;
  return bdspTempFig(zid, info, list, 0);
}
