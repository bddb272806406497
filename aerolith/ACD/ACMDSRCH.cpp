// The command lookup export, the table of aerolith's 63 commands and their step tables.
#include "ACMDSRCH.h"


ACMD_SOURCE_INFO(".\\ACD\\ACMDSRCH.cpp");

// Every command's step table starts with its handlers empty; the command's own source file
// fills them with ACMD_STEP. The drivers below are the frame's; a command's file may define its
// own driver of the same name instead, which then takes the place of this one.
#define ACMD_DEFINE_COMMAND(row, ident, driver, n, site, empty)                        \
  constinit tagACMD_CmdSteps acmdSteps_##ident = {1, 0, {}, {}, n, site, empty, nullptr}; \
  __attribute__((weak)) int driver(tagBCD_IF_Item* item) { return acmdRunCommand(item, acmdSteps_##ident); }
ACMD_COMMAND_LIST(ACMD_DEFINE_COMMAND)
#undef ACMD_DEFINE_COMMAND

#define ACMD_TABLE_ROW(row, ident, driver, n, site, empty) {#ident, driver},
const tagACMD_CmdEntry acmdCmdTable[ACMD_CMD_COUNT] = {ACMD_COMMAND_LIST(ACMD_TABLE_ROW)};
#undef ACMD_TABLE_ROW

int16_t acmdSearchState = ACMD_SEARCH_UNCHECKED;

int acmdRunCommand(tagBCD_IF_Item* item, tagACMD_CmdSteps& steps) {
  return acmdRunCommandAt(item, steps, ACMD_STEP_BASE, acmdSourceInfo);
}

int acmdSearchTable(tagACMD_SearchItem* item, const tagACMD_CmdEntry* table, int rows, int16_t* state) {
  static const tagACMD_SearchFaults faults = {ACMD_ERR_SEARCH_CODE, ACMD_ERR_SEARCH_DUP, ACMD_ERR_SEARCH_NAME,
                                              398, 420, 436, &acmdSourceInfo};
  return acmdSearchTableWith(item, table, rows, state, faults);
}

extern "C" int Aerolith_Search(tagACMD_SearchItem* item) {
  return acmdSearchTable(item, acmdCmdTable, ACMD_CMD_COUNT, &acmdSearchState);
}
