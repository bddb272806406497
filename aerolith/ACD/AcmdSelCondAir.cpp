// Selection conditions of pick inputs shared by several commands: air-conditioning parts only,
// and the plain reset before a pick.
#include "AcmdSelCondAir.h"

#include "figstore.h"
#include "framekit.h"
#include "stepkit.h"

int acmdSelCondAirParts(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
  return 0;
}

int acmdSelCondResetItem(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  BGB_sCSel.InitSelCnd();
  if (rec && rec->inputItems && rec->curInput >= 0) {
    rec->inputItems[rec->curInput].words[0] = 0;
    rec->inputItems[rec->curInput].words[1] = 4;
  }
  return 0;
}
