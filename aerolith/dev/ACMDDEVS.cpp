// The developer lookup: drivers over the developer step tables and their name table.
#include "ACMDDEVS.h"

#include <cstring>

#include "ACMDBZC1.h"
#include "ACMDDBBZ.h"
#include "ACMDSRCH.h"
#include "Acmdbzfg.h"

ACMD_SOURCE_INFO(".\\DEV\\ACMDDEVS.cpp");

int acmdDevDebugDriver(tagBCD_IF_Item* item) { return acmdRunCommand(item, acmdDebugStepTable); }

int acmdDevBziFigDriver(tagBCD_IF_Item* item) { return acmdRunCommand(item, acmdBziFigStepTable); }

int acmdDevBziCodeDriver(tagBCD_IF_Item* item) { return acmdRunCommand(item, acmdBziCodeStepTable); }

const tagACMD_CmdEntry acmdDevCmdTable[ACMD_DEV_CMD_COUNT] = {
    {"dbgstep", acmdDevDebugDriver},
    {"bzifig", acmdDevBziFigDriver},
    {"bzicode", acmdDevBziCodeDriver},
};

static int16_t s_devSearchState = ACMD_SEARCH_UNCHECKED;

extern "C" int Aerolithdev_Search(tagACMD_SearchItem* item) {
  // A developer name is answered by the developer table, any other by the shipped table's lookup
  // (with its own codes and marks); the developer table is not searched for a name it lacks.
  if (item)
    for (const tagACMD_CmdEntry& row : acmdDevCmdTable)
      if (std::strncmp(item->name, row.name, sizeof row.name) == 0)
        return acmdSearchTable(item, acmdDevCmdTable, ACMD_DEV_CMD_COUNT, &s_devSearchState);
  return Aerolith_Search(item);
}
