// The developer lookup: drivers over the developer step tables and their name table.
#include "ACMDDEVS.h"

#include "ACMDDBBZ.h"
#include "ACMDSRCH.h"
#include "Acmdbzfg.h"
#include "AcmdRouteHost.h"

ACMD_SOURCE_INFO(".\\DEV\\ACMDDEVS.cpp");

int acmdDevDebugDriver(tagBCD_IF_Item* item) { return acmdRunCommand(item, acmdDebugStepTable); }

int acmdDevBziFigDriver(tagBCD_IF_Item* item) { return acmdRunCommand(item, acmdBziFigStepTable); }

const tagACMD_CmdEntry acmdDevCmdTable[ACMD_DEV_CMD_COUNT] = {
    {"dbgstep", acmdDevDebugDriver},
    {"bzifig", acmdDevBziFigDriver},
};

static int16_t s_devSearchState = ACMD_SEARCH_UNCHECKED;

extern "C" int Aerolithdev_Search(tagACMD_SearchItem* item) {
  acmdRouteWireHostHooks();
  // A developer name first (on a copy of the request, so that a name of the shipped table is
  // answered by that table's lookup with its own codes), then the shipped table.
  if (item && item->code == ACMD_SEARCH_CODE_IN) {
    tagACMD_SearchItem dev = *item;
    if (acmdSearchTable(&dev, acmdDevCmdTable, ACMD_DEV_CMD_COUNT, &s_devSearchState)) {
      *item = dev;
      return 1;
    }
  }
  return Aerolith_Search(item);
}
