// The lookup export of the drawing command library, its nine-row command table and the step
// tables of the commands.
#include "ACMDSRCMR.h"

ACMD_SOURCE_INFO(ADFT_SEARCH_SOURCE);

// Every command's step table starts with its handlers empty; the command's own source file fills
// them with ADFT_STEP and names itself with ADFT_STEP_SOURCE.
#define ADFT_DEFINE_COMMAND(row, ident, driver, n, site) \
  constinit tagACMD_CmdSteps adftSteps_##ident = {1, 0, {}, {}, n, site, 0, nullptr};
ADFT_COMMAND_LIST(ADFT_DEFINE_COMMAND)
#undef ADFT_DEFINE_COMMAND

namespace {
// A driver: the step the host asks for, from the command's step table (steps base+1 ..).
int runSteps(tagBCD_IF_Item* item, tagACMD_CmdSteps& steps) {
  return acmdRunCommandAt(item, steps, ADFT_STEP_BASE, acmdSourceInfo);
}
}  // namespace

int adftAdispDriver(tagBCD_IF_Item* item) { return runSteps(item, adftSteps_adisp); }
int adftBchangeDriver(tagBCD_IF_Item* item) { return runSteps(item, adftSteps_bchange); }
int acmdDanmenDriver(tagBCD_IF_Item* item) { return runSteps(item, adftSteps_danmen); }
int adftFlowDriver(tagBCD_IF_Item* item) { return runSteps(item, adftSteps_flow); }
int acmdHGroupDriver(tagBCD_IF_Item* item) { return runSteps(item, adftSteps_hgroup); }
int adftPipcalcDriver(tagBCD_IF_Item* item) { return runSteps(item, adftSteps_pipcalc); }
int acmdRtEdtDriver(tagBCD_IF_Item* item) { return runSteps(item, adftSteps_rtedt); }
int adftSteelDriver(tagBCD_IF_Item* item) { return runSteps(item, adftSteps_steel); }
int acmdUnitDriver(tagBCD_IF_Item* item) { return runSteps(item, adftSteps_unit); }

#define ADFT_TABLE_ROW(row, ident, driver, n, site) {#ident, driver},
const tagACMD_CmdEntry adftCmdTable[ADFT_CMD_COUNT] = {ADFT_COMMAND_LIST(ADFT_TABLE_ROW)};
#undef ADFT_TABLE_ROW

int16_t adftSearchState = ACMD_SEARCH_UNCHECKED;

namespace {
int searchTable(tagACMD_SearchItem* item) {
  static const tagACMD_SearchFaults faults = {ADFT_ERR_SEARCH_CODE, ADFT_ERR_SEARCH_DUP, ADFT_ERR_SEARCH_NAME,
                                              0x6E, 0x84, 0x94, &acmdSourceInfo};
  return acmdSearchTableWith(item, adftCmdTable, ADFT_CMD_COUNT, &adftSearchState, faults);
}
}  // namespace

#if defined(ADFT_SANITARY)
extern "C" int Hydrodraft_Search(tagACMD_SearchItem* item) { return searchTable(item); }
#else
extern "C" int Aerodraft_Search(tagACMD_SearchItem* item) { return searchTable(item); }
#endif
