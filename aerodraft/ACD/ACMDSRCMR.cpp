// The lookup export of the drawing command library, its nine-row command table and the step
// tables of the commands.
#include "ACMDSRCMR.h"

ACMD_SOURCE_INFO(ADFT_SEARCH_SOURCE);

// Every command's step table starts with its handlers empty; the command's own source file fills
// them with ADFT_STEP and names itself with ADFT_STEP_SOURCE.
#define ADFT_DEFINE_COMMAND(row, ident, driver, n, site)                           \
  constinit tagACMD_CmdSteps adftSteps_##ident = {1, 0, {}, {}, n, site, 0, nullptr}; \
  int driver(tagBCD_IF_Item* item) { return acmdRunCommandAt(item, adftSteps_##ident, ADFT_STEP_BASE, acmdSourceInfo); }
ADFT_COMMAND_LIST(ADFT_DEFINE_COMMAND)
#undef ADFT_DEFINE_COMMAND

#define ADFT_TABLE_ROW(row, ident, driver, n, site) {#ident, driver},
const tagACMD_CmdEntry adftCmdTable[ADFT_CMD_COUNT] = {ADFT_COMMAND_LIST(ADFT_TABLE_ROW)};
#undef ADFT_TABLE_ROW

int16_t adftSearchState = ACMD_SEARCH_UNCHECKED;

extern "C" int ADFT_SEARCH_EXPORT(tagACMD_SearchItem* item) {
  static const tagACMD_SearchFaults faults = {ADFT_ERR_SEARCH_CODE, ADFT_ERR_SEARCH_DUP, ADFT_ERR_SEARCH_NAME,
                                              0x6E, 0x84, 0x94, &acmdSourceInfo};
  return acmdSearchTableWith(item, adftCmdTable, ADFT_CMD_COUNT, &adftSearchState, faults);
}
